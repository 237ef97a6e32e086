// The making of a running app: the data folder, its store, the fonts, the art and the scenes.
#include "app/Bootstrap.h"

#include <cstdio>

#include "app/Command.h"
#include "app/SceneList.h"
#include "art/ResourceBridge.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "scenes/GalleryScene.h"
#include "scenes/RunObjects.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"

namespace app {
namespace {

constexpr const char* kLogFile = "cribbage.log";

}  // namespace

std::unique_ptr<Session> Session::Start(const BootConfig& config, std::string* error) {
  std::unique_ptr<Session> s(new Session);
  std::filesystem::path dataFolder;
  if (config.memoryProfile) {
    s->store_ = std::make_unique<engine::MemoryPreferenceStore>();
  } else {
    engine::DataFolder folder = engine::OpenDataFolder(config.shared.dataDir);
    if (!folder.ok()) {
      *error = folder.error;
      return nullptr;
    }
    engine::Log::SetFile((folder.path / kLogFile).string());
    std::string storeError;
    s->store_ = engine::SqlitePreferenceStore::Open(folder.path, storeError);
    if (!s->store_) {
      *error = storeError;
      return nullptr;
    }
    dataFolder = folder.path;
  }
  s->fonts_ = std::make_unique<text::TtfText>();
  engine::AppConfig appConfig;
  appConfig.seed = config.shared.seed.value_or(config.defaultSeed);
  appConfig.screenWidth = config.width;
  appConfig.screenHeight = config.height;
  s->app_ = std::make_unique<engine::App>(appConfig);
  s->app_->SetPreferenceStore(s->store_.get());
  s->app_->SetDataFolder(dataFolder);
  s->app_->SetFontMetrics(s->fonts_.get());
  art::InstallResources(s->app_->resources());
  scenes::RegisterScenes(*s->app_);
  scenes::CreateRunObjects(*s->app_);
  return s;
}

void Session::Run(engine::Driver& driver, const std::string& scene) {
  app_->scenes().LoadSceneImmediately(scene);
  driver.Run(*app_);
}

// The app goes first: its components may still use the store and the fonts as they go.
Session::~Session() {
  app_.reset();
}

std::string DefaultScene(engine::App& app) {
  for (const char* name : {scenes::kFirst, scenes::kMain}) {
    if (app.scenes().Has(name)) return name;
  }
  return scenes::kGallery;
}

std::string UnknownSceneError(engine::App& app, const std::string& name) {
  if (app.scenes().Has(name)) return {};
  std::string known;
  for (const std::string& n : SceneNames(app))
    known += (known.empty() ? "" : ", ") + n;
  return "there is no scene '" + name + "' (scenes: " + known + ")";
}

}  // namespace app
