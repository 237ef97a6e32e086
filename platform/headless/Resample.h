// A picture drawn scaled and turned into a copy of its own, the copy's rows in bands side by side.
#pragma once

#include <cairo.h>

#include "platform/Image.h"
#include "platform/Parallel.h"

namespace engine {

// Draws the part [x0, x1) x [y0, y1) of `picture` (an image surface, only read) through
// `pictureToCopy` into `copy`, filtered well (or as `filter` says), over transparent: the copy's
// pixels need not be set before, each band clears its rows first (so a large copy's fresh memory is
// first touched on all cores). A large copy is drawn in bands of `bandRows` rows on all cores; each
// band reads the picture through a surface of its own, so no two threads share cairo's state of it.
// The same bands give the same pixels every time; they may differ from one piece's by a rounding
// step.
struct ResampleArea {
  double x0, y0, x1, y1;
};
void Resample(cairo_surface_t* picture, const cairo_matrix_t& pictureToCopy,
              const ResampleArea& area, Image& copy, int bandRows,
              cairo_filter_t filter = CAIRO_FILTER_GOOD);

// Rows a band of a resampled copy has; copies of fewer pixels than kBandedPixels are one band.
inline constexpr int kResampleBandRows = 16;

}  // namespace engine
