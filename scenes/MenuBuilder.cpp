// Building blocks of the main menu's canvases.
#include "scenes/MenuBuilder.h"

#include "platform/App.h"
#include "platform/Scene.h"
#include "platform/Ui.h"
#include "ui/PickerParts.h"
#include "ui/ScreenEdges.h"
#include "ui/ScrollSnap.h"

namespace scenes::menu {
namespace {

// Supplies the pieces from which the menu's canvases are put together. The small helpers add a
// sprite or a text to an object and return it for further changes; the larger ones combine them
// into a dialog with ribbon and close button, or into a snap scroller with its arrows. Sizes are
// derived from the arguments, so a caller gives the outer measure and the parts follow.
constexpr float kCaptionShare = 0.4f;  // a caption's size against its button's height
constexpr engine::Vec2 kRibbonSize{620, 136};
constexpr float kRibbonTitle = 54;
constexpr float kCloseSize = 96;
constexpr float kCloseInset = 40;

}  // namespace

engine::SpriteRenderer& MenuBuilder::Tint(engine::SceneObject& object, engine::Vec2 size,
                                          engine::Color colour) const {
  engine::SpriteRenderer& sprite = Image(object, "UI/Solid", size);
  sprite.color = colour;
  return sprite;
}

engine::SpriteRenderer& MenuBuilder::Cover(engine::SceneObject& object,
                                           std::string_view picture) const {
  engine::SpriteRenderer& sprite = Image(object, picture, kReference);
  object.AddComponent<ui::WindowCover>();
  return sprite;
}

engine::TextLabel& MenuBuilder::Text(engine::SceneObject& object, std::string text, float size,
                                     engine::Color colour, engine::TextAlign align) {
  // Puts the text on the given object itself; Label() makes a child first and then comes here.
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

// The caption scales with the button: a height of 110 gives a text size of 44. A caller that wants
// another size sets it on the label afterwards.
engine::Button& MenuBuilder::Button(engine::SceneObject& parent, std::string name, engine::Vec2 at,
                                    std::string_view picture, engine::Vec2 size,
                                    std::string caption, Action onClick) const {
  return kit::Button(parent, std::move(name), at, picture, size, std::move(caption),
                     size.y * kCaptionShare, std::move(onClick));
}

// Returns the panel, not the canvas, so content is placed relative to the panel's centre; callers
// reach the canvas through parent(). The canvas is left active, and hiding it is up to the caller.
engine::SceneObject& MenuBuilder::Dialog(const std::string& canvasName, int order,
                                         const std::string& name, engine::Vec2 size,
                                         std::string title, Action onClose) const {
  engine::SceneObject& canvas = Canvas(canvasName, order);
  kit::Veil(canvas);
  engine::SceneObject& panel = Child(canvas, name);
  Sliced(panel, "UI/Panel", size);
  panel.AddComponent<engine::UiRect>(size);
  // Centred on the panel's top edge, so half of the ribbon stands above it.
  engine::SceneObject& ribbon = Child(panel, "Ribbon", {0, size.y / 2});
  Image(ribbon, "UI/RibbonGold", kRibbonSize);
  kit::Label(Child(ribbon, "Title", {0, 10}), std::move(title), kRibbonTitle, kCream);
  // With an inset of 40 and a half size of 48, the button sticks out 8 beyond the panel's corner
  // on both axes.
  RoundButton(panel, "Close", {size.x / 2 - kCloseInset, size.y / 2 - kCloseInset},
              "UI/ButtonRoundDark", "Icons/Close", kCloseSize, std::move(onClose));
  return panel;
}

// Turns `view` into an empty snap scroller. The caller adds the items under the returned content
// and passes the returned snap to SnapArrow().
MenuBuilder::SnapRow MenuBuilder::SnapRowView(engine::SceneObject& view, engine::Vec2 size,
                                              float distance, float smallScale,
                                              engine::Color dimmed, float halfWidth) {
  view.AddComponent<engine::UiRect>(size);
  auto& scroll = view.AddComponent<engine::ScrollView>();
  scroll.content = &Child(view, "Content");
  auto& snap = view.AddComponent<DLW::UI::ScrollSnap>();
  snap.itemDistance = distance;
  snap.defaultItemScale = smallScale;
  snap.selectedItemColor = engine::kWhite;
  snap.defaultItemColor = dimmed;
  auto& cull = view.AddComponent<ui::ViewportCull>();
  // Culling has to watch the same content object that the scroll view moves. Its limit is half a
  // width, measured from the centre.
  cull.content = scroll.content;
  cull.halfExtent = halfWidth;
  return {scroll.content, &snap};
}

// The handler keeps a reference to the scroller, which must live as long as the arrow.
void MenuBuilder::SnapArrow(engine::SceneObject& parent, DLW::UI::ScrollSnap& snap, engine::Vec2 at,
                            float size, bool left) const {
  engine::Button& arrow =
      RoundButton(parent, left ? "ArrowLeft" : "ArrowRight", at, "UI/ButtonRoundDark",
                  "Icons/Chevron", size, [&snap, left] { snap.ArrowPressed(left); });
  // Expects the round button to have a child "Icon" with a sprite; neither lookup is checked.
  arrow.object().Find("Icon")->GetComponent<engine::SpriteRenderer>()->flipX = left;
}

}  // namespace scenes::menu
