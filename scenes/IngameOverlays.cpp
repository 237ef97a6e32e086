// The game scene's overlays for the show and the end of a round or game, hidden at the start.
#include <string>

#include "look/Pictures.h"
#include "platform/Physics2D.h"
#include "platform/Scene.h"
#include "scenes/IngameBuilder.h"
#include "scenes/IngameLayout.h"
#include "scenes/Layout.h"

namespace scenes::ingame {
namespace {

using engine::DrawLayer;
using engine::SceneObject;
using engine::Vec2;

constexpr Vec2 kPanelSize{24.0f, 17.0f};
constexpr Vec2 kOkaySize{6.0f, 2.0f};
constexpr Vec2 kOkayAt{0, -6.3f};
constexpr float kRowStep = 1.5f;
constexpr float kColumnStep = 6.0f;
constexpr Vec2 kSelfCountAt{15.2f, -8.6f};
constexpr Vec2 kSelfCountPanelSize{12.0f, 6.6f};
constexpr Vec2 kSelfCountButtonSize{4.0f, 1.6f};
constexpr int kSelfCountPanelOrder = -20;  // under the cards, over the table
constexpr float kSelfCountPanelAlpha = 0.85f;

// A full-screen overlay: the chosen backdrop over everything, with a panel in the middle.
SceneObject& Overlay(const Builder& b, const char* name) {
  SceneObject& screen = b.Root(name, {0, 0});
  const match::ScreenFit& fit = b.fit();
  const float u = b.uniform();
  b.Picture(Builder::Child(screen, "Backdrop"), look::BackgroundPicture(0),
            {2 * kCameraHalfWidth * fit.h / u, 2 * kCameraHalfHeight * fit.g / u}, DrawLayer::Board,
            0);
  b.Panel(Builder::Child(screen, "Panel"), "UI/PanelDark", kPanelSize, DrawLayer::Board, 1);
  screen.SetActive(false);
  return screen;
}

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

// The round's score table: play, hand, crib and total for each side.
SceneObject& RoundEnd(const Builder& b) {
  SceneObject& screen = Overlay(b, "RoundEndScreen");
  SceneObject& table = Builder::Child(screen, "ScoreTable");
  Text(table, "Title", {0, 6.2f}, "Round", kTitleText);
  Text(table, "Note", {0, -3.4f}, "", kSmallText);
  const char* rows[] = {"Play", "Hand", "Crib", "Total"};
  for (int i = 0; i < 4; ++i) {
    const float y = 3.0f - kRowStep * static_cast<float>(i);
    Text(table, std::string("Row") + rows[i], {-kColumnStep, y}, rows[i]);
    Text(table, std::string("Hum") + rows[i], {0, y}, "0");
    Text(table, std::string("Comp") + rows[i], {kColumnStep, y}, "0");
  }
  Text(table, "HumanColumn", {0, 4.5f}, "You");
  Text(table, "CompColumn", {kColumnStep, 4.5f}, "Computer");
  b.Button(screen, "OkayButton", kOkayAt, "UI/ButtonPrimary", kOkaySize, "OK", "Submit");
  return screen;
}

SceneObject& EndScreen(const Builder& b) {
  SceneObject& screen = Overlay(b, "EndScreen");
  SceneObject& win = Builder::Child(screen, "Win", {0, 5.6f});
  b.Picture(win, "UI/RibbonGold", {12.8f, 2.8f}, DrawLayer::Board, 2);
  Text(win, "Text", {0, 0.15f}, "You win", kTitleText);
  win.SetActive(false);
  SceneObject& lose = Builder::Child(screen, "Lose", {0, 5.6f});
  b.Picture(lose, "UI/RibbonRed", {12.8f, 2.8f}, DrawLayer::Board, 2);
  Text(lose, "Text", {0, 0.15f}, "You lose", kTitleText);
  lose.SetActive(false);
  b.Picture(Builder::Child(screen, "Portrait", {-7.5f, 0.5f}), look::AvatarPicture(0), {4, 4},
            DrawLayer::Board, 2);
  Text(screen, "Coins", {0, 2.0f}, "+0", kTitleText);
  Text(screen, "Exp", {0, 0.3f}, "+0");
  // The bar's front moves from x = -200 (empty) to 0 (full) in the bar's own units.
  SceneObject& bar = Builder::Child(screen, "ExpBar", {2.0f, -1.6f});
  bar.localScale = {0.05f, 0.05f, 1};
  b.Panel(bar, "UI/ProgressBack", {200, 24}, DrawLayer::Board, 2);
  b.Panel(Builder::Child(bar, "Front", {-200, 0}), "UI/ProgressFill", {200, 24}, DrawLayer::Board,
          3);
  b.Button(screen, "OkayButton", kOkayAt, "UI/ButtonPrimary", kOkaySize, "OK", "Untagged");
  return screen;
}

SceneObject& LevelUp(const Builder& b) {
  SceneObject& screen = Overlay(b, "LevelUpScreen");
  Text(screen, "Title", {0, 0}, "Level up!", kTitleText);
  return screen;
}

}  // namespace

Overlays BuildOverlays(const Builder& b) {
  Overlays o;
  o.selfCountScreen = &SelfCount(b);
  o.roundEndScreen = &RoundEnd(b);
  o.endScreen = &EndScreen(b);
  o.levelUpScreen = &LevelUp(b);
  return o;
}

}  // namespace scenes::ingame
