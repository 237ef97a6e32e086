// Where the pegboard's holes lie.
#include "look/Pegboard.h"

namespace look::pegboard {
namespace {

// Turns track, hole and peg numbers into points. The pixel functions check the numbers and pick a
// column and a row; the world functions pass that result through InWorld, which keeps a nullopt
// and converts a point.
bool IsTrack(int track) {
  return track == kHumanTrack || track == kComputerTrack;
}

std::optional<Point> InWorld(std::optional<Point> pixel) {
  if (!pixel) return std::nullopt;
  return PixelToWorld(*pixel);
}

}  // namespace

std::optional<Point> HolePixel(int track, int hole) {
  if (!IsTrack(track)) return std::nullopt;
  // Tested before the range check, which would turn 121 away.
  if (hole == kGameHole) return Point{kGameHoleX, kMiddleY};
  if (hole < 1 || hole > kHolesPerTrack) return std::nullopt;
  if (hole <= kHolesPerRow) return Point{ColumnX(hole - 1), TrackY(track, kOuterRowY)};
  // Hole 61 gets column 59, the same as hole 60, and hole 120 gets column 0.
  return Point{ColumnX(kHolesPerTrack - hole), TrackY(track, kInnerRowY)};
}

std::optional<Point> StartHolePixel(int track, int peg) {
  if (!IsTrack(track) || peg < 0 || peg >= kStartHolesPerTrack) return std::nullopt;
  return Point{kStartHoleX, TrackY(track, peg == 0 ? kOuterRowY : kInnerRowY)};
}

Point PixelToWorld(Point pixel) {
  // The corner pixel (0, 0) becomes (-20, 4.25).
  return {(pixel.x - kWidth / 2.0f) / kPixelsPerUnit, (kHeight / 2.0f - pixel.y) / kPixelsPerUnit};
}

std::optional<Point> HoleWorld(int track, int hole) {
  return InWorld(HolePixel(track, hole));
}

std::optional<Point> StartHoleWorld(int track, int peg) {
  return InWorld(StartHolePixel(track, peg));
}

}  // namespace look::pegboard
