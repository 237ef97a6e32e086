// The bot past consent and ads, by touches only, as a player would.
#include "bot/StartAndAds.h"

#include <string>

#include "platform/App.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ads/HouseAdPanel.h"
#include "platform/ads/HouseAds.h"
#include "platform/headless/HeadlessRunner.h"
#include "scenes/SceneNames.h"

namespace bot {
namespace {

constexpr const char* kAcceptButton = "ConsentCanvas/Panel/AcceptButton";
// Far longer than a scene change, or than any house ad runs before it can be closed.
constexpr int kPatienceFrames = 1200;

bool InScene(engine::App& app, const char* name) {
  return app.scenes().active().name() == name;
}

}  // namespace

bool PassConsent(engine::HeadlessRunner& run) {
  engine::App& app = run.app();
  run.RunUntil([&app] { return !InScene(app, scenes::kFirst); }, kPatienceFrames);
  if (InScene(app, scenes::kConsent)) {
    run.RunFrames(1);
    if (!run.TapObject(kAcceptButton)) return false;
  }
  if (!run.RunUntil([&app] { return InScene(app, scenes::kMain); }, kPatienceFrames)) return false;
  run.RunFrames(1);  // the menu's scene start
  return true;
}

bool TendAdPanel(engine::HeadlessRunner& run) {
  const engine::SceneObject* root =
      run.app().scenes().persistent().Find(engine::ads::kHouseAdPanel);
  const auto* panel = root ? root->GetComponent<engine::ads::HouseAdPanel>() : nullptr;
  if (!panel || root->destroyPending()) return false;
  if (panel->closable() && panel->closeButton) {
    run.TapObject(panel->closeButton->Path());
  } else {
    run.RunFrames(1);
  }
  return true;
}

bool ClearAdPanels(engine::HeadlessRunner& run) {
  for (int i = 0; i < kPatienceFrames; ++i) {
    if (!TendAdPanel(run)) return true;
  }
  return false;
}

}  // namespace bot
