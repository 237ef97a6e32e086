// The frame's drawing as a sorted list of screen-space quads and laid-out text, for any backend.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Render.h"
#include "platform/TextLayout.h"

namespace engine {

class App;
class SceneObject;

// A 2-D affine map from an object's own units to window pixels: (a c; b d) * p + (tx, ty).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The point in object units that lands on `screen`; false when the map is degenerate.
  bool Invert(Vec2 screen, Vec2* local) const;
  // Screen pixels per object unit along the object's longer axis: the size text is drawn at.
  float Scale() const;
  // Both axes lie along the window's axes (no rotation or skew).
  bool AxisAligned() const;
};

// A picture (or a solid colour) drawn onto a quadrilateral of the window.
struct DrawQuad {
  std::shared_ptr<const Image> image;  // null: fill with the colour alone
  // Window pixels (origin top left, y down) where the source rectangle's top-left, top-right,
  // bottom-right and bottom-left corners land.
  Vec2 corners[4];
  // The source rectangle in picture pixels (y down); x0 > x1 or y0 > y1 mirrors the picture.
  float srcX0 = 0, srcY0 = 0, srcX1 = 0, srcY1 = 0;
  Color color;  // premultiplied alpha; multiplies the picture
  bool axisAligned = false;
};

// A text label's runs and the map that places them on the window.
struct TextItem {
  TextLayoutResult layout;
  Affine2 toScreen;
  Color color;  // the label's colour, straight alpha
  Color outlineColor = kClear;
  float outlineWidth = 0;  // label units
};

enum class DrawItemKind { Sprite, Text };

struct DrawItem {
  DrawItemKind kind = DrawItemKind::Sprite;
  const Renderer* source = nullptr;
  bool onCanvas = false;
  int canvasOrder = 0;
  DrawLayer layer = DrawLayer::Default;
  int order = 0;
  size_t sequence = 0;          // the renderer's place in the walk of the scene tree
  bool still = false;           // the renderer's hint that it rarely changes (see Renderer)
  std::vector<DrawQuad> quads;  // sprites
  // The sprite drawn (sprites only): its path names the picture its quads show, for a backend
  // that keeps copies of pictures between runs.
  std::shared_ptr<const Sprite> sprite;
  TextItem text;  // text
};

// Everything one frame draws, back to front: the world through the main camera, then each canvas
// by its sorting order; within each, by draw layer, then order, then place in the tree.
struct DrawList {
  int width = 0;
  int height = 0;
  Color background{0, 0, 0, 1};  // the main camera's, or black without one
  std::vector<DrawItem> items;
};

// A fingerprint of everything the list draws: equal lists give equal values, so a window can
// skip drawing a frame that would look exactly like the one it shows.
uint64_t Signature(const DrawList& list);
// The same for one item, its place in the drawing order included (not its place in the tree):
// an item that keeps its value from one frame to the next draws the same pixels.
uint64_t ItemSignature(const DrawItem& item);

// On a canvas a picture pixel is this many canvas units at pixelsPerUnit 100, as in the world.
inline constexpr float kCanvasReferencePixelsPerUnit = 100.0f;

// Walks the persistent scene, then the active one, and collects every visible renderer of an
// active object. Text is laid out with the app's font metrics and left out when it has none.
DrawList BuildDrawList(App& app);

// Where an object's own units land on the window: through the main camera in the world, or
// through its canvas. False when it cannot be seen (a world object without a camera).
bool ObjectToScreen(App& app, const SceneObject& object, Affine2* out);

// The id of the <link> under a window point on a rich-text label; empty when there is none.
std::string LinkAt(App& app, const TextLabel& label, Vec2 screenPoint);

// Draws text runs into pictures. The backends turn text items into quads through it.
class TextRasterizer : public FontMetrics {
 public:
  struct Raster {
    std::shared_ptr<const Image> image;  // white, premultiplied alpha; null when nothing shows
    Vec2 origin;  // the run's baseline start, in pixels from the picture's top-left corner
  };
  // The run at an em size of `pixelSize` pixels; with outlinePixels > 0, only its outline of that
  // width around the glyphs.
  virtual Raster Rasterize(std::string_view utf8, FontFace face, float pixelSize,
                           float outlinePixels) = 0;
};

// Appends the quads of a text item: outlines, then glyphs, then underlines, run by run.
void AppendTextQuads(const TextItem& item, TextRasterizer& rasterizer, std::vector<DrawQuad>& out);

Color Premultiplied(Color straight);

// Pictures drawn much smaller than their size are drawn from a halved copy (a mip level), so
// they do not shimmer: the level at which a quad's picture is drawn at least at half size.
inline constexpr int kMaxMipLevel = 4;
int MipLevelFor(const DrawQuad& quad);
// The size of a picture of width x height halved `level` times (rounded up).
void MipSize(int width, int height, int level, int* levelWidth, int* levelHeight);
// The quad with its source rectangle in the pixels of its picture's halved copy `level` times
// over, which is `*width` x `*height`; its picture stays the original. Made without the copy.
DrawQuad AtMipLevel(const DrawQuad& quad, int level, int* width, int* height);
// The picture at half its width and height (rounded up), each pixel the mean of four.
Image HalfSize(const Image& image);

// Halved copies of the pictures a backend draws, made on first use and kept while used.
class MipCache {
 public:
  // The quad drawn from the mip level that suits it, its source rectangle scaled to match.
  DrawQuad Select(const DrawQuad& quad);
  // Ends a frame: copies not used for a while are let go.
  void EndFrame();

 private:
  struct Entry {
    std::shared_ptr<const Image> source;
    std::vector<std::shared_ptr<const Image>> levels;  // levels 1, 2, ...
    uint64_t lastUsed = 0;
  };
  std::map<const Image*, Entry> entries_;
  uint64_t frame_ = 0;
};

}  // namespace engine
