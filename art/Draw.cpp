// Drawing helpers shared by the picture makers.
#include "art/Draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art::draw {

namespace {

// Supplies the colour, path, gradient, grain and blur steps that painters combine on a cairo
// context. The shape helpers append to the current path and paint nothing, so several shapes can
// be joined before one fill or stroke. SoftShadow renders such a path to an alpha mask, BlurAlpha
// smooths the mask with alternating row and column passes, and the path is put back for the caller
// to paint. Canvas owns the pixels its context draws into until Take moves them out.
constexpr int kNoiseTileSize = 256;
constexpr double kVignetteInner = 0.30;
constexpr double kVignetteOuter = 0.78;

uint32_t Mix32(uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return h;
}

// Grain as translucent white and black specks; drawn once per process and shared read-only.
cairo_surface_t* NoiseTile() {
  static cairo_surface_t* tile = [] {
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kNoiseTileSize, kNoiseTileSize);
    cairo_surface_flush(s);
    auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
    const int stride = cairo_image_surface_get_stride(s) / 4;
    for (int y = 0; y < kNoiseTileSize; ++y) {
      for (int x = 0; x < kNoiseTileSize; ++x) {
        const double v =
            Hash01(static_cast<uint32_t>(x), static_cast<uint32_t>(y), 77U) * 2.0 - 1.0;
        const auto a = static_cast<uint32_t>(std::fabs(v) * 255.0);
        // ARGB32 holds premultiplied colour, so a white speck repeats its alpha in all three
        // channels and a black one has zeros there: v = 0.5 gives 0x7F7F7F7F, v = -0.5 gives
        // 0x7F000000.
        const uint32_t c = v > 0 ? a : 0U;
        data[y * stride + x] = (a << 24) | (c << 16) | (c << 8) | c;
      }
    }
    cairo_surface_mark_dirty(s);
    return s;
  }();
  return tile;
}

// One horizontal box pass over a row of n alpha values; out of range reads as the edge value.
void BoxRow(uint8_t* line, int n, int radius, std::vector<uint8_t>& scratch) {
  // Room for radius copies of the first value and radius + 1 of the last. The extra one is read by
  // the final window slide, at index n - 1 + window. Needs n of at least 1.
  scratch.resize(static_cast<size_t>(n + 2 * radius + 1));
  for (int i = 0; i < radius; ++i)
    scratch[static_cast<size_t>(i)] = line[0];
  std::copy(line, line + n, scratch.begin() + radius);
  for (int i = 0; i <= radius; ++i)
    scratch[static_cast<size_t>(n + radius + i)] = line[n - 1];
  const int window = 2 * radius + 1;
  const uint32_t inverse =
      (1U << 16) / static_cast<uint32_t>(window) + 1U;  // avoids a division per pixel
  uint32_t sum = 0;
  for (int i = 0; i < window; ++i)
    sum += scratch[static_cast<size_t>(i)];
  for (int i = 0; i < n; ++i) {
    // The inverse is rounded up so that a uniform row does not darken: with radius 3 it is 65536 /
    // 7 + 1 = 9363, and seven values of 255 give 1785 * 9363 >> 16 = 255. The clamp covers windows
    // so wide that this would reach 256.
    line[i] = static_cast<uint8_t>(std::min((sum * inverse) >> 16, 255U));
    sum += scratch[static_cast<size_t>(i + window)] - scratch[static_cast<size_t>(i)];
  }
}

// One vertical box pass, row by row with a running sum per column so memory is read in order.
void BoxColumns(uint8_t* data, int w, int h, int stride, int radius, std::vector<uint8_t>& copy,
                std::vector<uint32_t>& sums) {
  // Rows are read from this copy because the loop below overwrites data while later rows still
  // need the old values.
  copy.assign(data, data + static_cast<size_t>(h) * stride);
  sums.assign(static_cast<size_t>(w), 0U);
  const auto row = [&](int y) {
    return copy.data() + static_cast<size_t>(std::clamp(y, 0, h - 1)) * stride;
  };
  for (int y = -radius; y <= radius; ++y) {
    const uint8_t* r = row(y);
    for (int x = 0; x < w; ++x)
      sums[static_cast<size_t>(x)] += r[x];
  }
  const uint32_t inverse = (1U << 16) / (2U * radius + 1U) + 1U;
  for (int y = 0; y < h; ++y) {
    uint8_t* out = data + static_cast<size_t>(y) * stride;
    const uint8_t* leaving = row(y - radius);
    const uint8_t* entering = row(y + radius + 1);
    for (int x = 0; x < w; ++x) {
      out[x] = static_cast<uint8_t>(std::min((sums[static_cast<size_t>(x)] * inverse) >> 16, 255U));
      // The difference may be negative; unsigned wrap-around still leaves the right sum, since the
      // true total cannot fall below zero.
      sums[static_cast<size_t>(x)] += entering[x] - leaving[x];
    }
  }
}

}  // namespace

