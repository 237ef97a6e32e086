// Sequences: game routines written top to bottom as C++20 coroutines, advanced by the frame loop.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Coro.h"

namespace engine {

class Clock;
class Component;
class SequenceScheduler;

// The return type of a sequence. It does nothing until it is started on a component
// (Component::StartSequence) or awaited inside another sequence (`co_await Child()`).
//
// A sequence written as a lambda takes its state as parameters and never captures it. The
// coroutine frame keeps copies of the parameters, but a capture lives in the lambda object,
// which is gone once the start call returns, so the second step would read freed memory:
//
//   // Wrong: `card` belongs to a lambda that dies after the first step.
//   StartSequence([card]() -> Sequence { co_await Wait(0.2); card->Flip(); }());
//   // Right: `card` is copied into the coroutine frame.
//   StartSequence([](Card* card) -> Sequence { co_await Wait(0.2); card->Flip(); }(card));
//
// Keep the operand of `co_await` cheap to destroy (a handle, a number, a lambda that captures by
// reference) or name it in a variable first: GCC 12 destroys a temporary with a real destructor
// inside a `co_await` expression twice, so `co_await WaitUntil([w = weak_ptr(..)] {..})` frees
// the pointer early.
//
// An exception must not escape a sequence: it is logged with the owner's object path and the
// process ends.
class Sequence {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  struct promise_type {
    SequenceScheduler* scheduler = nullptr;
    uint64_t id = 0;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      void await_suspend(Handle h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Sequence& operator=(Sequence&& other) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence();

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

  // `co_await Child()` starts the child on the same component and resumes the awaiting
  // sequence in the frame after the child ends.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() noexcept { return !child; }
    void await_suspend(Handle parent);
    void await_resume() noexcept {}
  };
  ChildAwaiter operator co_await() && { return {Release()}; }

 private:
  explicit Sequence(Handle h) : handle_(h) {}
  Handle handle_;
};

// Names a started sequence, for waiting on it or stopping it; stays valid after it ends.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  SequenceHandle(SequenceScheduler* scheduler, uint64_t id) : scheduler_(scheduler), id_(id) {}
  bool IsRunning() const;
  void Stop() const;
  uint64_t id() const { return id_; }

 private:
  SequenceScheduler* scheduler_ = nullptr;
  uint64_t id_ = 0;
};

// `co_await Wait(0.3)`: resumes once 0.3 s of game time have passed (never while time stands).
struct Wait {
  explicit Wait(double s) : seconds(s) {}
  double seconds;
  bool await_ready() noexcept { return false; }
  void await_suspend(Sequence::Handle h);
  void await_resume() noexcept {}
};

// `co_await NextFrame()`: resumes in the next frame.
struct NextFrame {
  bool await_ready() noexcept { return false; }
  void await_suspend(Sequence::Handle h);
  void await_resume() noexcept {}
};

// `co_await WaitUntil([&] { return done; })`: checks once per frame, from the next frame on.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() { return condition(); }
  void await_suspend(Sequence::Handle h);
  void await_resume() noexcept {}
};

// `co_await WaitFor(handle)`: waits for a sequence that is already running, perhaps on
// another component; resumes in the frame after it ends or is stopped.
struct WaitFor {
  explicit WaitFor(SequenceHandle h) : target(h) {}
  SequenceHandle target;
  bool await_ready() const { return !target.IsRunning(); }
  void await_suspend(Sequence::Handle h);
  void await_resume() noexcept {}
};

// Owns every started coroutine frame and resumes the ones whose wait is over, once per frame,
// in the order they were started.
class SequenceScheduler {
 public:
  explicit SequenceScheduler(const Clock& clock);
  ~SequenceScheduler();
  SequenceScheduler(const SequenceScheduler&) = delete;
  SequenceScheduler& operator=(const SequenceScheduler&) = delete;

  SequenceHandle Start(Sequence sequence, const Component* owner);
  void StopAll(const Component* owner);
  // Stops every sequence of any of these owners, in one pass.
  void StopAll(std::vector<const Component*> owners);
  // Stops the sequence with the child it awaits and that child's own, the deepest first.
  void Stop(uint64_t id);
  bool IsRunning(uint64_t id) const;
  size_t RunningCount() const;
  // Game seconds until the earliest timed wait is over: 0 when a sequence waits for the next
  // frame or checks a condition every frame, infinity when none waits on time or on frames.
  double SecondsUntilDue() const;

  // The frame's sequence step.
  void ResumeReady();

  // Called by the awaiters of a suspending sequence.
  void WaitSeconds(uint64_t id, double seconds);
  void WaitFrame(uint64_t id);
  void WaitCondition(uint64_t id, std::function<bool()> condition);
  void WaitOn(uint64_t id, uint64_t otherId);
  void StartChild(uint64_t parentId, Sequence::Handle child);
  void Finished(uint64_t id);
  // Where the sequence runs, for the log: the path of its owner's object.
  std::string OwnerPath(uint64_t id) const;

 private:
  // Child: awaits a sequence it started itself, which stops with it. Other: waits for one it
  // did not start, which keeps running.
  enum class WakeOn { Nothing, Time, Frame, Condition, Child, Other };
  struct Record {
    uint64_t id = 0;
    Sequence::Handle handle;
    const Component* owner = nullptr;
    WakeOn wakeOn = WakeOn::Nothing;
    double wakeTime = 0;
    uint64_t wakeFrame = 0;
    uint64_t otherId = 0;  // the sequence it awaits, for Child and Other
    std::function<bool()> condition;
    bool finished = false;
    bool running = false;
  };

  Record* FindRecord(uint64_t id) const;
  SequenceHandle Launch(Sequence::Handle handle, const Component* owner, uint64_t waitingParent);
  bool Ready(const Record& r) const;
  void Resume(Record& r);
  void End(Record& r);
  void Compact();

  const Clock& clock_;
  uint64_t nextId_ = 1;
  std::vector<std::unique_ptr<Record>> records_;  // in start order, so ids ascend
};

}  // namespace engine
