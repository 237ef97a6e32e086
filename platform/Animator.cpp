// Animation triggers.
#include "platform/Animator.h"

#include "platform/Log.h"

namespace engine {

// Looks up named triggers in a table that several animators may share; firing one sets the
// animator's state, then runs its motion.
void Animator::TriggerTable::Add(std::string name, Motion motion, std::string state) {
  // Settled before the next line moves the name away: "Flip" with no state given yields state
  // "Flip".
  std::string s = state.empty() ? name : std::move(state);
  // A name added again replaces its earlier trigger.
  triggers_[std::move(name)] = {std::move(motion), std::move(s)};
}

void Animator::AddTrigger(std::string name, Motion motion, std::string state) {
  // A table another animator holds too is left as it is: this one gets a copy of its own.
  if (!table_) {
    table_ = std::make_shared<TriggerTable>();
  } else if (table_.use_count() > 1) {
    table_ = std::make_shared<TriggerTable>(*table_);
  }
  table_->Add(std::move(name), std::move(motion), std::move(state));
}

const Animator::TriggerTable::Trigger* Animator::Find(std::string_view name) const {
  if (!table_) return nullptr;
  const auto it = table_->triggers_.find(name);
  return it == table_->triggers_.end() ? nullptr : &it->second;
}

bool Animator::HasTrigger(std::string_view name) const {
  return Find(name) != nullptr;
}

void Animator::SetTrigger(std::string_view name) {
  const TriggerTable::Trigger* trigger = Find(name);
  if (!trigger) {
    Log::Warning("animator has no trigger '" + std::string(name) + "'");
    return;
  }
  // Set before the motion runs, so a motion that changes the state itself has the last word.
  state_ = trigger->state;
  // An empty motion changes only the state; calling it would throw.
  if (trigger->motion) trigger->motion(*this);
}

}  // namespace engine
