// Tween playback: easing, loops, exact end values and completion callbacks.
#include "platform/Tween.h"

#include <algorithm>

#include "platform/SceneObject.h"

namespace engine {

// The curves start at 0 and end at 1. Halfway, at t = 0.5, Linear gives 0.5, Default 0.75 and
// OutCubic 0.875.
float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Default:
      return 1 - (1 - t) * (1 - t);
    case Ease::OutCubic: {
      float u = 1 - t;
      return 1 - u * u * u;
    }
  }
  return t;
}

// A killed tween stays in the list until the next Update removes it, so being found is not enough.
bool TweenHandle::IsActive() const {
  if (!manager_) return false;
  auto* t = manager_->Find(id_);
  return t && !t->killed;
}

// Only marks the tween; Update does the removal, so this may be called from a callback while
// Update is walking the list.
void TweenHandle::Kill(bool complete) const {
  if (!manager_) return;
  if (auto* t = manager_->Find(id_)) {
    // The killed check keeps a second Kill from applying the end value and running the callback
    // again.
    if (complete && !t->killed) manager_->Finish(*t);
    t->killed = true;
  }
}

const TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) const {
  if (auto* t = manager_ ? manager_->Find(id_) : nullptr) {
    // Zero plays are taken as one. Negative counts stay as they are and mean endless, since Step
    // and Finish test for loops > 0.
    t->loops = loops == 0 ? 1 : loops;
    t->loopType = type;
  }
  return *this;
}

const TweenHandle& TweenHandle::SetEase(Ease ease) const {
  if (auto* t = manager_ ? manager_->Find(id_) : nullptr) t->ease = ease;
  return *this;
}

const TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) const {
  if (auto* t = manager_ ? manager_->Find(id_) : nullptr) t->onComplete = std::move(callback);
  return *this;
}

// The start value is read now, not at the first step, so later changes to the position are
// overwritten.
TweenHandle TweenManager::MoveTo(SceneObject& target, Vec3 position, float seconds, Ease ease) {
  return Add(Make(&target, Property::LocalPosition, target.localPosition, position, seconds, ease));
}

TweenHandle TweenManager::MoveToWorld(SceneObject& target, Vec3 position, float seconds,
                                      Ease ease) {
  return Add(
      Make(&target, Property::WorldPosition, target.WorldPosition(), position, seconds, ease));
}

// The end is fixed at the call: from x = 1 an offset of 2 ends at 3. Two overlapping MoveBy calls
// do not add up, as each writes its own absolute position.
TweenHandle TweenManager::MoveBy(SceneObject& target, Vec3 offset, float seconds, Ease ease) {
  return Add(Make(&target, Property::LocalPosition, target.localPosition,
                  target.localPosition + offset, seconds, ease));
}

// The target angle is not wrapped: 350 plus 20 ends at 370.
TweenHandle TweenManager::RotateBy(SceneObject& target, Vec3 eulerDegrees, float seconds,
                                   Ease ease) {
  return Add(Make(&target, Property::Rotation, target.localEulerAngles,
                  target.localEulerAngles + eulerDegrees, seconds, ease));
}

TweenHandle TweenManager::ScaleTo(SceneObject& target, Vec3 scale, float seconds, Ease ease) {
  return Add(Make(&target, Property::Scale, target.localScale, scale, seconds, ease));
}

// The number travels in the x of the vectors. The owner is not written to; it only lets KillAll
// find the tween, and may be null.
TweenHandle TweenManager::Value(float from, float to, float seconds,
                                std::function<void(float)> setter, Ease ease, SceneObject* owner) {
  Tween t = Make(owner, Property::Float, {from, 0, 0}, {to, 0, 0}, seconds, ease);
  t.setter = std::move(setter);
  return Add(std::move(t));
}

TweenManager::Tween TweenManager::Make(SceneObject* target, Property property, Vec3 from, Vec3 to,
                                       float seconds, Ease ease) {
  Tween t;
  t.target = target;
  t.property = property;
  t.from = from;
  t.to = to;
  t.duration = seconds;
  t.ease = ease;
  return t;
}

