// The four suit shapes in each card style's design, and the colours of suits and rank text.
#pragma once

#include <cairo.h>

#include "art/Draw.h"
#include "look/Cards.h"

namespace art {

// A colour of the look catalogue, for drawing.
constexpr draw::Rgb Colour(look::Rgb c) {
  return draw::FromBytes(c.r, c.g, c.b);
}

// Draws a suit (look::kClub .. look::kSpade) of a style into the square (x, y, size), with all
// the style's finish; any style outside 0..5 is drawn as style 0.
void PaintSuit(cairo_t* cr, int style, int suit, double x, double y, double size);

}  // namespace art
