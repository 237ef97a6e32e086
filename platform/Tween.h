// Tweens: move, move by, rotate by and scale a scene object over game time with an easing curve.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Math.h"

namespace engine {

class SceneObject;
class TweenManager;

enum class Ease {
  Linear,
  Default,  // ease-out quadratic: quick start, gentle stop
  OutCubic,
};
float Evaluate(Ease ease, float t);

enum class LoopType {
  None,      // play once
  Restart,   // jump back to the start value each loop
  PingPong,  // play forwards, then backwards
};

// Names a tween; harmless to use after the tween ended.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(TweenManager* manager, uint64_t id) : manager_(manager), id_(id) {}
  bool IsActive() const;
  // Stops it where it is; with complete, jumps to its end value first.
  void Kill(bool complete = false) const;
  // loops: the number of plays, -1 for endless.
  const TweenHandle& SetLoops(int loops, LoopType type) const;
  const TweenHandle& SetEase(Ease ease) const;
  const TweenHandle& OnComplete(std::function<void()> callback) const;
  uint64_t id() const { return id_; }

 private:
  TweenManager* manager_ = nullptr;
  uint64_t id_ = 0;
};

class TweenManager {
 public:
  // Local (relative to the parent) unless the name says otherwise.
  TweenHandle MoveTo(SceneObject& target, Vec3 position, float seconds, Ease ease = Ease::Default);
  TweenHandle MoveToWorld(SceneObject& target, Vec3 position, float seconds,
                          Ease ease = Ease::Default);
  TweenHandle MoveBy(SceneObject& target, Vec3 offset, float seconds, Ease ease = Ease::Default);
  TweenHandle RotateBy(SceneObject& target, Vec3 eulerDegrees, float seconds,
                       Ease ease = Ease::Default);
  TweenHandle ScaleTo(SceneObject& target, Vec3 scale, float seconds, Ease ease = Ease::Default);
  // A tween of any float, for fades and counters; the setter receives each new value.
  TweenHandle Value(float from, float to, float seconds, std::function<void(float)> setter,
                    Ease ease = Ease::Default, SceneObject* owner = nullptr);

  // The frame's tween step: advances every tween by deltaSeconds of game time.
  void Update(float deltaSeconds);
  void KillAll(const SceneObject& target);
  size_t ActiveCount() const;

 private:
  friend class TweenHandle;
  enum class Property { LocalPosition, WorldPosition, Rotation, Scale, Float };
  struct Tween {
    uint64_t id = 0;
    SceneObject* target = nullptr;
    Property property = Property::LocalPosition;
    Vec3 from, to;
    std::function<void(float)> setter;
    float duration = 0;
    float elapsed = 0;
    Ease ease = Ease::Default;
    int loops = 1;
    LoopType loopType = LoopType::None;
    int loopsDone = 0;
    bool killed = false;
    std::function<void()> onComplete;
  };

  static Tween Make(SceneObject* target, Property property, Vec3 from, Vec3 to, float seconds,
                    Ease ease);
  TweenHandle Add(Tween tween);
  Tween* Find(uint64_t id);
  void Apply(Tween& t, Vec3 value);
  Vec3 Current(const Tween& t) const;
  void Step(Tween& t, float dt);
  void Finish(Tween& t);

  uint64_t nextId_ = 1;
  std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace engine
