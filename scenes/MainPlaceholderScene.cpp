// A stand-in for the main menu: the game scene leaves to "main", and this is what it finds.
#include "scenes/MainPlaceholderScene.h"

#include "look/Pictures.h"
#include "match/MenuControl.h"
#include "platform/App.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "scenes/IngameBuilder.h"
#include "scenes/IngameEndObjects.h"
#include "scenes/IngameLayout.h"
#include "scenes/Layout.h"
#include "scenes/SceneNames.h"

namespace scenes {
namespace {

using engine::SceneObject;
using namespace ingame;

// Sets up a minimal scene with a camera, a backdrop and one panel whose button loads the game
// scene again. The camera object is made first because the builder is created from its app, and it
// also carries the components that restart the clock and handle menu input.
constexpr engine::Vec2 kPanelSize{24.0f, 13.0f};
constexpr engine::Vec2 kButtonSize{10.0f, 2.6f};
// The backdrop is drawn at order 0 and the panel at 1, so texts and button at 10 stay above both.
constexpr int kOrder = 10;
constexpr const char* kNotice =
    "The main menu is not built yet; this screen stands in for it.\n"
    "Your coins, level and statistics are kept.";

// The main menu starts the clock again, as a game left from its pause menu leaves it stopped.
class ClockRestart : public engine::Component {
 public:
  void Start() override { app().clock().timeScale = 1; }
};

}  // namespace

void BuildMainPlaceholder(engine::Scene& scene) {
  SceneObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.localPosition = {0, 0, -10};
  cameraObject.AddComponent<engine::Camera>().orthographicSize = kCameraHalfHeight;
  cameraObject.AddComponent<ClockRestart>();
  cameraObject.AddComponent<match::MenuInput>();
  const Builder b(scene, cameraObject.app());
  // The camera starts with the fixed half height, since the fitted one comes from the builder,
  // which exists only from here on. If there is no main camera, the fixed value stays.
  if (engine::Camera* camera = b.app().mainCamera()) {
    camera->orthographicSize = b.fit().cameraHalfHeight;
  }

  SceneObject& menu = b.Root("MainMenuPlaceholder", {0, 0});
  b.Picture(Builder::Child(menu, "Backdrop"), look::BackgroundPicture(0), ScreenCover(b),
            engine::DrawLayer::Default, 0);
  SceneObject& panel = Builder::Child(menu, "Panel");
  b.Panel(panel, "UI/PanelDark", kPanelSize, engine::DrawLayer::Default, 1);
  PopUpText(panel, "Title", {0, 4.2f}, "Cribbage", kTitleText * 1.6f, kGold, kOrder);
  PopUpText(panel, "Notice", {0, 0.8f}, kNotice, kBodyText, kCream, kOrder).maxWidth = 21.0f;
  // The click handler outlives this function, so it captures the app and not the local builder,
  // which is gone by the time the button is pressed.
  engine::App& app = b.app();
  Control(panel, b, "PlayButton", {0, -3.6f}, "UI/ButtonPrimary", kButtonSize, "Play again", kOrder,
          [&app] { app.scenes().LoadScene(kIngame); });
}

}  // namespace scenes
