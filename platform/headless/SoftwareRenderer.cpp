// Drawing quads with Cairo: pictures as transformed surface patterns, tints as cached copies,
// large upright pictures resampled once to their drawn size and then copied pixel for pixel, and
// roughly while they move; the items that stay put kept in a composed layer, and only what changed
// drawn again.
#include "platform/headless/SoftwareRenderer.h"

#include <cairo.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <future>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "platform/Parallel.h"
#include "platform/headless/FrameDamage.h"
#include "platform/headless/KeptCopies.h"
#include "platform/headless/Resample.h"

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
constexpr uint32_t kNoTint = 0xffffffffu;
// A moving picture is drawn from a copy of it whose corners stand at most this many pixels off.
constexpr double kPoseTolerance = 0.5;
// Far off-screen places are held to a range an int keeps.
constexpr double kFarPixels = 1 << 28;
// Items at the back that have not changed for this many frames go into the composed layer.
constexpr int kSettledFrames = 30;
// Copies of pictures of at least this many pixels are kept between runs; smaller ones are drawn
// about as fast as a kept file is read.
constexpr long kKeptPicturePixels = 128 * 128;
// The frame whose copies are kept: the first a renderer draws, the one a start waits for. Later
// frames make copies as things move and grow, which would fill the folder.
constexpr uint64_t kKeptFrame = 1;

#ifndef CRIBBAGE_RENDER_VERSION
#define CRIBBAGE_RENDER_VERSION "unversioned"
#endif

cairo_surface_t* Wrap(const Image& image, cairo_format_t format = CAIRO_FORMAT_ARGB32) {
  // Cairo only reads a source surface, so the const picture is safe to hand over.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.pixels.data()));
  return cairo_image_surface_create_for_data(data, format, image.width, image.height,
                                             image.width * 4);
}

// A picture drawn into: its pixels are made its own first, so a picture lying in a read-only
// mapped file is copied out of it, never written there.
cairo_surface_t* WrapTarget(Image& image) {
  auto* data = reinterpret_cast<unsigned char*>(image.pixels.data());
  return cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, image.width, image.height,
                                             image.width * 4);
}

// A picture without a transparent pixel is handed over as such, so it is copied, not blended.
cairo_surface_t* WrapSource(const Image& image) {
  return image.pixels.Opaque() ? Wrap(image, CAIRO_FORMAT_RGB24) : Wrap(image);
}

int WholePixel(double v) {
  return static_cast<int>(std::clamp(v, -kFarPixels, kFarPixels));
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
  out->pixels.ResizeForOverwrite(image.pixels.size());
  const uint32_t* from = image.pixels.data();
  uint32_t* to = out->pixels.data();
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    uint32_t p = from[i], q = 0;
    for (int shift = 0; shift < 32; shift += 8)
      q |= (((p >> shift) & 0xff) * ((colour >> shift) & 0xff) + 127) / 255 << shift;
    to[i] = q;
  }
  return out;
}

