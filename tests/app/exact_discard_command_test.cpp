// `cribbage discard --exact`: the keeps ranked by their exact worth for the dealer and the
// pone, line by line from standard input too, and bad command lines.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/app/CliRun.h"

namespace {

using cli::Cribbage;
using nlohmann::json;

// Runs one fixed deal for the side given as an option, "--dealer" or "--pone", so that the two
// documents differ by side alone.
json Exact(const char* side) {
  const cli::Run run =
      Cribbage({"discard", "--exact", side, "--json", "5C", "5D", "5H", "JS", "2C", "9D"});
  EXPECT_EQ(run.status, 0) << run.err;
  return json::parse(run.out);
}

// The value of a keep is its hand plus the crib for the dealer and its hand minus the crib for the
// pone.
TEST(ExactDiscardCommandTest, TheCribIsAddedWhenDealingAndTakenAwayWhenNot) {
  const json dealing = Exact("--dealer");
  const json notDealing = Exact("--pone");
  EXPECT_EQ(dealing["dealer"], true);
  EXPECT_EQ(notDealing["dealer"], false);
  // The loop goes over pointers because an initializer list would copy both documents.
  for (const json* out : {&dealing, &notDealing}) {
    const json& keeps = (*out)["keeps"];
    ASSERT_EQ(keeps.size(), 15u);
    EXPECT_EQ(keeps[0]["cards"], json::parse(R"(["C5","D5","H5","S11"])"));
    // With the 5S as starter, four jack-and-five fifteens make 8, four triples of fives 8, six
    // pairs 12 and the jack of the starter's suit 1: 29.
    EXPECT_EQ(keeps[0]["best"], json::parse(R"({"points":29,"starter":"S5"})"));
    // A starter that adds nothing leaves the four cards alone: three fifteens with the jack make
    // 6, the three fives together 2 and their three pairs 6, so 14.
    EXPECT_EQ(keeps[0]["worst"]["points"], 14);
    // Unlike the plain discard's JSON, this list is ranked by value, and ties are allowed.
    for (size_t i = 1; i < keeps.size(); ++i)
      EXPECT_GE(keeps[i - 1]["value"].get<double>(), keeps[i]["value"].get<double>());
  }
  for (const json& keep : dealing["keeps"]) {
    EXPECT_DOUBLE_EQ(keep["value"].get<double>(),
                     keep["hand"].get<double>() + keep["crib"].get<double>());
  }
  for (const json& keep : notDealing["keeps"]) {
    EXPECT_DOUBLE_EQ(keep["value"].get<double>(),
                     keep["hand"].get<double>() - keep["crib"].get<double>());
  }
}

// The 17 lines are the line naming the side, the header and 15 keeps, so the best keep is at
// lines[2]. Its best case shows the points with the starter in brackets.
TEST(ExactDiscardCommandTest, TextRanksTheKeepsWithTheirBestAndWorstCase) {
  const cli::Run run =
      Cribbage({"discard", "--exact", "--pone", "5C", "5D", "5H", "JS", "2C", "9D"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = cli::Lines(run.out);
  ASSERT_EQ(lines.size(), 17u) << run.out;
  EXPECT_EQ(lines[0].rfind("not dealing", 0), 0u) << lines[0];
  EXPECT_NE(lines[1].find("best"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("5C 5D 5H JS"), std::string::npos) << lines[2];
  EXPECT_NE(lines[2].find("29 (5S)"), std::string::npos) << lines[2];
}

// The second line has two words, and they repeat a card, so either complaint would be right; the
// test pins only the line number. The good deal is still answered, while the status becomes 1.
TEST(ExactDiscardCommandTest, LineModeRanksEachDealAndReportsBadLines) {
  const cli::Run run =
      Cribbage({"discard", "--exact", "--dealer", "--json"}, "5C 5D 5H JS 2C 9D\n5C 5C\n");
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> lines = cli::Lines(run.out);
  ASSERT_EQ(lines.size(), 2u) << run.out;
  EXPECT_EQ(json::parse(lines[0])["keeps"].size(), 15u);
  EXPECT_EQ(json::parse(lines[1])["line"], 2);
}

TEST(ExactDiscardCommandTest, BadCommandLinesNameTheProblemAndExitTwo) {
  struct Case {
    std::vector<std::string> args;
    const char* errorPart;
  };
  const std::vector<std::string> six = {"5C", "5D", "5H", "JS", "2C", "9D"};
  // Takes the head by value, so it can append the six good cards and return it. The cases built
  // with it are wrong in their options alone.
  const auto with = [&six](std::vector<std::string> head) {
    head.insert(head.end(), six.begin(), six.end());
    return head;
  };
  // The side options and --exact need each other: both sides at once, --exact with no side, and a
  // side without --exact are each refused. The other cases have valid options and fail on their
  // cards, one with seven cards instead of six.
  const Case cases[] = {
      {with({"discard", "--exact", "--dealer", "--pone"}), "cannot both"},
      {with({"discard", "--exact"}), "--exact needs --dealer"},
      {with({"discard", "--pone"}), "go with --exact"},
      {{"discard", "--exact", "--pone", "5C", "5D", "5H", "JS", "2C", "9D", "KH"},
       "expected 6 cards"},
      {{"discard", "--exact", "--pone", "5C", "5D", "5H", "JS", "2C", "5c"}, "'5c' repeats"},
      {{"discard", "--exact", "--pone", "5C", "5D", "5H", "JS", "2C", "1Z"}, "'1Z' is not a card"},
  };
  for (const Case& c : cases)
    cli::ExpectUsageError(c.args, c.errorPart);
}

}  // namespace
