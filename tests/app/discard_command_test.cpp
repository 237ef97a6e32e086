// `cribbage discard`: the Expert's two cards and every keep's score, and bad input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "tests/app/CliRun.h"

namespace {

using cli::Cribbage;
using cli::Lines;
using nlohmann::json;

// The digits of a number's text before any exponent, without sign, point or leading zeros.
int SignificantDigits(const std::string& number) {
  std::string digits;
  for (char c : number) {
    if (c == 'e' || c == 'E') break;
    if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
  }
  return static_cast<int>(digits.size());
}

TEST(DiscardCommandTest, JsonGivesTheDiscardItsCardsAndFifteenKeepScores) {
  const cli::Run run = Cribbage({"discard", "--json", "H6", "S10", "H3", "H5", "S3", "D12"});
  ASSERT_EQ(run.status, 0) << run.err;
  const json out = json::parse(run.out);
  EXPECT_EQ(out["discard"], json::parse("[0,5]"));
  EXPECT_EQ(out["cards"], json::parse(R"(["H6","D12"])"));
  ASSERT_EQ(out["keeps"].size(), 15u);
  EXPECT_EQ(out["keeps"][0]["keep"], json::parse("[0,1,2,3]"));
  EXPECT_EQ(out["keeps"][14]["keep"], json::parse("[2,3,4,5]"));
  EXPECT_EQ(out["keeps"][0]["score"].get<float>(), 262.0f / 46.0f);
  EXPECT_EQ(out["keeps"][4]["score"], out["keeps"][14]["score"]);
  EXPECT_EQ(
      run.out.rfind(R"({"discard":[0,5],"cards":["H6","D12"],"keeps":[{"keep":[0,1,2,3],)", 0), 0u);
}

TEST(DiscardCommandTest, ScoresCarryAtLeastNineSignificantDigits) {
  const cli::Run run = Cribbage({"discard", "5C", "5D", "5H", "JS", "2C", "9D"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[0], "discard 4 5: C2 D9");
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string score = lines[i].substr(lines[i].rfind(' ') + 1);
    EXPECT_GE(SignificantDigits(score), 9) << lines[i];
  }
  EXPECT_EQ(lines[1].rfind("keep 0 1 2 3  ", 0), 0u);
  EXPECT_EQ(std::strtof(lines[1].substr(14).c_str(), nullptr), 611.0f / 46.0f);
}

TEST(DiscardCommandTest, LineModeDecidesEachDealAndReportsBadLines) {
  const cli::Run run = Cribbage({"discard", "--json"},
                                "5C 5D 5H JS 2C 9D\nC1\n\n6H 10S 3H 5H 3S QD\nAS AS 2C 3C 4C 5C\n");
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(json::parse(lines[0])["discard"], json::parse("[4,5]"));
  EXPECT_NE(json::parse(lines[1])["error"].get<std::string>().find("expected 6 cards"),
            std::string::npos);
  EXPECT_EQ(json::parse(lines[2])["cards"], json::parse(R"(["H6","D12"])"));
  EXPECT_NE(json::parse(lines[3])["error"].get<std::string>().find("'AS' repeats"),
            std::string::npos);
}

TEST(DiscardCommandTest, BadCommandLinesNameTheProblemAndExitTwo) {
  struct Case {
    std::vector<std::string> args;
    const char* errorPart;
  };
  const Case cases[] = {
      {{"discard", "1", "2", "3"}, "'1' is not a card"},
      {{"discard", "5C", "5D", "5H", "JS", "2C"}, "expected 6 cards"},
      {{"discard", "5C", "5D", "5H", "JS", "2C", "c5"}, "'c5' repeats"},
      {{"discard", "--crib", "5C", "5D", "5H", "JS", "2C", "9D"}, "unknown option '--crib'"},
  };
  for (const Case& c : cases)
    cli::ExpectUsageError(c.args, c.errorPart);
}

}  // namespace
