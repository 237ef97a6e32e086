// What the renderers draw: sprites and text labels on draw layers, in the world or on a canvas.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Math.h"

namespace engine {

// Draw layers in back-to-front order; within a layer a higher order draws on top.
enum class DrawLayer { Default = 0, Card = 1, Board = 2, Between = 3, PopUp = 4 };
inline constexpr int kDrawLayerCount = 5;
// "Card" -> DrawLayer::Card; unknown names give Default.
DrawLayer DrawLayerFromName(std::string_view name);
const char* DrawLayerName(DrawLayer layer);

// Insets in picture pixels that stay unscaled when a sliced sprite is stretched.
struct SliceBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

// A picture asset, loaded by resource path (see Resources).
struct Sprite {
  std::string path;
  std::shared_ptr<const Image> image;
  Vec2 pivot{0.5f, 0.5f};     // 0..1 from the bottom left
  float pixelsPerUnit = 100;  // picture pixels per world unit
  SliceBorder border;

  Vec2 Size() const {
    return image ? Vec2{image->width / pixelsPerUnit, image->height / pixelsPerUnit} : Vec2{};
  }
};

// Shared by everything drawn: layer, order and visibility.
class Renderer : public Component {
 public:
  DrawLayer layer = DrawLayer::Default;
  int order = 0;
  bool visible = true;
  // A hint that it rarely changes (a backdrop): at the back of the frame, a backend may compose
  // it at once with what lies behind it and keep that between frames and runs. What is drawn
  // stays exactly the same either way; a still renderer that changes only costs a redraw.
  bool still = false;
};

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::shared_ptr<const Sprite> s) : sprite(std::move(s)) {}

  std::shared_ptr<const Sprite> sprite;
  Color color = kWhite;  // multiplies the picture; its alpha fades the sprite
  // Drawn size in the object's units; zero means the sprite's own size.
  Vec2 size{0, 0};
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  // Draws only this share of the sprite, from its left edge (a progress bar); 1 draws it all.
  float fillAmount = 1.0f;
  bool flipX = false;
  bool flipY = false;

  Vec2 DrawnSize() const {
    return size.x > 0 || size.y > 0 ? size : (sprite ? sprite->Size() : Vec2{});
  }
};

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// A text label. With richText the text may hold <u>..</u>, <color=#rrggbb>..</color>,
// <b>..</b> and <link="id">..</link>, and a link can be found under a point.
class TextLabel : public Renderer {
 public:
  TextLabel() = default;
  explicit TextLabel(std::string t, float size = 0.5f) : text(std::move(t)), fontSize(size) {}

  std::string text;
  float fontSize = 0.5f;  // the font's em size in the object's units (reference pixels on a canvas)
  Color color = kWhite;
  TextAlign align = TextAlign::Center;
  TextVAlign verticalAlign = TextVAlign::Middle;
  bool bold = false;
  bool serif = false;  // DejaVu Serif instead of DejaVu Sans
  bool richText = false;
  float maxWidth = 0;  // wraps words beyond this width; 0 never wraps
  Color outlineColor = kClear;
  float outlineWidth = 0;  // in the object's units
};

// Marks a screen-space user interface. Its children are laid out in reference pixels
// (origin at the centre, y up) and scaled to the window, over the world, by sortingOrder.
class Canvas : public Component {
 public:
  float referenceWidth = 1920;
  float referenceHeight = 1080;
  int sortingOrder = 0;

  // Canvas units are the object-space units of the canvas subtree, found through each
  // object's world matrix. The reference size fits the window, centred, without stretching.
  float Scale() const;
  Vec2 ScreenToCanvas(Vec2 screen) const;
  Vec2 CanvasToScreen(Vec2 canvas) const;
};

// The orthographic camera that looks at the world.
class Camera : public Component {
 public:
  float orthographicSize = 5.4f;  // half the visible height in world units
  Color background = Color::FromBytes(20, 60, 40);

  ~Camera() override;
  void Awake() override;

  // Conversions between window pixels (origin top left, y down) and the world.
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;
  float PixelsPerWorldUnit() const;
};

}  // namespace engine
