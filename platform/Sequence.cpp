// The sequence scheduler: starts, resumes and stops coroutine frames at frame boundaries.
#include "platform/Sequence.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "platform/Clock.h"
#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace engine {
namespace {

// Game time is a sum of frame steps; this keeps 18 steps of 1/60 s from falling short of 0.3 s.
constexpr double kTimeEpsilon = 1e-9;

// Rethrowing is how a std::exception_ptr gives up its type, so the text is sorted out by the catch
// clauses. The pointer must not be null.
std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception that is not a std::exception";
  }
}

}  // namespace

void Sequence::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  // This runs inside Resume, so the record still counts as running: End marks it finished but
  // leaves the frame, and Resume destroys it once control is back there.
  promise_type& p = h.promise();
  if (p.scheduler) p.scheduler->Finished(p.id);
}

void Sequence::promise_type::unhandled_exception() {
  // Game code must not throw; the log says where it did before the process ends.
  std::string where = scheduler ? scheduler->OwnerPath(id) : "no object";
  Log::Error("a sequence on " + where + " raised: " + Describe(std::current_exception()));
  std::terminate();
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    // The frame held so far is destroyed before the new one is taken over. A sequence already
    // started holds none, as Release cleared its handle.
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

void Sequence::ChildAwaiter::await_suspend(Handle parent) {
  promise_type& p = parent.promise();
  p.scheduler->StartChild(p.id, child);
}

bool SequenceHandle::IsRunning() const {
  return scheduler_ && scheduler_->IsRunning(id_);
}

void SequenceHandle::Stop() const {
  if (scheduler_) scheduler_->Stop(id_);
}

void Wait::await_suspend(Sequence::Handle h) {
  h.promise().scheduler->WaitSeconds(h.promise().id, seconds);
}

void NextFrame::await_suspend(Sequence::Handle h) {
  h.promise().scheduler->WaitFrame(h.promise().id);
}

void WaitUntil::await_suspend(Sequence::Handle h) {
  // The condition moves out of the awaiter into the record, where Ready calls it once per pass.
  h.promise().scheduler->WaitCondition(h.promise().id, std::move(condition));
}

void WaitFor::await_suspend(Sequence::Handle h) {
  h.promise().scheduler->WaitOn(h.promise().id, target.id());
}

SequenceScheduler::SequenceScheduler(const Clock& clock) : clock_(clock) {}

SequenceScheduler::~SequenceScheduler() {
  // Newest first: a child has a higher id than its parent, so its frame goes before the parent's
  // locals it may point at.
  for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
    if ((*it)->handle) (*it)->handle.destroy();
  }
}

SequenceHandle SequenceScheduler::Start(Sequence sequence, const Component* owner) {
  Sequence::Handle h = sequence.Release();
  // An empty sequence yields a default handle, which reports not running and ignores Stop.
  if (!h) return {};
  return Launch(h, owner, 0);
}

SequenceHandle SequenceScheduler::Launch(Sequence::Handle handle, const Component* owner,
                                         uint64_t waitingParent) {
  auto record = std::make_unique<Record>();
  Record& r = *record;
  r.id = nextId_++;
  r.handle = handle;
  r.owner = owner;
  handle.promise().scheduler = this;
  handle.promise().id = r.id;
  records_.push_back(std::move(record));
  // The parent's wait is set before the child's first step, because the child may end within it.
  // End then finds the parent waiting and moves it to the next frame. Ids start at 1, so a
  // waitingParent of 0 matches no record.
  if (Record* parent = FindRecord(waitingParent)) {
    parent->wakeOn = WakeOn::Child;
    parent->otherId = r.id;
  }
  Resume(r);  // the first step runs inside the start call
  return {this, r.id};
}

void SequenceScheduler::StartChild(uint64_t parentId, Sequence::Handle child) {
  Record* parent = FindRecord(parentId);
  if (!parent || parent->finished) {
    child.destroy();  // the parent was stopped while it ran: the child never starts
    return;
  }
  Launch(child, parent->owner, parentId);
}

void SequenceScheduler::Resume(Record& r) {
  // Cleared before the resume, not after: the next co_await sets the new wait during the call, and
  // clearing it later would leave the sequence asleep for good.
  r.wakeOn = WakeOn::Nothing;
  r.running = true;
  r.handle.resume();
  r.running = false;
  // A sequence stopped during its own step lands here too, at its next suspension; only now can
  // its frame be destroyed.
  if (r.finished && r.handle) {
    r.handle.destroy();
    r.handle = nullptr;
  }
}

void SequenceScheduler::End(Record& r) {
  if (r.finished) return;
  // Set before the child is ended, so the child's own End does not wake this record, and a
  // repeated call returns at once. If 3 awaits 4 and 4 awaits 5, stopping 3 while all are
  // suspended destroys the frames in the order 5, 4, 3.
  r.finished = true;
  r.condition = nullptr;
  // The child goes before its parent's frame, as it may point at the parent's locals.
  if (r.wakeOn == WakeOn::Child) {
    if (Record* child = FindRecord(r.otherId)) End(*child);
  }
  if (!r.running && r.handle) {
    r.handle.destroy();
    r.handle = nullptr;
  }
  for (auto& other : records_) {
    // The kind of wait is checked as well as the id, since otherId keeps its old value after a
    // wait is over.
    bool waits = other->wakeOn == WakeOn::Child || other->wakeOn == WakeOn::Other;
    if (!other->finished && waits && other->otherId == r.id) {
      other->wakeOn = WakeOn::Frame;
      // With an end in frame 10 the waiter resumes in frame 11, even if its record comes later in
      // the current pass.
      other->wakeFrame = clock_.frameCount() + 1;
    }
  }
}

