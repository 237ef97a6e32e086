// The pegboard: its picture's size and scale, and where every hole lies in the picture and the
// world.
#pragma once

#include <optional>

namespace look::pegboard {

// Track 0 is the human's (the lower half of the board), track 1 the computer's (the upper half).
inline constexpr int kHumanTrack = 0;
inline constexpr int kComputerTrack = 1;
inline constexpr int kHolesPerTrack = 120;
inline constexpr int kGameHole = 121;
inline constexpr int kStartHolesPerTrack = 2;  // where a player's two pegs stand before any point

// The board picture, and everything standing on it, is drawn at 40 pixels per world unit: the
// 1600-pixel board is 40 units long, most of the width of a 16:9 screen.
inline constexpr int kWidth = 1600;
inline constexpr int kHeight = 340;
inline constexpr float kPixelsPerUnit = 40.0f;
inline constexpr float kWorldWidth = kWidth / kPixelsPerUnit;
inline constexpr float kWorldHeight = kHeight / kPixelsPerUnit;

// The hole layout in picture pixels. Each track has an outer and an inner row of 60 holes in
// groups of five; the computer's track mirrors the human's about the board's middle line.
inline constexpr float kOuterRowY = 262.0f;
inline constexpr float kInnerRowY = 218.0f;
inline constexpr float kFirstHoleX = 190.0f;
inline constexpr float kHolePitch = 20.0f;
inline constexpr float kGroupGap = 14.0f;
inline constexpr int kHolesPerRow = 60;
inline constexpr int kHolesPerGroup = 5;
inline constexpr float kStartHoleX = 140.0f;
inline constexpr float kGameHoleX = 78.0f;
inline constexpr float kMiddleY = kHeight / 2.0f;

// A point in picture pixels (from the top-left corner, y downwards) or in world units.
struct Point {
  float x = 0.0f;
  float y = 0.0f;
};

// The x of hole column 0..59, counted from the left.
constexpr float ColumnX(int column) {
  return kFirstHoleX + column * kHolePitch +
         static_cast<float>(column / kHolesPerGroup) * kGroupGap;
}

// A row's y on a track, given as the y of that row on the human's track.
constexpr float TrackY(int track, float humanY) {
  return track == kHumanTrack ? humanY : kHeight - humanY;
}

// The centre of hole 1..120 of a track, or of the shared game hole (121, on either track), in
// picture pixels. Holes 1..60 run left to right along the outer row of the track, holes 61..120
// come back right to left along its inner row; the game hole sits at the left end between the
// two tracks. Nullopt for any other track or hole.
std::optional<Point> HolePixel(int track, int hole);

// The start hole of peg 0 (outer row) or 1 (inner row) of a track, in picture pixels.
std::optional<Point> StartHolePixel(int track, int peg);

// A picture pixel in world units relative to the board's pivot (its centre), y upwards.
Point PixelToWorld(Point pixel);

// The same holes in world units relative to the board's pivot, y upwards.
std::optional<Point> HoleWorld(int track, int hole);
std::optional<Point> StartHoleWorld(int track, int peg);

}  // namespace look::pegboard
