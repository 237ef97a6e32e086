// Line-by-line reading for count and discard, with bad lines reported in place.
#include "app/LineMode.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

#include "app/Command.h"
#include "app/JsonText.h"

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

// Standard input in large reads, cut into lines. Bytes of a line past kMaxLineBytes are read
// and dropped; any of them that is not a space makes the line too long.
class InputLines {
 public:
  // Called before each read that may wait, so that what is answered so far is seen first.
  explicit InputLines(std::function<void()> beforeWait) : beforeWait_(std::move(beforeWait)) {}

  // False at the end of input (or on a read error) with nothing read.
  bool Next(std::string* line, bool* tooLong) {
    line->clear();
    *tooLong = false;
    bool any = false;
    while (Fill()) {
      any = true;
      const char* from = buffer_.data() + start_;
      const size_t size = end_ - start_;
      const void* found = std::memchr(from, '\n', size);
      const size_t length = found ? static_cast<const char*>(found) - from : size;
      Keep(std::string_view(from, length), line, tooLong);
      start_ += found ? length + 1 : length;
      if (found) return true;
    }
    return any;
  }

  int error() const { return error_; }

 private:
  static constexpr size_t kReadBytes = 1 << 16;

  bool Fill() {
    if (start_ < end_) return true;
    if (done_) return false;
    beforeWait_();
    start_ = end_ = 0;
    for (;;) {
      const ssize_t got = ::read(STDIN_FILENO, buffer_.data(), buffer_.size());
      if (got > 0) {
        end_ = static_cast<size_t>(got);
        return true;
      }
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) error_ = errno;
      done_ = true;
      return false;
    }
  }

  static void Keep(std::string_view part, std::string* line, bool* tooLong) {
    const size_t room = kMaxLineBytes - std::min(line->size(), kMaxLineBytes);
    line->append(part.substr(0, room));
    if (part.size() > room && part.find_first_not_of(kSpaces, room) != std::string_view::npos)
      *tooLong = true;
  }

  std::function<void()> beforeWait_;
  std::vector<char> buffer_ = std::vector<char>(kReadBytes);
  size_t start_ = 0;
  size_t end_ = 0;
  bool done_ = false;
  int error_ = 0;
};

Words SplitWords(std::string_view line) {
  Words words;
  for (size_t start = line.find_first_not_of(kSpaces); start != std::string_view::npos;) {
    const size_t end = line.find_first_of(kSpaces, start);
    words.push_back(line.substr(start, end - start));
    start = end == std::string_view::npos ? end : line.find_first_not_of(kSpaces, end);
  }
  return words;
}

void AppendLineError(std::string& out, const LineMode& mode, uint64_t number,
                     const std::string& error) {
  if (mode.json) {
    AppendLineErrorJson(out, error, number);
    out += '\n';
  } else {
    out += "error: line " + std::to_string(number) + ": " + error + "\n";
  }
}

// Output is written once this much is waiting.
constexpr size_t kOutputBlock = 1 << 16;

void Write(std::string& out) {
  if (!out.empty()) std::fwrite(out.data(), 1, out.size(), stdout);
  out.clear();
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

std::vector<std::string> ShownWords(const std::vector<std::string_view>& words) {
  std::vector<std::string> shown;
  shown.reserve(words.size());
  for (std::string_view word : words)
    shown.push_back(ShownWord(word));
  return shown;
}

match::CardList ReadCardWords(const Words& words, int expected, std::string_view what) {
  match::CardList list;
  for (std::string_view word : words) {
    const std::optional<match::CardCode> card = match::ParseCard(word);
    if (!card || std::find(list.cards.begin(), list.cards.end(), *card) != list.cards.end()) break;
    list.cards.push_back(*card);
  }
  if (list.cards.size() == words.size() && static_cast<int>(words.size()) == expected) return list;
  // A bad line: the words as a message may show them give the error.
  return match::ParseCardList(ShownWords(words), expected, what);
}

int RunLines(const LineMode& mode, const LineHandler& handle) {
  if (::isatty(STDIN_FILENO)) {
    std::fprintf(stderr,
                 "cribbage %s: reading %s from standard input, one per line (end with "
                 "Ctrl-D)\n",
                 mode.command, mode.what);
  }
  int status = kExitOk;
  std::string out;
  InputLines input([&out] { Write(out); });
  std::string line;
  bool tooLong = false;
  for (uint64_t number = 1; !std::ferror(stdout) && input.Next(&line, &tooLong); ++number) {
    const Words words = SplitWords(line);
    if (words.empty() && !tooLong) continue;
    const std::string error =
        tooLong ? "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes"
                : handle(words, out);
    if (!error.empty()) {
      status = kExitSomeLinesFailed;
      AppendLineError(out, mode, number, error);
    }
    if (!mode.json) out += '\n';
    if (out.size() >= kOutputBlock) Write(out);
  }
  Write(out);
  if (input.error() == 0) return status;
  std::fprintf(stderr, "cribbage %s: cannot read standard input: %s\n", mode.command,
               std::strerror(input.error()));
  return kExitSomeLinesFailed;
}

}  // namespace app
