// The shared forms of the analytics reports: event paths and JSON strings.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace services {

// The third service's event path: "LogEvent:" and the parts joined by ':'.
std::string EventPath(std::initializer_list<std::string_view> parts);

// `text` as a JSON string, quotes included, with quotes, backslashes and control characters
// escaped, so any text makes a valid payload.
std::string JsonString(std::string_view text);

}  // namespace services