bool SameColor(const Color& x, const Color& y) {
  return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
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

// The quad shows its whole picture of width x height (perhaps mirrored), so the picture's own
// edges bound it.
bool WholePicture(const DrawQuad& q, int width, int height) {
  auto covers = [](float a, float b, int size) {
    return Near(std::fmin(a, b), 0) && Near(std::fmax(a, b), size);
  };
  return covers(q.srcX0, q.srcX1, width) && covers(q.srcY0, q.srcY1, height);
}

// Copies the part inside `clip` of an opaque picture placed at (x, y) over the whole of `into`,
// rows in bands on all cores, so that a first frame's fresh memory is first touched side by side.
// The same pixels as drawing it with Cairo: it hides everything under it.
void CopyOver(const Image& picture, int x, int y, Image& into, const std::vector<PixelRect>& clip) {
  const uint32_t* from = picture.pixels.data();
  uint32_t* to = into.pixels.data();
  for (const PixelRect& r : clip) {
    const size_t width = static_cast<size_t>(r.x1 - r.x0) * sizeof(uint32_t);
    ForRowBands(r.y0, r.y1, r.x1 - r.x0, kResampleBandRows, [&](int first, int last) {
      for (int row = first; row < last; ++row) {
        std::memcpy(to + static_cast<size_t>(row) * into.width + r.x0,
                    from + static_cast<size_t>(row - y) * picture.width + (r.x0 - x), width);
      }
    });
  }
}

// A quad drawn from a placed copy, as the copy sees it: the source rectangle in the pixels of
// the mip level it is drawn from (its picture still the original) and the map to the window.
struct Placing {
  DrawQuad quad;
  int level = 0;
  cairo_matrix_t toWindow;
};

// True when the quad is drawn from a placed copy: a whole picture, scaled or turned.
bool ForPlacing(const DrawQuad& quad, Placing* p) {
  int width = 0, height = 0;
  p->level = MipLevelFor(quad);
  p->quad = AtMipLevel(quad, p->level, &width, &height);
  return PictureToWindow(p->quad, &p->toWindow) && !PixelForPixel(p->toWindow) &&
         WholePicture(p->quad, width, height);
}

// Appends the bytes of a plain value.
template <class T>
void AppendBytes(std::string& to, const T& value) {
  to.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Everything the first `count` items of the list draw from, as bytes: the window's size and
// colour, each picture's path and size, each quad's corners, source and colour. Empty when one
// is text or shows a picture its sprite does not name, whose pixels no name would say.
std::string LayerSource(const DrawList& list, size_t count) {
  std::string about;
  AppendBytes(about, list.width);
  AppendBytes(about, list.height);
  AppendBytes(about, list.background);
  for (size_t i = 0; i < count; ++i) {
    const DrawItem& item = list.items[i];
    const Sprite* sprite = item.sprite.get();
    if (item.kind != DrawItemKind::Sprite || !sprite || sprite->path.empty()) return {};
    AppendBytes(about, sprite->path.size());
    about += sprite->path;
    AppendBytes(about, item.quads.size());
    for (const DrawQuad& q : item.quads) {
      if (q.image && q.image != sprite->image) return {};
      AppendBytes(about, q.image ? q.image->width : -1);
      AppendBytes(about, q.image ? q.image->height : -1);
      AppendBytes(about, q.corners);
      for (float v : {q.srcX0, q.srcY0, q.srcX1, q.srcY1})
        AppendBytes(about, v);
      AppendBytes(about, q.color);
      AppendBytes(about, q.axisAligned);
    }
  }
  return about;
}

// A 128-bit digest of the bytes in hexadecimal, from two unrelated 64-bit hashes: FNV-1a and a
// multiply-xorshift chain.
std::string Digest(const std::string& bytes) {
  uint64_t fnv = 1469598103934665603ull, mixed = 0x9e3779b97f4a7c15ull;
  for (unsigned char c : bytes) {
    fnv = (fnv ^ c) * 1099511628211ull;
    mixed = (mixed ^ c) * 0xff51afd7ed558ccdull;
    mixed ^= mixed >> 29;
  }
  char text[33];
  std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(fnv),
                static_cast<unsigned long long>(mixed));
  return text;
}

// The layer kept under `name` the size of `target`, copied into the whole of it when found.
std::optional<Image> ReadLayer(KeptCopies* kept, const std::string& name, Image& target) {
  std::optional<Image> found = kept->Find(name, target.width, target.height);
  if (found) CopyOver(*found, 0, 0, target, {PixelRect{0, 0, target.width, target.height}});
  return found;
}

}  // namespace

const std::string& CopyVersion() {
  static const std::string version = std::string(CRIBBAGE_RENDER_VERSION) + "-cairo" +
                                     cairo_version_string() + "-pixman" + pixman_version_string();
  return version;
}

struct SoftwareRenderer::Caches {
  // A picture as cairo sees it: the original, a tinted copy, or a copy drawn already scaled,
  // turned and tinted the way a quad shows it, to be copied pixel for pixel while it stays so.
  struct Key {
    const Image* image;
    uint32_t colour;            // premultiplied, 0xffffffff for the picture as it is
    int64_t placement[6] = {};  // the rounded map into the copy; all 0 for no copy
    int width = 0, height = 0;  // of the copy
    bool rough = false;         // filtered bilinearly, for a moving picture
    int level = 0;              // of the mip the copy is drawn from (placed copies only)
    auto operator<=>(const Key&) const = default;
  };
  struct Surface {
    std::shared_ptr<const Image> image;  // keeps the key's pixels alive
    std::shared_ptr<Image> copy;         // the pixels cairo reads, when not the original's
    cairo_surface_t* surface = nullptr;
    uint64_t lastUsed = 0;
  };

  // A placed copy as a frame showed it: its key and where on the window it went.
  struct Spot {
    Key key;
    int x = 0, y = 0;
    auto operator<=>(const Spot&) const = default;
  };
  // The placed copies a frame showed and the pictures it showed.
  struct Shown {
    std::set<Spot> placements;
    std::set<const Image*> pictures;
  };

