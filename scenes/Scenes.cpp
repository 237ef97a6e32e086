// The table of scene builders.
#include "scenes/Scenes.h"

#include "match/CardTemplate.h"
#include "platform/App.h"
#include "scenes/GalleryScene.h"

namespace scenes {

void RegisterScenes(engine::App& app) {
  match::RegisterCardTemplate(app.resources());
  app.scenes().Register(kGallery, BuildGallery);
}

}  // namespace scenes
