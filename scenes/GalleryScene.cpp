// The art gallery scene.
#include "scenes/GalleryScene.h"

#include "platform/App.h"
#include "platform/Render.h"

namespace scenes {

void BuildGallery(engine::Scene& scene) {
  scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
}

}  // namespace scenes
