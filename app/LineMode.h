// Standard input read one hand per line for count and discard, and outside words shown safely.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "match/CardCode.h"

namespace app {

// A line longer than this cannot hold a hand; it is reported and skipped, never stored whole.
inline constexpr size_t kMaxLineBytes = 4096;
// A word echoed in a message is cut after this many characters.
inline constexpr size_t kMaxShownCharacters = 24;

// A word as a message may show it: valid UTF-8 kept, control characters and bytes that are not
// UTF-8 written as \xHH, cut to kMaxShownCharacters with "..." after. A card word is short plain
// text, so showing it changes nothing; any other word stays something that is not a card.
std::string ShownWord(std::string_view word);
std::vector<std::string> ShownWords(const std::vector<std::string_view>& words);

using Words = std::vector<std::string_view>;

// Reads exactly `expected` distinct cards from the words; an error shows them through
// ShownWord.
match::CardList ReadCardWords(const Words& words, int expected, std::string_view what);

// One line's words to its result, appended to `out`; it gives an empty text, or why the line is
// bad.
using LineHandler = std::function<std::string(const Words& words, std::string& out)>;

struct LineMode {
  const char* command;  // for the notice at a terminal
  const char* what;     // "hands of four cards and a starter", for the same notice
  bool json = false;    // errors as {"error":...,"line":N} instead of "error: line N: ..."
};

// Reads standard input to its end (or until standard output fails), giving each line that holds
// words to `handle`. Results are written in large blocks, and before each wait for more input.
// Blank lines are skipped; in text mode a blank line follows each result. Gives kExitOk, or
// kExitSomeLinesFailed when any line was bad or standard input could not be read (which is said on
// standard error).
int RunLines(const LineMode& mode, const LineHandler& handle);

}  // namespace app
