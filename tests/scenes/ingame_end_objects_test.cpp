// The game scene's round-end table, end screen and menu: wired, touchable, on top, readable.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "art/ResourceBridge.h"
#include "match/GameManager.h"
#include "match/IngameButtons.h"
#include "match/MenuControl.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Physics2D.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessRunner.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "scoring/PinMover.h"

namespace {

using engine::SceneObject;

// Loads the real game scene on a headless app, runs one frame and inspects the round-end table,
// the end screens and the pause menu as built. Open fetches the game manager and the menu buttons,
// and the tests start from those two to reach the screens. They check that the references are set,
// that a shown control is what a ray at its centre hits, and that the texts are tall enough in
// pixels.
constexpr float kCapShare = 0.729f;  // a DejaVu capital is this share of the em
constexpr float kReadablePixels = 11.0f;

class EndObjectsTest : public ::testing::Test {
 protected:
  // The preference store, the resources and the scene list are in place before the scene is
  // loaded. The temporary runner gives the scene one frame before its objects are looked up.
  void Open(int width, int height) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    app = std::make_unique<engine::App>(engine::AppConfig{1, width, height});
    app->SetPreferenceStore(&prefs);
    art::InstallResources(app->resources());
    scenes::RegisterScenes(*app);
    app->scenes().LoadSceneImmediately(scenes::kIngame);
    engine::HeadlessRunner(*app).RunFrames(1);
    gm = app->scenes().Find("GameManager")->GetComponent<match::GameManager>();
    menu = app->scenes().Find("IngameButtons")->GetComponent<match::IngameButtons>();
  }
  float CapPixels(const engine::TextLabel& label) const {
    // Font size times vertical world scale gives the em in world units, then the capital's share
    // and the camera turn it into pixels. An em of 20 pixels gives 14.6, and 11 needs an em of
    // about 15.1.
    return label.fontSize * label.object().WorldMatrix().m[1][1] * kCapShare *
           app->mainCamera()->PixelsPerWorldUnit();
  }

  // Declared before the app, so it is destroyed after the app that holds a pointer to it.
  engine::MemoryPreferenceStore prefs;
  std::unique_ptr<engine::App> app;
  match::GameManager* gm = nullptr;
  match::IngameButtons* menu = nullptr;
};

TEST_F(EndObjectsTest, TheMenuAndTheEndScreensAreWired) {
  Open(1920, 1080);
  ASSERT_NE(menu, nullptr);
  const std::vector<const void*> fields = {
      menu->gameManager, menu->surrenderSure, menu->mainMenuSure,  menu->lowSound,
      menu->highSound,   menu->pauseScreen,   menu->surrenderText, menu->source1,
      menu->source2,     menu->pauseButton,   gm->expBarFill,      gm->endGameLevel,
      gm->levelUpText,   gm->roundEndTitle};
  // The index in a failure counts from 0 through the list above, so field 10 is gm->expBarFill.
  for (size_t i = 0; i < fields.size(); ++i)
    EXPECT_NE(fields[i], nullptr) << "field " << i;
  EXPECT_EQ(menu->gameManager, gm);
  EXPECT_EQ(menu->source1, gm->source);
  EXPECT_EQ(menu->source2, gm->pinMover->source);
  EXPECT_EQ(gm->expBarFront->parent(), gm->expBarFill->object().parent());
  EXPECT_EQ(gm->scoreTable, app->scenes().Find("Scaler2/Background"));
  // Hidden until they are asked for, and the menu closed.
  for (SceneObject* screen : {gm->roundEndScreen, gm->endScreen1, gm->levelUpScreen,
                              menu->pauseScreen, menu->surrenderSure, menu->mainMenuSure})
    EXPECT_FALSE(screen->activeSelf()) << screen->Path();
  EXPECT_FALSE(menu->menuOut);
  EXPECT_TRUE(menu->pauseButton->activeSelf());
}

// Every control of the menus answers a tap, and in each state the player can see, nothing lies
// above a shown control: the round's table, the menu, and each dialog over the menu.
TEST_F(EndObjectsTest, EachShownControlIsTheTopmostThingWhereItIs) {
  Open(1920, 1080);
  std::vector<match::MenuControl*> controls;
  // Adds up the controls of each root, including those on screens that are still hidden.
  for (SceneObject* root : app->scenes().AllRoots())
    root->GetComponentsInChildren(controls);
  ASSERT_GE(controls.size(), 11u);
  for (const match::MenuControl* control : controls)
    EXPECT_GE(control->onTap.ListenerCount(), 1u) << control->object().Path();
  // Each state lists its screens from the bottom up, and only the controls of the last one are
  // probed, because the screens below it may be covered.
  const std::vector<std::vector<SceneObject*>> states = {
      {gm->roundEndScreen},
      {menu->pauseScreen},
      {menu->pauseScreen, menu->surrenderSure},
      {menu->pauseScreen, menu->mainMenuSure},
      {gm->roundEndScreen, menu->pauseScreen, menu->surrenderSure}};
  for (const auto& state : states) {
    for (SceneObject* screen : state)
      screen->SetActive(true);
    int hits = 0;
    for (match::MenuControl* control : controls) {
      SceneObject& o = control->object();
      // rfind from position 0 tests whether the path starts with the top screen's name.
      if (!o.ActiveInHierarchy() || o.Path().rfind(state.back()->name(), 0) != 0) continue;
      EXPECT_EQ(engine::Raycast(*app, o.WorldPosition().xy()),
                o.GetComponent<engine::BoxCollider2D>())
          << o.Path();
      ++hits;
    }
    // Catches a state in which the filter above matched nothing and so no ray was cast.
    EXPECT_GE(hits, 1) << state.back()->name();
    // Hides the screens again so that they cannot cover the controls of the next state.
    for (SceneObject* screen : state)
      screen->SetActive(false);
  }
}

TEST_F(EndObjectsTest, TheirTextsReadAtTheDefaultWindowSize) {
  Open(1280, 720);
  std::vector<engine::TextLabel*> labels;
  for (SceneObject* root : {gm->roundEndScreen, gm->endScreen1, gm->levelUpScreen,
                            menu->pauseScreen, menu->surrenderSure, menu->mainMenuSure})
    root->GetComponentsInChildren(labels);
  // Keeps the loop from passing on an empty list. The screens stay hidden, as the size is computed
  // and not drawn.
  ASSERT_GE(labels.size(), 20u);
  for (const engine::TextLabel* label : labels)
    EXPECT_GE(CapPixels(*label), kReadablePixels) << label->object().Path();
}

}  // namespace
