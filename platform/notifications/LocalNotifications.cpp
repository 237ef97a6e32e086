// The notification schedule as JSON lines in the data folder, rewritten whole on every change.
#include "platform/notifications/LocalNotifications.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr const char* kNextIdKey = "next_id";
constexpr const char* kIdKey = "id";
constexpr const char* kFiresKey = "fires_utc";
constexpr const char* kTitleKey = "title";
constexpr const char* kTextKey = "text";
constexpr const char* kIconKey = "icon";
constexpr const char* kChannelKey = "channel";
constexpr const char* kIntentKey = "intent";
constexpr int64_t kMaxId = std::numeric_limits<int>::max();
constexpr size_t kShownLineBytes = 60;
constexpr mode_t kFileMode = 0644;

// A whole number in 1..kMaxId.
std::optional<int64_t> IdIn(const Json& value) {
  int64_t id = 0;
  if (value.is_number_unsigned()) {
    if (value.get<uint64_t>() > static_cast<uint64_t>(kMaxId)) return std::nullopt;
    id = static_cast<int64_t>(value.get<uint64_t>());
  } else if (value.is_number_integer()) {
    id = value.get<int64_t>();
  } else {
    return std::nullopt;
  }
  if (id < 1 || id > kMaxId) return std::nullopt;
  return id;
}

// The text under `key`: `fallback` when absent, nothing when it is not a text.
std::optional<std::string> TextIn(const Json& object, const char* key,
                                  std::optional<std::string> fallback) {
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// The length of the UTF-8 character at `i`, 0 when the bytes there are not one.
size_t CharacterLength(const std::string& text, size_t i) {
  const unsigned char lead = static_cast<unsigned char>(text[i]);
  const size_t length = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xe  ? 3
                        : (lead >> 3) == 0x1e ? 4
                                              : 0;
  if (length == 0 || i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) return 0;
  }
  return length;
}

// The start of a damaged line for the log: control characters and bytes that are not UTF-8
// shown as '?', so the line cannot upset a terminal.
std::string Shown(const std::string& line) {
  std::string shown;
  for (size_t i = 0; i < line.size();) {
    if (shown.size() >= kShownLineBytes) return shown + "...";
    const size_t length = CharacterLength(line, i);
    const unsigned char lead = static_cast<unsigned char>(line[i]);
    const bool control = length == 1 && (lead < 0x20 || lead == 0x7f);
    shown += length == 0 || control ? std::string("?") : line.substr(i, length);
    i += length == 0 ? 1 : length;
  }
  return shown;
}

// Writes `content` to a new file beside `target`, puts it on the disk and renames it over
// `target`. Gives an empty text, or why it failed (the old file then stays as it was).
std::string WriteWhole(const std::filesystem::path& target, const std::string& content) {
  const std::filesystem::path part =
      target.parent_path() / ("." + target.filename().string() + "." + std::to_string(::getpid()));
  const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
  if (fd < 0) return std::strerror(errno);
  size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  const bool written = done == content.size() && ::fsync(fd) == 0;
  const std::string why = written ? "" : std::strerror(errno != 0 ? errno : EIO);
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(part.c_str(), target.c_str()) != 0) {
    const std::string reason = !why.empty() ? why : std::strerror(errno);
    ::unlink(part.c_str());
    return reason;
  }
  return {};
}

}  // namespace

LocalNotifications::LocalNotifications(const std::filesystem::path& folder, const WallClock& clock)
    : file_(folder / kFileName), clock_(clock) {
  Load();
}

void LocalNotifications::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec) && !ec) return;
  std::ifstream in(file_, std::ios::binary);
  if (!std::filesystem::is_regular_file(file_, ec) || !in) {
    // What it holds is unknown, so nothing may be written over it.
    readable_ = false;
    problems_.push_back("cannot read " + file_.string() + "; the game will not write over it");
    Log::Warning(problems_.back());
    return;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty()) ReadLine(line, number);
  }
  if (!entries_.empty()) nextId_ = std::max<int64_t>(nextId_, entries_.rbegin()->first + 1);
}

