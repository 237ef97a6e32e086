// The helpers that lay out the game scene's objects on the screen they are built for.
#pragma once

#include <string>
#include <string_view>

#include "match/ScreenFit.h"
#include "platform/Math.h"
#include "platform/Render.h"

namespace engine {
class App;
class Scene;
class SceneObject;
}  // namespace engine

namespace scenes::ingame {

inline const engine::Color kCream = engine::Color::FromBytes(245, 236, 210);
inline const engine::Color kGold = engine::Color::FromBytes(255, 214, 102);
inline const engine::Color kInk = engine::Color::FromBytes(40, 34, 30);
inline const engine::Color kShade{0, 0, 0, 0.6f};

// Builds in the units of the 1920 x 1080 layout. A root object's place is stretched to the
// screen; its size follows the smaller stretch, so pictures keep their proportions.
class Builder {
 public:
  Builder(engine::Scene& scene, engine::App& app);

  engine::App& app() const { return app_; }
  engine::Scene& scene() const { return scene_; }
  const match::ScreenFit& fit() const { return fit_; }
  float uniform() const { return fit_.Uniform(); }

  // A root object at a layout place, `scale` times the uniform stretch.
  engine::SceneObject& Root(std::string name, engine::Vec2 at, float scale = 1.0f) const;
  // A child at a place in its parent's units.
  static engine::SceneObject& Child(engine::SceneObject& parent, std::string name,
                                    engine::Vec2 at = {});
  // A child of a stretched parent (a scaler) whose contents keep their proportions.
  engine::SceneObject& Upright(engine::SceneObject& scaler, std::string name,
                               engine::Vec2 at) const;

  engine::SpriteRenderer& Picture(engine::SceneObject& object, std::string_view path,
                                  engine::Vec2 size, engine::DrawLayer layer, int order) const;
  // A picture stretched as nine pieces, its corners and edges kept.
  engine::SpriteRenderer& Panel(engine::SceneObject& object, std::string_view path,
                                engine::Vec2 size, engine::DrawLayer layer, int order) const;
  static engine::TextLabel& Label(engine::SceneObject& object, std::string text, float size,
                                  engine::Color colour, engine::DrawLayer layer, int order);
  // A touchable picture with a caption; its tag says what it is ("Submit", "GetPoints").
  engine::SceneObject& Button(engine::SceneObject& parent, std::string name, engine::Vec2 at,
                              std::string_view path, engine::Vec2 size, std::string caption,
                              std::string tag) const;

 private:
  engine::Scene& scene_;
  engine::App& app_;
  match::ScreenFit fit_;
};

// The overlays of the show: the self-count screen, hidden at the start.
struct Overlays {
  engine::SceneObject* selfCountScreen = nullptr;
};
Overlays BuildOverlays(const Builder& b);

}  // namespace scenes::ingame
