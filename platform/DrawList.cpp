// Building the draw list: the walk of the scenes, the placement of sprites and text, the order.
#include "platform/DrawList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/App.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace engine {
namespace {

// Turns the live scene tree into a flat, sorted list of items placed in window pixels.
// BuildDrawList sends a Collector through the scene roots: renderers are mapped by ObjectToScreen,
// sprites become quads at once, text keeps only its layout, and DrawsBefore then sets the order.
// AppendTextQuads makes the quads of a text item later, with a rasterizer. The signatures hash
// what would be drawn, so lists or items can be compared by one number. MipCache swaps strongly
// shrunk pictures for halved copies and counts its frames by calls of EndFrame.
constexpr float kAxisEpsilon = 1e-4f;
// Mip copies not drawn for this many frames are let go.
constexpr uint64_t kMipKeepFrames = 120;
// Underlines sit this far below the baseline and are this thick, in ems.
constexpr float kUnderlineOffsetEm = 0.11f;
constexpr float kUnderlineThicknessEm = 0.07f;

// The nearest canvas decides, starting with the object itself. A disabled one ends the search with
// null, so its content is placed by the camera like world objects and not by a canvas further up.
const Canvas* CanvasOf(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->parent()) {
    if (auto* c = o->GetComponent<Canvas>()) return c->enabled ? c : nullptr;
  }
  return nullptr;
}

// Object units to window pixels for a map into a space of `k` pixels per unit centred on
// `centre`, with y turned downwards.
Affine2 Project(const Affine3& m, float k, Vec2 centre, const App& app) {
  // The y row is negated because object y grows upwards and window y downwards. With an identity
  // matrix, k = 100, centre (0, 0) and an 800 by 600 window, the point (1, 1) lands on pixel (500,
  // 200).
  Affine2 p;
  p.a = m.m[0][0] * k;
  p.b = -m.m[1][0] * k;
  p.c = m.m[0][1] * k;
  p.d = -m.m[1][1] * k;
  p.tx = (m.m[0][3] - centre.x) * k + app.screenWidth() * 0.5f;
  p.ty = app.screenHeight() * 0.5f - (m.m[1][3] - centre.y) * k;
  return p;
}

// A piece of a sprite in its object's units (y up) and the picture pixels it shows (y down).
struct Piece {
  float x0, y0, x1, y1;      // local: left, bottom, right, top
  float sx0, sy0, sx1, sy1;  // source: left, top, right, bottom
};

// The nine pieces of a sliced sprite; the borders keep their size and the middle stretches.
void SlicePieces(const Piece& whole, const SliceBorder& border, float unitsPerPixel,
                 std::vector<Piece>& out) {
  float w = whole.x1 - whole.x0, h = whole.y1 - whole.y0;
  float l = border.left * unitsPerPixel, r = border.right * unitsPerPixel;
  float b = border.bottom * unitsPerPixel, t = border.top * unitsPerPixel;
  // Borders wider than the drawn size shrink together, as far as they must.
  float fx = l + r > w && l + r > 0 ? w / (l + r) : 1;
  // For example, borders of 30 and 10 in a height of 20 give fy = 0.5: they are drawn 15 and 5
  // high, and the middle row has no height left.
  float fy = b + t > h && b + t > 0 ? h / (b + t) : 1;
  const float xs[4] = {whole.x0, whole.x0 + l * fx, whole.x1 - r * fx, whole.x1};
  const float ys[4] = {whole.y0, whole.y0 + b * fy, whole.y1 - t * fy, whole.y1};
  // The source borders are not multiplied by fx or fy, so a shrunken border still shows its whole
  // strip of the picture.
  const float sxs[4] = {whole.sx0, whole.sx0 + border.left, whole.sx1 - border.right, whole.sx1};
  // Source y runs downwards while ys runs upwards, so this list starts at the picture's bottom
  // edge; row 0 is then the bottom strip in both.
  const float sys[4] = {whole.sy1, whole.sy1 - border.bottom, whole.sy0 + border.top, whole.sy0};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (xs[col + 1] - xs[col] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
      out.push_back({xs[col], ys[row], xs[col + 1], ys[row + 1], sxs[col], sys[row + 1],
                     sxs[col + 1], sys[row]});
    }
  }
}

