// Drawing quads with Cairo: pictures as transformed surface patterns, tints as cached copies,
// large upright pictures resampled once to their drawn size and then copied pixel for pixel.
#include "platform/headless/SoftwareRenderer.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>

namespace engine {
namespace {

// Pictures not drawn for this many frames leave the cache (text runs come and go); copies made
// for one colour or one placement go sooner, as a fade or a move makes a new one every frame.
constexpr uint64_t kKeepFrames = 120;
constexpr uint64_t kKeepVariantFrames = 4;
constexpr double kExact = 1e-4;
// Placed copies are keyed by their map from picture to copy, rounded to these steps: scale and
// turn to 1/4096, the offset within the first pixel to 1/8 pixel, far below what shows.
constexpr double kLinearSteps = 4096;
constexpr double kOffsetSteps = 8;

cairo_surface_t* Wrap(const Image& image, cairo_format_t format = CAIRO_FORMAT_ARGB32) {
  // Cairo only reads a source surface, so the const picture is safe to hand over.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.pixels.data()));
  return cairo_image_surface_create_for_data(data, format, image.width, image.height,
                                             image.width * 4);
}

// A picture without a transparent pixel is handed over as such, so it is copied, not blended.
cairo_surface_t* WrapSource(const Image& image) {
  for (uint32_t p : image.pixels) {
    if (p >> 24 != 0xff) return Wrap(image);
  }
  return Wrap(image, CAIRO_FORMAT_RGB24);
}

uint8_t Byte(float v) {
  return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255));
}

// The premultiplied colour as four bytes, 0xffffffff for none.
uint32_t Packed(const Color& c) {
  return uint32_t(Byte(c.a)) << 24 | uint32_t(Byte(c.r)) << 16 | uint32_t(Byte(c.g)) << 8 |
         Byte(c.b);
}

// A copy of a premultiplied picture with every channel multiplied by a premultiplied colour.
std::shared_ptr<Image> Tint(const Image& image, uint32_t colour) {
  auto out = std::make_shared<Image>();
  out->width = image.width;
  out->height = image.height;
  out->pixels.resize(image.pixels.size());
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    uint32_t p = image.pixels[i], q = 0;
    for (int shift = 0; shift < 32; shift += 8)
      q |= (((p >> shift) & 0xff) * ((colour >> shift) & 0xff) + 127) / 255 << shift;
    out->pixels[i] = q;
  }
  return out;
}

bool Near(double a, double b) {
  return std::fabs(a - b) < kExact;
}

void Outline(cairo_t* cr, const DrawQuad& q) {
  cairo_move_to(cr, q.corners[0].x, q.corners[0].y);
  for (int i = 1; i < 4; ++i)
    cairo_line_to(cr, q.corners[i].x, q.corners[i].y);
  cairo_close_path(cr);
}

void FillSolid(cairo_t* cr, const DrawQuad& q) {
  const Color& c = q.color;
  cairo_set_source_rgba(cr, c.r / c.a, c.g / c.a, c.b / c.a, c.a);
  Outline(cr, q);
  cairo_fill(cr);
}

// The map from picture pixels to window pixels; false when the quad has no area.
bool PictureToWindow(const DrawQuad& q, cairo_matrix_t* m) {
  double dsx = q.srcX1 - q.srcX0, dsy = q.srcY1 - q.srcY0;
  if (std::fabs(dsx) < 1e-6 || std::fabs(dsy) < 1e-6) return false;
  Vec2 ex = q.corners[1] - q.corners[0], ey = q.corners[3] - q.corners[0];
  double xx = ex.x / dsx, yx = ex.y / dsx, xy = ey.x / dsy, yy = ey.y / dsy;
  cairo_matrix_init(m, xx, yx, xy, yy, q.corners[0].x - xx * q.srcX0 - xy * q.srcY0,
                    q.corners[0].y - yx * q.srcX0 - yy * q.srcY0);
  return true;
}

// A picture shown pixel for pixel needs no filtering, which is also much faster.
bool PixelForPixel(const cairo_matrix_t& m) {
  return Near(m.xx, 1) && Near(m.yy, 1) && Near(m.xy, 0) && Near(m.yx, 0) &&
         Near(m.x0, std::round(m.x0)) && Near(m.y0, std::round(m.y0));
}

