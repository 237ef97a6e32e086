// Widget behaviour: button tints, slider values, text editing and scroll view motion.
#include "platform/Ui.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/App.h"
#include "platform/Render.h"

namespace engine {
namespace {

// The canvas an element belongs to, or null when it is not on one.
const Canvas* CanvasOf(const SceneObject& object) {
  // Starts at the object itself and climbs, so the nearest canvas wins.
  for (const SceneObject* o = &object; o; o = o->parent()) {
    if (auto* c = o->GetComponent<Canvas>()) return c;
  }
  return nullptr;
}

// Counts characters by skipping continuation bytes, those of the form 10xxxxxx; "é" has two bytes
// and counts as one.
size_t Utf8Length(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

// Brings the point into the element's own space, so its position, rotation and scale are accounted
// for. A width of 100 covers -50 to 50, edges included.
bool UiRect::Contains(Vec2 canvasPoint) const {
  Vec2 local;
  if (!object().WorldMatrix().InvertXY(canvasPoint, &local)) return false;
  return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f;
}

void Button::OnPointerDown(const PointerEvent&) {
  // A press on a button that is not interactable leaves it unpressed.
  pressed_ = interactable;
}
void Button::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable && enabled) onClick.Invoke();
}

void Button::Update() {
  if (auto* sprite = object().GetComponent<SpriteRenderer>()) {
    // Written on each update, so a colour set on the sprite elsewhere does not last. The disabled
    // tint takes precedence over the pressed one.
    sprite->color = !interactable ? disabledColor : (pressed_ ? pressedColor : normalColor);
  }
}

float Slider::Clamp(float v) const {
  // The limits may be given in either order, but std::clamp needs the lower one first.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  PlaceHandle();
}

void Slider::SetValue(float v) {
  float before = value_;
  SetValueWithoutNotify(v);
  // Compares the stored values, after clamping and rounding: with whole numbers, going from 3 to
  // 3.2 stays 3 and tells nobody.
  if (value_ != before) onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
  // An empty range would divide by zero. A reversed one works: from 10 to 0, a value of 10 gives
  // 0.
  return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue);
}

// Turns the pointer position into a value by way of canvas and local coordinates. On a rectangle
// 200 wide, a local x of 50 gives t = 0.75, which on a range of 0 to 10 is 7.5.
void Slider::Follow(const PointerEvent& e) {
  const Canvas* canvas = CanvasOf(object());
  auto* rect = object().GetComponent<UiRect>();
  if (!interactable || !canvas || !rect || rect->size.x <= 0) return;
  Vec2 local;
  if (!object().WorldMatrix().InvertXY(canvas->ScreenToCanvas(e.position), &local)) return;
  float t = std::clamp(local.x / rect->size.x + 0.5f, 0.0f, 1.0f);
  SetValue(minValue + t * (maxValue - minValue));
}

void Slider::PlaceHandle() {
  auto* rect = object().GetComponent<UiRect>();
  if (!handle || !rect) return;
  // The inverse of the mapping in Follow: 0.75 on a width of 200 puts the handle at 50.
  handle->localPosition.x = (NormalizedValue() - 0.5f) * rect->size.x;
}

void TextInput::Focus() {
  if (!interactable || focused_) return;
  focused_ = true;
  app().ui().SetFocus(this);
}

void TextInput::EndEdit() {
  if (!focused_) return;
  // Cleared before the focus is released, so a nested EndEdit returns at once and onEndEdit fires
  // once per edit.
  focused_ = false;
  // Gives up the focus only if this field still holds it, so another field's focus is left alone.
  if (app().ui().focus() == this) app().ui().SetFocus(nullptr);
  onEndEdit.Invoke(text);
}

void TextInput::SetTextWithoutNotify(std::string value) {
  text = std::move(value);
}

