// Layout helpers of the game scene.
#include "scenes/IngameBuilder.h"

#include "platform/App.h"
#include "platform/Physics2D.h"
#include "platform/Scene.h"

namespace scenes::ingame {

// Turns layout places and sizes into scene objects fitted to the screen. The fit is worked out
// once, here, from the app's current screen size, so a Builder keeps that stretch if the size
// changes later. Root applies it; children simply use their parent's units, and Button is put
// together from Child, Panel and Label. The scene and app are held by reference and must outlive
// the Builder.
Builder::Builder(engine::Scene& scene, engine::App& app)
    : scene_(scene), app_(app), fit_(match::FitScreen(app.screenWidth(), app.screenHeight())) {}

engine::SceneObject& Builder::Root(std::string name, engine::Vec2 at, float scale) const {
  engine::SceneObject& o = scene_.CreateObject(std::move(name));
  o.localPosition = fit_.Place(at);
  o.localScale = {scale * uniform(), scale * uniform(), 1};
  return o;
}

// Applies no fit, as the parent's scale already carries it and a second one would shrink or
// enlarge the child twice.
engine::SceneObject& Builder::Child(engine::SceneObject& parent, std::string name,
                                    engine::Vec2 at) {
  engine::SceneObject& o = parent.AddChild(std::move(name));
  o.localPosition = {at.x, at.y, 0};
  return o;
}

engine::SceneObject& Builder::Upright(engine::SceneObject& scaler, std::string name,
                                      engine::Vec2 at) const {
  engine::SceneObject& o = Child(scaler, std::move(name), at);
  // Cancels the parent's uneven scale, provided the parent is scaled by these same two divisors.
  // With divisors 0.5 and 0.8 and a uniform stretch of 0.5, the child gets 1 and 0.625, and both
  // axes end at 0.5.
  o.localScale = {uniform() / fit_.h, uniform() / fit_.g, 1};
  return o;
}

engine::SpriteRenderer& Builder::Picture(engine::SceneObject& object, std::string_view path,
                                         engine::Vec2 size, engine::DrawLayer layer,
                                         int order) const {
  auto& sprite = object.AddComponent<engine::SpriteRenderer>(app_.resources().LoadSprite(path));
  sprite.size = size;
  sprite.layer = layer;
  sprite.order = order;
  return sprite;
}

engine::SpriteRenderer& Builder::Panel(engine::SceneObject& object, std::string_view path,
                                       engine::Vec2 size, engine::DrawLayer layer,
                                       int order) const {
  engine::SpriteRenderer& sprite = Picture(object, path, size, layer, order);
  sprite.drawMode = engine::SpriteDrawMode::Sliced;
  return sprite;
}

engine::TextLabel& Builder::Label(engine::SceneObject& object, std::string text, float size,
                                  engine::Color colour, engine::DrawLayer layer, int order) {
  auto& label = object.AddComponent<engine::TextLabel>(std::move(text), size);
  label.color = colour;
  label.layer = layer;
  label.order = order;
  label.bold = true;
  return label;
}

engine::SceneObject& Builder::Button(engine::SceneObject& parent, std::string name, engine::Vec2 at,
                                     std::string_view path, engine::Vec2 size, std::string caption,
                                     std::string tag) const {
  engine::SceneObject& button = Child(parent, std::move(name), at);
  Panel(button, path, size, engine::DrawLayer::Board, 0);
  // The collider takes the picture's own size, so the touch area matches what is drawn.
  button.AddComponent<engine::BoxCollider2D>(size);
  button.SetTag(std::move(tag));
  // The caption's size follows the button's height: a height of 2 gives text of 0.84. Order 1 puts
  // it above the panel's 0.
  Label(Child(button, "Text"), std::move(caption), size.y * 0.42f, kCream, engine::DrawLayer::Board,
        1)
      .outlineColor = kShade;
  return button;
}

}  // namespace scenes::ingame