  std::map<Key, Surface> surfaces;
  // The placed copies of each picture in each colour: one of nearly the same size and turn as a
  // moving picture is drawn in its stead, shifted by whole pixels.
  std::map<std::pair<const Image*, uint32_t>, std::vector<Key>> poses;
  Shown before, now;  // last frame's and this frame's
  // A picture on the move is drawn from a rough copy, bilinear or in nearly its pose, not from
  // an exact one that the next frame would throw away; where it was so drawn goes to
  // `approximated`, to be drawn again.
  bool approximate = false;
  std::vector<PixelRect> approximated;
  uint64_t frame = 0;
  MipCache mips;
  KeptCopies* kept = nullptr;

  ~Caches() {
    for (auto& [k, s] : surfaces)
      cairo_surface_destroy(s.surface);
  }

  cairo_surface_t* SurfaceFor(const std::shared_ptr<const Image>& image, uint32_t colour) {
    Surface& s = surfaces[{image.get(), colour}];
    s.lastUsed = frame;
    if (s.surface) return s.surface;
    s.image = image;
    if (colour != kNoTint) s.copy = Tint(*image, colour);
    s.surface = WrapSource(s.copy ? *s.copy : *image);
    return s.surface;
  }

  void Evict() {
    for (auto it = surfaces.begin(); it != surfaces.end();) {
      const Key& k = it->first;
      uint64_t keep = k.colour == kNoTint && k.width == 0 ? kKeepFrames : kKeepVariantFrames;
      if (frame - it->second.lastUsed > keep) {
        cairo_surface_destroy(it->second.surface);
        it = surfaces.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = poses.begin(); it != poses.end();) {
      std::vector<Key>& keys = it->second;
      keys.erase(std::remove_if(keys.begin(), keys.end(),
                                [this](const Key& k) { return !surfaces.count(k); }),
                 keys.end());
      it = keys.empty() ? poses.erase(it) : std::next(it);
    }
  }

  // The picture has no transparent pixel (a tinted copy of it neither, when the tint is opaque).
  bool Opaque(const DrawQuad& q) {
    return q.image &&
           cairo_image_surface_get_format(SurfaceFor(q.image, kNoTint)) == CAIRO_FORMAT_RGB24;
  }
  static bool PlacedKey(const Placing& p, Key* key, double* x, double* y);
  // The key of the copy the quad is drawn from and where it goes; false when it draws no picture.
  bool SpotOf(const DrawQuad& q, Spot* spot);
  // Notes the quad as shown this frame.
  void Note(const DrawQuad& q);
  bool Moving(const Spot& spot) const;
  void EndFrame();
  cairo_surface_t* PlacedCopy(const DrawQuad& q, const Key& key, const Sprite* sprite);
  void MakeCopies(const DrawList& list, size_t from);
  std::string KeptName(const DrawQuad& q, const Key& key, const Sprite* sprite) const;
  const Key* NearestPose(const Key& key) const;
  bool DrawSlid(cairo_t* cr, const Key& key, const cairo_matrix_t& toWindow);
  static void DrawCopy(cairo_t* cr, cairo_surface_t* copy, const PixelRect& at);
  bool DrawPlaced(cairo_t* cr, const DrawQuad& q, const Sprite* sprite);
  // How the quad, alone, hides every pixel of a width x height window, if it does.
  Cover Covers(const DrawQuad& q, const Sprite* sprite, int width, int height);
  // Draws the quad; `sprite` is the one it comes from, if any, which names its picture.
  void Draw(cairo_t* cr, const DrawQuad& q, const Sprite* sprite);
  // Marks the copies the quad would be drawn from as used, without drawing it: a quad outside
  // the part of the window drawn again keeps them for when it is drawn.
  void Keep(const DrawQuad& q);
};

// Where a quad's placed copy goes on the window, whole pixels at (x, y), and the key of the copy:
// its picture, colour, size and the rounded map into it. False when it covers no pixel.
bool SoftwareRenderer::Caches::PlacedKey(const Placing& p, Key* key, double* x, double* y) {
  const DrawQuad& q = p.quad;
  const cairo_matrix_t& toWindow = p.toWindow;
  double minX = q.corners[0].x, maxX = minX, minY = q.corners[0].y, maxY = minY;
  for (const Vec2& c : q.corners) {
    minX = std::fmin(minX, c.x);
    maxX = std::fmax(maxX, c.x);
    minY = std::fmin(minY, c.y);
    maxY = std::fmax(maxY, c.y);
  }
  *x = std::floor(minX);
  *y = std::floor(minY);
  key->image = q.image.get();
  key->colour = Packed(q.color);
  key->width = static_cast<int>(std::ceil(maxX) - *x);
  key->height = static_cast<int>(std::ceil(maxY) - *y);
  key->level = p.level;
  const double parts[6] = {toWindow.xx, toWindow.yx,      toWindow.xy,
                           toWindow.yy, toWindow.x0 - *x, toWindow.y0 - *y};
  for (int i = 0; i < 6; ++i)
    key->placement[i] = std::llround(parts[i] * (i < 4 ? kLinearSteps : kOffsetSteps));
  return key->width > 0 && key->height > 0;
}

// The name a copy is kept under between runs: everything its pixels come from. Empty when it
// is not kept: a picture no sprite names, a small one, a rough copy, or a frame after the first.
std::string SoftwareRenderer::Caches::KeptName(const DrawQuad& q, const Key& key,
                                               const Sprite* sprite) const {
  if (!kept || frame != kKeptFrame || key.rough || !sprite || sprite->path.empty() ||
      sprite->image != q.image ||
      static_cast<long>(q.image->width) * q.image->height < kKeptPicturePixels) {
    return {};
  }
  std::string name = "copy/" + sprite->path + "/" + std::to_string(q.image->width) + "x" +
                     std::to_string(q.image->height) + "/l" + std::to_string(key.level) + "/c" +
                     std::to_string(key.colour) + "/p";
  for (int64_t part : key.placement)
    name += std::to_string(part) + "_";
  return name + "/" + CopyVersion();
}

// The quad's picture drawn once into a copy the size of its bounds on whole pixels, with exact
// edges, or read as kept by an earlier run; while the quad keeps its size, turn and colour each
// frame only copies it.
cairo_surface_t* SoftwareRenderer::Caches::PlacedCopy(const DrawQuad& q, const Key& key,
                                                      const Sprite* sprite) {
  Surface& s = surfaces[key];
  s.lastUsed = frame;
  if (s.surface) return s.surface;
  const int w = key.width, h = key.height;
  cairo_matrix_t m;
  cairo_matrix_init(&m, key.placement[0] / kLinearSteps, key.placement[1] / kLinearSteps,
                    key.placement[2] / kLinearSteps, key.placement[3] / kLinearSteps,
                    key.placement[4] / kOffsetSteps, key.placement[5] / kOffsetSteps);
  cairo_matrix_t inverse = m;
  if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) return nullptr;  // no area
  s.image = q.image;
  const std::string name = KeptName(q, key, sprite);
  std::optional<Image> found = name.empty() ? std::nullopt : kept->Find(name, w, h);
  if (found) {
    s.copy = std::make_shared<Image>(std::move(*found));
  } else {
    const DrawQuad level = mips.Select(q);
    s.copy = std::make_shared<Image>();
    s.copy->width = w;
    s.copy->height = h;
    s.copy->pixels.ResizeForOverwrite(static_cast<size_t>(w) * h);
    Resample(SurfaceFor(level.image, key.colour), m,
             {level.srcX0, level.srcY0, level.srcX1, level.srcY1}, *s.copy, kResampleBandRows,
             key.rough ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_GOOD);
    if (!name.empty()) kept->Keep(name, s.copy);
  }
  // An opaque copy is then copied over what lies under it, not blended: the same pixels.
  s.surface = WrapSource(*s.copy);
  cairo_surface_flush(s.surface);
  poses[{key.image, key.colour}].push_back(key);
  return s.surface;
}

