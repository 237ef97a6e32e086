// `cribbage count`: the show item by item, JSON, line mode, the distribution and bad input.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/app/CliRun.h"

namespace {

using cli::Cribbage;
using cli::Lines;
using nlohmann::json;

// Runs the count command on cards given as arguments, on hands read line by line from standard
// input, and over all hands with --distribution. The fifth card is the starter, and a card may be
// written suit first with a number (S11) or rank first (JS), in either letter case. Text output
// uses the rank first form and JSON the suit first form. The exit status is 0 when all was
// counted, 1 when an input line was bad, and 2 for a bad command line.
TEST(CountCommandTest, PrintsEveryItemInOrderAndTheTotal) {
  const cli::Run run = Cribbage({"count", "C5", "D5", "H5", "S11", "S5"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], "Nobs          1  JS");
  EXPECT_EQ(lines[1], "Fifteen       2  5S JS");
  // Four of the eight fifteens are listed before this item and four after it. The points are 1 for
  // nobs, 16 for the fifteens and 12 for the fives, 29 in all.
  EXPECT_EQ(lines[5], "4 of a kind  12  5C 5D 5H 5S");
  EXPECT_EQ(lines[10], "Total        29");
}

TEST(CountCommandTest, TextWritesRankThenSuitForEveryRank) {
  const cli::Run run = Cribbage({"count", "D10", "D11", "D12", "D13", "C1"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The ace counts low and does not follow the king, so the run stays at four cards.
  EXPECT_NE(run.out.find("Run of 4      4  10D JD QD KD\n"), std::string::npos) << run.out;
  // Each diamond was given as D10 to D13, so finding "D1" would mean that the input form had
  // leaked into the text.
  EXPECT_EQ(run.out.find("D1"), std::string::npos) << run.out;
}

TEST(CountCommandTest, JsonListsLabelsPointsAndObjectNames) {
  const cli::Run run = Cribbage({"count", "--json", "5c", "5D", "5h", "JS", "5s"});
  ASSERT_EQ(run.status, 0);
  const json show = json::parse(run.out);
  EXPECT_EQ(show["total"], 29);
  ASSERT_EQ(show["items"].size(), 10u);
  EXPECT_EQ(show["items"][0], json::parse(R"({"label":"Nobs","points":1,"cards":["S11"]})"));
  EXPECT_EQ(show["items"][9]["cards"], json::parse(R"(["C5","D5","H5"])"));
  // Comparing parsed objects ignores the order of their keys, so the raw text is checked as well.
  EXPECT_EQ(run.out.rfind(R"({"items":[{"label":"Nobs","points":1,"cards":["S11"]},)", 0), 0u);
}

TEST(CountCommandTest, TotalsOfHandsAndCribsInEitherCardForm) {
  struct Case {
    std::vector<std::string> args;
    int total;
  };
  // The first hand has three fifteens (9+6, 9+4+2 and 6+4+3+2) for 6, a run of three for 3 and
  // four hearts for 4, which makes 13. A crib needs all five cards in one suit, so the second case
  // loses the flush and has 9; with the nine of hearts the third gets 5 for it and has 14.
  const Case cases[] = {
      {{"count", "--json", "2H", "3H", "4H", "6H", "9C"}, 13},
      {{"count", "--json", "--crib", "2H", "3H", "4H", "6H", "9C"}, 9},
      {{"count", "--crib", "--json", "2H", "3H", "4H", "6H", "9H"}, 14},
      {{"count", "--json", "AC", "2C", "3C", "4C", "5C"}, 12},
      {{"count", "--json", "TD", "10c", "C12", "qh", "KS"}, 4},  // two pairs, no jack for a run
  };
  for (const Case& c : cases) {
    const cli::Run run = Cribbage(c.args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(json::parse(run.out)["total"], c.total) << run.out;
  }
}

TEST(CountCommandTest, LineModeScoresEachLineAndReportsBadLinesInPlace) {
  const std::string input =
      "C5 D5 H5 S11 S5\n"
      "H2 H3 H4 H6 C9 crib\n"
      "H2 H3 H4 H6 C9\n"
      "\n"
      "C5 D5 XX S11 S5\n"
      "C1 C1 C2 C3 C4\n"
      "C1 C2 C3\n"
      "2H 3H 4H 6H 9H CRIB\r\n";
  const cli::Run run = Cribbage({"count", "--json"}, input);
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> lines = Lines(run.out);
  // The eight input lines give seven of output, as the empty one is passed over without an answer.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(json::parse(lines[0])["total"], 29);
  EXPECT_EQ(json::parse(lines[1])["total"], 9);
  EXPECT_EQ(json::parse(lines[2])["total"], 13);
  const struct {
    int line;
    const char* says;
  } errors[] = {{5, "'XX' is not a card"}, {6, "'C1' repeats"}, {7, "expected 5 cards"}};
  for (size_t i = 0; i < std::size(errors); ++i) {
    const json error = json::parse(lines[3 + i]);
    EXPECT_EQ(error["line"], errors[i].line) << lines[3 + i];
    EXPECT_NE(error["error"].get<std::string>().find(errors[i].says), std::string::npos)
        << lines[3 + i];
  }
  // This line ends in a carriage return and has CRIB in capitals, and it must still be scored as a
  // crib.
  EXPECT_EQ(json::parse(lines[6])["total"], 14);
}

TEST(CountCommandTest, TextLineModeSeparatesHandsAndReportsBadLines) {
  const cli::Run run = Cribbage({"count"}, "C5 D5 H5 S11 S5\nXX D5 H5 S11 S5\n");
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> lines = Lines(run.out);
  // Eleven lines for the hand, an empty one, the error and another empty one make 14.
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[10], "Total        29");
  EXPECT_EQ(lines[11], "");
  EXPECT_EQ(lines[12].rfind("error: line 2: 'XX' is not a card", 0), 0u) << lines[12];
  EXPECT_EQ(lines[13], "");
}

TEST(CountCommandTest, LineModeWithCribFlagCountsEveryLineAsACrib) {
  const cli::Run run = Cribbage({"count", "--json", "--crib"}, "H2 H3 H4 H6 C9\n");
  EXPECT_EQ(run.status, 0);
  // The same cards without the flag give 13; as a crib they lose the four-card flush.
  EXPECT_EQ(json::parse(run.out)["total"], 9);
}

TEST(CountCommandTest, BadCommandLinesNameTheProblemAndExitTwo) {
  struct Case {
    std::vector<std::string> args;
    const char* errorPart;
  };
  // A repeated card is recognised across the two forms, and the message quotes it as typed and
  // then names the card. The number of twenty nines does not fit in 64 bits and must be quoted
  // whole, not wrapped.
  const Case cases[] = {
      {{"count", "C5", "D5", "XX", "S11", "S5"}, "'XX' is not a card"},
      {{"count", "C5", "D5", "5c", "S11", "S5"}, "'5c' repeats a card already given (C5)"},
      {{"count", "C5", "D5", "H5"}, "expected 5 cards"},
      {{"count", "C5", "D5", "H5", "S11", "S5", "C1"}, "got 6"},
      {{"count", "C5", "D5", "H5", "S11", "99999999999999999999"}, "'99999999999999999999'"},
      {{"count", "--bogus", "C5", "D5", "H5", "S11", "S5"}, "unknown option '--bogus'"},
      {{"count", "--distribution", "C5"}, "takes no cards"},
  };
  for (const Case& c : cases)
    cli::ExpectUsageError(c.args, c.errorPart);
}

TEST(CountCommandTest, DistributionMatchesThePublishedCounts) {
  const cli::Run run = Cribbage({"count", "--distribution"});
  ASSERT_EQ(run.status, 0) << run.err;
  const json out = json::parse(run.out);
  // There are 2598960 ways to pick five cards from 52, and any of the five can be the starter:
  // 2598960 times 5 is 12994800.
  EXPECT_EQ(out["combinations"], 12994800);
  EXPECT_EQ(out["counts"]["0"], 1009008);
  EXPECT_EQ(out["counts"]["28"], 76);
  EXPECT_EQ(out["counts"]["29"], 4);
  // No hand can score these totals, but their keys are still present with 0, which gives the 30
  // keys for 0 to 29 checked below.
  for (const char* none : {"19", "25", "26", "27"})
    EXPECT_EQ(out["counts"][none], 0) << none;
  EXPECT_EQ(out["counts"].size(), 30u);
  EXPECT_NEAR(out["mean"].get<double>(), 4.77, 0.005);
  EXPECT_EQ(out["crib"], false);
}

}  // namespace
