// Entry point: `cribbage` opens the game; `cribbage COMMAND ...` runs one of the tools.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/Command.h"

namespace {

void PrintHelp() {
  std::puts("usage: cribbage [COMMAND] [ARGS...]");
  std::puts("With no command the game opens in a window.\n\ncommands:");
  for (const app::Command& c : app::AllCommands()) {
    std::printf("  %-11s %s\n      cribbage %s %s\n", c.name, c.summary, c.name, c.usage);
  }
}

const app::Command* Find(const std::string& name) {
  for (const app::Command& c : app::AllCommands()) {
    if (name == c.name) return &c;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string name = args.empty() || args[0].rfind("--", 0) == 0 ? "play" : args[0];
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
    PrintHelp();
    return app::kExitOk;
  }
  const app::Command* command = Find(name);
  if (!command) {
    std::fprintf(stderr, "cribbage: unknown command '%s' (see cribbage --help)\n", name.c_str());
    return app::kExitUsage;
  }
  if (!args.empty() && args[0] == name) args.erase(args.begin());
  return command->run(args);
}
