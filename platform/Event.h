// A list of listeners that a widget or component tells about something that happened.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using Token = size_t;

  // Returns a token for RemoveListener.
  Token AddListener(Listener listener) {
    listeners_.push_back({nextToken_, std::move(listener)});
    return nextToken_++;
  }
  void RemoveListener(Token token) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
      if (it->token == token) {
        listeners_.erase(it);
        return;
      }
    }
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t ListenerCount() const { return listeners_.size(); }

  // Listeners added or removed by a listener take effect from the next Invoke.
  void Invoke(Args... args) const {
    auto snapshot = listeners_;
    for (const auto& entry : snapshot)
      entry.listener(args...);
  }

 private:
  struct Entry {
    Token token;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  Token nextToken_ = 1;
};

}  // namespace engine
