// The run's persistent objects.
#include "scenes/RunObjects.h"

#include "economy/GameInfo.h"
#include "platform/App.h"
#include "platform/Scene.h"
#include "services/VantageController.h"

namespace scenes {

void CreateRunObjects(engine::App& app) {
  if (!economy::GameInfo::instance(app)) {
    app.scenes().persistent().CreateObject("GameInfo").AddComponent<economy::GameInfo>();
  }
  if (!services::VantageController::Instance(app)) {
    app.scenes()
        .persistent()
        .CreateObject("VantageController")
        .AddComponent<services::VantageController>();
  }
}

}  // namespace scenes