// The quad shows its whole picture (perhaps mirrored), so the picture's own edges bound it.
bool WholePicture(const DrawQuad& q) {
  auto covers = [](float a, float b, int size) {
    return Near(std::fmin(a, b), 0) && Near(std::fmax(a, b), size);
  };
  return covers(q.srcX0, q.srcX1, q.image->width) && covers(q.srcY0, q.srcY1, q.image->height);
}

}  // namespace

struct SoftwareRenderer::Caches {
  // A picture as cairo sees it: the original, a tinted copy, or a copy drawn already scaled,
  // turned and tinted the way a quad shows it, to be copied pixel for pixel while it stays so.
  struct Key {
    const Image* image;
    uint32_t colour;            // premultiplied, 0xffffffff for the picture as it is
    int64_t placement[6] = {};  // the rounded map into the copy; all 0 for no copy
    int width = 0, height = 0;  // of the copy
    auto operator<=>(const Key&) const = default;
  };
  struct Surface {
    std::shared_ptr<const Image> image;  // keeps the key's pixels alive
    std::shared_ptr<Image> copy;         // the pixels cairo reads, when not the original's
    cairo_surface_t* surface = nullptr;
    uint64_t lastUsed = 0;
  };

  std::map<Key, Surface> surfaces;
  uint64_t frame = 0;
  std::vector<DrawQuad> scratch;
  MipCache mips;

  ~Caches() {
    for (auto& [k, s] : surfaces)
      cairo_surface_destroy(s.surface);
  }

  cairo_surface_t* SurfaceFor(const std::shared_ptr<const Image>& image, uint32_t colour) {
    Surface& s = surfaces[{image.get(), colour}];
    s.lastUsed = frame;
    if (s.surface) return s.surface;
    s.image = image;
    if (colour != 0xffffffffu) s.copy = Tint(*image, colour);
    s.surface = WrapSource(s.copy ? *s.copy : *image);
    return s.surface;
  }

  void Evict() {
    for (auto it = surfaces.begin(); it != surfaces.end();) {
      const Key& k = it->first;
      uint64_t keep = k.colour == 0xffffffffu && k.width == 0 ? kKeepFrames : kKeepVariantFrames;
      if (frame - it->second.lastUsed > keep) {
        cairo_surface_destroy(it->second.surface);
        it = surfaces.erase(it);
      } else {
        ++it;
      }
    }
  }

  cairo_surface_t* PlacedCopy(const DrawQuad& q, const cairo_matrix_t& toBox, int w, int h);
  bool DrawPlaced(cairo_t* cr, const DrawQuad& q, const cairo_matrix_t& toWindow);
  void Draw(cairo_t* cr, const DrawQuad& q);
};

