// Named animation triggers: a small state machine per object that maps triggers to motions.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace engine {

class Animator : public Component {
 public:
  // What a trigger does; it may start tweens or a sequence on this animator.
  using Motion = std::function<void(Animator&)>;

  // Triggers registered once and handed to many animators (every card's), so that each does
  // not build the same ones again.
  class TriggerTable {
   public:
    // The state an animator is in after the trigger fired is its name unless `state` names
    // another.
    void Add(std::string name, Motion motion, std::string state = {});

   private:
    friend class Animator;
    struct Trigger {
      Motion motion;
      std::string state;
    };
    std::map<std::string, Trigger, std::less<>> triggers_;
  };

  // Registers a trigger on this animator alone, as TriggerTable::Add does.
  void AddTrigger(std::string name, Motion motion, std::string state = {});
  // Takes a table's triggers in place of this animator's; one added later is this one's own.
  void ShareTriggers(std::shared_ptr<TriggerTable> table) { table_ = std::move(table); }
  bool HasTrigger(std::string_view name) const;
  // Fires a trigger; an unknown one is logged once and otherwise ignored.
  void SetTrigger(std::string_view name);
  const std::string& state() const { return state_; }
  void SetState(std::string state) { state_ = std::move(state); }

 private:
  const TriggerTable::Trigger* Find(std::string_view name) const;

  // Shared with other animators until a trigger is added here (then copied first).
  std::shared_ptr<TriggerTable> table_;
  std::string state_ = "Idle";
};

}  // namespace engine
