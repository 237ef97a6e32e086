// Work spread over the machine's cores by a pool of threads kept for the whole run: starting a
// thread costs about as much as a band of a resampled picture, and a start asks for many bands.
#include "platform/Parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

// One call's work: its pieces are taken one at a time by the caller and the helpers it allows.
struct Job {
  const std::function<void(size_t)>* work;
  size_t count;
  unsigned helpersAllowed;
  std::atomic<size_t> next{0};
  unsigned helpers = 0;  // helpers in it now, under the pool's lock

  void RunPieces() {
    for (size_t i = next++; i < count; i = next++)
      (*work)(i);
  }
  bool Wants() const { return next.load() < count && helpers < helpersAllowed; }
};

thread_local bool inPool = false;

class Pool {
 public:
  // Makes helpers until there are `wanted` (at most one a core but the caller's). Two callers
  // at once share the making.
  void MakeHelpers(unsigned wanted) {
    wanted = std::min(wanted, Cores() - 1);
    for (;;) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (made_ >= wanted) return;
        ++made_;
      }
      std::thread([this] { Help(); }).detach();
    }
  }

  void Run(Job& job) {
    MakeHelpers(job.helpersAllowed);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      jobs_.push_back(&job);
    }
    wake_.notify_all();
    job.RunPieces();
    std::unique_lock<std::mutex> lock(mutex_);
    jobs_.erase(std::find(jobs_.begin(), jobs_.end(), &job));
    left_.wait(lock, [&] { return job.helpers == 0; });
  }

 private:
  Job* Wanting() {
    for (Job* job : jobs_) {
      if (job->Wants()) return job;
    }
    return nullptr;
  }

  void Help() {
    inPool = true;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      // The job is kept as found: its pieces are taken outside the lock, so asking again could
      // find it finished.
      Job* job = nullptr;
      wake_.wait(lock, [&] { return (job = Wanting()) != nullptr; });
      ++job->helpers;
      lock.unlock();
      job->RunPieces();
      lock.lock();
      if (--job->helpers == 0) left_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, left_;
  std::deque<Job*> jobs_;
  unsigned made_ = 0;  // helpers made, under the lock
};

// Never taken down: its threads wait on it until the process ends, and a process forked from
// this one (which has none of them) still finds it whole and does the work alone.
Pool& ThePool() {
  static Pool* pool = new Pool;
  return *pool;
}

}  // namespace

unsigned Cores() {
  return std::max(1U, std::thread::hardware_concurrency());
}

void StartCores() {
  ThePool().MakeHelpers(Cores() - 1);
}

void OnAllCores(size_t count, const std::function<void(size_t)>& work, unsigned threadCount) {
  const unsigned threads = threadCount ? threadCount : Cores();
  Job job{&work, count, threads - 1};
  // Work asked for from inside the pool is done by the asking thread alone: waiting there for
  // the pool's other threads could wait for itself.
  if (inPool || count <= 1 || threads <= 1) {
    job.RunPieces();
    return;
  }
  ThePool().Run(job);
}

void ForRowBands(int y0, int y1, int width, int bandRows,
                 const std::function<void(int first, int last)>& rows) {
  if (y1 <= y0) return;
  if (static_cast<long>(width) * (y1 - y0) < kBandedPixels) {
    rows(y0, y1);
    return;
  }
  const int step = std::max(1, bandRows);
  const size_t bands = static_cast<size_t>((y1 - y0 + step - 1) / step);
  OnAllCores(bands, [&](size_t band) {
    const int first = y0 + static_cast<int>(band) * step;
    rows(first, std::min(y1, first + step));
  });
}

}  // namespace engine
