// JSON strings and numbers.
#include "platform/JsonText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// Writes strings and numbers as JSON text. Both number overloads share one template that tries
// ever longer decimal texts until one parses back to the same value; strings are escaped byte by
// byte.
constexpr int kDoubleDigits = 17;  // enough for any double to read back
constexpr int kFloatDigits = 9;    // and for any float

template <class Real>
std::string Shortest(Real value, int maxDigits) {
  if (!std::isfinite(value)) return "null";
  char text[40];
  for (int digits = 1; digits <= maxDigits; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    // Narrowing to Real before comparing lets 0.1f stop at "0.1", although that text parses to a
    // different double than the widened float.
    if (static_cast<Real>(std::strtod(text, nullptr)) == value) break;
  }
  return text;
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  // Unsigned, so UTF-8 bytes from 0x80 up don't count as control characters.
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

std::string JsonNumber(double value) {
  return Shortest(value, kDoubleDigits);
}

std::string JsonNumber(float value) {
  return Shortest(value, kFloatDigits);
}

}  // namespace engine
