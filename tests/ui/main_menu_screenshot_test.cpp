// The main menu and each of its panels (settings, profile with statistics, feedback, tutorial,
// credits, exit), drawn at two window shapes to PNG files to be looked at; every panel lies
// wholly inside the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/Png.h"
#include "tests/ui/DrawnMenu.h"

namespace {

using engine::Vec2;
using menutest::DrawnMenu;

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
  // The free cosmetics, as the migration handed them out, and a card back and a table bought.
  for (int i = 0; i < 4; ++i) {
    persist::Set(prefs, persist::CardBackBoughtKey(i), 1);
    persist::Set(prefs, persist::CardTypeBoughtKey(i), 1);
  }
  for (int i : {0, 1, 3})
    persist::Set(prefs, persist::BackgroundBoughtKey(i), 1);
  persist::Set(prefs, persist::CardBackBoughtKey(5), 1);
  persist::Set(prefs, persist::kChosenBack, 5);
  persist::Set(prefs, persist::kChosenBackground, 3);
}

struct Shot {
  const char* name;
  const char* button;  // opens it; none for the menu itself
  const char* canvas;
  std::vector<const char*> then = {};  // tapped after it opened, in order
};

constexpr const char* kShop = "MenuCanvas/Menu/Row/ShopButton";
constexpr const char* kSettings = "MenuCanvas/Menu/TopBar/SettingsButton";
constexpr const char* kTableArrow = "SettingsCanvas/Settings/Pickers/BackgroundPicker/ArrowRight";
constexpr const char* kBackArrow = "SettingsCanvas/Settings/Pickers/CardBackPicker/ArrowRight";

const Shot kShots[] = {
    {"menu", nullptr, "MenuCanvas"},
    {"settings", "MenuCanvas/Menu/TopBar/SettingsButton", "SettingsCanvas"},
    {"profile", "MenuCanvas/Menu/Row/ProfileButton", "ProfileCanvas"},
    {"feedback", "MenuCanvas/Menu/TopBar/FeedbackButton", "ReportCanvas"},
    {"tutorial", "MenuCanvas/Menu/Row/TutorialButton", "TutorialCanvas"},
    {"credits", "MenuCanvas/Menu/Row/CreditsButton", "CreditsCanvas"},
    {"exit", "MenuCanvas/Menu/TopBar/ExitButton", "ExitCanvas"},
    {"shop_backs", kShop, "ShopCanvas"},
    {"shop_styles", kShop, "ShopCanvas", {"ShopCanvas/Shop/TabButton1"}},
    {"shop_tables", kShop, "ShopCanvas", {"ShopCanvas/Shop/TabButton2"}},
    {"shop_buy", kShop, "BuyCanvas", {"ShopCanvas/Shop/CardBacks/Item4/BuyButton"}},
    {"shop_lacking", kShop, "BuyCanvas", {"ShopCanvas/Shop/CardBacks/Item7/BuyButton"}},
    // The pickers on items not owned yet: each shows its price.
    {"settings_not_owned", kSettings, "SettingsCanvas", {kTableArrow, kBackArrow, kBackArrow}}};

class MainMenuScreenshotTest : public testing::TestWithParam<Vec2> {};

TEST_P(MainMenuScreenshotTest, DrawsTheMenuAndEachPanelInsideTheWindow) {
  const Vec2 window = GetParam();
  for (const Shot& shot : kShots) {
    DrawnMenu menu(window, Played);
    ASSERT_TRUE(menu.text.available());
    menu.Open();
    if (shot.button) menu.Tap(shot.button);
    for (const char* tap : shot.then) {
      menu.run.RunFrames(30);
      menu.Tap(tap);
    }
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
