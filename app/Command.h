// The command line's sub-commands; each command file registers itself with one static object.
#pragma once

#include <string>
#include <vector>

namespace app {

using CommandRun = int (*)(const std::vector<std::string>& args);

// A sub-command: `cribbage NAME args...`. It returns the process exit status.
struct Command {
  const char* name;
  const char* usage;    // one line for --help, after the command name
  const char* summary;  // what it does, in a few words
  CommandRun run;
  const char* details = nullptr;  // `cribbage NAME --help`: its options and forms, line by line
};

constexpr Command WithRun(Command command, CommandRun run) {
  command.run = run;
  return command;
}

// Adds a command to the table that main() dispatches on.
class CommandRegistration {
 public:
  explicit CommandRegistration(const Command& command);
};

// The commands by name.
const std::vector<Command>& AllCommands();

// Where a command this program does not know goes, when a program registers one: `cribbage`
// hands such commands on to the game's own executable, which knows them all.
class FallbackRegistration {
 public:
  explicit FallbackRegistration(CommandRun run);
};

CommandRun Fallback();  // null when none is registered

// The arguments the program was started with, after its name, for handing on whole.
void KeepProgramArguments(const std::vector<std::string>& args);
const std::vector<std::string>& ProgramArguments();

// Exit statuses shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitSomeLinesFailed = 1;
inline constexpr int kExitOutputFailed = 1;  // standard output could not be written
inline constexpr int kExitUsage = 2;
inline constexpr int kExitCannotStart = 127;  // the game's executable could not be started

}  // namespace app
