// The table of scene builders.
#include "scenes/Scenes.h"

#include "match/CardTemplate.h"
#include "platform/App.h"
#include "scenes/GalleryScene.h"
#include "scenes/IngameScene.h"
#include "scenes/MainScene.h"
#include "scenes/SceneNames.h"
#include "scenes/StartScenes.h"

namespace scenes {

// Pairs each scene name with the function that fills it; the functions are handed over here, not
// called.
void RegisterScenes(engine::App& app) {
  // Goes to the resources before any builder is registered, so it does not depend on which scene
  // opens first.
  match::RegisterCardTemplate(app.resources());
  app.scenes().Register(kGallery, BuildGallery);
  app.scenes().Register(kFirst, BuildFirst);
  app.scenes().Register(kConsent, BuildConsent);
  app.scenes().Register(kMain, BuildMain);
  app.scenes().Register(kIngame, BuildIngame);
}

}  // namespace scenes
