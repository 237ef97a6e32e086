// The eight card back designs.
#pragma once

#include <cairo.h>

namespace art {

// Draws card back 0 .. look::kCardBackCount - 1 as a whole 250 x 350 card at the origin of the
// current transformation; any other number draws back 0.
void PaintCardBack(cairo_t* cr, int back);

}  // namespace art