// The quad's picture drawn once into a copy the size of its bounds on whole pixels, with exact
// edges; while the quad keeps its size, turn and colour each frame only copies it.
cairo_surface_t* SoftwareRenderer::Caches::PlacedCopy(const DrawQuad& q,
                                                      const cairo_matrix_t& toBox, int w, int h) {
  Key key{q.image.get(), Packed(q.color)};
  const double parts[6] = {toBox.xx, toBox.yx, toBox.xy, toBox.yy, toBox.x0, toBox.y0};
  for (int i = 0; i < 6; ++i)
    key.placement[i] = std::llround(parts[i] * (i < 4 ? kLinearSteps : kOffsetSteps));
  key.width = w;
  key.height = h;
  Surface& s = surfaces[key];
  s.lastUsed = frame;
  if (s.surface) return s.surface;
  cairo_matrix_t m;
  cairo_matrix_init(&m, key.placement[0] / kLinearSteps, key.placement[1] / kLinearSteps,
                    key.placement[2] / kLinearSteps, key.placement[3] / kLinearSteps,
                    key.placement[4] / kOffsetSteps, key.placement[5] / kOffsetSteps);
  cairo_matrix_t toPicture = m;
  if (cairo_matrix_invert(&toPicture) != CAIRO_STATUS_SUCCESS) return nullptr;
  s.image = q.image;
  s.copy = std::make_shared<Image>();
  s.copy->width = w;
  s.copy->height = h;
  s.copy->pixels.assign(static_cast<size_t>(w) * h, 0);
  s.surface = Wrap(*s.copy);
  cairo_t* cr = cairo_create(s.surface);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(SurfaceFor(q.image, key.colour));
  cairo_pattern_set_matrix(pattern, &toPicture);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
  cairo_set_source(cr, pattern);
  cairo_transform(cr, &m);
  cairo_rectangle(cr, q.srcX0, q.srcY0, q.srcX1 - q.srcX0, q.srcY1 - q.srcY0);
  cairo_identity_matrix(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
  cairo_destroy(cr);
  cairo_surface_flush(s.surface);
  return s.surface;
}

bool SoftwareRenderer::Caches::DrawPlaced(cairo_t* cr, const DrawQuad& q,
                                          const cairo_matrix_t& toWindow) {
  double minX = q.corners[0].x, maxX = minX, minY = q.corners[0].y, maxY = minY;
  for (const Vec2& c : q.corners) {
    minX = std::fmin(minX, c.x);
    maxX = std::fmax(maxX, c.x);
    minY = std::fmin(minY, c.y);
    maxY = std::fmax(maxY, c.y);
  }
  double x = std::floor(minX), y = std::floor(minY);
  int w = static_cast<int>(std::ceil(maxX) - x), h = static_cast<int>(std::ceil(maxY) - y);
  if (w <= 0 || h <= 0) return true;
  cairo_matrix_t toBox = toWindow;
  toBox.x0 -= x;
  toBox.y0 -= y;
  cairo_surface_t* copy = PlacedCopy(q, toBox, w, h);
  if (!copy) return false;
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_source_surface(cr, copy, x, y);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  return true;
}

void SoftwareRenderer::Caches::Draw(cairo_t* cr, const DrawQuad& quad) {
  if (quad.color.a <= 0) return;
  if (!quad.image) {
    cairo_set_antialias(cr, quad.axisAligned ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
    FillSolid(cr, quad);
    return;
  }
  const DrawQuad q = mips.Select(quad);
  cairo_matrix_t toWindow;
  if (!PictureToWindow(q, &toWindow)) return;
  const bool exact = PixelForPixel(toWindow);
  if (!exact && WholePicture(q) && DrawPlaced(cr, q, toWindow)) return;
  // Shown pixel for pixel, or a part of a picture (a slice, a partial fill): drawn directly.
  cairo_matrix_t toPicture = toWindow;
  if (cairo_matrix_invert(&toPicture) != CAIRO_STATUS_SUCCESS) return;
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(SurfaceFor(q.image, Packed(q.color)));
  cairo_pattern_set_matrix(pattern, &toPicture);
  cairo_pattern_set_filter(pattern, exact ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_set_source(cr, pattern);
  cairo_set_antialias(cr, q.axisAligned ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
  Outline(cr, q);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

SoftwareRenderer::SoftwareRenderer(TextRasterizer* text)
    : text_(text), caches_(std::make_unique<Caches>()) {}

SoftwareRenderer::~SoftwareRenderer() = default;

void SoftwareRenderer::Render(const DrawList& list, Image& target) {
  ++caches_->frame;
  target.width = std::max(1, list.width);
  target.height = std::max(1, list.height);
  // Every pixel is painted with the background below, so old contents need no clearing.
  target.pixels.resize(static_cast<size_t>(target.width) * target.height);
  cairo_surface_t* surface = Wrap(target);
  cairo_t* cr = cairo_create(surface);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  const Color& bg = list.background;
  cairo_set_source_rgba(cr, bg.r, bg.g, bg.b, bg.a);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);

  for (const DrawItem& item : list.items) {
    const std::vector<DrawQuad>* quads = &item.quads;
    if (item.kind == DrawItemKind::Text) {
      if (!text_) continue;
      caches_->scratch.clear();
      AppendTextQuads(item.text, *text_, caches_->scratch);
      quads = &caches_->scratch;
    }
    for (const DrawQuad& q : *quads)
      caches_->Draw(cr, q);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  caches_->Evict();
  caches_->mips.EndFrame();
}

}  // namespace engine
