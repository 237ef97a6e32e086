// The data folder: chosen from the command line or the environment, created, proven writable.
#include "platform/DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "platform/Log.h"

namespace engine {
namespace {

// Decides where the process keeps its files and proves that place usable before it is reported as
// ready. OpenDataFolder runs two halves in order: ChooseDataFolder works out a path from the
// option and the environment, then PrepareDataFolder creates it and has CheckWritable try a real
// file there. Failures of the disk steps travel as text: an empty string means success, and the
// first message ends the sequence. ChooseCacheFolder stands apart and takes the already chosen
// data folder as its fallback.
constexpr char kAppFolderName[] = "cribbage";
constexpr char kEnvDataDir[] = "CRIBBAGE_DATA_DIR";
constexpr char kEnvXdgDataHome[] = "XDG_DATA_HOME";
constexpr char kEnvHome[] = "HOME";
constexpr char kHomeDataPath[] = ".local/share";
constexpr char kProbeFileName[] = ".write-check";
constexpr char kEnvXdgCacheHome[] = "XDG_CACHE_HOME";
constexpr char kHomeCachePath[] = ".cache";
constexpr char kCacheInDataFolder[] = "cache";

std::string Failure(const std::filesystem::path& folder, const std::string& reason) {
  return "cannot use the data folder " + folder.string() + ": " + reason +
         "; choose a writable folder with --data-dir FOLDER";
}

// Writing and removing a small file is the one test that also catches read-only mounts.
std::string CheckWritable(const std::filesystem::path& folder) {
  // A file of this name already in the folder is truncated and then removed, so nothing else may
  // use the name.
  const std::filesystem::path probe = folder / kProbeFileName;
  {
    // The inner scope closes the stream before the removal below, since some platforms refuse to
    // delete an open file.
    std::ofstream out(probe, std::ios::binary | std::ios::trunc);
    if (!out) return Failure(folder, "a file cannot be created in it");
    out << "ok";
    // So small a write stays in the stream's buffer; without the flush a full disk would not show
    // in the next check.
    out.flush();
    if (!out) return Failure(folder, "a file cannot be written in it");
  }
  std::error_code ec;
  std::filesystem::remove(probe, ec);
  if (ec) return Failure(folder, "a file cannot be removed from it (" + ec.message() + ")");
  return {};
}

}  // namespace

std::optional<std::string> ProcessEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

std::optional<std::filesystem::path> ChooseDataFolder(const std::string& dataDirOption,
                                                      const EnvironmentLookup& environment) {
  if (!dataDirOption.empty()) return std::filesystem::path(dataDirOption);
  // Used as it stands, relative or not and with no app folder appended: the variable names the
  // folder itself.
  if (auto dir = environment(kEnvDataDir)) return std::filesystem::path(*dir);
  // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
  if (auto xdg = environment(kEnvXdgDataHome); xdg && std::filesystem::path(*xdg).is_absolute()) {
    return std::filesystem::path(*xdg) / kAppFolderName;
  }
  if (auto home = environment(kEnvHome)) {
    return std::filesystem::path(*home) / kHomeDataPath / kAppFolderName;
  }
  return std::nullopt;
}

std::filesystem::path ChooseCacheFolder(const std::string& dataDirOption,
                                        const std::filesystem::path& dataFolder,
                                        const EnvironmentLookup& environment) {
  if (!dataDirOption.empty()) return dataFolder / kCacheInDataFolder;
  // As with the data home, a relative XDG_CACHE_HOME is ignored.
  if (auto xdg = environment(kEnvXdgCacheHome); xdg && std::filesystem::path(*xdg).is_absolute()) {
    return std::filesystem::path(*xdg) / kAppFolderName;
  }
  if (auto home = environment(kEnvHome)) {
    return std::filesystem::path(*home) / kHomeCachePath / kAppFolderName;
  }
  // With only CRIBBAGE_DATA_DIR=/data set, for example, the cache becomes /data/cache.
  return dataFolder / kCacheInDataFolder;
}

std::string PrepareDataFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return Failure(folder, "it cannot be created (" + ec.message() + ")");
  if (!std::filesystem::is_directory(folder, ec)) return Failure(folder, "it is not a folder");
  return CheckWritable(folder);
}

DataFolder OpenDataFolder(const std::string& dataDirOption) {
  DataFolder result;
  const auto chosen = ChooseDataFolder(dataDirOption, ProcessEnvironment);
  if (!chosen) {
    result.error = std::string("cannot find a data folder: neither ") + kEnvDataDir + ", " +
                   kEnvXdgDataHome + " nor " + kEnvHome +
                   " is set; choose a writable folder with --data-dir FOLDER";
    return result;
  }
  // The path is filled in before the check, so it is set even on failure; callers must ask ok()
  // first.
  result.path = *chosen;
  result.error = PrepareDataFolder(result.path);
  if (result.ok()) Log::Info("data folder: " + result.path.string());
  return result;
}

}  // namespace engine