void SequenceScheduler::Finished(uint64_t id) {
  if (Record* r = FindRecord(id)) End(*r);
}

void SequenceScheduler::Stop(uint64_t id) {
  if (Record* r = FindRecord(id)) End(*r);
}

void SequenceScheduler::StopAll(const Component* owner) {
  StopAll(std::vector<const Component*>{owner});
}

void SequenceScheduler::StopAll(std::vector<const Component*> owners) {
  // Sorted for the binary search below; std::less gives a total order even for pointers to
  // unrelated objects.
  std::sort(owners.begin(), owners.end(), std::less<>());
  // End() may destroy frames whose locals hold other sequences; index, don't iterate pointers.
  for (size_t i = 0; i < records_.size(); ++i) {
    const Component* owner = records_[i]->owner;
    if (std::binary_search(owners.begin(), owners.end(), owner, std::less<>())) End(*records_[i]);
  }
}

std::string SequenceScheduler::OwnerPath(uint64_t id) const {
  const Record* r = FindRecord(id);
  return r && r->owner ? r->owner->object().Path() : "no object";
}

bool SequenceScheduler::IsRunning(uint64_t id) const {
  const Record* r = FindRecord(id);
  // A record already removed by Compact counts as ended, and ids are not reused, so an old handle
  // cannot name a newer sequence.
  return r && !r->finished;
}

size_t SequenceScheduler::RunningCount() const {
  return static_cast<size_t>(
      std::count_if(records_.begin(), records_.end(), [](const auto& r) { return !r->finished; }));
}

double SequenceScheduler::SecondsUntilDue() const {
  double due = std::numeric_limits<double>::infinity();
  for (const auto& r : records_) {
    if (r->finished) continue;
    if (r->wakeOn == WakeOn::Frame || r->wakeOn == WakeOn::Condition) return 0;
    // An overdue wait counts as 0. At time 5.0, waits until 5.3 and 5.5 give about 0.3.
    if (r->wakeOn == WakeOn::Time) due = std::min(due, std::max(0.0, r->wakeTime - clock_.time()));
  }
  return due;
}

SequenceScheduler::Record* SequenceScheduler::FindRecord(uint64_t id) const {
  // The search needs ascending ids: Launch only appends, and Compact keeps the order.
  auto it =
      std::lower_bound(records_.begin(), records_.end(), id,
                       [](const std::unique_ptr<Record>& r, uint64_t v) { return r->id < v; });
  return it != records_.end() && (*it)->id == id ? it->get() : nullptr;
}

void SequenceScheduler::WaitSeconds(uint64_t id, double seconds) {
  if (Record* r = FindRecord(id)) {
    r->wakeOn = WakeOn::Time;
    r->wakeTime = clock_.time() + seconds;
  }
}

void SequenceScheduler::WaitFrame(uint64_t id) {
  if (Record* r = FindRecord(id)) {
    r->wakeOn = WakeOn::Frame;
    r->wakeFrame = clock_.frameCount() + 1;
  }
}

void SequenceScheduler::WaitCondition(uint64_t id, std::function<bool()> condition) {
  if (Record* r = FindRecord(id)) {
    r->wakeOn = WakeOn::Condition;
    r->condition = std::move(condition);
  }
}

void SequenceScheduler::WaitOn(uint64_t id, uint64_t otherId) {
  Record* r = FindRecord(id);
  if (!r) return;
  // A target that has already ended would wake nobody, so the wait becomes one for the next frame.
  if (IsRunning(otherId)) {
    r->wakeOn = WakeOn::Other;
    r->otherId = otherId;
  } else {
    WaitFrame(id);
  }
}

bool SequenceScheduler::Ready(const Record& r) const {
  switch (r.wakeOn) {
    case WakeOn::Time:
      return clock_.time() + kTimeEpsilon >= r.wakeTime;
    case WakeOn::Frame:
      return clock_.frameCount() >= r.wakeFrame;
    case WakeOn::Condition:
      return r.condition && r.condition();
    // These waits do not become ready by themselves; End turns them into a Frame wait.
    case WakeOn::Child:
    case WakeOn::Other:
    case WakeOn::Nothing:
      return false;
  }
  return false;
}

void SequenceScheduler::ResumeReady() {
  // Sequences started during this pass wait for the next frame; their first step already ran.
  const size_t count = records_.size();
  for (size_t i = 0; i < count; ++i) {
    // Records live on the heap, so this reference holds even when a resumed sequence starts others
    // and the vector grows.
    Record& r = *records_[i];
    if (!r.finished && !r.running && Ready(r)) Resume(r);
  }
  // Records are removed only after the loop, so the indexes used here and in StopAll stay valid
  // while sequences run.
  Compact();
}

void SequenceScheduler::Compact() {
  records_.erase(std::remove_if(records_.begin(), records_.end(),
                                [](const auto& r) { return r->finished && !r->handle; }),
                 records_.end());
}

}  // namespace engine