// Keeps the part of each piece left of `limit` (a partly filled sprite).
void ClipRight(std::vector<Piece>& pieces, float limit) {
  std::vector<Piece> kept;
  for (Piece p : pieces) {
    if (p.x0 >= limit) continue;
    if (p.x1 > limit) {
      // The source is cut by the same fraction, or the picture would be squeezed instead of cut. A
      // piece from 0 to 10 showing pixels 0 to 50, cut at 4, keeps pixels 0 to 20.
      float t = (limit - p.x0) / (p.x1 - p.x0);
      p.sx1 = p.sx0 + (p.sx1 - p.sx0) * t;
      p.x1 = limit;
    }
    kept.push_back(p);
  }
  pieces = std::move(kept);
}

// Mirrors the pieces inside the sprite's rectangle, so the picture shows flipped in place.
void Mirror(std::vector<Piece>& pieces, bool x, bool y, const Piece& whole) {
  for (Piece& p : pieces) {
    if (x) {
      // In a sprite from 0 to 10, a piece at 1 to 3 moves to 7 to 9. Moving it alone would leave
      // its picture unflipped, hence the swap of the source edges.
      float x0 = whole.x0 + whole.x1 - p.x1, x1 = whole.x0 + whole.x1 - p.x0;
      p.x0 = x0;
      p.x1 = x1;
      std::swap(p.sx0, p.sx1);
    }
    if (y) {
      float y0 = whole.y0 + whole.y1 - p.y1, y1 = whole.y0 + whole.y1 - p.y0;
      p.y0 = y0;
      p.y1 = y1;
      std::swap(p.sy0, p.sy1);
    }
  }
}