// Makes the placed copies the sprites of the items from `from` on are drawn from, as drawing
// them would, before they are drawn.
void SoftwareRenderer::Caches::MakeCopies(const DrawList& list, size_t from) {
  for (size_t i = from; i < list.items.size(); ++i) {
    for (const DrawQuad& q : list.items[i].quads) {
      Placing p;
      Key key{};
      double x = 0, y = 0;
      if (!q.image || q.color.a <= 0 || !ForPlacing(q, &p) || !PlacedKey(p, &key, &x, &y)) continue;
      if (!Moving({key, WholePixel(x), WholePixel(y)}))
        PlacedCopy(q, key, list.items[i].sprite.get());
    }
  }
}

// The picture was shown last frame, but not so placed, and no copy is made for this placement:
// it moves, turns, grows or fades, and will most likely stand elsewhere next frame.
bool SoftwareRenderer::Caches::Moving(const Spot& spot) const {
  if (!approximate || !before.pictures.count(spot.key.image) || before.placements.count(spot)) {
    return false;
  }
  const auto it = surfaces.find(spot.key);
  return it == surfaces.end() || !it->second.surface;
}

void SoftwareRenderer::Caches::EndFrame() {
  before = std::move(now);
  now = Shown{};
}

// Draws the quad from a placed copy: exact where it stands still, rough while it moves. False
// when it is to be drawn straight from its picture instead.
bool SoftwareRenderer::Caches::DrawPlaced(cairo_t* cr, const DrawQuad& q, const Sprite* sprite) {
  Placing p;
  if (!ForPlacing(q, &p)) return false;
  Key key{};
  double x = 0, y = 0;
  if (!PlacedKey(p, &key, &x, &y)) return true;
  const Spot spot{key, WholePixel(x), WholePixel(y)};
  const PixelRect bounds{spot.x, spot.y, spot.x + key.width, spot.y + key.height};
  if (Moving(spot)) {
    // Next frame draws it exactly there if it stops: the rough pixels and those go again.
    approximated.push_back(bounds);
    if (DrawSlid(cr, key, p.toWindow)) return true;
    key.rough = true;
  }
  cairo_surface_t* copy = PlacedCopy(q, key, sprite);
  if (!copy) return false;
  DrawCopy(cr, copy, bounds);
  return true;
}

