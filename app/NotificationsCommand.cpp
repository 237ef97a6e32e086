// `cribbage notifications`: the reminders the game has scheduled, as the data folder keeps them.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/Bootstrap.h"
#include "app/Command.h"
#include "app/LineMode.h"
#include "platform/DataFolder.h"
#include "platform/DateTime.h"
#include "platform/notifications/LocalNotifications.h"

namespace {

// Lists the notifications stored for one profile, each on two or three lines of standard output.
// RunNotifications settles the options, then the folder, then reads the stored entries and hands
// them one by one to Print, which passes their texts through OneLine. Usage errors end the command
// before anything is listed, while problems met in reading leave the listing in place and change
// the exit status.
constexpr const char* kName = "notifications";
// Where the titles start: after the id, the fire time and the state.
constexpr size_t kTextColumn = 39;

// A text from the file on one line of the listing: control characters become blanks.
std::string OneLine(std::string text) {
  // The cast matters where char is signed: without it the bytes of a UTF-8 letter, 0x80 and up,
  // would be negative, count as below 0x20 and be blanked.
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  }
  return text;
}

void Print(const engine::StoredNotification& stored) {
  const engine::LocalNotification& n = stored.notification;
  const std::string indent(kTextColumn, ' ');
  // The indent puts the text under the title: 5 for the id, 19 for the fire time, 9 for the state
  // and three gaps of 2 make the 39 of kTextColumn. A wider id pushes its own title right, but not
  // the text below it.
  std::printf("%5d  %s  %-9s  %s\n%s%s\n", stored.id, n.fireTime.ToText().c_str(),
              stored.due ? "due" : "scheduled", OneLine(n.title).c_str(), indent.c_str(),
              OneLine(n.text).c_str());
  if (!n.intentData.empty())
    std::printf("%sopening it gives: %s\n", indent.c_str(), OneLine(n.intentData).c_str());
}

int RunNotifications(const std::vector<std::string>& arguments) {
  std::vector<std::string> args = arguments;
  std::string dataDir;
  // Found with an empty value means `--data-dir=` or a `--data-dir` with nothing after it.
  if (app::TakeOption(args, "data-dir", &dataDir) && dataDir.empty())
    return app::UsageError(kName, "--data-dir needs a folder");
  if (!args.empty()) {
    return app::UsageError(
        kName, "unexpected '" + app::ShownWord(args[0]) + "' (see cribbage notifications --help)");
  }
  // Only read: a listing creates no folder and no file.
  const auto folder = engine::ChooseDataFolder(dataDir, engine::ProcessEnvironment);
  if (!folder) return app::UsageError(kName, "cannot find a data folder; give --data-dir DIR");
  std::error_code ec;
  // With an error_code a folder that cannot be examined gives false instead of an exception, and
  // so ends in the same message.
  if (!std::filesystem::is_directory(*folder, ec))
    return app::UsageError(kName, "there is no data folder " + folder->string());
  const engine::SystemClock clock;
  const engine::LocalNotifications notifications(*folder, clock);
  const std::vector<engine::StoredNotification> all = notifications.All();
  const std::string file = notifications.file().string();
  if (all.empty()) {
    std::printf("no notifications in %s\n", file.c_str());
  } else {
    std::printf("%zu notification%s in %s (fire times in local time):\n", all.size(),
                all.size() == 1 ? "" : "s", file.c_str());
    std::printf("%5s  %-19s  %-9s  %s\n", "id", "fires", "state", "title, then text");
    for (const engine::StoredNotification& stored : all)
      Print(stored);
  }
  return notifications.problems().empty() ? app::kExitOk : app::kExitSomeLinesFailed;
}

const app::CommandRegistration kRegistration({
    kName,
    "[--data-dir DIR]",
    "lists the notifications the game has scheduled, with their ids",
    RunNotifications,
    "  --data-dir DIR  the folder of the profile (as the game chooses it when absent)\n"
    "A notification is 'scheduled' until its time, then 'due' until the main menu clears the\n"
    "notifications shown. `cribbage --open-notification ID` starts the game as if the player\n"
    "had tapped notification ID. A line of the file that cannot be read is named on standard\n"
    "error and skipped; the exit status is then 1.",
});

}  // namespace
