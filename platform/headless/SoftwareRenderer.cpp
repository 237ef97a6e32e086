// Drawing quads with Cairo: pictures as transformed surface patterns, tints as cached copies.
#include "platform/headless/SoftwareRenderer.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>

namespace engine {
namespace {

// Pictures not drawn for this many frames leave the caches (text runs come and go).
constexpr uint64_t kEvictAfterFrames = 120;
constexpr float kOpaque = 0.999f;
constexpr double kExact = 1e-4;

struct Surface {
  std::shared_ptr<const Image> image;  // keeps the pixels alive while cairo reads them
  std::shared_ptr<Image> tinted;       // the tinted copy, when this is one
  cairo_surface_t* surface = nullptr;
  uint64_t lastUsed = 0;
};

cairo_surface_t* Wrap(const Image& image) {
  // Cairo only reads a source surface, so the const picture is safe to hand over.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.pixels.data()));
  return cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, image.width, image.height,
                                             image.width * 4);
}

uint8_t Byte(float v) {
  return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255));
}

// A copy of a premultiplied picture with its colour channels multiplied by a tint.
std::shared_ptr<Image> Tint(const Image& image, uint8_t r, uint8_t g, uint8_t b) {
  auto out = std::make_shared<Image>();
  out->width = image.width;
  out->height = image.height;
  out->pixels.resize(image.pixels.size());
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    uint32_t p = image.pixels[i];
    uint32_t pr = ((p >> 16) & 0xff) * r / 255, pg = ((p >> 8) & 0xff) * g / 255,
             pb = (p & 0xff) * b / 255;
    out->pixels[i] = (p & 0xff000000u) | (pr << 16) | (pg << 8) | pb;
  }
  return out;
}

bool Near(double a, double b) {
  return std::fabs(a - b) < kExact;
}

}  // namespace

struct SoftwareRenderer::Caches {
  using TintKey = std::tuple<const Image*, uint8_t, uint8_t, uint8_t>;
  std::map<const Image*, Surface> plain;
  std::map<TintKey, Surface> tinted;
  uint64_t frame = 0;
  std::vector<DrawQuad> scratch;
  MipCache mips;

  ~Caches() {
    for (auto& [k, s] : plain)
      cairo_surface_destroy(s.surface);
    for (auto& [k, s] : tinted)
      cairo_surface_destroy(s.surface);
  }

  cairo_surface_t* SurfaceFor(const std::shared_ptr<const Image>& image, uint8_t r, uint8_t g,
                              uint8_t b) {
    if (r == 255 && g == 255 && b == 255) {
      Surface& s = plain[image.get()];
      if (!s.surface) {
        s.image = image;
        s.surface = Wrap(*image);
      }
      s.lastUsed = frame;
      return s.surface;
    }
    Surface& s = tinted[{image.get(), r, g, b}];
    if (!s.surface) {
      s.image = image;
      s.tinted = Tint(*image, r, g, b);
      s.surface = Wrap(*s.tinted);
    }
    s.lastUsed = frame;
    return s.surface;
  }

  void Draw(cairo_t* cr, const DrawQuad& q);

  template <class Map>
  void Evict(Map& map) {
    for (auto it = map.begin(); it != map.end();) {
      if (frame - it->second.lastUsed > kEvictAfterFrames) {
        cairo_surface_destroy(it->second.surface);
        it = map.erase(it);
      } else {
        ++it;
      }
    }
  }
};

namespace {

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

}  // namespace

void SoftwareRenderer::Caches::Draw(cairo_t* cr, const DrawQuad& quad) {
  if (quad.color.a <= 0) return;
  const DrawQuad q = mips.Select(quad);
  cairo_set_antialias(cr, q.axisAligned ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
  if (!q.image) {
    FillSolid(cr, q);
    return;
  }
  cairo_matrix_t toWindow;
  if (!PictureToWindow(q, &toWindow)) return;
  cairo_matrix_t toPicture = toWindow;
  if (cairo_matrix_invert(&toPicture) != CAIRO_STATUS_SUCCESS) return;
  const Color& c = q.color;
  cairo_surface_t* source = SurfaceFor(q.image, Byte(c.r / c.a), Byte(c.g / c.a), Byte(c.b / c.a));
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(source);
  cairo_pattern_set_matrix(pattern, &toPicture);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(pattern,
                           PixelForPixel(toWindow) ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
  cairo_set_source(cr, pattern);
  Outline(cr, q);
  if (c.a >= kOpaque) {
    cairo_fill(cr);
  } else {
    cairo_save(cr);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, c.a);
    cairo_restore(cr);
  }
  cairo_pattern_destroy(pattern);
}

SoftwareRenderer::SoftwareRenderer(TextRasterizer* text)
    : text_(text), caches_(std::make_unique<Caches>()) {}

SoftwareRenderer::~SoftwareRenderer() = default;

void SoftwareRenderer::Render(const DrawList& list, Image& target) {
  ++caches_->frame;
  target.width = std::max(1, list.width);
  target.height = std::max(1, list.height);
  target.pixels.assign(static_cast<size_t>(target.width) * target.height, 0);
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
  caches_->Evict(caches_->plain);
  caches_->Evict(caches_->tinted);
  caches_->mips.EndFrame();
}

}  // namespace engine
