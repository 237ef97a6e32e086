// The objects of the run: the profile exists before the first scene, whichever scene that is.
#include "scenes/RunObjects.h"

#include <gtest/gtest.h>

#include <vector>

#include "economy/GameInfo.h"
#include "match/GameManager.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessRunner.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"

namespace {

using economy::GameInfo;

// Checks that repeated calls to CreateRunObjects leave one GameInfo, and that the same object is
// still there after two scene loads. Counting the components under the roots shows a duplicate
// that GameInfo::instance, which returns a single pointer, would hide.
size_t Profiles(engine::App& app) {
  std::vector<GameInfo*> all;
  for (engine::SceneObject* root : app.scenes().AllRoots())
    root->GetComponentsInChildren(all);
  return all.size();
}

TEST(RunObjectsTest, TheProfileIsMadeOnceAndOutlivesTheGameSceneOpenedFirst) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  // Declared before the app, which is given its address, so it is destroyed after the app.
  engine::MemoryPreferenceStore prefs;
  engine::App app;
  app.SetPreferenceStore(&prefs);
  scenes::RegisterScenes(app);
  EXPECT_EQ(GameInfo::instance(app), nullptr);
  scenes::CreateRunObjects(app);
  GameInfo* profile = GameInfo::instance(app);
  ASSERT_NE(profile, nullptr);
  scenes::CreateRunObjects(app);
  EXPECT_EQ(Profiles(app), 1u);

  app.scenes().LoadSceneImmediately(scenes::kIngame);
  engine::HeadlessRunner run(app);
  run.RunFrames(2);
  EXPECT_EQ(GameInfo::instance(app), profile);
  app.scenes().LoadScene(scenes::kMain);
  // Gives the requested scene change frames to take place before the profile is checked again.
  run.RunFrames(2);
  EXPECT_EQ(GameInfo::instance(app), profile);
  EXPECT_EQ(Profiles(app), 1u);
  // The profile sits in the persistent scene, apart from the scenes being swapped, and is found
  // there by name.
  EXPECT_EQ(app.scenes().persistent().Find("GameInfo"), &profile->object());
}

}  // namespace
