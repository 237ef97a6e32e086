// The helpers that build the main menu's canvases, on the panel builders: plain labels, covers
// of the whole window and dialogs.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/Render.h"
#include "scenes/CanvasKit.h"

namespace engine {
class App;
class Button;
class Scene;
class SceneObject;
}  // namespace engine

namespace DLW::UI {
class ScrollSnap;
}

namespace scenes::menu {

using kit::kCream;
using kit::kGold;
using kit::kInk;
using kit::kOutline;
inline const engine::Color kMutedInk = engine::Color::FromBytes(120, 100, 80);
inline const engine::Color kOnGreen = engine::Color::FromBytes(46, 150, 64);

// The reference size the canvases lay out in; every canvas fits it to the window.
inline constexpr engine::Vec2 kReference{1920, 1080};

// Draw orders of the main menu's canvases, back to front.
inline constexpr int kMenuOrder = 0;
inline constexpr int kShopOrder = 40;
inline constexpr int kReportOrder = 60;
inline constexpr int kTutorialOrder = 70;
inline constexpr int kCreditsOrder = 80;
inline constexpr int kBuyOrder = 120;  // over the shop and the settings, under the video
inline constexpr int kExitOrder = 200;

using Action = std::function<void()>;

class MenuBuilder {
 public:
  MenuBuilder(engine::Scene& scene, engine::App& app) : scene_(scene), app_(app) {}

  engine::App& app() const { return app_; }
  engine::Scene& scene() const { return scene_; }

  // A root object that is a canvas drawn by `order`.
  engine::SceneObject& Canvas(std::string name, int order) const {
    return kit::CanvasRoot(scene_, std::move(name), order);
  }
  static engine::SceneObject& Child(engine::SceneObject& parent, std::string name,
                                    engine::Vec2 at = {}) {
    return kit::Child(parent, std::move(name), at);
  }
  engine::SpriteRenderer& Image(engine::SceneObject& object, std::string_view picture,
                                engine::Vec2 size) const {
    return kit::Picture(object, picture, size);
  }
  // A picture stretched as nine pieces, its corners kept.
  engine::SpriteRenderer& Sliced(engine::SceneObject& object, std::string_view picture,
                                 engine::Vec2 size) const {
    return kit::Picture(object, picture, size, true);
  }
  // A plain rectangle of colour.
  engine::SpriteRenderer& Tint(engine::SceneObject& object, engine::Vec2 size,
                               engine::Color colour) const;
  // A picture that covers the whole window, and follows it when its shape changes.
  engine::SpriteRenderer& Cover(engine::SceneObject& object, std::string_view picture) const;
  // Plain text, not bold and without an outline, for the cream panels.
  static engine::TextLabel& Text(engine::SceneObject& object, std::string text, float size,
                                 engine::Color colour,
                                 engine::TextAlign align = engine::TextAlign::Center);
  static engine::TextLabel& Label(engine::SceneObject& parent, std::string name, engine::Vec2 at,
                                  std::string text, float size, engine::Color colour,
                                  engine::TextAlign align = engine::TextAlign::Center);
  // A touchable picture with a caption in its middle.
  engine::Button& Button(engine::SceneObject& parent, std::string name, engine::Vec2 at,
                         std::string_view picture, engine::Vec2 size, std::string caption,
                         Action onClick) const;
  // A round button with a white icon on it.
  engine::Button& RoundButton(engine::SceneObject& parent, std::string name, engine::Vec2 at,
                              std::string_view picture, std::string_view icon, float size,
                              Action onClick) const {
    return kit::IconButton(parent, std::move(name), at, picture, icon, size, std::move(onClick));
  }
  // A dialog's canvas: a veil over the whole window that keeps touches from what lies behind,
  // and a cream panel with its title on a ribbon and a close button in its corner. Gives the
  // panel, whose parent is the canvas.
  engine::SceneObject& Dialog(const std::string& canvasName, int order, const std::string& name,
                              engine::Vec2 size, std::string title, Action onClose) const;

  // A picker: a row that snaps its items to the middle, the items beyond `halfWidth` of it not
  // drawn. The caller fills the content, then hands the scroller to its owner.
  struct SnapRow {
    engine::SceneObject* content;
    DLW::UI::ScrollSnap* snap;
  };
  static SnapRow SnapRowView(engine::SceneObject& view, engine::Vec2 size, float distance,
                             float smallScale, engine::Color dimmed, float halfWidth);
  // One of the two round arrows beside a picker, stepping it.
  void SnapArrow(engine::SceneObject& parent, DLW::UI::ScrollSnap& snap, engine::Vec2 at,
                 float size, bool left) const;

 private:
  engine::Scene& scene_;
  engine::App& app_;
};

}  // namespace scenes::menu