// Compares the corners' bounding box, which errs towards keeping: a tilted quad that passes just
// outside a window corner may stay in the list although none of it shows.
bool OffScreen(const Vec2 (&corners)[4], const App& app) {
  float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
  for (const Vec2& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return maxX < 0 || maxY < 0 || minX > app.screenWidth() || minY > app.screenHeight();
}

DrawQuad MakeQuad(const Piece& p, const Affine2& toScreen, std::shared_ptr<const Image> image,
                  Color premultiplied) {
  DrawQuad q;
  q.image = std::move(image);
  // Corners go round from the object's top left: top right, bottom right, bottom left. MipLevelFor
  // and RasterQuad rely on this order.
  q.corners[0] = toScreen.Apply({p.x0, p.y1});
  q.corners[1] = toScreen.Apply({p.x1, p.y1});
  q.corners[2] = toScreen.Apply({p.x1, p.y0});
  q.corners[3] = toScreen.Apply({p.x0, p.y0});
  q.srcX0 = p.sx0;
  q.srcY0 = p.sy0;
  q.srcX1 = p.sx1;
  q.srcY1 = p.sy1;
  q.color = premultiplied;
  q.axisAligned = toScreen.AxisAligned();
  return q;
}

void AddSpriteQuads(const SpriteRenderer& sr, const Affine2& toScreen, bool onCanvas,
                    const App& app, std::vector<DrawQuad>& out) {
  const Sprite* sprite = sr.sprite.get();
  bool picture = sprite && sprite->image && !sprite->image->Empty();
  float unitsPerPixel = 0;
  Vec2 size = sr.size, pivot{0.5f, 0.5f};
  if (picture) {
    unitsPerPixel = (onCanvas ? kCanvasReferencePixelsPerUnit : 1.0f) / sprite->pixelsPerUnit;
    // The picture's natural size applies only when both sides are unset. With just one of them
    // set, the check further down draws nothing.
    if (size.x <= 0 && size.y <= 0) {
      size = {sprite->image->width * unitsPerPixel, sprite->image->height * unitsPerPixel};
    }
    pivot = sprite->pivot;
  } else if (sprite) {
    return;  // a picture that failed to load draws nothing rather than a blank box
  }
  if (size.x <= 0 || size.y <= 0 || sr.color.a <= 0) return;
  float iw = picture ? static_cast<float>(sprite->image->width) : 0;
  float ih = picture ? static_cast<float>(sprite->image->height) : 0;
  // The pivot falls on the object's origin: a size of 4 by 2 with pivot (0.5, 0.5) spans -2 to 2
  // across and -1 to 1 upwards. Without a picture the source rectangle is empty and the quad is
  // plain colour.
  Piece whole{-pivot.x * size.x,
              -pivot.y * size.y,
              (1 - pivot.x) * size.x,
              (1 - pivot.y) * size.y,
              0,
              0,
              iw,
              ih};
  std::vector<Piece> pieces;
  if (picture && sr.drawMode == SpriteDrawMode::Sliced && sprite->border.Any()) {
    SlicePieces(whole, sprite->border, unitsPerPixel, pieces);
  } else {
    pieces.push_back(whole);
  }
  float fill = std::clamp(sr.fillAmount, 0.0f, 1.0f);
  // Clipping has to come before mirroring: a half filled sprite with flipX keeps the left half of
  // its picture and shows it on its right side.
  if (fill < 1) ClipRight(pieces, whole.x0 + size.x * fill);
  Mirror(pieces, sr.flipX, sr.flipY, whole);
  Color color = Premultiplied(sr.color);
  for (const Piece& p : pieces) {
    DrawQuad q = MakeQuad(p, toScreen, picture ? sprite->image : nullptr, color);
    if (!OffScreen(q.corners, app)) out.push_back(std::move(q));
  }
}

bool TextVisible(const TextItem& item, const App& app) {
  // Text has no quads yet at this stage, so its visibility is judged from the layout's box.
  if (item.layout.runs.empty()) return false;
  const Vec2 lo = item.layout.min, hi = item.layout.max;
  Vec2 corners[4] = {item.toScreen.Apply(lo), item.toScreen.Apply({hi.x, lo.y}),
                     item.toScreen.Apply(hi), item.toScreen.Apply({lo.x, hi.y})};
  return !OffScreen(corners, app);
}

// The walk of the scene tree: what is drawn, in tree order, with its sort keys.
class Collector {
 public:
  explicit Collector(App& app) : app_(app) {}

  void Walk(const SceneObject& object) {
    // Returning here skips the whole subtree, so an inactive parent hides its children whatever
    // their own state.
    if (!object.activeSelf() || object.destroyPending()) return;
    // An object's own renderers are numbered before those of its children, so on equal sort keys
    // the parent is drawn first and the children over it.
    for (const auto& c : object.components()) {
      auto* r = dynamic_cast<const Renderer*>(c.get());
      if (r && r->visible && r->enabled) Collect(object, *r);
    }
    for (const auto& child : object.children())
      Walk(*child);
  }

  // Moves the items out, so call it once, after the last Walk.
  std::vector<DrawItem> Take() { return std::move(items_); }

 private:
  void Collect(const SceneObject& object, const Renderer& r) {
    DrawItem item;
    item.source = &r;
    const Canvas* canvas = CanvasOf(object);
    item.onCanvas = canvas != nullptr;
    item.canvasOrder = canvas ? canvas->sortingOrder : 0;
    item.layer = r.layer;
    item.order = r.order;
    // Counted before the early returns, so numbers may be skipped; DrawsBefore needs only their
    // relative order.
    item.sequence = sequence_++;
    item.still = r.still;
    Affine2 toScreen;
    // Fails for an object outside any enabled canvas while there is no main camera; it is then
    // left out of the list.
    if (!ObjectToScreen(app_, object, &toScreen)) return;
    if (auto* sr = dynamic_cast<const SpriteRenderer*>(&r)) {
      item.kind = DrawItemKind::Sprite;
      AddSpriteQuads(*sr, toScreen, item.onCanvas, app_, item.quads);
      if (item.quads.empty()) return;
      item.sprite = sr->sprite;
    } else if (auto* label = dynamic_cast<const TextLabel*>(&r)) {
      FontMetrics* metrics = app_.fontMetrics();
      if (!metrics || label->color.a <= 0) return;
      item.kind = DrawItemKind::Text;
      item.text.layout = LayoutText(BlockOf(*label), *metrics, toScreen.Scale());
      item.text.toScreen = toScreen;
      item.text.color = label->color;
      item.text.outlineColor = label->outlineColor;
      item.text.outlineWidth = label->outlineWidth;
      if (!TextVisible(item.text, app_)) return;
    } else {
      return;
    }
    items_.push_back(std::move(item));
  }

  App& app_;
  size_t sequence_ = 0;
  std::vector<DrawItem> items_;
};

// World items come before canvas items whatever their layer or order. Since the sequence differs
// for each item of a walk, no two items tie, and equal keys fall back to tree order.
bool DrawsBefore(const DrawItem& x, const DrawItem& y) {
  if (x.onCanvas != y.onCanvas) return !x.onCanvas;
  if (x.canvasOrder != y.canvasOrder) return x.canvasOrder < y.canvasOrder;
  if (x.layer != y.layer) return x.layer < y.layer;
  if (x.order != y.order) return x.order < y.order;
  return x.sequence < y.sequence;
}

// A run's own colour still fades with its label: alpha 0.5 in the run and 0.5 in the label give
// 0.25.
Color RunColor(const TextItem& item, const TextRun& run) {
  if (!run.style.hasColor) return item.color;
  return run.style.color.WithAlpha(run.style.color.a * item.color.a);
}

// The quad of a rasterized run, with its picture's pixels on whole window pixels when the text
// is upright, so it stays crisp.
DrawQuad RasterQuad(const TextItem& item, const TextRun& run, const TextRasterizer::Raster& raster,
                    Color color) {
  const Affine2& m = item.toScreen;
  float unitsPerPixel = 1 / m.Scale();
  const Image& image = *raster.image;
  // raster.origin is the picture point, counted from its top left, that must land on run.origin.
  // In a picture 40 pixels high with origin.y = 30, 30 pixels lie above the run's origin and 10
  // below it.
  Piece p{run.origin.x - raster.origin.x * unitsPerPixel,
          run.origin.y - (image.height - raster.origin.y) * unitsPerPixel,
          run.origin.x + (image.width - raster.origin.x) * unitsPerPixel,
          run.origin.y + raster.origin.y * unitsPerPixel,
          0,
          0,
          static_cast<float>(image.width),
          static_cast<float>(image.height)};
  DrawQuad q = MakeQuad(p, m, raster.image, Premultiplied(color));
  if (q.axisAligned) {
    // All four corners move by the same amount, so the quad keeps its size; rounding each one
    // separately could stretch the picture. A first corner at (10.4, 7.7) shifts everything by
    // (-0.4, 0.3).
    Vec2 shift{std::round(q.corners[0].x) - q.corners[0].x,
               std::round(q.corners[0].y) - q.corners[0].y};
    for (Vec2& c : q.corners)
      c = c + shift;
  }
  return q;
}

void AddUnderline(const TextItem& item, const TextRun& run, Color color,
                  std::vector<DrawQuad>& out) {
  // The layout's size is in window pixels, so dividing by the scale brings it back to object
  // units. AppendTextQuads has already ruled out a scale of zero.
  float em = item.layout.pixelSize / item.toScreen.Scale();
  float unitsPerPixel = 1 / item.toScreen.Scale();
  // At least one window pixel thick: at a pixel size of 10 the em share would be only 0.7 of a
  // pixel.
  float thickness = std::max(unitsPerPixel, em * kUnderlineThicknessEm);
  float top = run.origin.y - em * kUnderlineOffsetEm;
  Piece p{run.origin.x, top - thickness, run.origin.x + run.width, top, 0, 0, 0, 0};
  out.push_back(MakeQuad(p, item.toScreen, nullptr, Premultiplied(color)));
}

// FNV-1a over the bytes of plain values, one after another.
class Hasher {
 public:
  template <class T>
  void Add(const T& value) {
    // Reads raw bytes, so a type with padding must not come here, as its padding would enter the
    // hash. Compound values are added field by field.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (size_t i = 0; i < sizeof(T); ++i)
      hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
  }
  void Add(const std::string& text) {
    // The length goes in first, so that "ab" followed by "c" hashes differently from "a" followed
    // by "bc".
    Add(text.size());
    for (char c : text)
      Add(c);
  }
  void Add(const Color& c) {
    for (float v : {c.r, c.g, c.b, c.a})
      Add(v);
  }
  void Add(const Vec2& v) {
    Add(v.x);
    Add(v.y);
  }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 1469598103934665603ull;
};

void AddQuad(Hasher& h, const DrawQuad& q) {
  // The picture counts by its address and no pixels are read, so new contents show up only when
  // they come as another Image object.
  h.Add(q.image.get());
  for (const Vec2& c : q.corners)
    h.Add(c);
  for (float v : {q.srcX0, q.srcY0, q.srcX1, q.srcY1})
    h.Add(v);
  h.Add(q.color);
}

void AddText(Hasher& h, const TextItem& t) {
  // A text item carries no quads, so the values its quads are later derived from are hashed
  // instead.
  for (float v : {t.toScreen.a, t.toScreen.b, t.toScreen.c, t.toScreen.d, t.toScreen.tx,
                  t.toScreen.ty, t.outlineWidth, t.layout.pixelSize})
    h.Add(v);
  h.Add(t.color);
  h.Add(t.outlineColor);
  for (const TextRun& run : t.layout.runs) {
    h.Add(run.text);
    h.Add(run.origin);
    h.Add(run.face.bold);
    h.Add(run.face.serif);
    h.Add(run.style.underline);
    h.Add(run.style.hasColor);
    h.Add(run.style.color);
  }
}

void AddItem(Hasher& h, const DrawItem& item) {
  h.Add(item.kind);
  for (const DrawQuad& q : item.quads)
    AddQuad(h, q);
  if (item.kind == DrawItemKind::Text) AddText(h, item.text);
}

}  // namespace

