// The main menu scene built in code: the camera with the menu's controller, then every canvas.
#include "scenes/MainScene.h"

#include <algorithm>

#include "economy/BetScreenButtons.h"
#include "economy/CoinShopManager.h"
#include "economy/EconomyConstants.h"
#include "look/Pictures.h"
#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/Scene.h"
#include "scenes/MainBetPanel.h"
#include "scenes/MainParts.h"
#include "scenes/MainRewards.h"
#include "services/NotificationHandler.h"
#include "ui/MainMenuButtons.h"
#include "ui/VersionHandler.h"

namespace scenes {
namespace {

using engine::SceneObject;
using namespace menu;

// Assembles the menu scene in one pass. One camera object carries the menu controller and its
// click sound, and that controller is then passed by reference to the builders, which store
// pointers to their objects in it and bind buttons to its handlers. The shop manager joins later
// and is filled in the same way by the shop and settings builders.
constexpr float kClickVolume = 0.5f;
const engine::Color kCameraColour = engine::Color::FromBytes(14, 40, 28);

ui::MainMenuButtons& Controller(engine::Scene& scene) {
  SceneObject& camera = scene.CreateObject("Main Camera");
  camera.localPosition = {0, 0, -10};
  camera.AddComponent<engine::Camera>().background = kCameraColour;
  auto& menu = camera.AddComponent<ui::MainMenuButtons>();
  menu.source = &camera.AddComponent<engine::AudioSource>();
  menu.source->clip = camera.app().resources().LoadClip("Sounds/Click");
  menu.source->volume = kClickVolume;
  menu.versionHandler =
      &scene.CreateObject("VersionHandler").AddComponent<DLW::UI::VersionHandler>();
  menu.notificationHandler =
      &scene.CreateObject("NotificationHandler").AddComponent<services::NotificationHandler>();
  return menu;
}

}  // namespace

void BuildMain(engine::Scene& scene) {
  ui::MainMenuButtons& menu = Controller(scene);
  const MenuBuilder b(scene, menu.object().app());
  const MenuAnchors anchors = BuildMenu(b, menu);
  menu.betCanvas = BuildBetPanel(scene, menu).betCanvas;
  // The rewards anchor comes out of BuildMenu and is dereferenced here, so the menu has to be
  // built first.
  BuildRewardButtons(*anchors.rewards, menu);
  BuildRewardPopUps(scene, menu);
  // After the camera, so that the menu's first-run set-up has handed out the free items when
  // the shop starts.
  auto& shop = scene.CreateObject("CoinShopManager").AddComponent<economy::CoinShopManager>();
  // The two builders fill different fields of the same shop: this one sets the item lists, the buy
  // canvas and the link to the menu, the next one the parents of the three pickers.
  BuildShop(b, menu, shop);
  BuildSettings(b, menu, shop);
  BuildProfile(b, menu);
  BuildReport(b, menu);
  BuildTutorial(b, menu);
  BuildCredits(b, menu);
  BuildExit(b, menu);
}

}  // namespace scenes
