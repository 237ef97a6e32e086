// Tests of the pegboard's hole positions: inside the picture, on dark holes, never two alike.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "art/ArtLibrary.h"
#include "art/ArtUnits.h"
#include "art/Pegboard.h"

namespace {

float Luminance(uint32_t p) {
  const float a = static_cast<float>(p >> 24);
  if (a == 0) return 0;
  const float r = static_cast<float>((p >> 16) & 0xFF);
  const float g = static_cast<float>((p >> 8) & 0xFF);
  const float b = static_cast<float>(p & 0xFF);
  return (0.3f * r + 0.59f * g + 0.11f * b) * 255.0f / a;
}

TEST(Pegboard, EveryHoleLiesInsideTheBoardOnADrilledHole) {
  const auto board = art::CachedPicture("Board/Pegboard");
  ASSERT_NE(board, nullptr);
  std::set<std::pair<int, int>> seen;
  for (int track = 0; track < 2; ++track) {
    for (int hole = 1; hole <= art::kGameHole; ++hole) {
      SCOPED_TRACE(std::to_string(track) + "/" + std::to_string(hole));
      const auto centre = art::PegboardHoleCentre(track, hole);
      ASSERT_TRUE(centre.has_value());
      const int x = static_cast<int>(std::lround(centre->x));
      const int y = static_cast<int>(std::lround(centre->y));
      ASSERT_GE(x, 0);
      ASSERT_LT(x, board->width);
      ASSERT_GE(y, 0);
      ASSERT_LT(y, board->height);
      // A drilled hole is dark; the wood half-way to the next hole of its group is light.
      EXPECT_LT(Luminance(board->At(x, y)), 70.0f);
      if (hole % 5 != 0 && hole < art::kHolesPerTrack) {
        const auto next = art::PegboardHoleCentre(track, hole + 1);
        const int mx = static_cast<int>(std::lround((centre->x + next->x) / 2));
        const int my = static_cast<int>(std::lround((centre->y + next->y) / 2));
        EXPECT_GT(Luminance(board->At(mx, my)), 90.0f);
      }
      if (hole != art::kGameHole) {
        EXPECT_TRUE(seen.insert({x, y}).second);
      }
    }
  }
}

TEST(Pegboard, HolesStepEvenlyWithinAGroupAndTheTracksMirror) {
  for (int track = 0; track < 2; ++track) {
    for (int hole = 1; hole < 120; ++hole) {
      const auto a = art::PegboardHoleCentre(track, hole);
      const auto b = art::PegboardHoleCentre(track, hole + 1);
      ASSERT_TRUE(a && b);
      const float step = std::hypot(b->x - a->x, b->y - a->y);
      EXPECT_GT(step, 10.0f) << hole;
      EXPECT_LT(step, 60.0f) << hole;
    }
  }
  for (int hole = 1; hole <= 120; ++hole) {
    const auto human = art::PegboardHoleCentre(art::kHumanTrack, hole);
    const auto computer = art::PegboardHoleCentre(art::kComputerTrack, hole);
    EXPECT_FLOAT_EQ(human->x, computer->x);
    EXPECT_FLOAT_EQ(human->y + computer->y, static_cast<float>(art::kPegboardHeight));
  }
}

TEST(Pegboard, OutOfRangeQueriesGiveNothing) {
  EXPECT_FALSE(art::PegboardHoleCentre(0, 0));
  EXPECT_FALSE(art::PegboardHoleCentre(0, 122));
  EXPECT_FALSE(art::PegboardHoleCentre(2, 5));
  EXPECT_FALSE(art::PegboardHoleCentre(-1, 5));
  EXPECT_FALSE(art::PegboardStartHoleCentre(0, 2));
  EXPECT_TRUE(art::PegboardStartHoleCentre(1, 1));
}

TEST(Pegboard, WorldPositionsAreCentredOnTheBoardWithYUp) {
  const auto pixel = art::PegboardHoleCentre(art::kHumanTrack, 1);
  const auto world = art::PegboardHoleWorld(art::kHumanTrack, 1);
  ASSERT_TRUE(pixel && world);
  EXPECT_FLOAT_EQ(world->x, (pixel->x - art::kPegboardWidth / 2.0f) / art::kBoardPixelsPerUnit);
  EXPECT_FLOAT_EQ(world->y, (art::kPegboardHeight / 2.0f - pixel->y) / art::kBoardPixelsPerUnit);
  EXPECT_LT(world->y, 0.0f);  // the human's track is the lower half
}

}  // namespace
