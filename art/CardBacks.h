// The eight card back designs.
#pragma once

#include <cairo.h>

namespace art {

inline constexpr int kCardBackDesignCount = 8;

// Draws card back 0..7 as a whole 250 x 350 card at the origin of the current transformation.
void PaintCardBack(cairo_t* cr, int back);

}  // namespace art
