// Building blocks of the main menu's canvases.
#include "scenes/MenuBuilder.h"

#include "platform/App.h"
#include "platform/Scene.h"
#include "platform/Ui.h"
#include "ui/ScreenEdges.h"

namespace scenes::menu {
namespace {

constexpr float kCaptionShare = 0.4f;     // a caption's size against its button's height
constexpr float kIconShare = 0.56f;       // an icon's size against its round button
constexpr float kRoundLipShare = 0.025f;  // the round button's face sits above its lip
constexpr engine::Vec2 kRibbonSize{620, 136};
constexpr float kRibbonTitle = 54;
constexpr float kCloseSize = 96;
constexpr float kCloseInset = 40;

}  // namespace

MenuBuilder::MenuBuilder(engine::Scene& scene, engine::App& app) : scene_(scene), app_(app) {}

engine::SpriteRenderer& MenuBuilder::Cover(engine::SceneObject& object,
                                           std::string_view picture) const {
  engine::SpriteRenderer& sprite = Sliced(object, picture, kReference);
  object.AddComponent<ui::WindowCover>();
  return sprite;
}

engine::SceneObject& MenuBuilder::Canvas(std::string name, int order) const {
  engine::SceneObject& root = scene_.CreateObject(std::move(name));
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.referenceWidth = kReference.x;
  canvas.referenceHeight = kReference.y;
  canvas.sortingOrder = order;
  return root;
}

engine::SceneObject& MenuBuilder::Child(engine::SceneObject& parent, std::string name,
                                        engine::Vec2 at) {
  engine::SceneObject& o = parent.AddChild(std::move(name));
  o.localPosition = {at.x, at.y, 0};
  return o;
}

engine::SpriteRenderer& MenuBuilder::Image(engine::SceneObject& object, std::string_view picture,
                                           engine::Vec2 size) const {
  auto& sprite = object.AddComponent<engine::SpriteRenderer>(app_.resources().LoadSprite(picture));
  sprite.size = size;
  return sprite;
}

engine::SpriteRenderer& MenuBuilder::Sliced(engine::SceneObject& object, std::string_view picture,
                                            engine::Vec2 size) const {
  engine::SpriteRenderer& sprite = Image(object, picture, size);
  sprite.drawMode = engine::SpriteDrawMode::Sliced;
  return sprite;
}

engine::SpriteRenderer& MenuBuilder::Tint(engine::SceneObject& object, engine::Vec2 size,
                                          engine::Color colour) const {
  engine::SpriteRenderer& sprite = Image(object, "UI/Solid", size);
  sprite.color = colour;
  return sprite;
}

engine::TextLabel& MenuBuilder::Text(engine::SceneObject& object, std::string text, float size,
                                     engine::Color colour, engine::TextAlign align) {
  auto& label = object.AddComponent<engine::TextLabel>(std::move(text), size);
  label.color = colour;
  label.align = align;
  return label;
}

engine::TextLabel& MenuBuilder::Label(engine::SceneObject& parent, std::string name,
                                      engine::Vec2 at, std::string text, float size,
                                      engine::Color colour, engine::TextAlign align) {
  return Text(Child(parent, std::move(name), at), std::move(text), size, colour, align);
}

engine::Button& MenuBuilder::Button(engine::SceneObject& parent, std::string name, engine::Vec2 at,
                                    std::string_view picture, engine::Vec2 size,
                                    std::string caption, Action onClick) const {
  engine::SceneObject& o = Child(parent, std::move(name), at);
  Sliced(o, picture, size);
  o.AddComponent<engine::UiRect>(size);
  auto& button = o.AddComponent<engine::Button>();
  button.onClick.AddListener(std::move(onClick));
  engine::TextLabel& text = Label(o, "Text", {0, size.y * kRoundLipShare * 2}, std::move(caption),
                                  size.y * kCaptionShare, kCream);
  text.bold = true;
  text.outlineColor = kShade;
  text.outlineWidth = 2;
  return button;
}

engine::Button& MenuBuilder::RoundButton(engine::SceneObject& parent, std::string name,
                                         engine::Vec2 at, std::string_view picture,
                                         std::string_view icon, float size, Action onClick) const {
  engine::SceneObject& o = Child(parent, std::move(name), at);
  Image(o, picture, {size, size});
  o.AddComponent<engine::UiRect>(engine::Vec2{size, size});
  auto& button = o.AddComponent<engine::Button>();
  button.onClick.AddListener(std::move(onClick));
  const float iconSize = size * kIconShare;
  Image(Child(o, "Icon", {0, size * kRoundLipShare}), icon, {iconSize, iconSize});
  return button;
}

engine::SceneObject& MenuBuilder::Dim(engine::SceneObject& canvas) const {
  engine::SceneObject& dim = Child(canvas, "Dim");
  dim.AddComponent<engine::UiRect>(kReference);
  Cover(dim, "UI/Blocker");
  return dim;
}

engine::SceneObject& MenuBuilder::Dialog(const std::string& canvasName, int order,
                                         const std::string& name, engine::Vec2 size,
                                         std::string title, Action onClose) const {
  engine::SceneObject& canvas = Canvas(canvasName, order);
  Dim(canvas);
  engine::SceneObject& panel = Child(canvas, name);
  Sliced(panel, "UI/Panel", size);
  panel.AddComponent<engine::UiRect>(size);
  engine::SceneObject& ribbon = Child(panel, "Ribbon", {0, size.y / 2});
  Image(ribbon, "UI/RibbonGold", kRibbonSize);
  engine::TextLabel& heading =
      Label(ribbon, "Title", {0, 10}, std::move(title), kRibbonTitle, kCream);
  heading.bold = true;
  heading.outlineColor = kShade;
  heading.outlineWidth = 3;
  RoundButton(panel, "Close", {size.x / 2 - kCloseInset, size.y / 2 - kCloseInset},
              "UI/ButtonRoundDark", "Icons/Close", kCloseSize, std::move(onClose));
  return panel;
}

}  // namespace scenes::menu
