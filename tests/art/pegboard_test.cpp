// Tests of the pegboard's hole positions: inside the picture, on dark holes, never two alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "art/ArtLibrary.h"
#include "art/ArtUnits.h"
#include "art/Pegboard.h"
#include "scenes/Layout.h"
#include "scenes/PegboardObjects.h"

namespace {

float Luminance(uint32_t p) {
  const float a = static_cast<float>(p >> 24);
  if (a == 0) return 0;
  const float r = static_cast<float>((p >> 16) & 0xFF);
  const float g = static_cast<float>((p >> 8) & 0xFF);
  const float b = static_cast<float>(p & 0xFF);
  return (0.3f * r + 0.59f * g + 0.11f * b) * 255.0f / a;
}

// The longest run of rows in a box that hold dark ink: the height of the text printed there
// (a digit has ink on every row; grain and edges above or below it are not joined to it).
int InkHeight(const engine::Image& board, float centreX, int top, int bottom) {
  constexpr float kInk = 100.0f;
  constexpr int kHalfWidth = 30;
  constexpr int kInkPerRow = 3;
  int run = 0;
  int longest = 0;
  for (int y = top; y <= bottom; ++y) {
    int ink = 0;
    for (int x = static_cast<int>(centreX) - kHalfWidth; x <= centreX + kHalfWidth; ++x) {
      const uint32_t p = board.At(x, y);
      if (p >> 24 == 0xFF && Luminance(p) < kInk) ++ink;
    }
    run = ink >= kInkPerRow ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

TEST(Pegboard, HoleNumbersStayReadableAtTheSmallestGameScaleIn1280x720) {
  const auto board = art::CachedPicture("Board/Pegboard");
  ASSERT_NE(board, nullptr);
  // Window pixels per board pixel: the board at its smallest scale in the 1080-line world,
  // seen in a 720-line window.
  const float toScreen = scenes::kPegboardMinScale / art::kBoardPixelsPerUnit * 720.0f /
                         (2 * scenes::kCameraHalfHeight);
  constexpr float kReadable = 11.0f;
  // Each number is printed beside its hole: under the human's outer row, over the computer's,
  // between the two inner rows, and under the game hole. The bands keep clear of the holes.
  constexpr int kClear = 10;
  constexpr int kBand = 56;
  struct Label {
    int hole;
    int top, bottom;  // the rows between which its number is printed
  };
  std::vector<Label> labels;
  for (int n = 10; n <= 120; n += 10) {
    const int human = static_cast<int>(art::PegboardHoleCentre(art::kHumanTrack, n)->y);
    const int computer = static_cast<int>(art::PegboardHoleCentre(art::kComputerTrack, n)->y);
    if (n <= 60) {
      labels.push_back({n, human + kClear, human + kBand});
      labels.push_back({n, computer - kBand, computer - kClear});
    } else {
      labels.push_back({n, computer + kClear, human - kClear});
    }
  }
  const int game = static_cast<int>(art::PegboardHoleCentre(art::kHumanTrack, art::kGameHole)->y);
  labels.push_back({art::kGameHole, game + 2 * kClear, game + kBand + kClear});
  for (const Label& l : labels) {
    const float x = art::PegboardHoleCentre(art::kHumanTrack, l.hole)->x;
    const int height = InkHeight(*board, x, l.top, l.bottom);
    EXPECT_GE(height * toScreen, kReadable)
        << "hole " << l.hole << " rows " << l.top << ".." << l.bottom << ": " << height << " px";
  }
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