void LocalNotifications::ReadLine(const std::string& line, int number) {
  const Json json = Json::parse(line, nullptr, false);
  std::string why;
  if (!json.is_object()) {
    why = "not a JSON object";
  } else if (json.contains(kNextIdKey)) {
    const auto next = IdIn(json.at(kNextIdKey));
    if (next) nextId_ = std::max(nextId_, *next);
    why = next ? "" : "the next id is not a whole number from 1 to " + std::to_string(kMaxId);
  } else {
    // 0 for none: ids run from 1 (a plain number also keeps GCC's optimiser from a false alarm).
    const int64_t id = json.contains(kIdKey) ? IdIn(json.at(kIdKey)).value_or(0) : 0;
    const auto title = TextIn(json, kTitleKey, std::nullopt);
    const auto text = TextIn(json, kTextKey, std::nullopt);
    const auto icon = TextIn(json, kIconKey, "");
    const auto channel = TextIn(json, kChannelKey, "");
    const auto intent = TextIn(json, kIntentKey, "");
    const auto fires = TextIn(json, kFiresKey, std::nullopt);
    const auto fireUtc = fires ? DateTime::Parse(*fires) : std::nullopt;
    if (id == 0) {
      why = "no id from 1 to " + std::to_string(kMaxId);
    } else if (entries_.count(static_cast<int>(id))) {
      why = "id " + std::to_string(id) + " is taken by an earlier line";
    } else if (!title || !text || !icon || !channel || !intent) {
      why = "a title, text, icon, channel or intent that is not a text";
    } else if (!fireUtc) {
      why = "no fire time of the form YYYY-MM-DD hh:mm:ss";
    } else {
      LocalNotification n{*title, *text, *icon, clock_.UtcToLocal(*fireUtc), *intent, *channel};
      entries_[static_cast<int>(id)] = Entry{std::move(n), *fireUtc};
    }
  }
  if (why.empty()) return;
  unreadable_.push_back(line);
  problems_.push_back(file_.string() + " line " + std::to_string(number) + " skipped (" + why +
                      "): " + Shown(line));
  Log::Warning(problems_.back());
}

// A desktop offers the player no settings per channel, so there is nothing to keep.
void LocalNotifications::RegisterChannel(const NotificationChannel&) {}

bool LocalNotifications::Due(const Entry& entry) const {
  return clock_.LocalToUtc(clock_.LocalNow()) >= entry.fireUtc;
}

int LocalNotifications::TakeId() {
  while (nextId_ <= kMaxId && entries_.count(static_cast<int>(nextId_)))
    ++nextId_;
  if (nextId_ > kMaxId) {  // every id handed out once: the lowest free one serves again
    nextId_ = 1;
    while (entries_.count(static_cast<int>(nextId_)))
      ++nextId_;
  }
  return static_cast<int>(nextId_++);
}

int LocalNotifications::Send(const LocalNotification& notification) {
  const int id = TakeId();
  entries_[id] = Entry{notification, clock_.LocalToUtc(notification.fireTime)};
  Save();
  return id;
}

bool LocalNotifications::Replace(int id, const LocalNotification& notification) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return false;
  it->second = Entry{notification, clock_.LocalToUtc(notification.fireTime)};
  Save();
  return true;
}

bool LocalNotifications::IsScheduled(int id) const {
  auto it = entries_.find(id);
  return it != entries_.end() && !Due(it->second);
}

void LocalNotifications::ClearShown() {
  const size_t before = entries_.size();
  for (auto it = entries_.begin(); it != entries_.end();)
    it = Due(it->second) ? entries_.erase(it) : std::next(it);
  if (entries_.size() != before) Save();
}

bool LocalNotifications::OpenFrom(int id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return false;
  launchedFrom_ = OpenedNotification{id, it->second.notification.intentData};
  entries_.erase(it);
  Save();
  return true;
}

std::vector<StoredNotification> LocalNotifications::All() const {
  std::vector<StoredNotification> all;
  for (const auto& [id, entry] : entries_)
    all.push_back({id, entry.notification, Due(entry)});
  return all;
}

void LocalNotifications::Save() const {
  std::string content = Json{{kNextIdKey, nextId_}}.dump() + "\n";
  for (const auto& [id, entry] : entries_) {
    const LocalNotification& n = entry.notification;
    // Members in a fixed order, so the file reads the same way every time.
    content += "{\"" + std::string(kIdKey) + "\":" + std::to_string(id);
    for (const auto& [key, value] :
         {std::pair<const char*, std::string>{kFiresKey, entry.fireUtc.ToText()},
          {kTitleKey, n.title},
          {kTextKey, n.text},
          {kIconKey, n.smallIcon},
          {kChannelKey, n.channel},
          {kIntentKey, n.intentData}})
      content += ",\"" + std::string(key) +
                 "\":" + Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    content += "}\n";
  }
  for (const std::string& line : unreadable_)
    content += line + "\n";
  const std::string why = readable_ ? WriteWhole(file_, content) : "it could not be read";
  if (!why.empty()) {
    Log::Error("cannot save the notifications in " + file_.string() + ": " + why +
               "; they are kept until the game closes");
  }
}

}  // namespace engine
