// Work spread over the cores: every piece done once, nested and side-by-side calls finish, and
// no more threads take part than asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/Parallel.h"

namespace {

TEST(ParallelTest, EveryPieceIsDoneOnceEvenFromSeveralCallersAndFromInsideThePool) {
  constexpr size_t kPieces = 500;
  std::vector<std::atomic<int>> done(kPieces * 3);
  auto call = [&](size_t offset) {
    engine::OnAllCores(kPieces, [&](size_t i) {
      ++done[offset + i];
      // Asked for again from a piece, which may run on one of the pool's threads.
      if (i % 100 == 0) engine::OnAllCores(3, [](size_t) {});
    });
  };
  std::thread a(call, 0), b(call, kPieces);
  call(2 * kPieces);
  a.join();
  b.join();
  for (size_t i = 0; i < done.size(); ++i)
    ASSERT_EQ(done[i].load(), 1) << "piece " << i;
}

// Many small calls at once from several threads: helpers wake for calls that others finish
// meanwhile, which once left a helper holding a call that had gone.
TEST(ParallelTest, ManySmallCallsFromSeveralThreadsAllFinish) {
  constexpr int kCalls = 3000;
  std::atomic<long> pieces{0};
  auto caller = [&] {
    for (int c = 0; c < kCalls; ++c)
      engine::OnAllCores(2 + c % 3, [&](size_t) { ++pieces; });
  };
  std::thread a(caller), b(caller), c(caller);
  caller();
  a.join();
  b.join();
  c.join();
  long expected = 0;
  for (int c = 0; c < kCalls; ++c)
    expected += 2 + c % 3;
  EXPECT_EQ(pieces.load(), 4 * expected);
}

TEST(ParallelTest, NoMoreThreadsTakePartThanAskedFor) {
  for (unsigned threads : {1U, 2U, 3U}) {
    std::atomic<int> now{0}, most{0};
    engine::OnAllCores(
        60,
        [&](size_t) {
          const int in = ++now;
          int seen = most.load();
          while (in > seen && !most.compare_exchange_weak(seen, in)) {
          }
          std::this_thread::sleep_for(std::chrono::microseconds(200));
          --now;
        },
        threads);
    EXPECT_LE(most.load(), static_cast<int>(threads)) << threads << " threads";
    EXPECT_GE(most.load(), 1);
  }
}

}  // namespace