uint64_t Signature(const DrawList& list) {
  Hasher h;
  h.Add(list.width);
  h.Add(list.height);
  h.Add(list.background);
  // Items are hashed in their sorted order and without their sort keys, so a change of keys that
  // leaves the order alone leaves the signature alone too.
  for (const DrawItem& item : list.items)
    AddItem(h, item);
  return h.value();
}

uint64_t ItemSignature(const DrawItem& item) {
  Hasher h;
  // A single item has no place in a list to speak for it, so its sort keys are hashed as well. The
  // sequence is left out: objects added earlier in the tree would otherwise change the signature
  // of an unchanged item.
  h.Add(item.onCanvas);
  h.Add(item.canvasOrder);
  h.Add(item.layer);
  h.Add(item.order);
  AddItem(h, item);
  return h.value();
}

bool Affine2::Invert(Vec2 screen, Vec2* local) const {
  float det = a * d - b * c;
  // A map that flattens everything to a line or a point has no inverse; *local is then left
  // untouched.
  if (std::fabs(det) < 1e-12f) return false;
  float px = screen.x - tx, py = screen.y - ty;
  local->x = (d * px - c * py) / det;
  local->y = (-b * px + a * py) / det;
  return true;
}

float Affine2::Scale() const {
  // The longer of the two mapped unit axes: a map that stretches 2 across and 3 upwards gives 3.
  return std::max(std::sqrt(a * a + b * b), std::sqrt(c * c + d * d));
}

