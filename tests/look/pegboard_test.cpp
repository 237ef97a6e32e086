// Tests of the pegboard's hole centres: the step between holes, the mirrored tracks, world units.
#include "look/Pegboard.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace board = look::pegboard;

TEST(PegboardHoles, HolesStepEvenlyWithinAGroupAndTheTracksMirror) {
  for (int track = 0; track < 2; ++track) {
    // Stops one short of the last hole, because the body also asks for hole + 1.
    for (int hole = 1; hole < board::kHolesPerTrack; ++hole) {
      const auto a = board::HolePixel(track, hole);
      const auto b = board::HolePixel(track, hole + 1);
      // The results are optional; the test must stop here if one is empty, since the lines below
      // dereference both.
      ASSERT_TRUE(a && b);
      // The straight-line distance takes in both axes, so the step at the turn, where the track
      // changes rows, is checked too.
      const float step = std::hypot(b->x - a->x, b->y - a->y);
      // A range rather than one exact step, which leaves room for wider gaps between groups but
      // catches overlapping or stray holes.
      EXPECT_GT(step, 10.0f) << hole;
      EXPECT_LT(step, 60.0f) << hole;
    }
  }
  for (int hole = 1; hole <= board::kHolesPerTrack; ++hole) {
    const auto human = board::HolePixel(board::kHumanTrack, hole);
    const auto computer = board::HolePixel(board::kComputerTrack, hole);
    EXPECT_FLOAT_EQ(human->x, computer->x);
    // Equal x and y values that add up to the board's height mean a mirror image about the
    // horizontal centre line: a hole 10 below the top edge faces one 10 above the bottom edge.
    EXPECT_FLOAT_EQ(human->y + computer->y, static_cast<float>(board::kHeight));
  }
}

TEST(PegboardHoles, TheCourseRunsOutAlongTheOuterRowAndBackAlongTheInner) {
  const auto first = board::HolePixel(board::kHumanTrack, 1);
  const auto sixtieth = board::HolePixel(board::kHumanTrack, 60);
  const auto sixtyFirst = board::HolePixel(board::kHumanTrack, 61);
  const auto last = board::HolePixel(board::kHumanTrack, 120);
  const auto game = board::HolePixel(board::kHumanTrack, board::kGameHole);
  ASSERT_TRUE(first && sixtieth && sixtyFirst && last && game);
  EXPECT_LT(first->x, sixtieth->x);
  // Holes 60 and 61 share an x because the track turns there. Holes 1 and 120 share one as well,
  // since the way back ends where the way out began.
  EXPECT_FLOAT_EQ(sixtieth->x, sixtyFirst->x);
  EXPECT_FLOAT_EQ(first->x, last->x);
  EXPECT_FLOAT_EQ(first->y, board::kOuterRowY);
  EXPECT_FLOAT_EQ(last->y, board::kInnerRowY);
  // The game hole lies further left than the first start hole, and halfway up the board, so it
  // belongs to neither half.
  EXPECT_LT(game->x, board::StartHolePixel(board::kHumanTrack, 0)->x);
  EXPECT_FLOAT_EQ(game->y, board::kHeight / 2.0f);
  // The game hole is shared: both tracks finish in it.
  const auto otherGame = board::HolePixel(board::kComputerTrack, board::kGameHole);
  EXPECT_FLOAT_EQ(game->x, otherGame->x);
  EXPECT_FLOAT_EQ(game->y, otherGame->y);
}

TEST(PegboardHoles, OutOfRangeQueriesGiveNothing) {
  struct Case {
    int track;
    int hole;
  };
  // Tracks are 0 and 1 and holes start at 1. Hole 122 is just past the end, and a bad track fails
  // even with a good hole number.
  for (const Case& c : {Case{0, 0}, Case{0, 122}, Case{2, 5}, Case{-1, 5}, Case{1, -3}}) {
    EXPECT_FALSE(board::HolePixel(c.track, c.hole)) << c.track << "/" << c.hole;
    EXPECT_FALSE(board::HoleWorld(c.track, c.hole)) << c.track << "/" << c.hole;
  }
  // Each track has start holes 0 and 1, so 2 and -1 are the nearest misses.
  for (const Case& c : {Case{0, 2}, Case{0, -1}, Case{2, 0}}) {
    EXPECT_FALSE(board::StartHolePixel(c.track, c.hole)) << c.track << "/" << c.hole;
    EXPECT_FALSE(board::StartHoleWorld(c.track, c.hole)) << c.track << "/" << c.hole;
  }
  // The highest valid track and start hole, to show that the limits above do not cut off too much.
  EXPECT_TRUE(board::StartHolePixel(1, 1));
}

TEST(PegboardHoles, WorldPositionsAreCentredOnTheBoardWithYUp) {
  const auto pixel = board::HolePixel(board::kHumanTrack, 1);
  const auto world = board::HoleWorld(board::kHumanTrack, 1);
  ASSERT_TRUE(pixel && world);
  // The board's centre is the world's origin, so half the width is subtracted before scaling. A
  // pixel at exactly half the width lands on x = 0.
  EXPECT_FLOAT_EQ(world->x, (pixel->x - board::kWidth / 2.0f) / board::kPixelsPerUnit);
  // The subtraction is the other way round than for x, because pixel rows count downwards while
  // world y grows upwards.
  EXPECT_FLOAT_EQ(world->y, (board::kHeight / 2.0f - pixel->y) / board::kPixelsPerUnit);
  EXPECT_LT(world->y, 0.0f);  // the human's track is the lower half
  EXPECT_GT(board::HoleWorld(board::kComputerTrack, 1)->y, 0.0f);
  // The start holes convert the same way, and every hole lies on the board.
  const auto start = board::StartHoleWorld(board::kComputerTrack, 1);
  const auto startPixel = board::StartHolePixel(board::kComputerTrack, 1);
  ASSERT_TRUE(start && startPixel);
  EXPECT_FLOAT_EQ(start->x, board::PixelToWorld(*startPixel).x);
  EXPECT_FLOAT_EQ(start->y, board::PixelToWorld(*startPixel).y);
  for (int hole = 1; hole <= board::kGameHole; ++hole) {
    const auto p = board::HoleWorld(board::kComputerTrack, hole);
    // The distance from the centre must stay strictly below half the board, so a hole centred on
    // the edge fails. The loop includes the game hole.
    EXPECT_LT(std::abs(p->x), board::kWorldWidth / 2) << hole;
    EXPECT_LT(std::abs(p->y), board::kWorldHeight / 2) << hole;
  }
}

}  // namespace
