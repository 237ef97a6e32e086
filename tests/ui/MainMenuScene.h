// The real "main" scene on a headless app, with a set clock and analytics that remember.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/ResourceBridge.h"
#include "economy/GameInfo.h"
#include "persist/PrefKeys.h"
#include "platform/Analytics.h"
#include "platform/App.h"
#include "platform/Notifications.h"
#include "platform/headless/HeadlessRunner.h"
#include "scenes/RunObjects.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "tests/services/ServiceFakes.h"
#include "ui/MainMenuButtons.h"
#include "ui/SettingsToggle.h"

namespace menutest {

// 2025-03-10 10:00:00 local time.
inline engine::DateTime TestNow() {
  return *engine::DateTime::FromCivil({2025, 3, 10, 10, 0, 0});
}

inline constexpr int kMostFrames = 600;

class MainMenuScene {
 public:
  using Prepare = std::function<void(engine::PreferenceStore&)>;

  // `prepare` writes the store before the scene loads, as an earlier run would have left it.
  explicit MainMenuScene(const Prepare& prepare = {}, int width = 1920, int height = 1080)
      : app({1, width, height}) {
    art::InstallResources(app.resources());
    app.SetWallClock(&clock);
    reports.Listen(app);
    app.services().SetNotifications(&notifications);
    if (prepare) prepare(app.prefs());
    scenes::RegisterScenes(app);
    scenes::CreateRunObjects(app);
  }
  ~MainMenuScene() {
    app.services().SetPrimaryAnalytics(nullptr);
    app.services().SetEventAnalytics(nullptr);
    app.services().SetPathAnalytics(nullptr);
    app.services().SetNotifications(nullptr);
    app.SetWallClock(nullptr);
  }

  // Loads the menu and runs it until its settings are set up and its panels hidden.
  void Open() {
    app.scenes().LoadSceneImmediately(scenes::kMain);
    ASSERT_TRUE(run.RunUntil([this] { return menu().canMoveSettings; }, kMostFrames));
  }

  ui::MainMenuButtons& menu() {
    return *app.scenes().Find("Main Camera")->GetComponent<ui::MainMenuButtons>();
  }
  engine::SceneObject* Find(std::string_view path) { return app.scenes().Find(path); }
  template <class T>
  T* Get(std::string_view path) {
    engine::SceneObject* o = Find(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  std::string Text(std::string_view path) {
    auto* label = Get<engine::TextLabel>(path);
    return label ? label->text : "<no label at " + std::string(path) + ">";
  }
  bool Shown(std::string_view path) {
    engine::SceneObject* o = Find(path);
    return o && o->ActiveInHierarchy();
  }
  template <class Key>
  int Int(const Key& key) {
    return persist::Get(app.prefs(), key);
  }
  void Tap(std::string_view path) { ASSERT_TRUE(run.TapObject(path)) << path; }
  // Whether the services were told exactly this line (fake::Reports writes one a report).
  bool Reported(std::string_view line) const {
    return std::find(reports.lines.begin(), reports.lines.end(), line) != reports.lines.end();
  }
  // How many reports start with `prefix`.
  int ReportCount(std::string_view prefix) const {
    return static_cast<int>(
        std::count_if(reports.lines.begin(), reports.lines.end(),
                      [prefix](const auto& l) { return l.rfind(prefix, 0) == 0; }));
  }
  // Runs frames until the condition holds.
  void RunUntil(const std::function<bool()>& condition) {
    ASSERT_TRUE(run.RunUntil(condition, kMostFrames));
  }

  engine::App app;
  engine::HeadlessRunner run{app};
  engine::ManualClock clock{TestNow()};
  fake::Reports reports;
  engine::MemoryNotifications notifications;
};

}  // namespace menutest
