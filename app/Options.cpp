// The options every game-running command shares, and the usage error every command gives.
#include <charconv>
#include <cstdio>
#include <limits>

#include "app/Bootstrap.h"
#include "app/Command.h"
#include "app/LineMode.h"

namespace app {
namespace {

// Takes known options out of a command's argument list and checks their values. TakeOption removes
// what it finds, so a caller can treat whatever remains as unexpected once its own options are
// taken. TakeSharedOptions builds on it and on ParseWhole, filling the caller's struct step by
// step; it returns an empty text for success, or a message fit for UsageError.
constexpr uint64_t kMaxNotificationId = std::numeric_limits<int>::max();

}  // namespace

bool TakeOption(std::vector<std::string>& args, std::string_view name, std::string* value) {
  const std::string flag = "--" + std::string(name);
  for (size_t i = 0; i < args.size(); ++i) {
    // The next word is taken as the value whatever it looks like: in `--data-dir --json` the
    // folder is "--json".
    if (args[i] == flag && i + 1 < args.size()) {
      *value = args[i + 1];
      args.erase(args.begin() + i, args.begin() + i + 2);
      return true;
    }
    // The '=' is part of the match, so `--seed=7` gives "7" while `--seeds=7` is left alone.
    if (args[i].rfind(flag + "=", 0) == 0) {
      *value = args[i].substr(flag.size() + 1);
      args.erase(args.begin() + i);
      return true;
    }
    if (args[i] == flag) {  // the flag is last, with nothing after it
      // True with an empty value, just as for `--seed=`, lets the caller say that the value is
      // missing.
      value->clear();
      args.erase(args.begin() + i);
      return true;
    }
  }
  return false;
}

std::optional<uint64_t> ParseWhole(std::string_view text, uint64_t min, uint64_t max) {
  uint64_t value = 0;
  const char* end = text.data() + text.size();
  if (text.empty() || text[0] == '+' || text[0] == '-') return std::nullopt;
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Overflow comes back in ec, and a tail such as the "x" of "12x" leaves ptr short of end, so
  // neither passes as a number.
  if (ec != std::errc() || ptr != end || value < min || value > max) return std::nullopt;
  return value;
}

std::optional<std::pair<int, int>> ParseSize(std::string_view text) {
  size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  // Only the first x splits: "800x600x2" leaves "600x2" as the height, which ParseWhole refuses.
  auto w = ParseWhole(text.substr(0, x), kMinSide, kMaxSide);
  auto h = ParseWhole(text.substr(x + 1), kMinSide, kMaxSide);
  if (!w || !h) return std::nullopt;
  return std::make_pair(static_cast<int>(*w), static_cast<int>(*h));
}

std::string TakeSharedOptions(std::vector<std::string>& args, SharedOptions* out) {
  std::string value;
  if (TakeOption(args, "data-dir", &value)) {
    if (value.empty()) return "--data-dir needs a folder";
    out->dataDir = value;
  }
  if (TakeOption(args, "seed", &value)) {
    out->seed = ParseWhole(value, 0, UINT64_MAX);
    if (!out->seed) {
      return "--seed must be a whole number from 0 to " + std::to_string(UINT64_MAX) + ", not '" +
             value + "'";
    }
  }
  if (TakeOption(args, "open-notification", &value)) {
    const auto id = ParseWhole(value, 1, kMaxNotificationId);
    if (!id) {
      return "--open-notification needs a notification's id, a whole number from 1 to " +
             std::to_string(kMaxNotificationId) +
             (value.empty() ? "" : ", not '" + ShownWord(value) + "'") +
             " (`cribbage notifications` lists them)";
    }
    out->openNotification = static_cast<int>(*id);
  }
  return {};
}

int UsageError(const char* command, const std::string& message) {
  std::fprintf(stderr, "cribbage %s: %s\n", command, message.c_str());
  return kExitUsage;
}

}  // namespace app
