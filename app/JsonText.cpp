// Writing the JSON of the count and discard lines without building a document first.
#include "app/JsonText.h"

#include <charconv>
#include <cstdio>

#include "match/CardCode.h"

namespace app {
namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr const char* kHexDigits = "0123456789abcdef";
// Nine significant digits, trailing zeros kept, give back the exact 32-bit float.
constexpr const char* kScoreFormat = "%#.9g";

unsigned char At(std::string_view text, size_t i) {
  return static_cast<unsigned char>(text[i]);
}

// The length of a UTF-8 sequence by its lead byte, and the range its second byte must be in
// (which rules out overlong forms, surrogates and code points past U+10FFFF); 0 for a byte that
// cannot lead.
struct Lead {
  size_t length;
  unsigned char low;
  unsigned char high;
};

Lead LeadOf(unsigned char byte) {
  if (byte < 0xC2 || byte > 0xF4) return {0, 0, 0};
  if (byte < 0xE0) return {2, 0x80, 0xBF};
  if (byte == 0xE0) return {3, 0xA0, 0xBF};
  if (byte == 0xED) return {3, 0x80, 0x9F};
  if (byte < 0xF0) return {3, 0x80, 0xBF};
  if (byte == 0xF0) return {4, 0x90, 0xBF};
  if (byte == 0xF4) return {4, 0x80, 0x8F};
  return {4, 0x80, 0xBF};
}

// How many bytes from `i` belong to one UTF-8 character (`complete`), or to the longest start
// of one that the text breaks off (at least the one byte).
size_t SequenceAt(std::string_view text, size_t i, bool* complete) {
  const Lead lead = LeadOf(At(text, i));
  size_t length = 1;
  while (length < lead.length && i + length < text.size()) {
    const unsigned char next = At(text, i + length);
    const bool fits = length == 1 ? next >= lead.low && next <= lead.high : (next & 0xC0) == 0x80;
    if (!fits) break;
    ++length;
  }
  *complete = lead.length != 0 && length == lead.length;
  return length;
}

void AppendEscaped(std::string& out, unsigned char byte) {
  switch (byte) {
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\b':
      out += "\\b";
      return;
    case '\f':
      out += "\\f";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      break;
  }
  if (byte >= 0x20) {
    out += static_cast<char>(byte);
    return;
  }
  out += "\\u00";
  out += kHexDigits[byte >> 4];
  out += kHexDigits[byte & 0xF];
}

void AppendCardName(std::string& out, match::CardCode card) {
  AppendJsonString(out, match::FindCard(card));
}

template <class List>
void AppendNumbers(std::string& out, const List& numbers) {
  out += '[';
  for (size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) out += ',';
    AppendJsonNumber(out, numbers[i]);
  }
  out += ']';
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (size_t i = 0; i < text.size();) {
    if (At(text, i) < 0x80) {
      AppendEscaped(out, At(text, i++));
      continue;
    }
    bool complete = false;
    const size_t length = SequenceAt(text, i, &complete);
    if (complete) {
      out.append(text.substr(i, length));
    } else {
      out += kReplacement;
    }
    i += length;
  }
  out += '"';
}

void AppendJsonNumber(std::string& out, int64_t number) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  out.append(digits, end);
}

void AppendShowJson(std::string& out, const std::vector<scoring::Point>& items, int total) {
  out += "{\"items\":[";
  for (size_t i = 0; i < items.size(); ++i) {
    out += i > 0 ? ",{\"label\":" : "{\"label\":";
    AppendJsonString(out, items[i].text);
    out += ",\"points\":";
    AppendJsonNumber(out, items[i].point);
    out += ",\"cards\":[";
    for (size_t c = 0; c < items[i].posibilities.size(); ++c) {
      if (c > 0) out += ',';
      AppendCardName(out, items[i].posibilities[c]);
    }
    out += "]}";
  }
  out += "],\"total\":";
  AppendJsonNumber(out, total);
  out += '}';
}

void AppendDecisionJson(std::string& out, const opponent::DealtHand& hand,
                        const opponent::Discard& discard, const opponent::KeepScores& scores) {
  out += "{\"discard\":";
  AppendNumbers(out, discard);
  out += ",\"cards\":[";
  AppendCardName(out, hand[discard[0]]);
  out += ',';
  AppendCardName(out, hand[discard[1]]);
  out += "],\"keeps\":[";
  for (int k = 0; k < opponent::kKeepCount; ++k) {
    out += k > 0 ? ",{\"keep\":" : "{\"keep\":";
    AppendNumbers(out, opponent::FourCombs()[k]);
    out += ",\"score\":" + ScoreText(scores[k]) + "}";
  }
  out += "]}";
}

void AppendLineErrorJson(std::string& out, std::string_view error, uint64_t line) {
  out += "{\"error\":";
  AppendJsonString(out, error);
  out += ",\"line\":";
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, line).ptr;
  out.append(digits, end);
  out += '}';
}

std::string ScoreText(float score) {
  char text[32];
  std::snprintf(text, sizeof text, kScoreFormat, static_cast<double>(score));
  return text;
}

}  // namespace app
