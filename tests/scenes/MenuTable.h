// The main menu on a headless app, its clock, rewarded videos and analytics in the test's hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/BetScreenButtons.h"
#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Render.h"
#include "platform/TextLayout.h"
#include "platform/Ui.h"
#include "platform/headless/HeadlessRunner.h"
#include "scenes/RunObjects.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "tests/render/FakeText.h"
#include "tests/services/ServiceFakes.h"
#include "ui/MainMenuButtons.h"

namespace menu_test {

using engine::SceneObject;
using engine::Vec2;

using fake::At;

// The paths the tests touch.
inline constexpr const char* kPlayPath = "MenuCanvas/Menu/PlayButton";
inline constexpr const char* kDailyPath = "MenuCanvas/Menu/Rewards/DailyButton";
inline constexpr const char* kWatchPath = "MenuCanvas/Menu/Rewards/WatchButton";
inline constexpr const char* kBetPanel = "BetCanvas/Panel/";
inline constexpr int kMenuSetUpFrames = 600;

class MenuTable : public testing::Test {
 protected:
  MenuTable() { engine::Log::SetConsoleLevel(engine::LogLevel::Error); }

  // A profile as the first run leaves it, with these coins and this level.
  void Profile(int coins, int level = 1) {
    persist::Set(prefs, persist::kCoin, coins);
    persist::Set(prefs, persist::kLevel, level);
    persist::Set(prefs, persist::kNeededExp, 300);
    persist::Set(prefs, persist::kBet, 100);
    persist::Set(prefs, persist::kDif, 1);
    persist::Set(prefs, persist::kFirstSession, 1);
    persist::Set(prefs, persist::kPlayDate, "2022-01-01 00:00:00");
    persist::Set(prefs, persist::kNotificationPermission, "Allowed");
  }

  void Open(int width = 1920, int height = 1080) {
    engine::AppConfig config;
    config.screenWidth = width;
    config.screenHeight = height;
    app = std::make_unique<engine::App>(config);
    app->SetPreferenceStore(&prefs);
    app->SetWallClock(&clock);
    app->SetFontMetrics(&metrics);
    app->services().SetAds(&ads);
    reports.Listen(*app);
    Prepare();
    scenes::RegisterScenes(*app);
    scenes::CreateRunObjects(*app);
    app->scenes().LoadSceneImmediately(scenes::kMain);
    run = std::make_unique<engine::HeadlessRunner>(*app);
    // Until the menu has set its settings up and hidden its panels.
    ASSERT_TRUE(run->RunUntil(
        [this] {
          return app->scenes()
              .Find("Main Camera")
              ->GetComponent<ui::MainMenuButtons>()
              ->canMoveSettings;
        },
        kMenuSetUpFrames));
    menu = app->scenes().Find("Main Camera")->GetComponent<ui::MainMenuButtons>();
    bet = app->scenes().Find("BetScreen")->GetComponent<economy::BetScreenButtons>();
  }

  // What a fixture adds to the app before the menu opens (pictures, fonts, drawing).
  virtual void Prepare() {}

  // Taps an object by its path, failing the test when it is not there to tap.
  void Tap(const std::string& path) { ASSERT_TRUE(run->TapObject(path)) << path; }
  void OpenBet() {
    Tap(kPlayPath);
    ASSERT_TRUE(bet->betCanvas->activeSelf());
  }
  // Focuses the stake field, empties it, types and ends the edit with Enter.
  void TypeStake(const std::string& typed) {
    Tap(std::string(kBetPanel) + "BetArea");
    for (size_t i = 0; i < bet->betArea->text.size(); ++i)
      app->input().BackspaceKey();
    app->input().TextTyped(typed);
    run->RunFrames(1);
    app->input().EnterKey();
    run->RunFrames(1);
  }
  // Taps the slider where its value reads `value`.
  void SlideTo(float value) {
    engine::Slider& slider = *bet->betSlider;
    const float width = slider.object().GetComponent<engine::UiRect>()->size.x;
    const float t = (value - slider.minValue) / (slider.maxValue - slider.minValue);
    const Vec2 at = slider.object().WorldMatrix().Apply({(t - 0.5f) * width, 0, 0}).xy();
    run->Tap(Canvas("BetCanvas").CanvasToScreen(at));
  }
  // Taps the middle of the link with this id on a rich-text label.
  void TapLink(const engine::TextLabel& label, const std::string& id) {
    const engine::TextLayoutResult layout =
        engine::LayoutText(engine::BlockOf(label), *app->fontMetrics(), 1);
    for (const engine::TextRun& r : layout.runs) {
      if (r.style.link != id) continue;
      const Vec2 local{r.origin.x + r.width / 2, r.origin.y + (r.ascent - r.descent) / 2};
      const Vec2 at = label.object().WorldMatrix().Apply({local.x, local.y, 0}).xy();
      run->Tap(Canvas("BetCanvas").CanvasToScreen(at));
      return;
    }
    ADD_FAILURE() << "no link " << id << " in " << label.text;
  }
  engine::Canvas& Canvas(const std::string& root) {
    return *app->scenes().Find(root)->GetComponent<engine::Canvas>();
  }
  SceneObject& Object(const std::string& path) {
    SceneObject* o = app->scenes().Find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  bool Shown(const std::string& path) {
    SceneObject* o = app->scenes().Find(path);
    return o && o->ActiveInHierarchy();
  }
  // Runs the frames of a menu tick and the load that may follow it.
  void Settle() { run->RunFrames(62); }
  bool InGame() const { return app->scenes().active().name() == scenes::kIngame; }
  int Coin() const { return persist::Get(prefs, persist::kCoin); }

  engine::MemoryPreferenceStore prefs;
  engine::ManualClock clock{At(2024, 3, 10, 10, 0, 0)};
  fake::Metrics metrics;
  fake::Ads ads;
  fake::Reports reports;
  std::unique_ptr<engine::App> app;
  std::unique_ptr<engine::HeadlessRunner> run;
  ui::MainMenuButtons* menu = nullptr;
  economy::BetScreenButtons* bet = nullptr;
};

}  // namespace menu_test
