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

constexpr Vec2 kOkaySize{6.0f, 2.0f};

engine::TextLabel& Text(SceneObject& parent, const std::string& name, Vec2 at, std::string text,
                        float size = kBodyText) {
  return Builder::Label(Builder::Child(parent, name, at), std::move(text), size, kCream,
                        DrawLayer::Between, 2);
}

// Children 0, 1 and 2 are the texts the controller puts on the board's layer.
SceneObject& SelfCount(const Builder& b) {
  SceneObject& screen = b.Root("SelfCountScreen", {0, -4.5f});
  Text(screen, "Title", {0, 1.6f}, "Count your hand", kTitleText);
  Text(screen, "Points", {0, 0.4f}, "0");
  Text(screen, "Hint", {0, -0.6f}, "Tap the cards of each combination", kSmallText);
  b.Button(screen, "GetPoints", {0, -2.0f}, "UI/ButtonGold", kOkaySize, "Take", "GetPoints");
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
