// The safe display form of a stored player name.
#include "ui/PlayerName.h"

#include <cstdint>

#include "persist/FirstRun.h"

namespace ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One code point from the front of `text`, which it consumes; a broken sequence gives U+FFFD
// and consumes one byte.
char32_t NextCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  int length = lead < 0x80           ? 1
               : (lead >> 5) == 0x6  ? 2
               : (lead >> 4) == 0xE  ? 3
               : (lead >> 3) == 0x1E ? 4
                                     : 0;
  char32_t cp = length == 1   ? lead
                : length == 2 ? lead & 0x1F
                : length == 3 ? lead & 0x0F
                              : lead & 0x07;
  if (length == 0 || static_cast<int>(text.size()) < length) {
    text.remove_prefix(1);
    return kReplacement;
  }
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) {
      text.remove_prefix(1);
      return kReplacement;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  text.remove_prefix(length);
  const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
  return cp < kSmallest[length] || cp > 0x10FFFF || surrogate ? kReplacement : cp;
}

// Characters a label should never draw from a name: controls, and the marks that turn the
// direction of the text around it.
bool Hidden(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || (cp >= 0x202A && cp <= 0x202E) ||
         (cp >= 0x2066 && cp <= 0x2069) || cp == 0x200E || cp == 0x200F;
}

void Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool Blank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

std::string ShownName(std::string_view stored) {
  std::string shown;
  int count = 0;
  bool cut = false;
  while (!stored.empty() && !cut) {
    const char32_t cp = NextCodePoint(stored);
    if (Hidden(cp)) continue;
    cut = count == kShownNameLimit;
    if (!cut) Append(shown, cp);
    ++count;
  }
  if (Blank(shown)) return std::string(persist::kFirstPlayerName);
  return cut ? shown + std::string(kCutMark) : shown;
}

}  // namespace ui
