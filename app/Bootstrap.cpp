// Shared options and the making of a running app.
#include "app/Bootstrap.h"

#include <charconv>
#include <cstdio>

#include "app/Command.h"
#include "app/SceneList.h"
#include "art/ArtLibrary.h"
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
constexpr const char* kPictureFolder = "pictures";
// The pictures loaded by the end of this frame are the ones warmed before the next start's first.
constexpr int kFirstPictureFrames = 2;

// Keeps drawn pictures between runs; a folder that cannot be used costs one line in the log.
void OpenPictureFolder(const SharedOptions& options, const std::filesystem::path& dataFolder) {
  const std::filesystem::path cache =
      engine::ChooseCacheFolder(options.dataDir, dataFolder, engine::ProcessEnvironment);
  const std::string why = art::UsePictureFolder(cache / kPictureFolder);
  if (!why.empty()) engine::Log::Warning(why);
}

// Writes down the pictures the first scene has loaded once its first frames are drawn, for the
// next start to draw (or read) them on every core before its first frame.
class FirstPicturesRecorder : public engine::Component {
 public:
  std::string scene;

  void Update() override {
    const std::vector<std::string>& loaded = app().resources().LoadedPictures();
    if (loaded.size() != kept_) art::KeepFirstPictures(scene, loaded);
    kept_ = loaded.size();
    if (++frames_ >= kFirstPictureFrames) enabled = false;
  }

 private:
  int frames_ = 0;
  size_t kept_ = 0;
};

}  // namespace

bool TakeOption(std::vector<std::string>& args, std::string_view name, std::string* value) {
  const std::string flag = "--" + std::string(name);
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == flag && i + 1 < args.size()) {
      *value = args[i + 1];
      args.erase(args.begin() + i, args.begin() + i + 2);
      return true;
    }
    if (args[i].rfind(flag + "=", 0) == 0) {
      *value = args[i].substr(flag.size() + 1);
      args.erase(args.begin() + i);
      return true;
    }
    if (args[i] == flag) {  // the flag is last, with nothing after it
      value->clear();
      args.erase(args.begin() + i);
      return true;
    }
  }
  return false;
}

std::optional<uint64_t> ParseWhole(std::string_view text, uint64_t min, uint64_t max) {
  uint64_t value = 0;
  const char* end = text.data() + text.size();
  if (text.empty() || text[0] == '+' || text[0] == '-') return std::nullopt;
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || value < min || value > max) return std::nullopt;
  return value;
}

std::optional<std::pair<int, int>> ParseSize(std::string_view text) {
  size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  auto w = ParseWhole(text.substr(0, x), kMinSide, kMaxSide);
  auto h = ParseWhole(text.substr(x + 1), kMinSide, kMaxSide);
  if (!w || !h) return std::nullopt;
  return std::make_pair(static_cast<int>(*w), static_cast<int>(*h));
}

std::string TakeSharedOptions(std::vector<std::string>& args, SharedOptions* out) {
  std::string value;
  if (TakeOption(args, "data-dir", &value)) {
    if (value.empty()) return "--data-dir needs a folder";
    out->dataDir = value;
  }
  if (TakeOption(args, "seed", &value)) {
    out->seed = ParseWhole(value, 0, UINT64_MAX);
    if (!out->seed) {
      return "--seed must be a whole number from 0 to " + std::to_string(UINT64_MAX) + ", not '" +
             value + "'";
    }
  }
  return {};
}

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
    OpenPictureFolder(config.shared, dataFolder);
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
  // The pictures this scene showed first last time, and the sounds, are made side by side now,
  // rather than one after another while its objects are made.
  art::WarmResources(art::FirstPictures(scene));
  app_->scenes().LoadSceneImmediately(scene);
  engine::SceneObject& recorder = app_->scenes().persistent().CreateObject("FirstPictures");
  recorder.AddComponent<FirstPicturesRecorder>().scene = scene;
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

int UsageError(const char* command, const std::string& message) {
  std::fprintf(stderr, "cribbage %s: %s\n", command, message.c_str());
  return kExitUsage;
}

}  // namespace app
