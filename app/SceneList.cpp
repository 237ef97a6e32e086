// Listing the scenes the game registers.
#include "app/SceneList.h"

#include "platform/App.h"
#include "scenes/GalleryScene.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"

namespace app {

// Gathers the scene names that are registered with an app, in table order with the gallery last;
// the second form fills a fresh app first.
std::vector<std::string> SceneNames(engine::App& app) {
  int count = 0;
  const char* const* names = scenes::AllSceneNames(&count);
  std::vector<std::string> known;
  // The extra turn at i == count is the gallery's; names is not read there.
  for (int i = 0; i <= count; ++i) {
    const char* name = i < count ? names[i] : scenes::kGallery;
    if (app.scenes().Has(name)) known.emplace_back(name);
  }
  return known;
}

std::vector<std::string> SceneNames() {
  engine::App app;
  scenes::RegisterScenes(app);
  return SceneNames(app);
}

}  // namespace app