bool Affine2::AxisAligned() const {
  float s = Scale();
  // The tolerance grows with the scale, so zooming does not change the answer. Mirrored maps count
  // as aligned, quarter turns do not, because there b and c carry the whole scale.
  return std::fabs(b) <= kAxisEpsilon * s && std::fabs(c) <= kAxisEpsilon * s;
}

Color Premultiplied(Color s) {
  // Clamping comes before multiplying, so no channel ends up above alpha. For example, (1, 0.5, 0)
  // at alpha 0.5 becomes (0.5, 0.25, 0).
  float a = std::clamp(s.a, 0.0f, 1.0f);
  return {std::clamp(s.r, 0.0f, 1.0f) * a, std::clamp(s.g, 0.0f, 1.0f) * a,
          std::clamp(s.b, 0.0f, 1.0f) * a, a};
}

bool ObjectToScreen(App& app, const SceneObject& object, Affine2* out) {
  Affine3 world = object.WorldMatrix();
  // Canvas content needs no camera: its space is centred on the window. *out is written only when
  // the result is true.
  if (const Canvas* canvas = CanvasOf(object)) {
    *out = Project(world, canvas->Scale(), {0, 0}, app);
    return true;
  }
  const Camera* camera = app.mainCamera();
  if (!camera) return false;
  *out = Project(world, camera->PixelsPerWorldUnit(), camera->object().WorldPosition().xy(), app);
  return true;
}

