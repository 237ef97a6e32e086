// Runs part of a test as an ordinary user: root may write any file, so a store the player cannot
// write is only shown to a test run as root through a child process that has given root up.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace testing_support {

// The user whose files the game plays with: this process's own, or "nobody" under root.
struct Player {
  uid_t uid = 0;
  gid_t gid = 0;
  bool dropsRoot = false;  // the child gives up root to become the player
};

inline std::optional<Player> ThePlayer() {
  if (geteuid() != 0) return Player{geteuid(), getegid(), false};
  const passwd* nobody = getpwnam("nobody");
  if (!nobody) return std::nullopt;
  return Player{nobody->pw_uid, nobody->pw_gid, true};
}

// Gives a file or folder to the player, as the player's own files are; nothing to do unless root.
inline bool GiveToPlayer(const Player& player, const std::filesystem::path& path) {
  return !player.dropsRoot || chown(path.c_str(), player.uid, player.gid) == 0;
}

struct ChildResult {
  int status = -1;   // what `body` returned; kCouldNotBecomePlayer when the child could not
  std::string text;  // what `body` wrote into its text
};

inline constexpr int kCouldNotBecomePlayer = 125;

// Runs `body` in a child process as the player and hands back its status and text.
inline ChildResult RunAsPlayer(const Player& player, const std::function<int(std::string&)>& body) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t child = fork();
  if (child < 0) return {};
  if (child == 0) {
    close(fds[0]);
    const bool became = !player.dropsRoot || (setgroups(0, nullptr) == 0 &&
                                              setgid(player.gid) == 0 && setuid(player.uid) == 0);
    std::string text;
    const int status = became ? body(text) : kCouldNotBecomePlayer;
    const bool sent = write(fds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    _exit(sent ? status : kCouldNotBecomePlayer);
  }
  close(fds[1]);
  ChildResult result;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof(buffer))) > 0;)
    result.text.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int raw = 0;
  if (waitpid(child, &raw, 0) == child && WIFEXITED(raw)) result.status = WEXITSTATUS(raw);
  return result;
}

}  // namespace testing_support
