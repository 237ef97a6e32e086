// The table of scene builders.
#include "scenes/Scenes.h"

#include "platform/App.h"
#include "scenes/GalleryScene.h"

namespace scenes {

void RegisterScenes(engine::App& app) {
  app.scenes().Register(kGallery, BuildGallery);
}

}  // namespace scenes
