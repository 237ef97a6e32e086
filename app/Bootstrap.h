// Making the app for the commands that run the game: shared options, store, fonts, art, scenes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/App.h"
#include "platform/Driver.h"
#include "platform/Notifications.h"
#include "platform/PreferenceStore.h"
#include "platform/ads/HouseAds.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/text/TtfText.h"

namespace art {
class ResourceWarmer;
}

namespace app {

// Options every game-running command takes.
struct SharedOptions {
  std::string dataDir;                  // --data-dir DIR
  std::optional<uint64_t> seed;         // --seed S
  std::optional<int> openNotification;  // --open-notification ID: as if tapped
};

// Takes `--name VALUE` or `--name=VALUE` out of args. False when it is absent; an empty value
// is kept as given for the caller to judge.
bool TakeOption(std::vector<std::string>& args, std::string_view name, std::string* value);

// Takes --data-dir, --seed and --open-notification out of args. Gives an empty text, or one line
// saying what is wrong.
std::string TakeSharedOptions(std::vector<std::string>& args, SharedOptions* out);

// Reads a whole number in min..max; nullopt for anything else (a sign, a fraction, too many
// digits).
std::optional<uint64_t> ParseWhole(std::string_view text, uint64_t min, uint64_t max);

// "WxH" with both sides in kMinSide..kMaxSide; nullopt otherwise.
inline constexpr int kMinSide = 16;
inline constexpr int kMaxSide = 8192;
std::optional<std::pair<int, int>> ParseSize(std::string_view text);

struct BootConfig {
  SharedOptions shared;
  int width = 1920;
  int height = 1080;
  uint64_t defaultSeed = 1;  // when --seed is not given
  // A fresh profile in memory instead of the data folder's: nothing on disk is read or written.
  bool memoryProfile = false;
  // The scene Run will open, when known: what it showed first last time is read meanwhile.
  std::string firstScene;
};

// Everything a running game leans on, owned so that the store and fonts outlive the app.
class Session {
 public:
  // Opens the data folder with its store and notifications, the fonts, the art and the scenes.
  // Null, with one line for the player in `error`, when the data folder or the store cannot be
  // used. A notification to open that the folder does not hold is said on standard error, and
  // the game starts as usual.
  static std::unique_ptr<Session> Start(const BootConfig& config, std::string* error);
  ~Session();

  engine::App& app() { return *app_; }
  engine::ads::HouseAds& ads() { return *ads_; }
  // Opens the scene the app begins with: it is built, its first frame not yet run.
  void OpenScene(const std::string& scene);
  // Runs the app on the driver (the window, or headless) until it ends.
  void Run(engine::Driver& driver);
  text::TtfText& fonts() { return *fonts_; }

 private:
  Session() = default;
  bool OpenOnDisk(const BootConfig& config, std::filesystem::path* dataFolder, std::string* error);
  std::unique_ptr<engine::PreferenceStore> store_;
  std::unique_ptr<engine::Notifications> notifications_;
  std::unique_ptr<text::TtfText> fonts_;
  std::unique_ptr<engine::ads::HouseAds> ads_;
  std::unique_ptr<engine::LocalAnalytics> analytics_;  // none without a data folder
  std::unique_ptr<engine::App> app_;
  std::unique_ptr<art::ResourceWarmer> warmer_;  // reading the first scene's pictures
  std::string warmedScene_;
  std::vector<std::string> warmedPictures_;  // the list read for it, kept for its recorder
};

// The house ads as CRIBBAGE_ADS (always, never or random) and CRIBBAGE_AD_REVENUE (per
// impression) ask; a bad value is named in one line on standard error and the default is used.
engine::ads::HouseAdSettings HouseAdSettingsFromEnvironment(uint64_t seed);

// The scene a window opens on when none is named: the start-up scene once it exists, else the
// main menu, else the art gallery.
std::string DefaultScene(engine::App& app);

// Empty when the app knows the scene; else one line naming the scenes it knows.
std::string UnknownSceneError(engine::App& app, const std::string& name);
// The same for a fresh app with the game's scenes registered.
std::string UnknownSceneError(const std::string& name);

// Prints "cribbage COMMAND: MESSAGE" on standard error and gives the usage exit status.
int UsageError(const char* command, const std::string& message);

}  // namespace app
