// The shared forms of the analytics reports.
#include "services/Reports.h"

#include <cstdio>

namespace services {

// Builds two kinds of report text, a colon-joined path and a quoted JSON string, each in one pass
// over its input and without shared state.
std::string EventPath(std::initializer_list<std::string_view> parts) {
  std::string path = "LogEvent";
  for (std::string_view part : parts) {
    path += ':';
    path += part;
  }
  return path;
}

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  // Unsigned, so UTF-8 bytes from 0x80 up do not turn negative and pass for control characters.
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace services
