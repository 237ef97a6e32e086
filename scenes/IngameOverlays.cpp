// The game scene's overlays for the show, hidden at the start.
#include <string>

#include "platform/Scene.h"
#include "scenes/IngameBuilder.h"
#include "scenes/IngameLayout.h"

namespace scenes::ingame {
namespace {

using engine::DrawLayer;
using engine::SceneObject;
using engine::Vec2;

constexpr Vec2 kSelfCountAt{15.2f, -8.6f};
constexpr Vec2 kSelfCountPanelSize{12.0f, 6.6f};
constexpr Vec2 kSelfCountButtonSize{4.0f, 1.6f};
constexpr int kSelfCountPanelOrder = -20;  // under the cards, over the table
constexpr float kSelfCountPanelAlpha = 0.85f;

engine::TextLabel& Text(SceneObject& parent, const std::string& name, Vec2 at, std::string text,
                        float size = kBodyText) {
  return Builder::Label(Builder::Child(parent, name, at), std::move(text), size, kCream,
                        DrawLayer::Between, 2);
}

// Children 0, 1 and 2 are the texts the controller puts on the board's layer. The screen sits
// right of the hand, clear of the cards that rise above it; the get-points button is lit and
// tagged only while the raised cards make a combination.
SceneObject& SelfCount(const Builder& b) {
  SceneObject& screen = b.Root("SelfCountScreen", kSelfCountAt);
  b.Panel(screen, "UI/PanelDark", kSelfCountPanelSize, DrawLayer::Default, kSelfCountPanelOrder)
      .color = engine::kWhite.WithAlpha(kSelfCountPanelAlpha);
  Text(screen, "Title", {0, 2.3f}, "Count your hand", kTitleText);
  Text(screen, "Points", {0, 1.1f}, "Points taken: 0");
  Text(screen, "Hint", {0, 0.1f}, "Raise the cards of one combination", kSmallText);
  b.Button(screen, "GetPoints", {-2.3f, -1.6f}, "UI/ButtonGold", kSelfCountButtonSize, "Take",
           "Untagged");
  b.Button(screen, "SubmitButton", {2.3f, -1.6f}, "UI/ButtonPrimary", kSelfCountButtonSize, "Done",
           "Submit");
  screen.SetActive(false);
  return screen;
}

}  // namespace

Overlays BuildOverlays(const Builder& b) {
  Overlays o;
  o.selfCountScreen = &SelfCount(b);
  return o;
}

}  // namespace scenes::ingame
