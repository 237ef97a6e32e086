// The panel builders: every element is a child with its picture, label and touch area.
#include "scenes/CanvasKit.h"

#include "platform/App.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"

namespace scenes::kit {
namespace {

// Wide and tall enough to cover the reference canvas on any window shape it is fitted into.
constexpr engine::Vec2 kVeilSize{8000, 8000};
// A button of size 80 gets an icon of 40 by 40.
constexpr float kIconShare = 0.5f;   // of a round button's size
// Also a share of the button's size: at size 80 the icon sits 2 units above the centre.
constexpr float kIconLift = 0.025f;  // the round picture's face sits above its lip

}  // namespace

engine::SceneObject& CanvasRoot(engine::Scene& scene, std::string name, int order) {
  engine::SceneObject& root = scene.CreateObject(std::move(name));
  root.AddComponent<engine::Canvas>().sortingOrder = order;
  return root;
}

engine::SceneObject& Child(engine::SceneObject& parent, std::string name, engine::Vec2 at) {
  engine::SceneObject& child = parent.AddChild(std::move(name));
  // `at` is relative to the parent, not to the canvas.
  child.localPosition = {at.x, at.y, 0};
  return child;
}

engine::SpriteRenderer& Picture(engine::SceneObject& object, std::string_view path,
                                engine::Vec2 size, bool sliced) {
  // The sprite is loaded through the object's app, so the object must already belong to one, as
  // those from CanvasRoot and Child do.
  auto& sprite =
      object.AddComponent<engine::SpriteRenderer>(object.app().resources().LoadSprite(path));
  sprite.size = size;
  // Without `sliced` the component's own default draw mode stays.
  if (sliced) sprite.drawMode = engine::SpriteDrawMode::Sliced;
  return sprite;
}

engine::TextLabel& Label(engine::SceneObject& object, std::string text, float size,
                         engine::Color colour, bool bold) {
  // Every label gets the kit's outline; a caller wanting another changes it through the returned
  // reference.
  auto& label = object.AddComponent<engine::TextLabel>(std::move(text), size);
  label.color = colour;
  label.bold = bold;
  label.outlineColor = kOutline;
  label.outlineWidth = kOutlineWidth;
  return label;
}

engine::SceneObject& DarkPanel(engine::SceneObject& parent, std::string name, engine::Vec2 at,
                               engine::Vec2 size) {
  engine::SceneObject& panel = Child(parent, std::move(name), at);
  Picture(panel, "UI/PanelDark", size, true);
  // The same picture again at the same size, on a child. The outer object is returned, so whatever
  // a caller adds becomes a sibling of "Face".
  Picture(Child(panel, "Face"), "UI/PanelDark", size, true);
  return panel;
}

engine::SceneObject& Veil(engine::SceneObject& canvas) {
  engine::SceneObject& veil = Child(canvas, "Veil");
  Picture(veil, "UI/Blocker", kVeilSize, true);
  // The touch area matches the picture, but there is no Button, so a touch on the veil runs no
  // action of its own.
  veil.AddComponent<engine::UiRect>(kVeilSize);
  return veil;
}

// Builds the object in full: sliced picture, touch area of the same size, click handler and, for a
// caption that is not empty, a "Text" child. Returns the Button component; its object is reached
// through object().
engine::Button& Button(engine::SceneObject& parent, std::string name, engine::Vec2 at,
                       std::string_view picture, engine::Vec2 size, std::string caption,
                       float captionSize, std::function<void()> onClick) {
  engine::SceneObject& object = Child(parent, std::move(name), at);
  Picture(object, picture, size, true);
  object.AddComponent<engine::UiRect>(size);
  auto& button = object.AddComponent<engine::Button>();
  button.onClick.AddListener(std::move(onClick));
  if (!caption.empty()) Label(Child(object, "Text"), std::move(caption), captionSize, kCream);
  return button;
}

engine::Button& IconButton(engine::SceneObject& parent, std::string name, engine::Vec2 at,
                           std::string_view picture, std::string_view icon, float size,
                           std::function<void()> onClick) {
  // The empty caption means no "Text" child is made, so the size 0 goes unused.
  engine::Button& button =
      Button(parent, std::move(name), at, picture, {size, size}, "", 0, std::move(onClick));
  // Button has just added a sliced picture, so the component is there to be found. The round
  // picture is drawn whole instead, scaled to its square.
  button.object().GetComponent<engine::SpriteRenderer>()->drawMode = engine::SpriteDrawMode::Simple;
  Picture(Child(button.object(), "Icon", {0, size * kIconLift}), icon,
          {size * kIconShare, size * kIconShare});
  return button;
}

}  // namespace scenes::kit
