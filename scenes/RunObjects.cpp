// The run's persistent objects.
#include "scenes/RunObjects.h"

#include "economy/GameInfo.h"
#include "platform/App.h"
#include "platform/Scene.h"

namespace scenes {

void CreateRunObjects(engine::App& app) {
  if (economy::GameInfo::instance(app)) return;
  app.scenes().persistent().CreateObject("GameInfo").AddComponent<economy::GameInfo>();
}

}  // namespace scenes
