// Where the holes of the pegboard picture lie, so the game can put its hole markers and pegs there.
#pragma once

#include <optional>

namespace art {

// Track 0 is the human's (the lower half of the board), track 1 the computer's (the upper half).
inline constexpr int kHumanTrack = 0;
inline constexpr int kComputerTrack = 1;
inline constexpr int kHolesPerTrack = 120;
inline constexpr int kGameHole = 121;

// A point in pegboard picture pixels, from the picture's top-left corner, y downwards.
struct PixelPoint {
  float x = 0.0f;
  float y = 0.0f;
};

// The centre of hole 1..120 of a track, or of the shared game hole (121, on either track).
// Holes 1..60 run left to right along the outer row of the track, holes 61..120 come back right
// to left along its inner row, in groups of five; the game hole sits at the left end between
// the two tracks. Nullopt for any other track or hole.
std::optional<PixelPoint> PegboardHoleCentre(int track, int hole);

// The two start holes of a track (peg 0 or 1) where the pegs stand before the first point.
std::optional<PixelPoint> PegboardStartHoleCentre(int track, int peg);

// The same points in world units relative to the board's centre (its pivot), y upwards.
std::optional<PixelPoint> PegboardHoleWorld(int track, int hole);

}  // namespace art
