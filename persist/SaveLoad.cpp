// The saved-game file: a magic header and a format number, written and read with checks.
#include "persist/SaveLoad.h"

#include <array>
#include <fstream>
#include <system_error>

#include "platform/Log.h"

namespace IngameSave {
namespace {

// "CRBSAVE" and a format number; the record itself adds no bytes.
constexpr std::array<char, 8> kHeader = {'C', 'R', 'B', 'S', 'A', 'V', 'E', '\1'};

std::string Describe(const std::filesystem::path& path) {
  return "saved game " + path.string();
}

}  // namespace

bool SaveLoad::SaveGame(SaveState /*saveState*/) {
  std::ofstream out(path_, std::ios::binary | std::ios::trunc);
  if (!out) {
    engine::Log::Error("could not create the " + Describe(path_));
    return false;
  }
  out.write(kHeader.data(), kHeader.size());
  out.close();
  if (!out) {
    engine::Log::Error("could not write the " + Describe(path_));
    return false;
  }
  return true;
}

std::optional<SaveState> SaveLoad::LoadGame() {
  if (!SaveExists()) return std::nullopt;
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    engine::Log::Error("could not open the " + Describe(path_));
    return std::nullopt;
  }
  std::array<char, kHeader.size()> header{};
  in.read(header.data(), header.size());
  if (!in || header != kHeader) {
    engine::Log::Warning("the " + Describe(path_) + " is not a saved game of this version");
    return std::nullopt;
  }
  return SaveState{};
}

bool SaveLoad::DeleteSave() {
  std::error_code ec;
  std::filesystem::remove(path_, ec);
  if (ec) {
    engine::Log::Error("could not delete the " + Describe(path_) + ": " + ec.message());
    return false;
  }
  return true;
}

bool SaveLoad::SaveExists() const {
  std::error_code ec;
  const bool exists = std::filesystem::exists(path_, ec);
  if (ec) engine::Log::Error("could not look for the " + Describe(path_) + ": " + ec.message());
  return exists && !ec;
}

}  // namespace IngameSave
