// Each analytics report as one JSON line: the service, the event and what came with it.
#include "platform/analytics/LocalAnalytics.h"

#include "platform/App.h"
#include "platform/JsonText.h"

namespace engine {
namespace {

// `jsonValue` goes in exactly as given, so it must already be valid JSON; only the name is turned
// into a JSON string here. Member("value", "0.5") gives "value":0.5.
std::string Member(std::string_view name, std::string_view jsonValue) {
  return JsonString(name) + ":" + std::string(jsonValue);
}

std::string Text(std::string_view name, std::string_view text) {
  return Member(name, JsonString(text));
}

// The integer is what remains once text and double are ruled out. std::get throws when the variant
// holds another type, so a type added to the parameter needs its own branch above it.
std::string ValueOf(const AnalyticsParameter& parameter) {
  if (auto* text = std::get_if<std::string>(&parameter.value)) return JsonString(*text);
  if (auto* real = std::get_if<double>(&parameter.value)) return JsonNumber(*real);
  return std::to_string(std::get<int64_t>(parameter.value));
}

// Any format other than Rewarded is written as "interstitial", so a new format needs a case of its
// own here.
const char* FormatName(AdFormat format) {
  return format == AdFormat::Rewarded ? "rewarded" : "interstitial";
}

}  // namespace

LocalAnalytics::LocalAnalytics(const std::filesystem::path& logPath, uintmax_t bound)
    : log_(logPath, bound) {}

// The worker uses log_, and destroying a std::thread that is still joinable ends the program, so
// the check is joined before the members go.
LocalAnalytics::~LocalAnalytics() {
  std::lock_guard<std::mutex> lock(checkMutex_);
  if (check_.joinable()) check_.join();
}

// The reply is shared by the caller and the worker, so it stays valid for whichever of them holds
// it longer.
std::shared_ptr<const ServiceReply> LocalAnalytics::CheckReady() {
  auto reply = std::make_shared<ServiceReply>();
  std::lock_guard<std::mutex> lock(checkMutex_);
  // Assigning to a joinable std::thread ends the program, so an earlier check is joined first. A
  // second call therefore blocks until the first one's Open has returned.
  if (check_.joinable()) check_.join();
  // Open's answer is passed on as it stands: empty text for success, else the reason.
  check_ = std::thread([this, reply] { reply->Finish(log_.Open()); });
  return reply;
}

void LocalAnalytics::LogEvent(std::string_view name,
                              const std::vector<AnalyticsParameter>& parameters) {
  std::string members = Text("event", name);
  if (!parameters.empty()) {
    std::string object;
    // The comma goes before each member but the first, as `object` is empty only then: 1 under "a"
    // and 2 under "b" give "a":1,"b":2. Parameters that share a name are all written.
    for (const AnalyticsParameter& parameter : parameters)
      object += (object.empty() ? "" : ",") + Member(parameter.name, ValueOf(parameter));
    members += "," + Member("parameters", "{" + object + "}");
  }
  // `members` carries no outer braces, because Append puts them around the whole line.
  log_.Append(kPrimary, members);
}

void LocalAnalytics::ReportNonFatal(std::string_view description) {
  log_.Append(kCrash, Text("non_fatal", description));
}

void LocalAnalytics::SetBreadcrumb(std::string_view line) {
  log_.Append(kCrash, Text("breadcrumb", line));
}

// The payload is kept as the text it was sent as, spacing and member order included.
void LocalAnalytics::LogEvent(std::string_view name, std::string_view jsonPayload) {
  std::string members = Text("event", name);
  // The payload becomes a JSON string, not a nested object, so its text need not be valid JSON for
  // the line to be. An empty payload leaves the member out.
  if (!jsonPayload.empty()) members += "," + Text("payload", jsonPayload);
  log_.Append(kSecond, members);
}

void LocalAnalytics::LogAdRevenue(double revenue, std::string_view currency, AdFormat format,
                                  std::string_view network) {
  log_.Append(kSecond, Text("event", "ad_revenue") + "," + Member("revenue", JsonNumber(revenue)) +
                           "," + Text("currency", currency) + "," +
                           Text("ad_type", FormatName(format)) + "," + Text("network", network));
}

void LocalAnalytics::Start() {
  log_.Append(kThird, Text("event", "start"));
}

void LocalAnalytics::LogPath(std::string_view path, std::optional<float> value) {
  std::string members = Text("path", path);
  // This tests whether a value was given, not what it is: 0 is still written.
  if (value) members += "," + Member("value", JsonNumber(*value));
  log_.Append(kThird, members);
}

void LocalAnalytics::LogAdShown(AdFormat format, std::string_view network,
                                std::string_view adSpace) {
  log_.Append(kThird, Text("event", "ad_show") + "," + Text("ad_type", FormatName(format)) + "," +
                          Text("network", network) + "," + Text("ad_space", adSpace));
}

// The setters get plain pointers, so the caller must hold the returned owner for as long as the
// app may report through them. Without a data path nothing is installed.
std::unique_ptr<LocalAnalytics> InstallLocalAnalytics(App& app) {
  const std::optional<std::filesystem::path> path = app.DataFile(AnalyticsLog::kFileName);
  if (!path) return nullptr;
  auto local = std::make_unique<LocalAnalytics>(*path);
  Services& services = app.services();
  services.SetPrimaryAnalytics(local.get());
  services.SetCrashReporter(local.get());
  services.SetEventAnalytics(local.get());
  services.SetPathAnalytics(local.get());
  return local;
}

}  // namespace engine
