// Pointer routing to widgets: the topmost element under the touch, then its nearest handler.
#include "platform/UiEvents.h"

#include <algorithm>
#include <climits>

#include "platform/App.h"
#include "platform/Render.h"

namespace engine {
namespace {

// Each frame the first touch is routed by its phase, and then typed text goes to the focused
// input. A press hit-tests the canvases once and remembers the element, the nearest click handler
// and the nearest drag handler; later moves and the release go to those remembered handlers, not
// to whatever lies under the finger by then. Those pointers are shared by the whole gesture and do
// not own their targets, so Forget must clear them when an object goes away.
struct Candidate {
  UiRect* rect;
  int canvasOrder;
  int layer;
  int order;
  size_t sequence;  // later in the tree draws later, so it is on top
};

void CollectRects(SceneObject& object, const Canvas& canvas, Vec2 point,
                  std::vector<Candidate>& out) {
  // An inactive or dying object hides its whole subtree, while a missing, disabled or missed rect
  // below rules out only itself: children are still tested, even outside their parent's bounds.
  if (!object.activeSelf() || object.destroyPending()) return;
  auto* rect = object.GetComponent<UiRect>();
  if (rect && rect->enabled && rect->raycastTarget && rect->Contains(point)) {
    auto* r = object.GetComponent<Renderer>();
    // The list is shared by all canvases, so its size before the push serves as a running number:
    // children rank over parents, and later roots over earlier ones.
    out.push_back({rect, canvas.sortingOrder, r ? static_cast<int>(r->layer) : 0, r ? r->order : 0,
                   out.size()});
  }
  for (const auto& child : object.children())
    CollectRects(*child, canvas, point, out);
}

// A strict "is drawn over" order: the canvas decides first, then layer, then order. Sequence
// numbers are unique within one hit test, so two candidates never tie.
bool Above(const Candidate& a, const Candidate& b) {
  if (a.canvasOrder != b.canvasOrder) return a.canvasOrder > b.canvasOrder;
  if (a.layer != b.layer) return a.layer > b.layer;
  if (a.order != b.order) return a.order > b.order;
  return a.sequence > b.sequence;
}

// The nearest component at or above the object that takes clicks (or drags).
PointerHandler* NearestHandler(SceneObject* object, bool drag, SceneObject** owner) {
  for (SceneObject* o = object; o; o = o->parent()) {
    for (const auto& c : o->components()) {
      auto* h = dynamic_cast<PointerHandler*>(c.get());
      if (h && c->enabled && (drag ? h->HandlesDrag() : h->HandlesClick())) {
        // Written only on success; a caller that reuses its variable has to clear it first.
        if (owner) *owner = o;
        return h;
      }
    }
  }
  return nullptr;
}

// An object counts as within itself. A null ancestor matches nothing, because the loop stops
// before comparing null.
bool IsWithin(const SceneObject* object, const SceneObject* ancestor) {
  for (const SceneObject* o = object; o; o = o->parent()) {
    if (o == ancestor) return true;
  }
  return false;
}

}  // namespace

UiRect* UiEventSystem::HitTest(App& app, Vec2 screen) const {
  std::vector<Candidate> hits;
  // Only a canvas on a root object is considered, and the point is converted separately into each
  // canvas's own space.
  for (SceneObject* root : app.scenes().AllRoots()) {
    auto* canvas = root->GetComponent<Canvas>();
    if (canvas && canvas->enabled)
      CollectRects(*root, *canvas, canvas->ScreenToCanvas(screen), hits);
  }
  if (hits.empty()) return nullptr;
  // Above puts the topmost first, so the minimum is the element on top.
  return std::min_element(hits.begin(), hits.end(), Above)->rect;
}

void UiEventSystem::SetFocus(TextInput* input) {
  if (focus_ == input) return;
  TextInput* previous = focus_;
  // The new focus is in place before the old input ends its edit, so anything that EndEdit sets
  // off already sees it.
  focus_ = input;
  if (previous) previous->EndEdit();
}

void UiEventSystem::Forget(const SceneObject& object) {
  // Matches components on this very object, not on its children, so each object that goes needs
  // its own call.
  auto on = [&](const Component* c) { return c && &c->object() == &object; };
  if (pressed_ && on(pressed_)) pressed_ = nullptr;
  if (clickObject_ == &object) {
    clickHandler_ = nullptr;
    clickObject_ = nullptr;
  }
  if (dragHandler_ && on(dynamic_cast<Component*>(dragHandler_))) dragHandler_ = nullptr;
  if (focus_ && on(focus_)) focus_ = nullptr;
}

PointerEvent UiEventSystem::MakeEvent(Vec2 at, Vec2 delta) const {
  return {at, pressPosition_, delta};
}

void UiEventSystem::Run(App& app) {
  Input& input = app.input();
  if (input.touchCount() > 0) {
    const Touch& t = input.GetTouch();
    switch (t.phase) {
      case TouchPhase::Began:
        Began(app, t.position);
        break;
      case TouchPhase::Moved:
        Moved(app, t.position, t.deltaPosition);
        break;
      case TouchPhase::Stationary:
        break;
      case TouchPhase::Ended:
        // A touch can move and end in one frame; the movement goes first, so a drag covers its
        // last stretch before it ends.
        if (!(t.deltaPosition == Vec2{0, 0})) Moved(app, t.position, t.deltaPosition);
        Ended(app, t.position);
        break;
    }
  }
  Typing(app);
}

void UiEventSystem::Began(App& app, Vec2 at) {
  pressed_ = HitTest(app, at);
  pressPosition_ = at;
  dragging_ = false;
  clickObject_ = nullptr;
  SceneObject* object = pressed_ ? &pressed_->object() : nullptr;
  clickHandler_ = NearestHandler(object, false, &clickObject_);
  dragHandler_ = NearestHandler(object, true, nullptr);
  // Pressing the focused input itself keeps the edit going; a press anywhere else, even on empty
  // space, ends it.
  if (focus_ && static_cast<PointerHandler*>(focus_) != clickHandler_) focus_->EndEdit();
  if (clickHandler_) clickHandler_->OnPointerDown(MakeEvent(at, {0, 0}));
}

void UiEventSystem::Moved(App& app, Vec2 at, Vec2 delta) {
  if (!pressed_ || !dragHandler_) return;
  if (!dragging_) {
    // The threshold grows with the window: 10 pixels at 1080 lines, 20 at 2160. It is measured
    // straight from the press point, so jitter around that point does not add up.
    float scale = app.screenHeight() / 1080.0f;
    if ((at - pressPosition_).Length() < kDragThreshold * scale) return;
    dragging_ = true;
    // The first drag step covers the whole way from the press, so content keeps to the finger.
    delta = at - pressPosition_;
    dragHandler_->OnBeginDrag(MakeEvent(at, delta));
    // A drag is not a click: a button under a dragged list must not fire.
    if (clickHandler_ && clickHandler_ != dragHandler_) {
      clickHandler_->OnPointerUp(MakeEvent(at, delta));
      clickHandler_ = nullptr;
    }
  }
  dragHandler_->OnDrag(MakeEvent(at, delta));
}

void UiEventSystem::Ended(App& app, Vec2 at) {
  if (dragging_ && dragHandler_) dragHandler_->OnEndDrag(MakeEvent(at, {0, 0}));
  if (clickHandler_) {
    clickHandler_->OnPointerUp(MakeEvent(at, {0, 0}));
    UiRect* under = HitTest(app, at);
    // A release on a child of the pressed widget still counts. If OnPointerUp led to Forget for
    // that widget, clickObject_ is null and no click follows.
    bool stillOver = under && IsWithin(&under->object(), clickObject_);
    // After a drag, only a handler that took both the drag and the press can still get the click.
    if (stillOver && (!dragging_ || clickHandler_ == dragHandler_))
      clickHandler_->OnPointerClick(MakeEvent(at, {0, 0}));
  }
  pressed_ = nullptr;
  clickHandler_ = nullptr;
  dragHandler_ = nullptr;
  clickObject_ = nullptr;
  dragging_ = false;
}

void UiEventSystem::Typing(App& app) {
  if (!focus_) return;
  Input& input = app.input();
  // Within one frame, deletions come before new text, and Enter ends the edit last, so text typed
  // in the same frame is kept.
  for (int i = 0; i < input.backspaces(); ++i)
    focus_->Backspace();
  if (!input.typedText().empty()) focus_->Type(input.typedText());
  if (input.enterPressed() && focus_) focus_->EndEdit();
}

}  // namespace engine
