// Work spread over the machine's cores: one thread a core, each taking the next piece.
#include "platform/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace engine {

unsigned Cores() {
  return std::max(1U, std::thread::hardware_concurrency());
}

void OnAllCores(size_t count, const std::function<void(size_t)>& work, unsigned threadCount) {
  const auto workers =
      static_cast<unsigned>(std::min<size_t>(threadCount ? threadCount : Cores(), count));
  std::atomic<size_t> next{0};
  auto run = [&] {
    for (size_t i = next++; i < count; i = next++)
      work(i);
  };
  std::vector<std::thread> threads;
  for (unsigned i = 1; i < workers; ++i)
    threads.emplace_back(run);
  run();
  for (std::thread& t : threads)
    t.join();
}

}  // namespace engine