Rgb Mix(Rgb a, Rgb b, double t) {
  return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void SetColour(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::min({r, w / 2.0, h / 2.0});
  // Without a new sub-path cairo would draw a line from the current point to the first arc. The
  // corners run clockwise on screen, which matters when overlapping shapes are joined by the
  // winding rule.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2.0, 0.0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0.0, M_PI / 2.0);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2.0, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0.0, 2.0 * M_PI);
  cairo_close_path(cr);
}

void Polyline(cairo_t* cr, std::initializer_list<Point> points, bool close) {
  cairo_new_sub_path(cr);
  for (const Point& p : points)
    cairo_line_to(cr, p.x, p.y);
  if (close) cairo_close_path(cr);
}

void VerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0.0, y0, 0.0, y1);
  AddStop(p, 0.0, top, alpha);
  AddStop(p, 1.0, bottom, alpha);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void PaintNoise(cairo_t* cr, double strength, double scale) {
  cairo_pattern_t* p = cairo_pattern_create_for_surface(NoiseTile());
  cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(p, scale == 1.0 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
  cairo_matrix_t m;
  // A pattern matrix maps drawing space to tile space, hence the inverse: scale 2 spreads each
  // tile pixel over two units. Scale must not be zero.
  cairo_matrix_init_scale(&m, 1.0 / scale, 1.0 / scale);
  cairo_pattern_set_matrix(p, &m);
  cairo_save(cr);
  // Overlaying keeps the hue: light specks brighten and dark ones darken the colour beneath.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVERLAY);
  cairo_set_source(cr, p);
  cairo_paint_with_alpha(cr, strength);
  cairo_restore(cr);
  cairo_pattern_destroy(p);
}

void PaintVignette(cairo_t* cr, double w, double h, double strength) {
  const double diag = std::hypot(w, h) / 2.0;
  // For 250 x 350 diag is about 215, so the darkening starts 65 from the centre and is complete at
  // 168. Further out the gradient holds its last colour.
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2.0, h / 2.0, diag * kVignetteInner, w / 2.0,
                                                   h / 2.0, diag * kVignetteOuter);
  cairo_pattern_add_color_stop_rgba(p, 0.0, 0, 0, 0, 0.0);
  cairo_pattern_add_color_stop_rgba(p, 0.6, 0, 0, 0, strength * 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1.0, 0, 0, 0, strength);
  cairo_save(cr);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(p);
}

void BlurAlpha(cairo_surface_t* mask, int radius) {
  if (radius <= 0) return;
  cairo_surface_flush(mask);
  unsigned char* data = cairo_image_surface_get_data(mask);
  const int w = cairo_image_surface_get_width(mask);
  const int h = cairo_image_surface_get_height(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  // Three passes widen the result, so each uses half the radius: 6 runs at 3 and can spread alpha
  // up to 9 pixels.
  const int passRadius = std::max(1, radius / 2);
  std::vector<uint8_t> scratch;
  std::vector<uint32_t> sums;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y)
      BoxRow(data + static_cast<size_t>(y) * stride, w, passRadius, scratch);
    BoxColumns(data, w, h, stride, passRadius, scratch, sums);
  }
  cairo_surface_mark_dirty(mask);
}

void CentredText(cairo_t* cr, const char* family, bool bold, bool italic, double size, double cx,
                 double cy, const char* text) {
  cairo_select_font_face(cr, family, italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text, &ext);
  // Extents are measured from the text origin, so the bearings are taken off: with x_bearing 2 and
  // width 40, cx = 100 starts at 78 and the ink covers 80 to 120.
  cairo_move_to(cr, cx - (ext.x_bearing + ext.width / 2.0),
                cy - (ext.y_bearing + ext.height / 2.0));
  cairo_show_text(cr, text);
  cairo_new_path(cr);
}

double Hash01(uint32_t a, uint32_t b, uint32_t c) {
  // Nesting the mixes makes the order of the arguments count; the top 24 bits divided by 2^24 stay
  // below 1.
  const uint32_t h = Mix32(a * 0x9E3779B1U ^ Mix32(b * 0x85EBCA77U ^ Mix32(c + 0x27D4EB2FU)));
  return (h >> 8) / static_cast<double>(1U << 24);
}

Canvas::Canvas(int width, int height) {
  image_.width = width;
  image_.height = height;
  // Starts transparent. The surface draws directly into this buffer, so it must not be resized or
  // moved while the surface exists.
  image_.pixels.assign(static_cast<size_t>(width) * height, 0U);
  surface_ =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image_.pixels.data()),
                                          CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cr_ = cairo_create(surface_);
}

Canvas::~Canvas() {
  if (cr_ != nullptr) cairo_destroy(cr_);
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
}

engine::Image Canvas::Take() {
  // Pending drawing has to reach the pixels, and the surface has to be gone, before the buffer
  // moves out. Cleared pointers make the destructor skip them. Call this once; Context and Surface
  // return null afterwards.
  cairo_surface_flush(surface_);
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
  cr_ = nullptr;
  surface_ = nullptr;
  return std::move(image_);
}

void SoftShadow(cairo_t* cr, int width, int height, int radius, double dx, double dy,
                double alpha) {
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  cairo_t* mc = cairo_create(mask);
  // Shifting before the caller's matrix is applied keeps dx and dy in surface pixels, whatever
  // scale or rotation is in force.
  cairo_translate(mc, dx, dy);
  cairo_transform(mc, &matrix);
  cairo_append_path(mc, path);
  cairo_set_source_rgba(mc, 0, 0, 0, alpha);
  cairo_fill(mc);
  cairo_destroy(mc);
  BlurAlpha(mask, radius);
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  cairo_mask_surface(cr, mask, 0, 0);
  cairo_restore(cr);
  cairo_surface_destroy(mask);
  // Saving a context does not cover the path, so it is rebuilt here, after the restore, because
  // its points are in the caller's user space.
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
}

}  // namespace art::draw