// Ids rise and new tweens go to the end, so tweens_ stays sorted by id, as the binary search in
// Find requires. Each tween has its own allocation, so pointers to it survive growth of the
// vector.
TweenHandle TweenManager::Add(Tween tween) {
  tween.id = nextId_++;
  tweens_.push_back(std::make_unique<Tween>(std::move(tween)));
  return {this, tweens_.back()->id};
}

TweenManager::Tween* TweenManager::Find(uint64_t id) {
  auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                             [](const std::unique_ptr<Tween>& t, uint64_t v) { return t->id < v; });
  // The search stops at the first id not below the one asked for: with 3, 5 and 9 left, looking
  // for 4 lands on 5, hence the equality test.
  return it != tweens_.end() && (*it)->id == id ? it->get() : nullptr;
}

void TweenManager::Apply(Tween& t, Vec3 value) {
  switch (t.property) {
    case Property::LocalPosition:
      t.target->localPosition = value;
      break;
    case Property::WorldPosition:
      t.target->SetWorldPosition(value);
      break;
    case Property::Rotation:
      t.target->localEulerAngles = value;
      break;
    case Property::Scale:
      t.target->localScale = value;
      break;
    case Property::Float:
      // Calling an empty std::function would throw.
      if (t.setter) t.setter(value.x);
      break;
  }
}

void TweenManager::Finish(Tween& t) {
  // An even number of ping-pong plays ends where it began: two plays go out and back. An endless
  // one finishes at `to`.
  bool backwards = t.loopType == LoopType::PingPong && t.loops > 0 && t.loops % 2 == 0;
  Apply(t, backwards ? t.from : t.to);  // the exact end value, not an eased approximation
  // Set before the callback runs, so the tween already counts as ended there and a Kill with
  // complete cannot finish it twice.
  t.killed = true;
  if (t.onComplete) {
    // Moved out first, so the callback can set a new OnComplete on this tween without destroying
    // the function being run.
    auto callback = std::move(t.onComplete);
    callback();
  }
}

void TweenManager::Step(Tween& t, float dt) {
  t.elapsed += dt;
  // Loops because one long frame can span several plays: with a duration of 1, an endless tween
  // stepped by 2.5 counts two plays and stands at 0.5 in the third.
  while (t.duration <= 0 || t.elapsed >= t.duration) {
    ++t.loopsDone;
    if (t.loops > 0 && t.loopsDone >= t.loops) {
      Finish(t);
      return;
    }
    if (t.duration <= 0) {
      Finish(t);  // an endless loop of zero length would never yield
      return;
    }
    // The remainder is carried over, so repeated plays do not drift from game time.
    t.elapsed -= t.duration;
  }
  float k = Evaluate(t.ease, t.elapsed / t.duration);
  // After an odd number of plays the tween runs backwards, with the easing applied afresh from
  // `to`.
  bool reverse = t.loopType == LoopType::PingPong && t.loopsDone % 2 == 1;
  Apply(t, reverse ? Lerp(t.to, t.from, k) : Lerp(t.from, t.to, k));
}

void TweenManager::Update(float deltaSeconds) {
  // Tweens added by a completion callback start in the next frame.
  const size_t count = tweens_.size();
  // Goes by index because a callback may add tweens and make the vector reallocate.
  for (size_t i = 0; i < count; ++i) {
    Tween& t = *tweens_[i];
    if (!t.killed) Step(t, deltaSeconds);
  }
  // Removal waits until the loop is over, and remove_if keeps the order that Find depends on.
  tweens_.erase(
      std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->killed; }),
      tweens_.end());
}

// Stops the tweens where they are, without end values or callbacks. Tweens hold a plain pointer to
// their target, so active ones must be killed before the object is destroyed.
void TweenManager::KillAll(const SceneObject& target) {
  for (auto& t : tweens_) {
    if (t->target == &target) t->killed = true;
  }
}

size_t TweenManager::ActiveCount() const {
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed; }));
}

}  // namespace engine
