// Both line modes over hostile lines: each is one bad line with its number, never a crash.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/CliRun.h"

namespace {

using cli::Cribbage;
using cli::Lines;
using nlohmann::json;

// 1,048,576 bytes, far past the 4096 that the error message gives as the limit for a line.
constexpr size_t kMegabyte = 1 << 20;
constexpr size_t kLongestError = 200;  // a hostile word is echoed cut short

// One hostile input line together with what the program must say about it. Both tests that walk
// the table use a null says to tell skipped lines from bad ones.
struct Hostile {
  const char* name;
  // A std::string and not a C string, because a line may hold NUL bytes.
  std::string line;
  const char* says;  // a part of the error; null when the line is blank and skipped
};

// The expected texts are mostly raw strings: the program must print a backslash, an x and the hex
// digits in place of a broken or control byte, while valid UTF-8 is echoed unchanged. The NUL line
// passes its length, 9, since otherwise it would end at the first NUL and leave the good card
// "C5". The long word stays under 4096 bytes so that it reaches the card check. A megabyte of
// spaces is blank, not too long.
const Hostile kHostile[] = {
    {"invalidUtf8", "\xff\xfe C5 D5 H5", R"('\xFF\xFE' is not a card)"},
    {"cutUtf8Sequence", "C5 \xe2\x99", R"('\xE2\x99' is not a card)"},
    {"overlongUtf8", "\xc0\xaf", R"('\xC0\xAF' is not a card)"},
    {"validUtf8", "5\xe2\x99\xa0", "'5\xe2\x99\xa0' is not a card"},
    {"nulBytes", std::string("C5\0 D5\0\0", 9), R"('C5\x00' is not a card)"},
    {"terminalEscape", "\x1b[2J", R"('\x1B[2J' is not a card)"},
    {"megabyteLine", std::string(kMegabyte, 'Q'), "longer than 4096 bytes"},
    {"longWord", std::string(4000, 'Q'), "'QQQQQQQQQQQQQQQQQQQQQQQQ...' is not a card"},
    {"megabyteOfSpaces", std::string(kMegabyte, ' '), nullptr},
    {"emptyLine", "", nullptr},
    {"crlfAlone", "\r", nullptr},
};

struct Mode {
  const char* command;
  const char* goodLine;  // ends each input with CRLF
};

const Mode kModes[] = {{"count", "5C 5D 5H JS 5S"}, {"discard", "5C 5D 5H JS 2C 9D"}};

// The hostile line first, then a good line: the good one is still answered after it.
TEST(LineModeTest, HostileLinesAreBadLinesWithTheirNumber) {
  for (const Mode& mode : kModes) {
    for (const Hostile& h : kHostile) {
      SCOPED_TRACE(std::string(mode.command) + " " + h.name);
      const cli::Run run =
          Cribbage({mode.command, "--json"}, h.line + "\n" + mode.goodLine + "\r\n");
      // A skipped blank line is no failure; a bad line makes the status 1 although the good line
      // is answered.
      EXPECT_EQ(run.status, h.says ? 1 : 0);
      EXPECT_EQ(run.err, "");
      const std::vector<std::string> lines = Lines(run.out);
      // Failure messages are cut too, or a megabyte line that was echoed whole would flood the
      // test log.
      ASSERT_EQ(lines.size(), h.says ? 2u : 1u) << run.out.substr(0, kLongestError);
      const json answer = json::parse(lines.back());
      EXPECT_FALSE(answer.contains("error")) << lines.back();
      if (!h.says) continue;
      // The length is checked before parsing, so an answer that echoes the whole hostile line
      // stops the test here.
      ASSERT_LT(lines[0].size(), kLongestError) << lines[0].substr(0, kLongestError);
      const json error = json::parse(lines[0]);
      EXPECT_EQ(error["line"], 1);
      EXPECT_NE(error["error"].get<std::string>().find(h.says), std::string::npos) << lines[0];
    }
  }
}

TEST(LineModeTest, TextModeGivesTheSameErrorOnOneShortLine) {
  for (const Hostile& h : kHostile) {
    if (!h.says) continue;
    SCOPED_TRACE(h.name);
    const cli::Run run = Cribbage({"count"}, "\n" + h.line + "\n");
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out.substr(0, kLongestError);
    EXPECT_EQ(lines[0].rfind("error: line 2: ", 0), 0u) << lines[0].substr(0, kLongestError);
    EXPECT_LT(lines[0].size(), kLongestError);
    EXPECT_EQ(lines[1], "");
  }
}

// The notice goes to standard error, so standard output still holds just the one JSON answer. The
// last check runs the same input without a terminal and expects no notice.
TEST(LineModeTest, AtATerminalItSaysItIsReadingStandardInput) {
  const struct {
    const char* command;
    const char* line;
    const char* what;
  } cases[] = {{"count", "5C 5D 5H JS 5S", "hands"}, {"discard", "5C 5D 5H JS 2C 9D", "deals"}};
  for (const auto& c : cases) {
    const cli::Run run = cli::CribbageAtTerminal({c.command, "--json"}, std::string(c.line) + "\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out).size(), 1u) << run.out;
    ASSERT_EQ(Lines(run.err).size(), 1u) << run.err;
    EXPECT_EQ(run.err.rfind(std::string("cribbage ") + c.command + ": reading " + c.what, 0), 0u)
        << run.err;
    EXPECT_NE(run.err.find("from standard input"), std::string::npos) << run.err;
    EXPECT_EQ(Cribbage({c.command, "--json"}, std::string(c.line) + "\n").err, "");
  }
}

// A folder takes the place of standard input. It can be opened, but reading from it fails, which
// must be told apart from an empty input: status 1, no output and one line on standard error.
TEST(LineModeTest, AnUnreadableInputIsSaidOnOneLine) {
  for (const Mode& mode : kModes) {
    const cli::Run run = cli::CribbageWith({mode.command, "--json"}, testing::TempDir());
    EXPECT_EQ(run.status, 1) << mode.command;
    EXPECT_EQ(run.out, "");
    ASSERT_EQ(Lines(run.err).size(), 1u) << run.err;
    EXPECT_NE(run.err.find("cannot read standard input: Is a directory"), std::string::npos)
        << run.err;
  }
}

}  // namespace
