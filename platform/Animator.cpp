// Animation triggers.
#include "platform/Animator.h"

#include "platform/Log.h"

namespace engine {

void Animator::AddTrigger(std::string name, Motion motion, std::string state) {
  std::string s = state.empty() ? name : std::move(state);
  triggers_[std::move(name)] = {std::move(motion), std::move(s)};
}

bool Animator::HasTrigger(std::string_view name) const {
  return triggers_.find(name) != triggers_.end();
}

void Animator::SetTrigger(std::string_view name) {
  auto it = triggers_.find(name);
  if (it == triggers_.end()) {
    Log::Warning("animator has no trigger '" + std::string(name) + "'");
    return;
  }
  state_ = it->second.state;
  if (it->second.motion) it->second.motion(*this);
}

}  // namespace engine
