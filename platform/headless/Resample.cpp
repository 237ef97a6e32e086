// Resampled copies drawn band by band: a full-screen picture shown at another size is the one
// large piece of work a first frame has, and its rows do not depend on each other.
#include "platform/headless/Resample.h"

#include <algorithm>

namespace engine {
namespace {

// Every band draws through the same map onto a surface over the whole copy, clipped to its rows:
// the pixels come out exactly as one piece would give them (a map shifted by the band's first row
// would round differently).
// The copy's pixels, its size and the band's rows.
struct Band {
  uint32_t* pixels;
  int width, height;
  int firstRow, rows;
};

void DrawBand(cairo_surface_t* picture, const cairo_matrix_t& pictureToCopy,
              const ResampleArea& area, cairo_filter_t filter, const Band& b) {
  uint32_t* rows = b.pixels + static_cast<size_t>(b.firstRow) * b.width;
  std::fill(rows, rows + static_cast<size_t>(b.rows) * b.width, 0u);
  cairo_surface_t* target =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(b.pixels),
                                          CAIRO_FORMAT_ARGB32, b.width, b.height, b.width * 4);
  cairo_surface_t* source = cairo_image_surface_create_for_data(
      cairo_image_surface_get_data(picture), cairo_image_surface_get_format(picture),
      cairo_image_surface_get_width(picture), cairo_image_surface_get_height(picture),
      cairo_image_surface_get_stride(picture));
  cairo_matrix_t toPicture = pictureToCopy;
  if (cairo_matrix_invert(&toPicture) == CAIRO_STATUS_SUCCESS) {
    cairo_t* cr = cairo_create(target);
    cairo_rectangle(cr, 0, b.firstRow, b.width, b.rows);
    cairo_clip(cr);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(source);
    cairo_pattern_set_matrix(pattern, &toPicture);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, filter);
    cairo_set_source(cr, pattern);
    cairo_transform(cr, &pictureToCopy);
    cairo_rectangle(cr, area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
    cairo_identity_matrix(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
    cairo_destroy(cr);
  }
  cairo_surface_destroy(source);
  cairo_surface_flush(target);
  cairo_surface_destroy(target);
}

}  // namespace

void Resample(cairo_surface_t* picture, const cairo_matrix_t& pictureToCopy,
              const ResampleArea& area, Image& copy, int bandRows, cairo_filter_t filter) {
  cairo_surface_flush(picture);
  // Taken once here: the bands only write their own rows through it.
  uint32_t* const data = copy.pixels.data();
  ForRowBands(0, copy.height, copy.width, bandRows, [&](int first, int last) {
    DrawBand(picture, pictureToCopy, area, filter,
             {data, copy.width, copy.height, first, last - first});
  });
}

}  // namespace engine
