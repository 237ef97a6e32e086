// Every picture the game names exists, and the gallery scene builds with all its pictures.
#include <gtest/gtest.h>

#include <vector>

#include "art/ResourceBridge.h"
#include "look/Pictures.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessRunner.h"
#include "scenes/GalleryScene.h"
#include "scenes/Scenes.h"

namespace {

// Fills a fresh app's resources through InstallResources, then asks for pictures and sounds by
// path and builds the gallery from them. The picture paths come from look::GamePictures, but the
// sound names are spelled out here, so a new sound needs adding by hand. InstallResources has to
// run before the first load in these tests.
TEST(ResourcePathsTest, EveryPicturePathTheGameNamesLoads) {
  engine::App app;
  art::InstallResources(app.resources());
  for (const std::string& path : look::GamePictures()) {
    auto sprite = app.resources().LoadSprite(path);
    ASSERT_NE(sprite, nullptr) << path;
    EXPECT_FALSE(sprite->image->Empty()) << path;
  }
}

TEST(ResourcePathsTest, EverySoundTheGameNamesLoads) {
  engine::App app;
  art::InstallResources(app.resources());
  for (const char* name :
       {"CardMove", "CardFlip", "Bubble", "Go", "Win", "Lose", "PegUp", "PegDown", "Click"}) {
    auto clip = app.resources().LoadClip(std::string(art::kSoundPrefix) + name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_GT(clip->Seconds(), 0.01) << name;
  }
  // A path with no sound behind it gives null, so the null check in the loop above can really
  // fail.
  EXPECT_EQ(app.resources().LoadClip("Sounds/Nothing"), nullptr);
}

TEST(GallerySceneTest, BuildsWithEveryPictureInPlace) {
  engine::App app;
  engine::HeadlessRunner run(app);
  art::InstallResources(app.resources());
  scenes::RegisterScenes(app);
  // Drops what the set-up logged, so the search for "no picture" at the end covers just the load
  // and its two frames.
  engine::Log::ClearRecent();
  app.scenes().LoadSceneImmediately(scenes::kGallery);
  run.RunFrames(2);
  std::vector<engine::SpriteRenderer*> sprites;
  // The same vector goes to one root after another, so the count relies on the call appending to
  // it.
  for (engine::SceneObject* root : app.scenes().AllRoots())
    root->GetComponentsInChildren(sprites);
  EXPECT_GT(sprites.size(), 100u);
  for (auto* s : sprites) {
    if (!s->object().activeSelf()) continue;
    EXPECT_NE(s->sprite, nullptr) << s->object().Path();
  }
  EXPECT_EQ(engine::Log::Recent().find("no picture"), std::string::npos) << engine::Log::Recent();
}

}  // namespace
