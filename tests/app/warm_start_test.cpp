// What a start keeps in the data folder's cache for the next one: every portrait, the fonts.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "look/Counts.h"
#include "tests/app/CliRun.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the tests' own runs of the program, and puts it back after.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The one folder of kept pictures of this version of the art.
fs::path PictureFolder(const fs::path& data) {
  fs::path found;
  for (const auto& entry : fs::directory_iterator(data / "cache" / "pictures")) {
    if (entry.is_directory()) found = entry.path();
  }
  return found;
}

// A line of the font list: a face (0 to 3), a size in pixels and an outline width.
bool IsFontLine(const std::string& line) {
  std::istringstream in(line);
  int face = -1, size = 0, outline = -1;
  return in >> face >> size >> outline && (in >> std::ws).eof() && face >= 0 && face <= 3 &&
         size > 0 && outline >= 0;
}

// Even a start that shows a single frame keeps every face a new game may draw by lot, so that
// no later start draws one, and the pictures and fonts its frame used, for the next start to make
// ready.
TEST(WarmStartTest, AFirstStartKeepsEveryPortraitAndThePicturesAndFontsOfItsFirstFrame) {
  const ScopedVariable video("SDL_VIDEODRIVER", "dummy"), audio("SDL_AUDIODRIVER", "dummy");
  const fs::path data =
      fs::path(testing::TempDir()) / ("warm_start_test." + std::to_string(getpid()));
  fs::remove_all(data);
  const cli::Run run = cli::Cribbage({"play", "--scene", "Ingame", "--size", "640x360", "--frames",
                                      "1", "--data-dir", data.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const fs::path pictures = PictureFolder(data);
  ASSERT_FALSE(pictures.empty());
  int portraits = 0;
  for (const auto& entry : fs::directory_iterator(pictures))
    portraits += entry.path().filename().string().rfind("avatars.avatar_", 0) == 0;
  EXPECT_EQ(portraits, look::kAvatarCount);
  const std::vector<std::string> fonts = cli::Lines(cli::ReadFile(pictures / "ingame-fonts.list"));
  EXPECT_FALSE(fonts.empty());
  for (const std::string& line : fonts)
    EXPECT_TRUE(IsFontLine(line)) << line;
  // And the pictures it loaded, though it ended before the frames a list covers.
  EXPECT_FALSE(cli::Lines(cli::ReadFile(pictures / "ingame.list")).empty());
  fs::remove_all(data);
}

}  // namespace
