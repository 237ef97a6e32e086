// User-interface widgets on a canvas: rectangles, buttons, sliders, text inputs, scroll views.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace engine {

class SpriteRenderer;
class TextLabel;

// Pointer data handed to widgets and handlers; positions in window pixels.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;
};

// Implemented by components that answer the pointer; the event system gives each event to
// the nearest handler at or above the touched element.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool HandlesClick() const { return false; }
  virtual bool HandlesDrag() const { return false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

// The touchable area of an element, centred on its object, in canvas units.
class UiRect : public Component {
 public:
  UiRect() = default;
  explicit UiRect(Vec2 s) : size(s) {}
  Vec2 size{100, 100};
  bool raycastTarget = true;

  // The point in canvas units (see Canvas::ScreenToCanvas) lies inside the rectangle.
  bool Contains(Vec2 canvasPoint) const;
};

class Button : public Component, public PointerHandler {
 public:
  bool interactable = true;
  Event<> onClick;
  // Tints of the object's sprite, if it has one.
  Color normalColor = kWhite;
  Color pressedColor = Color::FromBytes(200, 200, 200);
  Color disabledColor = Color::FromBytes(200, 200, 200, 128);

  bool pressed() const { return pressed_; }
  bool HandlesClick() const override { return true; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;
  void Update() override;

 private:
  bool pressed_ = false;
};

// A horizontal slider; dragging or touching its rectangle sets the value.
class Slider : public Component, public PointerHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  Event<float> onValueChanged;
  SceneObject* handle = nullptr;  // moved along the rectangle to show the value

  float value() const { return value_; }
  void SetValue(float v);  // tells the listeners when it changed
  void SetValueWithoutNotify(float v);
  float NormalizedValue() const;

  bool HandlesClick() const override { return true; }
  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override { Follow(e); }
  void OnDrag(const PointerEvent& e) override { Follow(e); }

 private:
  float Clamp(float v) const;
  void Follow(const PointerEvent& e);
  void PlaceHandle();
  float value_ = 0;
};

// A one-line text field. A touch focuses it; typed text and the editing keys reach it while it
// has the focus; Enter or a touch elsewhere ends the edit.
class TextInput : public Component, public PointerHandler {
 public:
  std::string text;
  bool digitsOnly = false;
  int characterLimit = 0;  // 0: no limit
  bool interactable = true;
  TextLabel* textLabel = nullptr;    // shows the text
  TextLabel* placeholder = nullptr;  // shown while the text is empty
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  bool focused() const { return focused_; }
  void Focus();
  void EndEdit();
  void SetTextWithoutNotify(std::string value);
  // Typed text (UTF-8) and the editing keys, given by the event system while focused.
  void Type(const std::string& typed);
  void Backspace();

  bool HandlesClick() const override { return true; }
  void OnPointerClick(const PointerEvent&) override { Focus(); }
  void Update() override;

 private:
  bool focused_ = false;
};

// A scroll view: dragging moves its content; the events let a component on the same object
// (a snap scroller) follow the drag.
class ScrollView : public Component, public PointerHandler {
 public:
  enum class Movement { Unrestricted, Clamped };

  SceneObject* content = nullptr;
  bool horizontal = true;
  bool vertical = true;
  Movement movement = Movement::Clamped;
  Vec2 contentMin{0, 0}, contentMax{0, 0};  // the clamped range of the content's position
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity left after one second
  Event<Vec2> onValueChanged;       // the content's new position
  Event<const PointerEvent&> onBeginDrag;
  Event<const PointerEvent&> onDrag;
  Event<const PointerEvent&> onEndDrag;

  Vec2 velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }
  void SetContentPosition(Vec2 position);
  void StopMovement() { velocity_ = {0, 0}; }

  bool HandlesDrag() const override { return true; }
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void Update() override;

 private:
  Vec2 Restrict(Vec2 p) const;
  float CanvasScale() const;
  Vec2 velocity_{0, 0};
  bool dragging_ = false;
};

}  // namespace engine
