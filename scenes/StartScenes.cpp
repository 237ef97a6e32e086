// The first scene's objects and the consent scene: the welcome, what the game keeps, the
// privacy link and the accept button.
#include "scenes/StartScenes.h"

#include "look/Pictures.h"
#include "platform/App.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "scenes/MenuBuilder.h"
#include "scenes/RunObjects.h"
#include "services/StartUp.h"
#include "ui/LinkHandler.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vec2;
using namespace menu;

// Fills the two start-up scenes. The first gets the run's objects and two service components, with
// nothing drawn here. The consent scene gets a camera, a controller object and one canvas, whose
// panel holds the words, the link and the button. The button's click goes back to the controller,
// which is why the controller is made before the canvas.
const engine::Color kCameraColour = engine::Color::FromBytes(14, 40, 28);
constexpr int kConsentOrder = 10;
constexpr Vec2 kPanelSize{1240, 800};
constexpr Vec2 kAcceptSize{600, 132};
constexpr float kTextWidth = 1040;
constexpr Vec2 kLinkSize{700, 70};

constexpr const char* kKeptText =
    "Your coins, statistics and settings stay on this computer. The game shows its own house "
    "ads between some games and for free coins, and it writes what happens in play (games "
    "started, coins won, ads shown) to a log in its data folder. Nothing leaves your computer.";

void Camera(engine::Scene& scene) {
  SceneObject& camera = scene.CreateObject("Main Camera");
  camera.localPosition = {0, 0, -10};
  camera.AddComponent<engine::Camera>().background = kCameraColour;
}

// The label, its touch area and the link handler share one object.
void PrivacyLink(SceneObject& panel) {
  SceneObject& line = MenuBuilder::Child(panel, "PrivacyLink", {0, -120});
  engine::TextLabel& link =
      MenuBuilder::Text(line,
                        std::string("Read our <link=\"") + kPrivacyPolicyAddress +
                            "\"><u><color=#1f6fb2>privacy policy</color></u></link> to learn more.",
                        34, kInk);
  // The text carries link, underline and colour tags, which would show as written without this.
  link.richText = true;
  line.AddComponent<engine::UiRect>(kLinkSize);
  line.AddComponent<DLW::UI::LinkHandler>();
}

}  // namespace

void BuildFirst(engine::Scene& scene) {
  CreateRunObjects(scene);
  scene.CreateObject("OnlineServices").AddComponent<services::OnlineServicesStarter>();
  scene.CreateObject("ContinuePlayingDirector").AddComponent<services::ContinuePlayingDirector>();
}

// Builds from the back forward: the backdrop, then the panel and what stands on it. Positions
// inside the panel count from its centre.
void BuildConsent(engine::Scene& scene) {
  Camera(scene);
  SceneObject& controller = scene.CreateObject("ConsentScreen");
  auto& consent = controller.AddComponent<services::ConsentScreen>();
  const MenuBuilder b(scene, controller.app());
  SceneObject& canvas = b.Canvas("ConsentCanvas", kConsentOrder);
  b.Cover(MenuBuilder::Child(canvas, "Backdrop"), look::BackgroundPicture(0));
  SceneObject& panel = MenuBuilder::Child(canvas, "Panel");
  b.Sliced(panel, "UI/Panel", kPanelSize);
  panel.AddComponent<engine::UiRect>(kPanelSize);
  // Half the panel's height, 800 / 2 = 400, puts the ribbon's centre on the top edge.
  SceneObject& ribbon = MenuBuilder::Child(panel, "Ribbon", {0, kPanelSize.y / 2});
  b.Image(ribbon, "UI/RibbonGold", {620, 136});
  kit::Label(MenuBuilder::Child(ribbon, "Title", {0, 10}), "Welcome", 54, kCream);
  MenuBuilder::Label(panel, "Heading", {0, 250}, "Before the first deal", 58, kInk).bold = true;
  // The width limit wraps the long text: 1040 of the panel's 1240 leaves 100 free on either side.
  MenuBuilder::Label(panel, "Kept", {0, 60}, kKeptText, 34, kMutedInk).maxWidth = kTextWidth;
  PrivacyLink(panel);
  // The click holds a reference to the controller's component, so the controller must live as long
  // as the button can be pressed. The button's lower edge is at -270 - 66 = -336, inside the
  // panel's at -400.
  b.Button(panel, "AcceptButton", {0, -270}, "UI/ButtonPrimary", kAcceptSize, "Accept and play",
           [&consent] { consent.AcceptClicked(); });
}

}  // namespace scenes
