// Starting xdg-open for a checked web address, detached so that no child is left to reap.
#include "platform/sdl/DesktopBrowser.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/Log.h"

namespace sdl {
namespace {

constexpr const char* kOpener = "xdg-open";
constexpr int kExecFailed = 127;

// The opener's full path from $PATH, found before forking: a forked child of a process with
// threads may only make the simplest calls.
std::optional<std::string> FindOpener() {
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "";
  while (!dirs.empty()) {
    const size_t colon = dirs.find(':');
    const std::string_view dir = dirs.substr(0, colon);
    dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
    if (dir.empty() || dir[0] != '/') continue;  // a relative entry would depend on our folder
    std::string candidate = std::string(dir) + "/" + kOpener;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

// Forks twice so the opener is adopted by init and never becomes our zombie; the middle child
// ends at once and is reaped here.
bool Spawn(const std::string& opener, const std::string& address) {
  char* argv[] = {const_cast<char*>(kOpener), const_cast<char*>(address.c_str()), nullptr};
  const pid_t middle = ::fork();
  if (middle < 0) return false;
  if (middle == 0) {
    const pid_t child = ::fork();
    if (child == 0) {
      ::execv(opener.c_str(), argv);
      ::_exit(kExecFailed);
    }
    ::_exit(child < 0 ? kExecFailed : 0);
  }
  int status = 0;
  while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool DesktopBrowser::Open(std::string_view address) {
  if (!engine::IsWebAddress(address)) {
    engine::Log::Warning("not a web address, not opened");
    return false;
  }
  const std::optional<std::string> opener = FindOpener();
  if (!opener) {
    engine::Log::Warning(std::string("cannot open a browser: no ") + kOpener + " on PATH");
    return false;
  }
  if (!Spawn(*opener, std::string(address))) {
    engine::Log::Warning(std::string("cannot start ") + *opener);
    return false;
  }
  engine::Log::Info("opened " + std::string(address) + " in the browser");
  return true;
}

}  // namespace sdl