DrawList BuildDrawList(App& app) {
  DrawList list;
  list.width = app.screenWidth();
  list.height = app.screenHeight();
  if (const Camera* camera = app.mainCamera()) list.background = camera->background;
  Collector collector(app);
  for (SceneObject* root : app.scenes().AllRoots())
    collector.Walk(*root);
  list.items = collector.Take();
  std::stable_sort(list.items.begin(), list.items.end(), DrawsBefore);
  return list;
}

std::string LinkAt(App& app, const TextLabel& label, Vec2 screenPoint) {
  FontMetrics* metrics = app.fontMetrics();
  Affine2 toScreen;
  if (!metrics || !ObjectToScreen(app, label.object(), &toScreen)) return {};
  Vec2 local;
  if (!toScreen.Invert(screenPoint, &local)) return {};
  // Laid out anew from the same block and scale that Collector uses, so links are found where the
  // text is drawn.
  return LinkAtLocal(LayoutText(BlockOf(label), *metrics, toScreen.Scale()), local);
}

int MipLevelFor(const DrawQuad& q) {
  // Mirror may have swapped the source edges, so the differences can be negative.
  float sw = std::fabs(q.srcX1 - q.srcX0), sh = std::fabs(q.srcY1 - q.srcY0);
  if (!q.image || sw <= 0 || sh <= 0) return 0;
  // The axis that shrinks less decides, so neither loses detail it could still show.
  float scale = std::max((q.corners[1] - q.corners[0]).Length() / sw,
                         (q.corners[3] - q.corners[0]).Length() / sh);
  int level = 0;
  int w = q.image->width, h = q.image->height;
  // A picture 400 pixels wide drawn 90 wide starts at 0.225, then goes to 0.45 and 0.9: level 2, a
  // copy 100 pixels wide, if kMaxMipLevel allows it.
  while (level < kMaxMipLevel && scale < 0.5f && w > 1 && h > 1) {
    scale *= 2;
    w = (w + 1) / 2;
    h = (h + 1) / 2;
    ++level;
  }
  return level;
}

void MipSize(int width, int height, int level, int* levelWidth, int* levelHeight) {
  for (int i = 0; i < level; ++i) {
    // Rounds up, so 5 becomes 3, then 2, then 1. HalfSize must round the same way, since
    // AtMipLevel works out a copy's size from here without seeing the copy.
    width = std::max(1, (width + 1) / 2);
    height = std::max(1, (height + 1) / 2);
  }
  *levelWidth = width;
  *levelHeight = height;
}

DrawQuad AtMipLevel(const DrawQuad& quad, int level, int* width, int* height) {
  MipSize(quad.image->width, quad.image->height, level, width, height);
  const int w = *width, h = *height;
  DrawQuad q = quad;
  // Uses the real rounded size and not a power of two: 5 pixels halved to 3 give 0.6, so the right
  // edge at 5 lands exactly on 3. The image stays the full one; Select replaces it.
  const float sx = static_cast<float>(w) / quad.image->width;
  const float sy = static_cast<float>(h) / quad.image->height;
  q.srcX0 *= sx;
  q.srcX1 *= sx;
  q.srcY0 *= sy;
  q.srcY1 *= sy;
  return q;
}