// The copy of the key's picture in its colour whose corners would stand nearest to the key's,
// once the pictures' origins meet; null when none is within kPoseTolerance.
const SoftwareRenderer::Caches::Key* SoftwareRenderer::Caches::NearestPose(const Key& key) const {
  const auto it = poses.find({key.image, key.colour});
  if (it == poses.end()) return nullptr;
  const Key* nearest = nullptr;
  double best = kPoseTolerance;
  int width = 0, height = 0;
  MipSize(key.image->width, key.image->height, key.level, &width, &height);
  for (const Key& k : it->second) {
    if (k.level != key.level) continue;  // placed in another level's pixels
    auto off = [&](int i) { return std::fabs(double(k.placement[i] - key.placement[i])); };
    const double apart = ((off(0) + off(1)) * width + (off(2) + off(3)) * height) / kLinearSteps;
    if (apart <= best) {
      best = apart;
      nearest = &k;
    }
  }
  return nearest;
}

// Draws a moving picture from a copy in nearly its pose, moved by whole pixels to the nearest
// place; false when there is no such copy.
bool SoftwareRenderer::Caches::DrawSlid(cairo_t* cr, const Key& key,
                                        const cairo_matrix_t& toWindow) {
  const Key* pose = NearestPose(key);
  if (!pose) return false;
  const auto it = surfaces.find(*pose);
  if (it == surfaces.end() || !it->second.surface) return false;
  const Key& was = it->first;
  it->second.lastUsed = frame;
  const int x = WholePixel(std::round(toWindow.x0 - was.placement[4] / kOffsetSteps));
  const int y = WholePixel(std::round(toWindow.y0 - was.placement[5] / kOffsetSteps));
  const PixelRect at{x, y, x + was.width, y + was.height};
  DrawCopy(cr, it->second.surface, at);
  approximated.push_back(at);
  return true;
}

void SoftwareRenderer::Caches::DrawCopy(cairo_t* cr, cairo_surface_t* copy, const PixelRect& at) {
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_source_surface(cr, copy, at.x0, at.y0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, at.x0, at.y0, at.x1 - at.x0, at.y1 - at.y0);
  cairo_fill(cr);
}

bool SoftwareRenderer::Caches::SpotOf(const DrawQuad& quad, Spot* spot) {
  if (!quad.image || quad.color.a <= 0) return false;
  Placing p;
  if (ForPlacing(quad, &p)) {
    double x = 0, y = 0;
    spot->key = Key{quad.image.get(), Packed(quad.color)};
    const bool covers = PlacedKey(p, &spot->key, &x, &y);
    spot->x = WholePixel(x);
    spot->y = WholePixel(y);
    return covers;
  }
  const DrawQuad q = mips.Select(quad);
  cairo_matrix_t toWindow;
  if (!PictureToWindow(q, &toWindow)) return false;
  spot->key = Key{q.image.get(), Packed(q.color)};
  return true;
}

void SoftwareRenderer::Caches::Keep(const DrawQuad& q) {
  Spot spot;
  if (!SpotOf(q, &spot)) return;
  const auto it = surfaces.find(spot.key);
  if (it != surfaces.end()) it->second.lastUsed = frame;
}

void SoftwareRenderer::Caches::Note(const DrawQuad& q) {
  Spot spot;
  if (!SpotOf(q, &spot)) return;
  now.pictures.insert(q.image.get());
  if (spot.key.width > 0) now.placements.insert(spot);
}

