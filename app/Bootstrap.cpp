// The making of a running app: the data folder, its store, the fonts, the art and the scenes.
#include "app/Bootstrap.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <limits>

#include "app/Command.h"
#include "app/LineMode.h"
#include "app/SceneList.h"
#include "art/ArtLibrary.h"
#include "art/PictureStore.h"
#include "art/ResourceBridge.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "scenes/GalleryScene.h"
#include "scenes/RunObjects.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"

namespace app {
namespace {

constexpr const char* kLogFile = "cribbage.log";
constexpr const char* kAdFillVariable = "CRIBBAGE_ADS";
constexpr const char* kAdRevenueVariable = "CRIBBAGE_AD_REVENUE";

// The schedule of the data folder, opened from the notification asked for when it holds it.
std::unique_ptr<engine::LocalNotifications> OpenNotifications(const std::filesystem::path& folder,
                                                              const engine::WallClock& clock,
                                                              std::optional<int> openFrom) {
  auto notifications = std::make_unique<engine::LocalNotifications>(folder, clock);
  if (openFrom && !notifications->OpenFrom(*openFrom)) {
    std::fprintf(stderr,
                 "cribbage: there is no notification %d in %s (`cribbage notifications` lists "
                 "them); the game starts as usual\n",
                 *openFrom, notifications->file().string().c_str());
  }
  return notifications;
}
constexpr const char* kPictureFolder = "pictures";
// The pictures loaded, and the fonts opened, by the end of this frame are the ones made ready
// before the next start's first.
constexpr int kFirstPictureFrames = 2;
constexpr const char* kFontListSuffix = "-fonts";

std::string FontListName(const std::string& scene) {
  return scene + kFontListSuffix;
}

// Keeps drawn pictures between runs; a folder that cannot be used costs one line in the log.
void OpenPictureFolder(const SharedOptions& options, const std::filesystem::path& dataFolder) {
  const std::filesystem::path cache =
      engine::ChooseCacheFolder(options.dataDir, dataFolder, engine::ProcessEnvironment);
  const std::string why = art::UsePictureFolder(cache / kPictureFolder);
  if (!why.empty()) engine::Log::Warning(why);
}

// The store, or why it cannot be opened.
struct OpenedStore {
  std::unique_ptr<engine::SqlitePreferenceStore> store;
  std::string error;
};

// Opens the data folder's store on a thread of its own: waiting on the disk, it is the longest
// part of a start, and the pictures and the fonts need nothing from it.
std::future<OpenedStore> OpenStoreAside(const std::filesystem::path& dataFolder) {
  return std::async(std::launch::async, [dataFolder] {
    OpenedStore opened;
    opened.store = engine::SqlitePreferenceStore::Open(dataFolder, opened.error);
    return opened;
  });
}

// Writes down the pictures the first scene has loaded once its first frames are drawn, for the
// next start to draw (or read) them on every core before its first frame. The lists are written
// after the first frame, not during it: the window shows that frame sooner.
class FirstPicturesRecorder : public engine::Component {
 public:
  std::string scene;
  std::vector<std::string> previous;  // the list kept by the last start
  text::TtfText* fonts = nullptr;     // the session's, which outlive the app and so this

  // A run that ends before the last of the frames keeps what its frames so far loaded and opened.
  ~FirstPicturesRecorder() override {
    if (frames_ < kFirstPictureFrames) Keep();
  }

  void Update() override {
    loaded_ = app().resources().LoadedPictures();
    if (++frames_ < kFirstPictureFrames) return;
    enabled = false;
    Keep();  // the fonts the first frame drew with are open by now
  }

 private:
  void Keep() const {
    if (frames_ > 0 && loaded_ != previous) art::KeepFirstPictures(scene, loaded_);
    if (!fonts) return;
    const std::vector<std::string> open = fonts->OpenFonts();
    const std::string name = FontListName(scene);
    if (open != art::store::ReadList(name)) art::store::WriteList(name, open);
  }

