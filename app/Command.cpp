// The table of sub-commands, the fallback for the others and the program's own arguments.
#include "app/Command.h"

#include <algorithm>
#include <cstring>

namespace app {
namespace {

std::vector<Command>& Table() {
  static std::vector<Command> table;
  return table;
}

CommandRun& FallbackRun() {
  static CommandRun run = nullptr;
  return run;
}

std::vector<std::string>& Arguments() {
  static std::vector<std::string> arguments;
  return arguments;
}

}  // namespace

// Registrations run in link order; keeping the table by name keeps --help the same whichever
// executable lists it.
CommandRegistration::CommandRegistration(const Command& command) {
  std::vector<Command>& table = Table();
  const auto at = std::find_if(table.begin(), table.end(), [&command](const Command& c) {
    return std::strcmp(command.name, c.name) < 0;
  });
  table.insert(at, command);
}

const std::vector<Command>& AllCommands() {
  return Table();
}

FallbackRegistration::FallbackRegistration(CommandRun run) {
  FallbackRun() = run;
}

CommandRun Fallback() {
  return FallbackRun();
}

void KeepProgramArguments(const std::vector<std::string>& args) {
  Arguments() = args;
}

const std::vector<std::string>& ProgramArguments() {
  return Arguments();
}

}  // namespace app
