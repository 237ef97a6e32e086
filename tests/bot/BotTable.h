// A headless app with the game scene open, for the bot to play.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "bot/HumanBot.h"
#include "match/GameManager.h"
#include "match/Human.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessRunner.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"

namespace bot_test {

using match::phases;

// The bot looks every tenth of a second, as the whole-game run does.
inline constexpr int kLookFrames = 6;

class BotTable : public ::testing::Test {
 protected:
  // Pictures are not drawn here, so the missing-picture warnings are kept off the console.
  BotTable() { engine::Log::SetConsoleLevel(engine::LogLevel::Error); }

  void Open(uint64_t seed = 1) {
    engine::AppConfig config;
    config.seed = seed;
    run.reset();
    app = std::make_unique<engine::App>(config);
    app->SetPreferenceStore(&prefs);
    app->SetDataFolder(dataFolder);
    scenes::RegisterScenes(*app);
    app->scenes().LoadSceneImmediately(scenes::kIngame);
    run = std::make_unique<engine::HeadlessRunner>(*app);
    run->RunFrames(1);
    gm = app->scenes().Find("GameManager")->GetComponent<match::GameManager>();
  }

  match::Human& human() { return *gm->humanScript; }

  // Lets the bot look and play until `done` holds after a frame; false if `seconds` pass first.
  bool PlayUntil(bot::HumanBot& player, const std::function<bool()>& done, double seconds) {
    const int looks = static_cast<int>(seconds / (kLookFrames * engine::HeadlessRunner::kStep));
    for (int i = 0; i < looks; ++i) {
      player.Look();
      if (run->RunUntil(done, kLookFrames)) return true;
    }
    return false;
  }
  bool PlayUntil(bot::HumanBot& player, phases phase, double seconds) {
    return PlayUntil(
        player, [this, phase] { return gm->phase == phase; }, seconds);
  }

  engine::MemoryPreferenceStore prefs;  // outlives the app, whose scene reads it
  std::filesystem::path dataFolder;     // none: the app keeps no files
  std::unique_ptr<engine::App> app;
  std::unique_ptr<engine::HeadlessRunner> run;
  match::GameManager* gm = nullptr;
};

}  // namespace bot_test
