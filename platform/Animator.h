// Named animation triggers: a small state machine per object that maps triggers to motions.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace engine {

class Animator : public Component {
 public:
  // What a trigger does; it may start tweens or a sequence on this animator.
  using Motion = std::function<void(Animator&)>;

  // Registers a trigger; the state the animator is in after it fired is the trigger's name
  // unless `state` names another.
  void AddTrigger(std::string name, Motion motion, std::string state = {});
  bool HasTrigger(std::string_view name) const;
  // Fires a trigger; an unknown one is logged once and otherwise ignored.
  void SetTrigger(std::string_view name);
  const std::string& state() const { return state_; }
  void SetState(std::string state) { state_ = std::move(state); }

 private:
  struct Trigger {
    Motion motion;
    std::string state;
  };
  std::map<std::string, Trigger, std::less<>> triggers_;
  std::string state_ = "Idle";
};

}  // namespace engine