  int frames_ = 0;
  std::vector<std::string> loaded_;  // by the end of the last frame run
};

}  // namespace

std::unique_ptr<Session> Session::Start(const BootConfig& config, std::string* error) {
  if (config.memoryProfile && config.shared.openNotification) {
    *error = "--open-notification opens one of a data folder's notifications; give --data-dir DIR";
    return nullptr;
  }
  std::unique_ptr<Session> s(new Session);
  std::filesystem::path dataFolder;
  if (config.memoryProfile) {
    s->store_ = std::make_unique<engine::MemoryPreferenceStore>();
    s->fonts_ = std::make_unique<text::TtfText>();
  } else if (!s->OpenOnDisk(config, &dataFolder, error)) {
    return nullptr;
  }
  engine::AppConfig appConfig;
  appConfig.seed = config.shared.seed.value_or(config.defaultSeed);
  appConfig.screenWidth = config.width;
  appConfig.screenHeight = config.height;
  s->app_ = std::make_unique<engine::App>(appConfig);
  s->app_->SetPreferenceStore(s->store_.get());
  s->app_->SetDataFolder(dataFolder);
  if (!config.memoryProfile) {
    s->notifications_ =
        OpenNotifications(dataFolder, s->app_->wallClock(), config.shared.openNotification);
    s->app_->services().SetNotifications(s->notifications_.get());
  }
  s->app_->SetFontMetrics(s->fonts_.get());
  // Before the run objects: the analytics front asks the primary service once, at its creation.
  s->analytics_ = engine::InstallLocalAnalytics(*s->app_);
  art::InstallResources(s->app_->resources());
  s->ads_ = std::make_unique<engine::ads::HouseAds>(*s->app_,
                                                    HouseAdSettingsFromEnvironment(appConfig.seed));
  s->app_->services().SetAds(s->ads_.get());
  scenes::RegisterScenes(*s->app_);
  return s;
}

// The data folder with its log, store and picture folder, and the fonts: the store opens beside
// the rest. False, with the player's line in `error`, when the folder or the store cannot be used.
bool Session::OpenOnDisk(const BootConfig& config, std::filesystem::path* dataFolder,
                         std::string* error) {
  engine::DataFolder folder = engine::OpenDataFolder(config.shared.dataDir);
  if (!folder.ok()) {
    *error = folder.error;
    return false;
  }
  engine::Log::SetFile((folder.path / kLogFile).string());
  *dataFolder = folder.path;
  // The first scene's pictures are read first: the scene cannot be built before the largest of
  // them is, which takes longer than the store.
  OpenPictureFolder(config.shared, folder.path);
  if (!config.firstScene.empty()) {
    warmedScene_ = config.firstScene;
    warmedPictures_ = art::FirstPictures(config.firstScene);
    warmer_ = std::make_unique<art::ResourceWarmer>(warmedPictures_);
  }
  std::future<OpenedStore> opening = OpenStoreAside(folder.path);
  // The fonts are opened and made ready beside the rest: the first text measured (in the first
  // frame) waits for them, if it must.
  std::vector<std::string> fontList;
  if (!config.firstScene.empty()) fontList = art::store::ReadList(FontListName(config.firstScene));
  fonts_ = text::TtfText::OpenAside(std::move(fontList));
  OpenedStore opened = opening.get();
  if (!opened.store) {
    *error = opened.error;
    return false;
  }
  store_ = std::move(opened.store);
  return true;
}

void Session::OpenScene(const std::string& scene) {
  // The first scene makes the run's objects itself; any other scene opened first finds them.
  if (scene != scenes::kFirst) scenes::CreateRunObjects(*app_);
  // The pictures this scene showed first last time, and the sounds, are made side by side rather
  // than one after another as its objects ask for them. Known at the start, they are being read
  // already, and the scene goes on meanwhile: a picture it asks for before it is read is waited
  // for, not read twice.
  std::vector<std::string> first = warmedPictures_;
  if (scene != warmedScene_) {
    first = art::FirstPictures(scene);
    art::WarmResources(first);
  }
  app_->scenes().LoadSceneImmediately(scene);
  engine::SceneObject& recorder = app_->scenes().persistent().CreateObject("FirstPictures");
  auto& recording = recorder.AddComponent<FirstPicturesRecorder>();
  recording.scene = scene;
  recording.previous = std::move(first);
  recording.fonts = fonts_.get();
}

void Session::Run(engine::Driver& driver) {
  driver.Run(*app_);
}

// The app goes first: its components may still use the store and the fonts as they go.
Session::~Session() {
  app_.reset();
  warmer_.reset();
}

engine::ads::HouseAdSettings HouseAdSettingsFromEnvironment(uint64_t seed) {
  engine::ads::HouseAdSettings settings;
  settings.seed = seed;
  const char* fill = std::getenv(kAdFillVariable);
  if (fill && *fill) {
    if (auto parsed = engine::ads::ParseAdFill(fill)) {
      settings.fill = *parsed;
    } else {
      std::fprintf(stderr,
                   "cribbage: %s must be always, never or random, not '%s'; ads are always "
                   "ready\n",
                   kAdFillVariable, fill);
    }
  }
  const char* revenue = std::getenv(kAdRevenueVariable);
  if (revenue && *revenue) {
    if (auto parsed = engine::ads::ParseAdRevenue(revenue)) {
      settings.revenue = *parsed;
    } else {
      std::fprintf(stderr,
                   "cribbage: %s must be a decimal number of 0 or more (such as 0.25), not '%s'; "
                   "impressions earn 0\n",
                   kAdRevenueVariable, revenue);
    }
  }
  return settings;
}

std::string DefaultScene(engine::App& app) {
  for (const char* name : {scenes::kFirst, scenes::kMain}) {
    if (app.scenes().Has(name)) return name;
  }
  return scenes::kGallery;
}

namespace {

std::string NoSuchScene(const std::string& name, const std::vector<std::string>& known) {
  std::string list;
  for (const std::string& n : known)
    list += (list.empty() ? "" : ", ") + n;
  return "there is no scene '" + name + "' (scenes: " + list + ")";
}

}  // namespace

std::string UnknownSceneError(engine::App& app, const std::string& name) {
  return app.scenes().Has(name) ? std::string() : NoSuchScene(name, SceneNames(app));
}

std::string UnknownSceneError(const std::string& name) {
  const std::vector<std::string> known = SceneNames();
  const bool has = std::find(known.begin(), known.end(), name) != known.end();
  return has ? std::string() : NoSuchScene(name, known);
}

}  // namespace app
