// Frame damage: which rectangles of the window a frame must draw again.
#include "platform/headless/FrameDamage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Damage;
using engine::ItemMark;
using engine::PixelRect;

// Compares the marks of two successive frames in a 200 x 100 window and checks which rectangles
// come back as damage. One test lists the exact result for each kind of change, the next passes
// extra rectangles along with the marks, and the last calls the merging step directly with more
// rectangles than its limit. Fixed results are compared index by index, so their order counts too.
constexpr int kW = 200, kH = 100;

bool Same(const PixelRect& x, const PixelRect& y) {
  return x.x0 == y.x0 && x.y0 == y.y0 && x.x1 == y.x1 && x.y1 == y.y1;
}

struct Case {
  std::string what;
  std::vector<ItemMark> before, after;
  std::vector<PixelRect> damage;
};

TEST(FrameDamageTest, DamageIsTheBoundsOfWhatChanged) {
  const PixelRect a{0, 0, 10, 10}, b{50, 50, 60, 60}, c{55, 55, 70, 70}, whole{0, 0, kW, kH};
  // A mark found in only one list damages its rectangle: when 2 at b gives way to 3 at 20, 0, 30,
  // 10, both places are expected, the old one first. A changed order, or an item over three
  // quarters of the window, gives the whole window instead.
  const std::vector<Case> cases = {
      {"nothing changed", {{1, a}, {2, b}}, {{1, a}, {2, b}}, {}},
      {"an item moved",
       {{1, a}, {2, b}},
       {{1, a}, {3, PixelRect{20, 0, 30, 10}}},
       {b, PixelRect{20, 0, 30, 10}}},
      {"an item appeared", {{1, a}}, {{1, a}, {2, b}}, {b}},
      {"an item went", {{1, a}, {2, b}}, {{2, b}}, {a}},
      {"overlapping damage is merged", {{2, b}}, {{3, c}}, {PixelRect{50, 50, 70, 70}}},
      {"clamped to the window",
       {},
       {{4, PixelRect{-20, 90, 30, 130}}},
       {PixelRect{0, 90, 30, 100}}},
      {"unchanged items swapped places", {{1, a}, {2, b}}, {{2, b}, {1, a}}, {whole}},
      {"most of the window", {}, {{5, PixelRect{0, 0, 150, 100}}}, {whole}},
      {"an item off the window", {}, {{6, PixelRect{300, 0, 310, 10}}}, {}},
  };
  for (const Case& k : cases) {
    const std::vector<PixelRect> got = Damage(k.before, k.after, kW, kH);
    // Stops here on a mismatch, since the loop below indexes k.damage by the size of got.
    ASSERT_EQ(got.size(), k.damage.size()) << k.what;
    for (size_t i = 0; i < got.size(); ++i)
      EXPECT_TRUE(Same(got[i], k.damage[i])) << k.what << " rect " << i;
  }
}

// Rectangles drawn roughly last frame are drawn again though nothing there changed.
TEST(FrameDamageTest, RedrawnRectanglesJoinTheDamage) {
  const PixelRect a{0, 0, 10, 10}, b{50, 50, 60, 60}, c{55, 55, 70, 70};
  const std::vector<ItemMark> items = {{1, a}, {2, b}};
  const std::vector<PixelRect> alone = Damage(items, items, kW, kH, {b});
  ASSERT_EQ(alone.size(), 1u);
  EXPECT_TRUE(Same(alone[0], b));
  const std::vector<PixelRect> merged = Damage(items, {{1, a}, {3, c}}, kW, kH, {b});
  ASSERT_EQ(merged.size(), 1u);
  EXPECT_TRUE(Same(merged[0], PixelRect{50, 50, 70, 70}));
  const std::vector<PixelRect> clamped = Damage(items, items, kW, kH, {PixelRect{190, -5, 220, 5}});
  ASSERT_EQ(clamped.size(), 1u);
  EXPECT_TRUE(Same(clamped[0], PixelRect{190, 0, 200, 5}));
}

TEST(FrameDamageTest, ManyRectanglesAreMergedDownToTheLimitCoveringThemAll) {
  std::vector<PixelRect> rects;
  // Squares of 3 x 3 with gaps between them, so only the limit forces merging: i = 4 gives 24, 30,
  // 27, 33.
  for (int i = 0; i < 30; ++i)
    rects.push_back({i * 6, (i % 3) * 30, i * 6 + 3, (i % 3) * 30 + 3});
  const std::vector<PixelRect> merged = engine::Merged(rects, 5, kW, kH);
  ASSERT_LE(merged.size(), 5u);
  // Each square must lie inside one merged rectangle; two covering it between them do not count.
  for (const PixelRect& r : rects) {
    bool covered = false;
    for (const PixelRect& m : merged)
      covered |= m.x0 <= r.x0 && m.y0 <= r.y0 && m.x1 >= r.x1 && m.y1 >= r.y1;
    EXPECT_TRUE(covered);
  }
  for (size_t i = 0; i < merged.size(); ++i) {
    for (size_t j = i + 1; j < merged.size(); ++j)
      EXPECT_FALSE(merged[i].Overlaps(merged[j]));
  }
}

}  // namespace
