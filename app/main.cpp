// Entry point: `cribbage` opens the game; `cribbage COMMAND ...` runs one of the tools.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/Command.h"
#include "app/LineMode.h"
#include "app/SceneList.h"

namespace {

// Picks the tool to run from the first argument and turns its result into the exit status of the
// process. Run answers version and help itself, looks other names up among the registered commands
// and passes the remaining arguments on. Names not found go to UnknownCommand. The status Run
// returns then passes through Finish, so output still in the buffer is checked before the process
// ends.
constexpr const char* kDefaultCommand = "play";

bool IsHelp(const std::string& arg) {
  return arg == "--help" || arg == "-h";
}

void PrintHelp() {
  std::puts("usage: cribbage [COMMAND] [ARGS...]");
  std::puts("With no command the game opens in a window.\n\ncommands:");
  for (const app::Command& c : app::AllCommands()) {
    std::printf("  %-13s %s\n      cribbage %s %s\n", c.name, c.summary, c.name, c.usage);
  }
  std::string scenes;
  for (const std::string& name : app::SceneNames())
    scenes += (scenes.empty() ? "" : ", ") + name;
  std::printf("\nscenes (for --scene): %s\n", scenes.c_str());
  std::puts("cards: C1..S13 (suit letter and number) or rank and suit (AC, 10D, TD, JS, qh)");
  std::puts(
      "\n`cribbage COMMAND --help` shows one command's options; `cribbage --version` the "
      "version.");
}

void PrintUsage(const app::Command& c) {
  std::string summary = c.summary;
  if (!summary.empty()) summary[0] = static_cast<char>(std::toupper(summary[0]));
  std::printf("usage: cribbage %s %s\n%s.\n", c.name, c.usage, summary.c_str());
  if (c.details) std::printf("%s\n", c.details);
}

const app::Command* Find(const std::string& name) {
  for (const app::Command& c : app::AllCommands()) {
    if (name == c.name) return &c;
  }
  return nullptr;
}

// A command this program does not have goes to the fallback, when there is one.
int UnknownCommand(const std::string& name, const std::vector<std::string>& args) {
  // The fallback gets the words untouched: the command's name is still there, and after `help
  // NAME` so is the word help.
  if (app::Fallback()) return app::Fallback()(args);
  std::fprintf(stderr, "cribbage: unknown command '%s' (see cribbage --help)\n",
               app::ShownWord(name).c_str());
  return app::kExitUsage;
}

// `cribbage --help [COMMAND]`, `cribbage help [COMMAND]`: all commands or one.
int RunHelp(const std::vector<std::string>& args) {
  if (args.size() == 1) {
    PrintHelp();
    return app::kExitOk;
  }
  const app::Command* command = Find(args[1]);
  if (!command) return UnknownCommand(args[1], args);
  PrintUsage(*command);
  return app::kExitOk;
}

int Run(std::vector<std::string> args) {
  const std::string first = args.empty() ? "" : args[0];
  if (first == "--version") {
    std::printf("cribbage %s\n", CRIBBAGE_VERSION);
    return app::kExitOk;
  }
  if (IsHelp(first) || first == "help") return RunHelp(args);
  // `cribbage --seed 7` has an option where a name would be, so it means play and keeps both
  // words; `cribbage play --seed 7` loses its first word below and hands on the same two.
  const std::string name = first.empty() || first[0] == '-' ? kDefaultCommand : first;
  const app::Command* command = Find(name);
  if (!command) return UnknownCommand(name, args);
  if (first == name) args.erase(args.begin());
  // Help is looked for among all the words, so even `play --seed --help` prints the usage and runs
  // nothing.
  for (const std::string& arg : args) {
    if (IsHelp(arg)) {
      PrintUsage(*command);
      return app::kExitOk;
    }
  }
  return command->run(args);
}

// What was printed must reach standard output: a full disk or a closed output is an error, not
// a success with nothing written.
int Finish(int status) {
  // Cleared so that an older error is not named as the cause. When an earlier write failed and
  // this flush succeeds, errno can still be 0, and the general text is used.
  errno = 0;
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  const std::string why = errno != 0 ? std::strerror(errno) : "a write failed";
  std::fprintf(stderr, "cribbage: cannot write to standard output: %s\n", why.c_str());
  return app::kExitOutputFailed;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Has to come before the move below, which gives the words away to Run.
  app::KeepProgramArguments(args);
  return Finish(Run(std::move(args)));
}
