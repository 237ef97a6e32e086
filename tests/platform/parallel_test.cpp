// Work spread over the cores: every piece done once, nested and side-by-side calls finish, and
// no more threads take part than asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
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
  // The threads are made as the calls first need them, and all at once beside them.
  std::thread a(call, 0), b(call, kPieces), all(engine::StartCores);
  call(2 * kPieces);
  a.join();
  b.join();
  all.join();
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

// Every row of a part is given exactly once, in bands no taller than asked, and a small part
// in one piece.
TEST(ParallelTest, RowBandsGiveEveryRowOnce) {
  struct Case {
    int y0, y1, width, bandRows;
    size_t pieces;  // 0: any number
  };
  const int wide = static_cast<int>(engine::kBandedPixels);
  for (const Case& c : {Case{3, 40, 16, 4, 1}, Case{0, 0, wide, 4, 0}, Case{5, 6, wide, 4, 1},
                        Case{7, 107, wide, 16, 7}, Case{0, 33, wide, 0, 33}}) {
    std::mutex mutex;
    std::vector<int> seen(static_cast<size_t>(c.y1) + 64, 0);  // room for a band run over
    size_t pieces = 0;
    engine::ForRowBands(c.y0, c.y1, c.width, c.bandRows, [&](int first, int last) {
      std::lock_guard<std::mutex> lock(mutex);
      ++pieces;
      EXPECT_LE(last - first, c.pieces == 1 ? c.y1 - c.y0 : std::max(1, c.bandRows));
      for (int y = first; y < last; ++y)
        ++seen[static_cast<size_t>(y)];
    });
    for (size_t y = 0; y < seen.size(); ++y) {
      const bool inside = static_cast<int>(y) >= c.y0 && static_cast<int>(y) < c.y1;
      EXPECT_EQ(seen[y], inside ? 1 : 0) << "row " << y;
    }
    if (c.pieces) {
      EXPECT_EQ(pieces, c.pieces) << c.y0 << ".." << c.y1;
    }
    if (c.y1 <= c.y0) {
      EXPECT_EQ(pieces, 0u);
    }
  }
}

}  // namespace
