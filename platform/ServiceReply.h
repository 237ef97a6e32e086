// The answer to a platform-service request that completes later, perhaps on another thread.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace engine {

// Shared by the service and whoever waits for it (a sequence polls done() each frame), so a
// waiter that is stopped meanwhile leaves nothing dangling for the service to call.
class ServiceReply {
 public:
  bool done() const { return state_.load(std::memory_order_acquire) == kDone; }
  // Empty when the request succeeded, else the name of its error; read it once done() holds.
  const std::string& error() const { return error_; }
  bool ok() const { return done() && error_.empty(); }

  // The service answers once, from any thread; a second answer is ignored.
  void Finish(std::string error = {}) {
    int expected = kPending;
    if (!state_.compare_exchange_strong(expected, kWriting, std::memory_order_acq_rel)) return;
    error_ = std::move(error);
    state_.store(kDone, std::memory_order_release);
    std::function<void()> then;
    {
      std::lock_guard<std::mutex> lock(thenMutex_);
      then.swap(then_);
    }
    if (then) then();
  }

  // Runs `then` once the reply is answered: at once when it already is, else on the thread that
  // answers, right after the answer. For a waiter that cannot poll each frame; one per reply.
  void Then(std::function<void()> then) const {
    {
      std::lock_guard<std::mutex> lock(thenMutex_);
      if (!done()) {
        then_ = std::move(then);
        return;
      }
    }
    then();
  }

  // A reply that is already answered, for services that know at once.
  static std::shared_ptr<const ServiceReply> Answered(std::string error = {}) {
    auto reply = std::make_shared<ServiceReply>();
    reply->Finish(std::move(error));
    return reply;
  }

 private:
  static constexpr int kPending = 0;
  static constexpr int kWriting = 1;
  static constexpr int kDone = 2;
  std::atomic<int> state_{kPending};
  std::string error_;
  mutable std::mutex thenMutex_;
  mutable std::function<void()> then_;
};

}  // namespace engine
