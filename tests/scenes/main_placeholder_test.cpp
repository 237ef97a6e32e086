// The stand-in for the main menu: it says what it is, starts the clock and opens another game.
#include <gtest/gtest.h>

#include <string>

#include "platform/App.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessRunner.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"

namespace {

TEST(MainPlaceholderTest, SaysTheMenuIsNotBuiltRestartsTheClockAndOffersAGame) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::MemoryPreferenceStore prefs;
  engine::App app;
  app.SetPreferenceStore(&prefs);
  scenes::RegisterScenes(app);
  app.clock().timeScale = 0;  // as a game left from its pause menu leaves it
  app.scenes().LoadSceneImmediately(scenes::kMain);
  engine::HeadlessRunner run(app);
  run.RunFrames(1);
  EXPECT_EQ(app.clock().timeScale, 1.0f);
  const engine::SceneObject* notice = app.scenes().Find("MainMenuPlaceholder/Panel/Notice");
  ASSERT_NE(notice, nullptr);
  EXPECT_NE(notice->GetComponent<engine::TextLabel>()->text.find("main menu is not built yet"),
            std::string::npos);
  ASSERT_TRUE(run.TapObject("MainMenuPlaceholder/Panel/PlayButton"));
  run.RunFrames(1);
  EXPECT_EQ(app.scenes().active().name(), scenes::kIngame);
}

}  // namespace