void TextInput::Type(const std::string& typed) {
  std::string accepted;
  // Read as unsigned because std::isdigit is undefined for negative values, which UTF-8 bytes
  // would be where char is signed.
  for (unsigned char c : typed) {
    if (digitsOnly && !std::isdigit(c)) continue;
    if (c < 0x20 || c == 0x7F) continue;  // control characters never enter a field
    accepted.push_back(static_cast<char>(c));
  }
  bool changed = false;
  // Whole characters only: a UTF-8 sequence is taken or left as one.
  for (size_t i = 0; i < accepted.size();) {
    size_t len = 1;
    while (i + len < accepted.size() &&
           (static_cast<unsigned char>(accepted[i + len]) & 0xC0) == 0x80)
      ++len;
    // The limit counts characters, not bytes. With a limit of 3 and "ab" in the field, typing "cd"
    // adds only the c.
    if (characterLimit > 0 && Utf8Length(text) >= static_cast<size_t>(characterLimit)) break;
    text.append(accepted, i, len);
    changed = true;
    i += len;
  }
  // Listeners hear once per call, however many characters were added.
  if (changed) onValueChanged.Invoke(text);
}

void TextInput::Backspace() {
  if (text.empty()) return;
  size_t end = text.size() - 1;
  // Steps back over continuation bytes to the lead byte, so a whole character goes and no broken
  // sequence remains.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
    --end;
  text.erase(end);
  onValueChanged.Invoke(text);
}

void TextInput::Update() {
  if (textLabel) textLabel->text = text;
  if (placeholder) placeholder->visible = text.empty() && !focused_;
}

float ScrollView::CanvasScale() const {
  const Canvas* canvas = CanvasOf(object());
  return canvas ? canvas->Scale() : 1.0f;
}

Vec2 ScrollView::Restrict(Vec2 p) const {
  // A locked axis keeps the content's present coordinate, whatever was asked for.
  if (!horizontal) p.x = content ? content->localPosition.x : p.x;
  if (!vertical) p.y = content ? content->localPosition.y : p.y;
  if (movement == Movement::Clamped) {
    p.x =
        std::clamp(p.x, std::min(contentMin.x, contentMax.x), std::max(contentMin.x, contentMax.x));
    p.y =
        std::clamp(p.y, std::min(contentMin.y, contentMax.y), std::max(contentMin.y, contentMax.y));
  }
  return p;
}

void ScrollView::SetContentPosition(Vec2 position) {
  if (!content) return;
  Vec2 p = Restrict(position);
  // Compared after restricting, so pushing against the edge of the range raises no event.
  if (p == content->localPosition.xy()) return;
  content->localPosition.x = p.x;
  content->localPosition.y = p.y;
  onValueChanged.Invoke(p);
}

void ScrollView::OnBeginDrag(const PointerEvent& e) {
  dragging_ = true;
  // A new drag cancels any motion left from the last one.
  velocity_ = {0, 0};
  onBeginDrag.Invoke(e);
}

void ScrollView::OnDrag(const PointerEvent& e) {
  if (!content) return;
  float s = CanvasScale();
  // Window pixels run downwards, canvas units upwards.
  Vec2 step{e.delta.x / s, -e.delta.y / s};
  SetContentPosition(content->localPosition.xy() + step);
  float dt = app().clock().unscaledDeltaTime();
  // Keeps the speed of the latest step for Update to continue after release: 5 units in 0.02
  // seconds is 250 per second.
  if (dt > 0) velocity_ = step * (1.0f / dt);
  onDrag.Invoke(e);
}

void ScrollView::OnEndDrag(const PointerEvent& e) {
  dragging_ = false;
  onEndDrag.Invoke(e);
}

void ScrollView::Update() {
  if (dragging_ || !content) return;
  if (!inertia) {
    velocity_ = {0, 0};
    return;
  }
  float dt = app().clock().unscaledDeltaTime();
  // Below one unit per second the motion ends; decay alone would only approach zero.
  if (velocity_.Length() < 1.0f || dt <= 0) {
    velocity_ = {0, 0};
    return;
  }
  // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, a speed of
  // 200 falls to 27 after one second, however many frames that took.
  velocity_ = velocity_ * std::pow(decelerationRate, dt);
  SetContentPosition(content->localPosition.xy() + velocity_ * dt);
}

}  // namespace engine
