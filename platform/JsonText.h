// Writing JSON text by hand: strings with every needed escape, and numbers that read back.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// `text` as a JSON string, quotes included, with quotes, backslashes and control characters
// escaped, so any text makes valid JSON.
std::string JsonString(std::string_view text);

// The shortest text that reads back as the same double; null for a value JSON cannot hold
// (infinite, not a number).
std::string JsonNumber(double value);
// The same for a float: the shortest text that reads back as the same float.
std::string JsonNumber(float value);

}  // namespace engine
