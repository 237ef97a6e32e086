// `cribbage analytics`: every event the game recorded in the local analytics log, newest last.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Bootstrap.h"
#include "app/Command.h"
#include "app/LineMode.h"
#include "platform/DataFolder.h"
#include "platform/analytics/AnalyticsLog.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kName = "analytics";
// Printed as the record's name; every other member follows as name=value.
constexpr const char* kNameMembers[] = {"event", "path"};
// IsHead keeps these out of the name=value tail because Readable has already put them at the
// front. A name added to kNameMembers belongs here too, or it is printed twice.
constexpr const char* kHeadMembers[] = {"time", "service", "event", "path"};

struct Options {
  std::string dataDir;
  bool json = false;
};

bool IsHead(const std::string& key) {
  for (const char* head : kHeadMembers) {
    if (key == head) return true;
  }
  return false;
}

// A string as it reads, anything else as JSON.
std::string Shown(const Json& value) {
  // Taking the string itself leaves out the quotes and escapes that dump() would add.
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// key=value; a nested object's members one by one.
std::string Shown(const std::string& key, const Json& value) {
  // The key of a nested object is dropped and only its members show, their strings still quoted.
  // With key "params", the value {"a":"x","b":2} gives a="x" b=2, while a plain 5 gives params=5.
  if (!value.is_object()) return key + "=" + Shown(value);
  std::string text;
  for (const auto& [inner, innerValue] : value.items())
    text += (text.empty() ? "" : " ") + inner + "=" + innerValue.dump();
  return text;
}

// Call this only on what IsRecord accepts: the record is const, so operator[] cannot add a missing
// member and must find time and service there, and get needs both to be strings.
std::string Readable(const Json& record) {
  std::string text =
      record["time"].get<std::string>() + "  " + record["service"].get<std::string>();
  for (const char* name : kNameMembers) {
    if (record.contains(name)) text += "  " + Shown(record[name]);
  }
  for (const auto& [key, value] : record.items()) {
    if (!IsHead(key)) text += "  " + Shown(key, value);
  }
  return text;
}

// A record is an object with its time and service as strings.
bool IsRecord(const Json& record) {
  // The order matters: each contains() guards the const lookup after it, which is undefined for a
  // missing key.
  return record.is_object() && record.contains("time") && record["time"].is_string() &&
         record.contains("service") && record["service"].is_string();
}

// Prints the file's records; a line that is not one is said on standard error and counted.
int PrintFile(const std::filesystem::path& path, bool json) {
  std::ifstream in(path, std::ios::binary);
  int skipped = 0;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    // Counted before the checks, so the number in the message is the line's place in its own file,
    // starting at 1, with damaged lines included.
    ++number;
    // With exceptions switched off, a bad line comes back as a discarded value instead of ending
    // the run. An empty line is discarded in the same way and counts as skipped.
    const Json record = Json::parse(line, nullptr, false);
    if (record.is_discarded() || !IsRecord(record)) {
      std::fprintf(stderr, "cribbage %s: %s line %d is not an analytics record; skipped\n", kName,
                   path.string().c_str(), number);
      ++skipped;
      continue;
    }
    // With --json the line goes out as it was read, not serialised again. The temporary string
    // from Readable lives until puts returns, so its c_str() stays valid.
    std::puts(json ? line.c_str() : Readable(record).c_str());
  }
  return skipped;
}

int RunAnalytics(const std::vector<std::string>& arguments) {
  // A copy, because TakeOption takes the option and its value out of the list; whatever remains
  // must be --json.
  std::vector<std::string> args = arguments;
  Options options;
  std::string value;
  if (app::TakeOption(args, "data-dir", &value)) {
    if (value.empty()) return app::UsageError(kName, "--data-dir needs a folder");
    options.dataDir = value;
  }
  for (const std::string& arg : args) {
    if (arg != "--json")
      return app::UsageError(kName, "unknown argument '" + app::ShownWord(arg) + "'");
    options.json = true;
  }
  const auto folder = engine::ChooseDataFolder(options.dataDir, engine::ProcessEnvironment);
  if (!folder) return app::UsageError(kName, "no data folder is known; give one with --data-dir");
  const std::filesystem::path current = *folder / engine::AnalyticsLog::kFileName;
  // The suffix is appended to the whole path as text, since the / operator would make it a file
  // inside a folder.
  const std::filesystem::path previous = current.string() + engine::AnalyticsLog::kPreviousSuffix;
  std::error_code ec;
  // A folder named on the command line must be there; the default one may not be made yet.
  if (!options.dataDir.empty() && !std::filesystem::is_directory(*folder, ec))
    return app::UsageError(kName, "there is no data folder " + folder->string());
  // Either file alone is enough to go on. The error_code overload reports a failed check as false
  // instead of throwing.
  if (!std::filesystem::exists(current, ec) && !std::filesystem::exists(previous, ec)) {
    std::printf("nothing recorded yet: there is no analytics log in %s\n", folder->c_str());
    return app::kExitOk;
  }
  int skipped = 0;
  // The older part comes first, which is what puts the newest record last across both files.
  for (const auto& path : {previous, current}) {
    if (std::filesystem::exists(path, ec)) skipped += PrintFile(path, options.json);
  }
  if (skipped == 0) return app::kExitOk;
  std::fprintf(stderr, "cribbage %s: %d line%s skipped\n", kName, skipped, skipped == 1 ? "" : "s");
  return app::kExitSomeLinesFailed;
}

const app::CommandRegistration kRegistration({
    kName,
    "[--data-dir DIR] [--json]",
    "prints the analytics events the game recorded on this machine, newest last",
    RunAnalytics,
    "  --data-dir DIR  the data folder whose log is read (default: as the game chooses it)\n"
    "  --json          each record as the JSON line it was written as\n"
    "Nothing leaves the machine: the three analytics services and the crash reporter only\n"
    "write to analytics.jsonl in the data folder (the previous part is kept as\n"
    "analytics.jsonl.1). A damaged line is named on standard error and skipped, the other\n"
    "lines are still printed, and the exit status is 1.",
});

}  // namespace
