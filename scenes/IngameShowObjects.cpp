// The self-count controller of the game scene, wired to its screen, the controller and the board.
#include "scenes/IngameShowObjects.h"

#include "match/GameManager.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "scenes/IngameBuilder.h"
#include "scoring/Muggins.h"

namespace scenes::ingame {

// Needs gm.selfCountScreen and gm.pinMover to be set, so it runs after Wire and Pegboard. The
// lookups go by the child names given in SelfCount, which must change together with them.
void BuildShowObjects(const Builder& b, match::GameManager& gm) {
  auto& muggins = b.scene().CreateObject("Muggins").AddComponent<scoring::Muggins>();
  engine::SceneObject& screen = *gm.selfCountScreen;
  engine::SceneObject& button = *screen.Find("GetPoints");
  muggins.selfCountScreen = &screen;
  muggins.getPointsButton = button.GetComponent<engine::SpriteRenderer>();
  muggins.getPointsText = button.Find("Text")->GetComponent<engine::TextLabel>();
  muggins.titleText = screen.Find("Title")->GetComponent<engine::TextLabel>();
  muggins.claimedText = screen.Find("Points")->GetComponent<engine::TextLabel>();
  muggins.gameManager = &gm;
  muggins.pinMover = gm.pinMover;
  // The link back lets the match controller reach the self-count, which already points to it.
  gm.selfCountScript = &muggins;
}

}  // namespace scenes::ingame
