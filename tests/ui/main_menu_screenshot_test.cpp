// The main menu and each of its panels (settings, profile with statistics, feedback, tutorial,
// credits, exit), drawn at two window shapes to PNG files to be looked at; every panel lies
// wholly inside the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/DrawList.h"
#include "platform/headless/HeadlessRenderStage.h"
#include "platform/headless/Png.h"
#include "platform/headless/SoftwareRenderer.h"
#include "platform/text/TtfText.h"
#include "tests/ui/MainMenuScene.h"

namespace {

using engine::Vec2;

// A player some games in: statistics at every difficulty but Expert.
void Played(engine::PreferenceStore& prefs) {
  persist::Set(prefs, persist::kLevel, 6);
  persist::Set(prefs, persist::kCoin, 12450);
  persist::Set(prefs, persist::kCurrentExp, 420);
  persist::Set(prefs, persist::kNeededExp, 700);
  persist::Set(prefs, persist::kPlayerName, "Margaret");
  persist::Set(prefs, persist::kChosenPortrait, 4);
  persist::Set(prefs, persist::kVolume, 1);
  persist::Set(prefs, persist::kAutoCount, 1);
  persist::Set(prefs, persist::kFastCount, 1);
  persist::Set(prefs, persist::kChanges107, 1);
  persist::Set(prefs, persist::kChanges104, 1);
  const int wins[] = {9, 12, 2, 0};
  const int losses[] = {1, 7, 3, 0};
  for (int dif = 0; dif < 4; ++dif) {
    persist::Set(prefs, persist::WinKey(dif), wins[dif]);
    persist::Set(prefs, persist::LoseKey(dif), losses[dif]);
  }
  persist::Set(prefs, persist::kTotalWin, 23);
  persist::Set(prefs, persist::kTotalLose, 11);
}

class DrawnMenu : public menutest::MainMenuScene {
 public:
  explicit DrawnMenu(Vec2 window)
      : MainMenuScene(Played, static_cast<int>(window.x), static_cast<int>(window.y)) {
    app.SetFontMetrics(&text);
    app.SetRenderStage(&stage);
  }
  ~DrawnMenu() {
    app.SetRenderStage(nullptr);
    app.SetFontMetrics(nullptr);
  }

  engine::Image Draw() {
    stage.RequestFrame();
    run.RunFrames(1);
    return stage.image();
  }

  // Whether everything drawn on the canvas but the veil over the window lies inside the window.
  bool InsideWindow(std::string_view canvas) {
    const engine::SceneObject* root = Find(canvas);
    for (const engine::DrawItem& item : engine::BuildDrawList(app).items) {
      if (!item.onCanvas || item.quads.empty() || item.source->object().name() == "Veil") continue;
      const engine::SceneObject* o = &item.source->object();
      while (o->parent())
        o = o->parent();
      if (o != root) continue;
      for (const engine::DrawQuad& q : item.quads) {
        for (Vec2 c : q.corners) {
          if (c.x < -1 || c.y < -1 || c.x > app.screenWidth() + 1 || c.y > app.screenHeight() + 1) {
            ADD_FAILURE() << item.source->object().Path() << " at " << c.x << "," << c.y;
            return false;
          }
        }
      }
    }
    return true;
  }

  text::TtfText text;
  engine::SoftwareRenderer renderer{&text};
  engine::HeadlessRenderStage stage{renderer};
};

struct Shot {
  const char* name;
  const char* button;  // opens it; none for the menu itself
  const char* canvas;
};

const Shot kShots[] = {{"menu", nullptr, "MenuCanvas"},
                       {"settings", "MenuCanvas/Menu/TopBar/SettingsButton", "SettingsCanvas"},
                       {"profile", "MenuCanvas/Menu/Row/ProfileButton", "ProfileCanvas"},
                       {"feedback", "MenuCanvas/Menu/TopBar/FeedbackButton", "ReportCanvas"},
                       {"tutorial", "MenuCanvas/Menu/Row/TutorialButton", "TutorialCanvas"},
                       {"credits", "MenuCanvas/Menu/Row/CreditsButton", "CreditsCanvas"},
                       {"exit", "MenuCanvas/Menu/TopBar/ExitButton", "ExitCanvas"}};

class MainMenuScreenshotTest : public testing::TestWithParam<Vec2> {};

TEST_P(MainMenuScreenshotTest, DrawsTheMenuAndEachPanelInsideTheWindow) {
  const Vec2 window = GetParam();
  for (const Shot& shot : kShots) {
    DrawnMenu menu(window);
    ASSERT_TRUE(menu.text.available());
    menu.Open();
    if (shot.button) menu.Tap(shot.button);
    // Long enough for the portrait picker to glide onto the stored portrait.
    menu.run.RunFrames(90);
    EXPECT_TRUE(menu.Shown(shot.canvas)) << shot.name;
    EXPECT_TRUE(menu.InsideWindow(shot.canvas)) << shot.name;
    const engine::Image image = menu.Draw();
    ASSERT_EQ(image.width, static_cast<int>(window.x));
    const std::string path = std::string(UI_SHOT_DIR) + "/main_" + shot.name + "_" +
                             std::to_string(image.width) + "x" + std::to_string(image.height) +
                             ".png";
    std::string error;
    ASSERT_TRUE(engine::WritePng(image, path, &error)) << error;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, MainMenuScreenshotTest,
                         testing::Values(Vec2{1920, 1080}, Vec2{1280, 800}),
                         [](const testing::TestParamInfo<Vec2>& info) {
                           return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                  std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
