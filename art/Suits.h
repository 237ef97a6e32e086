// The four suit shapes in each card style's design, and the colours of suits and rank text.
#pragma once

#include <cairo.h>

#include "art/Draw.h"

namespace art {

inline constexpr int kClub = 0;
inline constexpr int kDiamond = 1;
inline constexpr int kHeart = 2;
inline constexpr int kSpade = 3;
inline constexpr int kSuitCount = 4;
inline constexpr int kStyleCount = 6;

// The suit words of the resource paths, indexed by suit.
inline constexpr const char* kSuitWords[kSuitCount] = {"Club", "Diamond", "Heart", "Spade"};

bool IsRedSuit(int suit);

// The colour the rank text of a card is set in, for style 0..5 (any other style: style 0's).
draw::Rgb RankColour(int style, int suit);

// The colour of the suit pictures of a style; only the four-colour style differs from the rank
// colour (green clubs, blue diamonds).
draw::Rgb SuitColour(int style, int suit);

// Draws a suit of a style into the square (x, y, size), with all the style's finish.
void PaintSuit(cairo_t* cr, int style, int suit, double x, double y, double size);

}  // namespace art
