// Tests of the pegboard picture: every hole the game places a peg in is drilled where it is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "art/ArtLibrary.h"
#include "look/Pegboard.h"
#include "look/Pictures.h"

namespace {

namespace board = look::pegboard;

float Luminance(uint32_t p) {
  const float a = static_cast<float>(p >> 24);
  if (a == 0) return 0;
  const float r = static_cast<float>((p >> 16) & 0xFF);
  const float g = static_cast<float>((p >> 8) & 0xFF);
  const float b = static_cast<float>(p & 0xFF);
  return (0.3f * r + 0.59f * g + 0.11f * b) * 255.0f / a;
}

struct Pixel {
  int x;
  int y;
};

// The pixel under a hole centre, which must lie inside the picture.
Pixel Under(const engine::Image& board, board::Point centre) {
  const Pixel p{static_cast<int>(std::lround(centre.x)), static_cast<int>(std::lround(centre.y))};
  EXPECT_GE(p.x, 0);
  EXPECT_LT(p.x, board.width);
  EXPECT_GE(p.y, 0);
  EXPECT_LT(p.y, board.height);
  return p;
}

// A drilled hole is dark.
constexpr float kHoleDarkest = 70.0f;

TEST(Pegboard, EveryHoleLiesInsideTheBoardOnADrilledHole) {
  const auto picture = art::CachedPicture(look::kPegboardPicture);
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->width, board::kWidth);
  ASSERT_EQ(picture->height, board::kHeight);
  std::set<std::pair<int, int>> seen;
  for (int track = 0; track < 2; ++track) {
    for (int hole = 1; hole <= board::kGameHole; ++hole) {
      SCOPED_TRACE(std::to_string(track) + "/" + std::to_string(hole));
      const auto centre = board::HolePixel(track, hole);
      ASSERT_TRUE(centre.has_value());
      const Pixel p = Under(*picture, *centre);
      if (HasFailure()) return;
      EXPECT_LT(Luminance(picture->At(p.x, p.y)), kHoleDarkest);
      // The wood half-way to the next hole of its group is light.
      if (hole % board::kHolesPerGroup != 0 && hole < board::kHolesPerTrack) {
        const auto next = board::HolePixel(track, hole + 1);
        const int mx = static_cast<int>(std::lround((centre->x + next->x) / 2));
        const int my = static_cast<int>(std::lround((centre->y + next->y) / 2));
        EXPECT_GT(Luminance(picture->At(mx, my)), 90.0f);
      }
      if (hole != board::kGameHole) {
        EXPECT_TRUE(seen.insert({p.x, p.y}).second);
      }
    }
    for (int peg = 0; peg < board::kStartHolesPerTrack; ++peg) {
      SCOPED_TRACE("start hole " + std::to_string(track) + "/" + std::to_string(peg));
      const Pixel p = Under(*picture, *board::StartHolePixel(track, peg));
      if (HasFailure()) return;
      EXPECT_LT(Luminance(picture->At(p.x, p.y)), kHoleDarkest);
      EXPECT_TRUE(seen.insert({p.x, p.y}).second);
    }
  }
}

}  // namespace
