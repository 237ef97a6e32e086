// The random source: reproducible, in range, and fair enough to deal with.
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Draws from seeded generators to show that equal seeds agree draw by draw and that a range leaves
// out its upper end.
TEST(RandomTest, SameSeedGivesSameSequence) {
  engine::Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    differs |= x != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

TEST(RandomTest, RangeIsHalfOpenAndCoversEveryValue) {
  engine::Random r(7);
  std::array<int, 6> seen{};
  for (int i = 0; i < 6000; ++i) {
    int x = r.Range(0, 6);
    ASSERT_GE(x, 0);
    ASSERT_LT(x, 6);
    ++seen[x];
  }
  // 6000 draws over six values average 1000 each, so 800 leaves room for chance.
  for (int n : seen)
    EXPECT_GT(n, 800);
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(-3, -2), -3);
}

}  // namespace
