// Tests of the pegboard picture: every hole is drilled where it is drawn; its numbers are readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "art/ArtLibrary.h"
#include "look/Pegboard.h"
#include "look/Pictures.h"
#include "look/Screen.h"
#include "scenes/PegboardObjects.h"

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

// The longest run of rows in a box that hold dark ink: the height of the text printed there
// (a digit has ink on every row; grain and edges above or below it are not joined to it).
int InkHeight(const engine::Image& picture, float centreX, int top, int bottom) {
  constexpr float kInk = 100.0f;
  constexpr int kHalfWidth = 30;
  constexpr int kInkPerRow = 3;
  int run = 0;
  int longest = 0;
  for (int y = top; y <= bottom; ++y) {
    int ink = 0;
    for (int x = static_cast<int>(centreX) - kHalfWidth; x <= centreX + kHalfWidth; ++x) {
      const uint32_t p = picture.At(x, y);
      if (p >> 24 == 0xFF && Luminance(p) < kInk) ++ink;
    }
    run = ink >= kInkPerRow ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

TEST(Pegboard, HoleNumbersStayReadableAtTheSmallestGameScaleIn1280x720) {
  const auto picture = art::CachedPicture(look::kPegboardPicture);
  ASSERT_NE(picture, nullptr);
  // Window pixels per board pixel: the board at its smallest scale in the 1080-line world,
  // seen in a 720-line window.
  const float toScreen =
      scenes::kPegboardMinScale / board::kPixelsPerUnit * 720.0f / (2 * look::kCameraHalfHeight);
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
  for (int n = 10; n <= board::kHolesPerTrack; n += 10) {
    const int human = static_cast<int>(board::HolePixel(board::kHumanTrack, n)->y);
    const int computer = static_cast<int>(board::HolePixel(board::kComputerTrack, n)->y);
    if (n <= board::kHolesPerRow) {
      labels.push_back({n, human + kClear, human + kBand});
      labels.push_back({n, computer - kBand, computer - kClear});
    } else {
      labels.push_back({n, computer + kClear, human - kClear});
    }
  }
  const int game = static_cast<int>(board::HolePixel(board::kHumanTrack, board::kGameHole)->y);
  labels.push_back({board::kGameHole, game + 2 * kClear, game + kBand + kClear});
  for (const Label& l : labels) {
    const float x = board::HolePixel(board::kHumanTrack, l.hole)->x;
    const int height = InkHeight(*picture, x, l.top, l.bottom);
    EXPECT_GE(height * toScreen, kReadable)
        << "hole " << l.hole << " rows " << l.top << ".." << l.bottom << ": " << height << " px";
  }
}

}  // namespace
