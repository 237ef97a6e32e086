// Line-by-line reading for count and discard, with bad lines reported in place.
#include "app/LineMode.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "app/Command.h"

namespace app {
namespace {

constexpr const char* kSpaces = " \t\r\n\v\f";
constexpr const char* kCut = "...";
constexpr unsigned char kDelete = 0x7f;

unsigned char Byte(std::string_view text, size_t i) {
  return static_cast<unsigned char>(text[i]);
}

// The length of the UTF-8 character that starts at `i`, or 0 when the bytes there are not one
// (a stray continuation, a cut sequence, an overlong form, a surrogate, or past U+10FFFF).
size_t CharacterLength(std::string_view text, size_t i) {
  const unsigned char lead = Byte(text, i);
  if (lead < 0x80) return 1;
  const size_t length = lead >= 0xF5   ? 0
                        : lead >= 0xF0 ? 4
                        : lead >= 0xE0 ? 3
                        : lead >= 0xC2 ? 2
                                       : 0;
  if (length == 0 || i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((Byte(text, i + k) & 0xC0) != 0x80) return 0;
  }
  const unsigned char second = Byte(text, i + 1);
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
      (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90)) {
    return 0;
  }
  return length;
}

std::string Escaped(unsigned char byte) {
  char text[8];
  std::snprintf(text, sizeof text, "\\x%02X", byte);
  return text;
}

// Reads one line without its end into `line`. Bytes past kMaxLineBytes are read and dropped;
// any of them that is not a space sets `tooLong`. False at the end of input with nothing read.
bool ReadLine(std::FILE* in, std::string* line, bool* tooLong) {
  line->clear();
  *tooLong = false;
  int c = std::getc(in);
  if (c == EOF) return false;
  for (; c != EOF && c != '\n'; c = std::getc(in)) {
    if (line->size() < kMaxLineBytes) {
      line->push_back(static_cast<char>(c));
    } else if (std::string_view(kSpaces).find(static_cast<char>(c)) == std::string_view::npos) {
      *tooLong = true;
    }
  }
  return true;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  for (size_t start = line.find_first_not_of(kSpaces); start != std::string::npos;) {
    const size_t end = line.find_first_of(kSpaces, start);
    words.push_back(line.substr(start, end - start));
    start = end == std::string::npos ? end : line.find_first_not_of(kSpaces, end);
  }
  return words;
}

void PrintLineError(const LineMode& mode, uint64_t number, const std::string& error) {
  if (mode.json) {
    const nlohmann::ordered_json out{{"error", error}, {"line", number}};
    // The error shows words through ShownWord; replacing stray bytes is the last guard.
    std::puts(out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
  } else {
    std::printf("error: line %s: %s\n", std::to_string(number).c_str(), error.c_str());
  }
}

}  // namespace

std::string ShownWord(std::string_view word) {
  std::string shown;
  size_t characters = 0;
  for (size_t i = 0; i < word.size(); ++characters) {
    if (characters == kMaxShownCharacters) return shown + kCut;
    const size_t length = CharacterLength(word, i);
    const unsigned char lead = Byte(word, i);
    if (length == 0 || (length == 1 && (lead < ' ' || lead == kDelete))) {
      shown += Escaped(lead);
      ++i;
    } else {
      shown.append(word.substr(i, length));
      i += length;
    }
  }
  return shown;
}

std::vector<std::string> ShownWords(const std::vector<std::string>& words) {
  std::vector<std::string> shown;
  shown.reserve(words.size());
  for (const std::string& word : words)
    shown.push_back(ShownWord(word));
  return shown;
}

int RunLines(const LineMode& mode, const LineHandler& handle) {
  if (::isatty(STDIN_FILENO)) {
    std::fprintf(stderr,
                 "cribbage %s: reading %s from standard input, one per line (end with "
                 "Ctrl-D)\n",
                 mode.command, mode.what);
  }
  int status = kExitOk;
  std::string line;
  bool tooLong = false;
  errno = 0;
  for (uint64_t number = 1; !std::ferror(stdout) && ReadLine(stdin, &line, &tooLong); ++number) {
    const std::vector<std::string> words = Words(line);
    if (words.empty() && !tooLong) continue;
    const std::string error =
        tooLong ? "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes"
                : handle(words);
    if (!error.empty()) {
      status = kExitSomeLinesFailed;
      PrintLineError(mode, number, error);
    }
    if (!mode.json) std::puts("");
  }
  if (!std::ferror(stdin)) return status;
  std::fprintf(stderr, "cribbage %s: cannot read standard input: %s\n", mode.command,
               std::strerror(errno));
  return kExitSomeLinesFailed;
}

}  // namespace app