SoftwareRenderer::Cover SoftwareRenderer::Caches::Covers(const DrawQuad& q, const Sprite* sprite,
                                                         int width, int height) {
  if (!q.image || !q.axisAligned || !Opaque(q) || Byte(q.color.a) != 0xff) return {};
  Placing p;
  if (!ForPlacing(q, &p)) {
    // Drawn straight, copied with hard edges: it covers the pixels its corners enclose.
    const bool all = q.corners[0].x <= kExact && q.corners[0].y <= kExact &&
                     q.corners[2].x >= width - kExact && q.corners[2].y >= height - kExact;
    return {all};
  }
  Key key{q.image.get(), Packed(q.color)};
  double x = 0, y = 0;
  if (!PlacedKey(p, &key, &x, &y)) return {};
  const Spot spot{key, WholePixel(x), WholePixel(y)};
  if (Moving(spot) || spot.x > 0 || spot.y > 0 || spot.x + key.width < width ||
      spot.y + key.height < height || !PlacedCopy(q, key, sprite)) {
    return {};
  }
  // Its placed copy, copied with hard edges: opaque, it hides what is under it.
  const Image* copy = surfaces[key].copy.get();
  if (!copy->pixels.Opaque()) return {};
  return {true, copy, spot.x, spot.y};
}

