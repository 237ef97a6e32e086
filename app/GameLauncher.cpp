// In `cribbage`: the commands that run the game are handed whole to the game's executable
// beside it, so that the other commands start without window, sound or font libraries.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Command.h"
#include "app/GameCommands.h"

namespace {

constexpr const char* kGameProgram = "cribbage-game";
constexpr const char* kSelf = "/proc/self/exe";

std::filesystem::path GamePath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink(kSelf, error);
  return (error ? std::filesystem::path() : self.parent_path()) / kGameProgram;
}

// Runs the game's executable in this process's place with the same arguments; it only returns
// when that cannot be done.
int RunInGame(const std::vector<std::string>&) {
  const std::string path = GamePath().string();
  std::vector<std::string> words{path};
  for (const std::string& arg : app::ProgramArguments())
    words.push_back(arg);
  std::vector<char*> argv;
  for (std::string& word : words)
    argv.push_back(word.data());
  argv.push_back(nullptr);
  std::fflush(nullptr);
  ::execv(path.c_str(), argv.data());
  std::fprintf(stderr, "cribbage: cannot start the game (%s): %s\n", path.c_str(),
               std::strerror(errno));
  return app::kExitCannotStart;
}

const app::CommandRegistration kPlay(app::WithRun(app::kPlayCommand, RunInGame));
const app::CommandRegistration kScreenshot(app::WithRun(app::kScreenshotCommand, RunInGame));
const app::CommandRegistration kAutoplay(app::WithRun(app::kAutoplayCommand, RunInGame));
const app::FallbackRegistration kOthers(RunInGame);

}  // namespace
