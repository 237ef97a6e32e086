// The command line's sub-commands; each command file registers itself with one static object.
#pragma once

#include <string>
#include <vector>

namespace app {

// A sub-command: `cribbage NAME args...`. It returns the process exit status.
struct Command {
  const char* name;
  const char* usage;    // one line for --help, after the command name
  const char* summary;  // what it does, in a few words
  int (*run)(const std::vector<std::string>& args);
  const char* details = nullptr;  // `cribbage NAME --help`: its options and forms, line by line
};

// Adds a command to the table that main() dispatches on.
class CommandRegistration {
 public:
  explicit CommandRegistration(const Command& command);
};

const std::vector<Command>& AllCommands();

// Exit statuses shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitSomeLinesFailed = 1;
inline constexpr int kExitOutputFailed = 1;  // standard output could not be written
inline constexpr int kExitUsage = 2;

}  // namespace app
