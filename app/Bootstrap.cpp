// Shared options and the making of a running app.
#include "app/Bootstrap.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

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
constexpr const char* kAdFillVariable = "CRIBBAGE_ADS";
constexpr const char* kAdRevenueVariable = "CRIBBAGE_AD_REVENUE";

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
  // Before the run objects: the analytics front asks the primary service once, at its creation.
  s->analytics_ = engine::InstallLocalAnalytics(*s->app_);
  art::InstallResources(s->app_->resources());
  s->ads_ = std::make_unique<engine::ads::HouseAds>(*s->app_,
                                                    HouseAdSettingsFromEnvironment(appConfig.seed));
  s->app_->services().SetAds(s->ads_.get());
  scenes::RegisterScenes(*s->app_);
  return s;
}

void Session::Run(engine::Driver& driver, const std::string& scene) {
  // The first scene makes the run's objects itself; any other scene opened first finds them.
  if (scene != scenes::kFirst) scenes::CreateRunObjects(*app_);
  app_->scenes().LoadSceneImmediately(scene);
  driver.Run(*app_);
}

// The app goes first: its components may still use the store and the fonts as they go.
Session::~Session() {
  app_.reset();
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
