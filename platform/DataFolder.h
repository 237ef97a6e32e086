// Finding, creating and checking the folder where the game keeps its store and files.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Looks up an environment variable; absent and empty both give no value.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// The process's own environment.
std::optional<std::string> ProcessEnvironment(const std::string& name);

// Picks the folder without touching the disk: the --data-dir value when given, else
// $CRIBBAGE_DATA_DIR, else $XDG_DATA_HOME/cribbage, else ~/.local/share/cribbage. Gives no value
// when none of them is known (no home folder).
std::optional<std::filesystem::path> ChooseDataFolder(const std::string& dataDirOption,
                                                      const EnvironmentLookup& environment);

// Where drawn pictures and other files that can be made again are kept: inside the data folder
// when --data-dir names one (a portable folder keeps everything together), else
// $XDG_CACHE_HOME/cribbage, else ~/.cache/cribbage, else a "cache" folder in the data folder.
std::filesystem::path ChooseCacheFolder(const std::string& dataDirOption,
                                        const std::filesystem::path& dataFolder,
                                        const EnvironmentLookup& environment);

// Creates the folder when missing and proves that a file can be written in it. Gives an empty
// text on success, else one line naming the folder, the reason and --data-dir.
std::string PrepareDataFolder(const std::filesystem::path& folder);

struct DataFolder {
  std::filesystem::path path;
  std::string error;  // empty when the folder is ready

  bool ok() const { return error.empty(); }
};

// Chooses and prepares the folder for this process; app/ prints `error` and exits on failure.
DataFolder OpenDataFolder(const std::string& dataDirOption);

}  // namespace engine
