// Statistics over repetitions of one frame each, the thread time frames are timed on, and the
// full-screen copy they are measured by.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <vector>

namespace bench {

// Seconds of processor time this thread has used: on a shared, busy machine a figure that
// other processes' load does not stretch, for frames and references alike.
inline double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The reference a frame is measured against, timed in the same run: copying one full-screen
// picture of width x height 32-bit pixels into another, the least a frame drawn whole can cost.
// The median of `rounds` copies, in seconds.
inline double FullScreenCopySeconds(int width, int height, int rounds = 51) {
  const size_t count = static_cast<size_t>(width) * height;
  std::vector<uint32_t> from(count, 0xff204030u), to(count, 0);
  std::vector<double> times;
  for (int i = 0; i < rounds; ++i) {
    from[static_cast<size_t>(i) % count] = static_cast<uint32_t>(i);  // not the same copy twice
    const double start = ThreadSeconds();
    std::memcpy(to.data(), from.data(), count * sizeof(uint32_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
    times.push_back(ThreadSeconds() - start);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// The 99th percentile of the repetitions' times.
inline double Percentile99(const std::vector<double>& v) {
  std::vector<double> sorted = v;
  std::sort(sorted.begin(), sorted.end());
  return sorted[std::min(sorted.size() - 1, static_cast<size_t>(0.99 * sorted.size()))];
}

}  // namespace bench
