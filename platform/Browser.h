// Opening a web link in the platform's browser: http and https addresses only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The longest address the game hands to a browser.
inline constexpr size_t kMaxWebAddressLength = 2048;

// True for "http://" or "https://" followed by a host, in printable ASCII without spaces, at
// most kMaxWebAddressLength long. Anything else (another scheme, a bare path, a control
// character, a leading option dash) is refused before it reaches a browser.
bool IsWebAddress(std::string_view address);

class Browser {
 public:
  virtual ~Browser() = default;
  // Opens a web address; false, with a line in the log, when it is refused or cannot open.
  virtual bool Open(std::string_view address) = 0;
};

// Opens nothing and writes the address to the log: for runs without a window, and tests.
class LoggingBrowser final : public Browser {
 public:
  bool Open(std::string_view address) override;
  // The addresses it accepted, in order.
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace engine