void SoftwareRenderer::Caches::Draw(cairo_t* cr, const DrawQuad& quad, const Sprite* sprite) {
  if (quad.color.a <= 0) return;
  if (!quad.image) {
    cairo_set_antialias(cr, quad.axisAligned ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
    FillSolid(cr, quad);
    return;
  }
  if (DrawPlaced(cr, quad, sprite)) return;
  const DrawQuad q = mips.Select(quad);
  cairo_matrix_t toWindow;
  if (!PictureToWindow(q, &toWindow)) return;
  const bool exact = PixelForPixel(toWindow);
  // Shown pixel for pixel, or a part of a picture (a slice, a partial fill): drawn directly.
  cairo_matrix_t toPicture = toWindow;
  if (cairo_matrix_invert(&toPicture) != CAIRO_STATUS_SUCCESS) return;
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(SurfaceFor(q.image, Packed(q.color)));
  cairo_pattern_set_matrix(pattern, &toPicture);
  cairo_pattern_set_filter(pattern, exact ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_set_source(cr, pattern);
  cairo_set_antialias(cr, q.axisAligned ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
  // An opaque picture at full strength with hard edges hides what is under it: a plain copy.
  const bool copy = q.axisAligned && Opaque(q) && Byte(q.color.a) == 0xff;
  if (copy) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  Outline(cr, q);
  cairo_fill(cr);
  if (copy) cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pattern_destroy(pattern);
}

// The items at the back that have stayed the same for a while, drawn once over the background:
// each frame starts from a copy of them instead of drawing them all again.
struct SoftwareRenderer::Layer {
  // Shared with a writer keeping it, or lying in a kept file: then drawn into only once copied.
  std::shared_ptr<Image> pixels = std::make_shared<Image>();
  std::vector<uint64_t> signatures;  // of the items in it, back to front
  int width = 0, height = 0;         // of the last frame
  Color background;                  // of the last frame
  std::vector<int> ages;             // frames each leading item has kept its value and place
  size_t ceiling = SIZE_MAX;         // the first item that has changed since everything last did
  // The kept layer looked for on a thread of its own while the frame's text is laid out, and the
  // name it is looked for under.
  std::string pendingName;
  std::future<std::optional<Image>> pending;
  bool inTarget = false;  // the layer found was copied into the frame's whole target already
};

// What the frame draws: each item's quads (text laid out into quads) and its mark.
struct SoftwareRenderer::Frame {
  const DrawList* list = nullptr;
  int width = 0, height = 0;  // of the target, at least a pixel each
  std::vector<const std::vector<DrawQuad>*> quads;
  std::vector<ItemMark> marks;
};

SoftwareRenderer::SoftwareRenderer(TextRasterizer* text)
    : text_(text),
      caches_(std::make_unique<Caches>()),
      layer_(std::make_unique<Layer>()),
      frame_(std::make_unique<Frame>()) {}

SoftwareRenderer::~SoftwareRenderer() = default;

void SoftwareRenderer::SetKeptCopies(KeptCopies* kept) {
  caches_->kept = kept;
}

void SoftwareRenderer::Invalidate() {
  shownOn_ = nullptr;
}

void SoftwareRenderer::Prepare(const DrawList& list, int width, int height) {
  Frame& f = *frame_;
  f.list = &list;
  f.width = width;
  f.height = height;
  f.quads.clear();
  f.marks.clear();
  texts_.resize(list.items.size());
  for (size_t i = 0; i < list.items.size(); ++i) {
    const DrawItem& item = list.items[i];
    const std::vector<DrawQuad>* quads = &item.quads;
    if (item.kind == DrawItemKind::Text) {
      texts_[i].clear();
      if (text_) AppendTextQuads(item.text, *text_, texts_[i]);
      quads = &texts_[i];
    }
    f.quads.push_back(quads);
    f.marks.push_back({ItemSignature(item), QuadBounds(*quads)});
  }
}

// How the item hides the background, if it does: an opaque, upright picture over the window.
SoftwareRenderer::Cover SoftwareRenderer::CoversWindow(size_t index) {
  const Frame& f = *frame_;
  if (index >= f.quads.size() || f.quads[index]->size() != 1) return {};
  return caches_->Covers(f.quads[index]->front(), f.list->items[index].sprite.get(), f.width,
                         f.height);
}

// Draws items [from, to) into `into`, inside `clip` only, over the background when from is 0.
void SoftwareRenderer::DrawItems(Image& into, const std::vector<PixelRect>& clip, size_t from,
                                 size_t to) {
  const Frame& f = *frame_;
  // A first item drawn from a placed copy over the whole window is copied, not drawn.
  const Cover cover = from == 0 && from < to ? CoversWindow(0) : Cover{};
  if (cover.copy) CopyOver(*cover.copy, cover.x, cover.y, into, clip);
  cairo_surface_t* surface = WrapTarget(into);
  cairo_t* cr = cairo_create(surface);
  for (const PixelRect& r : clip)
    cairo_rectangle(cr, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
  cairo_clip(cr);
  if (from == 0 && !cover.all) {
    const Color& bg = f.list->background;
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, bg.r, bg.g, bg.b, bg.a);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  for (size_t i = cover.copy ? 1 : from; i < to; ++i) {
    const PixelRect& b = f.marks[i].bounds;
    const bool drawn =
        std::any_of(clip.begin(), clip.end(), [&](const PixelRect& r) { return r.Overlaps(b); });
    const Sprite* sprite = f.list->items[i].sprite.get();
    for (const DrawQuad& q : *f.quads[i])
      drawn ? caches_->Draw(cr, q, sprite) : caches_->Keep(q);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
}

// Keeps the composed layer in step with the frame: a changed item in it makes it start again
// from the background, and items that have settled behind it are added to it.
void SoftwareRenderer::UpdateLayer() {
  Layer& l = *layer_;
  const Frame& f = *frame_;
  const int w = f.width, h = f.height;
  const bool sameWindow =
      l.width == w && l.height == h && SameColor(l.background, f.list->background);
  l.width = w;
  l.height = h;
  l.background = f.list->background;
  // Leading items that keep their value and place grow older; the rest start again at 0.
  size_t same = 0;
  while (sameWindow && same < shown_.size() && same < f.marks.size() &&
         shown_[same].signature == f.marks[same].signature)
    ++same;
  l.ages.resize(f.marks.size());
  for (size_t i = 0; i < l.ages.size(); ++i)
    l.ages[i] = i < same ? std::min(l.ages[i] + 1, kSettledFrames) : 0;
  // Items from the first one that has changed since the scene began stay out of the layer, so
  // a card that rests a while and moves again does not make it start over.
  if (same == 0) {
    l.ceiling = SIZE_MAX;
  } else if (same < f.marks.size() || same < shown_.size()) {
    l.ceiling = std::min(l.ceiling, same);
  }
  // Items the scene marks still go in at once, with those that have settled.
  size_t settled = 0;
  while (settled < l.ages.size() && settled < l.ceiling &&
         (l.ages[settled] >= kSettledFrames || f.list->items[settled].still))
    ++settled;
  if (l.signatures.size() > same) l.signatures.clear();  // a part of it has changed
  if (settled <= l.signatures.size()) return;
  if (l.signatures.empty()) {
    const std::string name = KeptLayerName(*f.list, settled);
    if (!StartLayer(name)) {
      DrawItems(*l.pixels, {PixelRect{0, 0, w, h}}, 0, settled);
      if (!name.empty()) caches_->kept->Keep(name, l.pixels);
    }
  } else {
    // More items go on top: a copy shared with a writer, or kept in a file, is copied first.
    if (l.pixels.use_count() > 1) l.pixels = std::make_shared<Image>(*l.pixels);
    DrawItems(*l.pixels, {PixelRect{0, 0, w, h}}, l.signatures.size(), settled);
  }
  for (size_t i = l.signatures.size(); i < settled; ++i)
    l.signatures.push_back(f.marks[i].signature);
}

// Starts the layer again: true when read as an earlier run kept it under `name`, else false with
// memory for the whole window to be drawn into. Memory still shared with a writer or lying in a
// file is left to them.
bool SoftwareRenderer::StartLayer(const std::string& name) {
  Layer& l = *layer_;
  const int w = frame_->width, h = frame_->height;
  const bool lookedFor = l.pending.valid() && name == l.pendingName;
  std::optional<Image> found = l.pending.valid() ? l.pending.get() : std::nullopt;
  if (!lookedFor) found = name.empty() ? std::nullopt : caches_->kept->Find(name, w, h);
  if (found) {
    l.inTarget = lookedFor;
    l.pixels = std::make_shared<Image>(std::move(*found));
    return true;
  }
  if (l.pixels.use_count() > 1 || l.pixels->pixels.Mapped()) l.pixels = std::make_shared<Image>();
  l.pixels->width = w;
  l.pixels->height = h;
  l.pixels->pixels.ResizeForOverwrite(static_cast<size_t>(w) * h);  // drawn whole by the caller
  return false;
}

// Starts looking for the layer a first frame composes at once, of the still items at its back,
// as an earlier run kept it: a file to map and check, then copied into the whole of `target`
// (which nothing else touches meanwhile), while the frame's text is laid out. Gives the number of
// those items.
size_t SoftwareRenderer::LookForKeptLayer(const DrawList& list, Image& target) {
  Layer& l = *layer_;
  size_t still = 0;
  while (still < list.items.size() && list.items[still].still)
    ++still;
  l.pendingName = l.signatures.empty() && still > 0 ? KeptLayerName(list, still) : std::string();
  if (l.pendingName.empty()) return still;
  l.pending =
      std::async(std::launch::async, ReadLayer, caches_->kept, l.pendingName, std::ref(target));
  return still;
}

// The name the layer of the first `count` items is kept under between runs: a digest of all its
// pixels come from. Empty when it is not kept: not the first frame, or an item that is not a
// picture a sprite names.
std::string SoftwareRenderer::KeptLayerName(const DrawList& list, size_t count) const {
  if (!caches_->kept || caches_->frame != kKeptFrame) return {};
  std::string about = LayerSource(list, count);
  if (about.empty()) return {};
  about += CopyVersion();
  return "copy/layer/" + std::to_string(std::max(1, list.width)) + "x" +
         std::to_string(std::max(1, list.height)) + "/" + Digest(about);
}

void SoftwareRenderer::Render(const DrawList& list, Image& target) {
  ++caches_->frame;
  const int w = std::max(1, list.width), h = std::max(1, list.height);
  const bool sameTarget = shownOn_ == target.pixels.data() && target.width == w &&
                          target.height == h && SameColor(shownBackground_, list.background);
  target.width = w;
  target.height = h;
  // Every pixel is painted below, so old contents need no clearing.
  target.pixels.ResizeForOverwrite(static_cast<size_t>(w) * h);
  layer_->inTarget = false;
  const size_t still = LookForKeptLayer(list, target);
  // A renderer's first frame draws every picture: the copies of those not in the layer are made
  // while the text is laid out (the layer itself, kept or not, is found meanwhile too).
  std::future<void> copies;
  if (caches_->frame == kKeptFrame) {
    copies =
        std::async(std::launch::async, [this, &list, still] { caches_->MakeCopies(list, still); });
  }
  Prepare(list, w, h);
  if (copies.valid()) copies.get();
  UpdateLayer();
  // A layer looked for and not wanted ends its lookup within the frame.
  if (layer_->pending.valid()) layer_->pending.get();
  // What was drawn roughly last frame is drawn again, exactly where it has stopped.
  drawn_ = sameTarget ? Damage(shown_, frame_->marks, w, h, std::move(rough_))
                      : std::vector<PixelRect>{PixelRect{0, 0, w, h}};
  const std::vector<PixelRect>& rects = drawn_;
  caches_->approximated.clear();
  if (!rects.empty()) {
    const size_t layered = layer_->signatures.size();
    if (layered > 0 && !layer_->inTarget) CopyOver(*layer_->pixels, 0, 0, target, rects);
    caches_->approximate = roughMoves_;
    DrawItems(target, rects, layered, list.items.size());
    caches_->approximate = false;
  }
  rough_ = std::move(caches_->approximated);
  for (size_t i = layer_->signatures.size(); i < list.items.size(); ++i) {
    for (const DrawQuad& q : *frame_->quads[i])
      caches_->Note(q);
  }
  shown_ = frame_->marks;
  shownOn_ = target.pixels.data();
  shownBackground_ = list.background;
  // The pictures the marks point at stay alive, so no new picture takes an old one's address.
  held_.clear();
  for (const DrawItem& item : list.items) {
    for (const DrawQuad& q : item.quads)
      held_.push_back(q.image);
  }
  frame_->list = nullptr;
  caches_->Evict();
  caches_->mips.EndFrame();
  caches_->EndFrame();
}

}  // namespace engine
