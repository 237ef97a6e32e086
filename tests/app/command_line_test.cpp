// The program's own options: help for all and for each command, the version, and output that
// cannot be written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/CliRun.h"

namespace {

using cli::Cribbage;
using cli::Lines;

// Runs the program for its help, its version, unknown commands and output that fails. The names
// listed here drive the help tests: each must appear in the general help and must print its own
// usage when asked, so a new command belongs in this list too.
const char* const kCommands[] = {"autoplay",      "count", "discard",
                                 "notifications", "play",  "screenshot"};

TEST(CommandLineTest, HelpListsEveryCommandAndTheSceneNames) {
  const cli::Run run = Cribbage({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // The line break and two spaces before the name and the space after it match the command's own
  // entry in the list, not a mention of the word elsewhere.
  for (const char* command : kCommands)
    EXPECT_NE(run.out.find(std::string("\n  ") + command + " "), std::string::npos) << command;
  EXPECT_NE(run.out.find("scenes (for --scene): first, consent, main, Ingame, gallery"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("COMMAND --help"), std::string::npos) << run.out;
}

TEST(CommandLineTest, EachCommandPrintsItsOwnUsage) {
  for (const char* command : kCommands) {
    // The two flags and the help command are three ways to the same text, and each must succeed
    // with nothing on standard error.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{command, "--help"}, std::vector<std::string>{command, "-h"},
          std::vector<std::string>{"help", command}}) {
      const cli::Run run = Cribbage(args);
      EXPECT_EQ(run.status, 0) << command;
      EXPECT_EQ(run.err, "") << command;
      EXPECT_EQ(run.out.rfind(std::string("usage: cribbage ") + command + " ", 0), 0u) << run.out;
    }
  }
  EXPECT_NE(Cribbage({"count", "--help"}).out.find("--distribution"), std::string::npos);
  // One card is too few for discard, yet --help is answered before the cards are checked.
  EXPECT_NE(Cribbage({"discard", "5C", "--help"}).out.find("--json"), std::string::npos);
}

TEST(CommandLineTest, VersionIsTheProjectVersion) {
  const cli::Run run = Cribbage({"--version"});
  EXPECT_EQ(run.status, 0);
  // CRIBBAGE_VERSION is a string literal macro, which the compiler joins with the literals on
  // either side.
  EXPECT_EQ(run.out, "cribbage " CRIBBAGE_VERSION "\n");
}

TEST(CommandLineTest, UnknownCommandsAreNamed) {
  cli::ExpectUsageError({"deal"}, "unknown command 'deal'");
  cli::ExpectUsageError({"help", "deal"}, "unknown command 'deal'");
}

// Output sent to a full disk is an error with one line on standard error, not a silent success.
TEST(CommandLineTest, OutputThatCannotBeWrittenExitsOne) {
  const struct {
    std::vector<std::string> args;
    std::string input;
  } cases[] = {
      {{"count", "5C", "5D", "5H", "JS", "5S"}, ""},
      {{"count", "--json"}, "5C 5D 5H JS 5S\n2H 3H 4H 6H 9C\n"},
      {{"discard", "5C", "5D", "5H", "JS", "2C", "9D"}, ""},
      {{"discard"}, "5C 5D 5H JS 2C 9D\n"},
      {{"--help"}, ""},
      {{"count", "--help"}, ""},
      {{"--version"}, ""},
  };
  for (const auto& c : cases) {
    // Linux fails writes to /dev/full with "No space left on device". Short output may sit in a
    // buffer until it is flushed, so the program has to check the flush as well to notice the
    // error.
    const cli::Run run = Cribbage(c.args, c.input, "/dev/full");
    EXPECT_EQ(run.status, 1) << c.args[0];
    ASSERT_EQ(Lines(run.err).size(), 1u) << run.err;
    EXPECT_NE(run.err.find("cannot write to standard output: No space left on device"),
              std::string::npos)
        << run.err;
  }
}

}  // namespace
