// The run's persistent objects.
#include "scenes/RunObjects.h"

#include "economy/GameInfo.h"
#include "platform/App.h"
#include "platform/Scene.h"
#include "services/Ads.h"
#include "services/VantageController.h"

namespace scenes {

// Makes the run's three objects in two ways. The scene overload creates them unconditionally and
// leaves duplicates to the components, while the app overload asks for each living instance first
// and fills the gaps in the persistent scene.
void CreateRunObjects(engine::Scene& scene) {
  scene.CreateObject("GameInfo").AddComponent<economy::GameInfo>();
  scene.CreateObject("Ads").AddComponent<services::Ads>();
  scene.CreateObject("VantageController").AddComponent<services::VantageController>();
}

// Each object is tested by itself, so a run that already has GameInfo still gets the other two.
void CreateRunObjects(engine::App& app) {
  engine::Scene& persistent = app.scenes().persistent();
  if (!economy::GameInfo::instance(app))
    persistent.CreateObject("GameInfo").AddComponent<economy::GameInfo>();
  if (!services::Ads::Instance(app)) persistent.CreateObject("Ads").AddComponent<services::Ads>();
  if (!services::VantageController::Instance(app))
    persistent.CreateObject("VantageController").AddComponent<services::VantageController>();
}

}  // namespace scenes
