// The run's profile is made before the first scene, whichever it is, and outlives the scenes;
// the main menu starts the clock again, and its play button opens the bet panel that starts a
// game.
#include <gtest/gtest.h>

#include <vector>

#include "economy/GameInfo.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessRunner.h"
#include "scenes/RunObjects.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"

namespace {

using economy::GameInfo;

class RunScenesTest : public ::testing::Test {
 protected:
  RunScenesTest() {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    app.SetPreferenceStore(&prefs);
    scenes::RegisterScenes(app);
  }
  size_t Profiles() {
    std::vector<GameInfo*> all;
    for (engine::SceneObject* root : app.scenes().AllRoots())
      root->GetComponentsInChildren(all);
    return all.size();
  }

  engine::MemoryPreferenceStore prefs;
  engine::App app;
  engine::HeadlessRunner run{app};
};

TEST_F(RunScenesTest, TheProfileIsMadeOnceAndOutlivesTheGameSceneOpenedFirst) {
  EXPECT_EQ(GameInfo::instance(app), nullptr);
  scenes::CreateRunObjects(app);
  GameInfo* profile = GameInfo::instance(app);
  ASSERT_NE(profile, nullptr);
  scenes::CreateRunObjects(app);
  EXPECT_EQ(Profiles(), 1u);

  app.scenes().LoadSceneImmediately(scenes::kIngame);
  run.RunFrames(2);
  EXPECT_EQ(GameInfo::instance(app), profile);
  app.scenes().LoadScene(scenes::kMain);
  run.RunFrames(2);
  EXPECT_EQ(GameInfo::instance(app), profile);
  EXPECT_EQ(Profiles(), 1u);
  EXPECT_EQ(app.scenes().persistent().Find("GameInfo"), &profile->object());
}

TEST_F(RunScenesTest, TheMainMenuRestartsTheClockAndOffersAGame) {
  scenes::CreateRunObjects(app);
  app.clock().timeScale = 0;  // as a game left from its pause menu leaves it
  app.scenes().LoadSceneImmediately(scenes::kMain);
  run.RunFrames(1);
  EXPECT_EQ(app.clock().timeScale, 1.0f);
  ASSERT_TRUE(run.TapObject("MenuCanvas/Menu/PlayButton"));
  const engine::SceneObject* bet = app.scenes().Find("BetCanvas");
  ASSERT_NE(bet, nullptr);
  EXPECT_TRUE(bet->activeSelf());
  ASSERT_TRUE(run.TapObject("BetCanvas/Panel/PlayButton"));
  run.RunFrames(1);
  EXPECT_EQ(app.scenes().active().name(), scenes::kIngame);
}

}  // namespace