namespace {

// The mean of four pixels, each channel rounded to nearest: two channels at a time, each in a
// 16-bit lane that four bytes and the rounding cannot overflow.
uint32_t MeanOfFour(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  constexpr uint32_t kLanes = 0x00ff00ffu, kHalf = 0x00020002u;
  const uint32_t rb = (a & kLanes) + (b & kLanes) + (c & kLanes) + (d & kLanes) + kHalf;
  const uint32_t ag =
      (a >> 8 & kLanes) + (b >> 8 & kLanes) + (c >> 8 & kLanes) + (d >> 8 & kLanes) + kHalf;
  // The masks drop the bits that the shift moves from the upper lane into the lower. As for
  // rounding, channel values 1, 2, 2, 2 add up to 7, and (7 + 2) >> 2 gives 2.
  return (rb >> 2 & kLanes) | (ag >> 2 & kLanes) << 8;
}

}  // namespace

Image HalfSize(const Image& image) {
  Image out;
  out.width = std::max(1, (image.width + 1) / 2);
  out.height = std::max(1, (image.height + 1) / 2);
  out.pixels.ResizeForOverwrite(static_cast<size_t>(out.width) * out.height);
  const uint32_t* from = image.pixels.data();
  uint32_t* to = out.pixels.data();
  for (int y = 0; y < out.height; ++y) {
    const uint32_t* row0 =
        from + static_cast<size_t>(std::min(2 * y, image.height - 1)) * image.width;
    const uint32_t* row1 =
        from + static_cast<size_t>(std::min(2 * y + 1, image.height - 1)) * image.width;
    for (int x = 0; x < out.width; ++x) {
      // At an odd edge the last column counts twice: with a width of 5, output column 2 reads
      // column 4 for both. The rows do the same.
      const int x0 = std::min(2 * x, image.width - 1), x1 = std::min(2 * x + 1, image.width - 1);
      *to++ = MeanOfFour(row0[x0], row0[x1], row1[x0], row1[x1]);
    }
  }
  return out;
}

DrawQuad MipCache::Select(const DrawQuad& quad) {
  int level = MipLevelFor(quad);
  if (level == 0) return quad;
  Entry& e = entries_[quad.image.get()];
  e.source = quad.image;
  e.lastUsed = frame_;
  // Levels are made on demand, each from the one before it, so a later call for a deeper level
  // adds only the missing ones.
  while (static_cast<int>(e.levels.size()) < level) {
    const Image& from = e.levels.empty() ? *quad.image : *e.levels.back();
    e.levels.push_back(std::make_shared<const Image>(HalfSize(from)));
  }
  int w = 0, h = 0;
  DrawQuad q = AtMipLevel(quad, level, &w, &h);
  // levels[0] holds level 1, since level 0 is the picture itself.
  q.image = e.levels[level - 1];
  return q;
}

void MipCache::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Copies last used in frame 10 go in the call that moves the count to 131, where the
    // difference first exceeds 120.
    it = frame_ - it->second.lastUsed > kMipKeepFrames ? entries_.erase(it) : std::next(it);
  }
}

void AppendTextQuads(const TextItem& item, TextRasterizer& rasterizer, std::vector<DrawQuad>& out) {
  const float px = item.layout.pixelSize;
  // Written as negated comparisons so that NaN stops here too. The helpers below divide by the
  // scale.
  if (!(px > 0) || !(item.toScreen.Scale() > 0)) return;
  const float outlinePx = item.outlineWidth * item.toScreen.Scale();
  const bool outlined = outlinePx > 0 && item.outlineColor.a > 0;
  if (outlined) {
    Color outline = item.outlineColor.WithAlpha(item.outlineColor.a * item.color.a);
    // Outlines of all runs come first; drawn run by run, the outline of one run could cover the
    // letters of its neighbour.
    for (const TextRun& run : item.layout.runs) {
      TextRasterizer::Raster r = rasterizer.Rasterize(run.text, run.face, px, outlinePx);
      if (r.image) out.push_back(RasterQuad(item, run, r, outline));
    }
  }
  for (const TextRun& run : item.layout.runs) {
    Color color = RunColor(item, run);
    TextRasterizer::Raster r = rasterizer.Rasterize(run.text, run.face, px, 0);
    if (r.image) out.push_back(RasterQuad(item, run, r, color));
    // Kept outside the picture check, so an underlined run gets its line even when the rasterizer
    // returns no image.
    if (run.style.underline) AddUnderline(item, run, color, out);
  }
}

}  // namespace engine
