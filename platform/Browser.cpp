// Checking web addresses, and the browser that only writes them to the log.
#include "platform/Browser.h"

#include "platform/Log.h"

namespace engine {
namespace {

constexpr std::string_view kSchemes[] = {"http://", "https://"};
constexpr char kFirstPrintable = '!';
constexpr char kLastPrintable = '~';
constexpr size_t kShownLength = 80;  // of a refused address, in the log

bool Printable(char c) {
  return c >= kFirstPrintable && c <= kLastPrintable;
}

// A refused address as the log may show it: cut short, with no control characters.
std::string Shown(std::string_view address) {
  std::string shown(address.substr(0, kShownLength));
  for (char& c : shown) {
    if (!Printable(c)) c = '?';
  }
  return shown;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

bool IsWebAddress(std::string_view address) {
  if (address.size() > kMaxWebAddressLength) return false;
  for (char c : address) {
    if (!Printable(c)) return false;
  }
  for (std::string_view scheme : kSchemes) {
    if (!StartsWith(address, scheme)) continue;
    std::string_view rest = address.substr(scheme.size());
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return !host.empty();
  }
  return false;
}

bool LoggingBrowser::Open(std::string_view address) {
  if (!IsWebAddress(address)) {
    Log::Warning("not a web address, not opened: " + Shown(address));
    return false;
  }
  Log::Info("would open " + std::string(address) + " in a browser");
  opened_.emplace_back(address);
  return true;
}

}  // namespace engine
