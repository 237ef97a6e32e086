// The table of sub-commands.
#include "app/Command.h"

namespace app {
namespace {

std::vector<Command>& Table() {
  static std::vector<Command> table;
  return table;
}

}  // namespace

CommandRegistration::CommandRegistration(const Command& command) {
  Table().push_back(command);
}

const std::vector<Command>& AllCommands() {
  return Table();
}

}  // namespace app
