// The saved-game file, whose presence marks that a game was left unfinished.
#pragma once

#include <filesystem>
#include <optional>
#include <utility>

namespace IngameSave {

// The record of a saved game; it carries no data.
struct SaveState {};

// Reads and writes "previousgame.dlw" in the data folder. Failures are logged and reported
// by the return value; none of them throws.
class SaveLoad {
 public:
  static constexpr char kFileName[] = "previousgame.dlw";

  explicit SaveLoad(std::filesystem::path dataFolder) : path_(std::move(dataFolder) / kFileName) {}

  // Creates or truncates the file and writes the record; false when it could not be written.
  bool SaveGame(SaveState saveState);
  // No value when there is no file, or when it cannot be read or is not a saved game.
  std::optional<SaveState> LoadGame();
  // True when no file is left afterwards.
  bool DeleteSave();
  bool SaveExists() const;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace IngameSave
