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
  // Collects the digits that count; its length is the result, so a number that is zero gives 0.
  std::string digits;
  for (char c : number) {
    // Exponent digits say nothing about precision: "1.5e-05" counts 2 digits, not 4.
    if (c == 'e' || c == 'E') break;
    // A zero is dropped only while nothing has been collected, so "0.0250" gives "250" and counts
    // 3; inner and trailing zeros stay.
    if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
  }
  return static_cast<int>(digits.size());
}

// JSON positions count from 0, so [0,5] is the first and last card given. The keeps come in
// position order, not by rank: the winning keep is [1,2,3,4], yet entry 0 is [0,1,2,3].
TEST(DiscardCommandTest, JsonGivesTheDiscardItsCardsAndFifteenKeepScores) {
  const cli::Run run = Cribbage({"discard", "--json", "H6", "S10", "H3", "H5", "S3", "D12"});
  ASSERT_EQ(run.status, 0) << run.err;
  const json out = json::parse(run.out);
  EXPECT_EQ(out["discard"], json::parse("[0,5]"));
  EXPECT_EQ(out["cards"], json::parse(R"(["H6","D12"])"));
  ASSERT_EQ(out["keeps"].size(), 15u);
  EXPECT_EQ(out["keeps"][0]["keep"], json::parse("[0,1,2,3]"));
  EXPECT_EQ(out["keeps"][14]["keep"], json::parse("[2,3,4,5]"));
  // Compared for exact equality as floats, so the printed score must carry enough digits to read
  // back as the same float.
  EXPECT_EQ(out["keeps"][0]["score"].get<float>(), 262.0f / 46.0f);
  EXPECT_EQ(out["keeps"][4]["score"], out["keeps"][14]["score"]);
  // Searching backwards from position 0 can only match at the start. It checks the raw text, which
  // pins the key order and the absence of spaces that the parsed comparisons above can't see.
  EXPECT_EQ(
      run.out.rfind(R"({"discard":[0,5],"cards":["H6","D12"],"keeps":[{"keep":[0,1,2,3],)", 0), 0u);
}

// The text form: the discard by position from 1, the note on what the score is, a header and
// the 15 keeps ranked.
struct TextDecision {
  std::vector<std::string> lines;
  std::vector<std::string> keeps;  // "1 2 3 4  5C 5D 5H JS" per rank
  // The score of each rank as printed, index for index with keeps, left as text so that its digits
  // can be counted.
  std::vector<std::string> scores;
};

// Runs the command in text form and takes its rows apart. It checks with EXPECT because gtest's
// ASSERT macros can't be used in a function that returns a value.
TextDecision DecideText(const std::vector<std::string>& cards) {
  std::vector<std::string> args = {"discard"};
  args.insert(args.end(), cards.begin(), cards.end());
  const cli::Run run = Cribbage(args);
  EXPECT_EQ(run.status, 0) << run.err;
  TextDecision d{Lines(run.out), {}, {}};
  // Three lines come before the rows, so the row at index 3 must carry rank 1, hence i - 2.
  for (size_t i = 3; i < d.lines.size(); ++i) {
    const std::string& row = d.lines[i];
    EXPECT_EQ(std::stoi(row.substr(0, 4)), static_cast<int>(i - 2)) << row;
    // The keep starts at column 6, and the last double space comes just before the score. Wider
    // padding leaves spaces behind the cards, which the next line trims.
    std::string keep = row.substr(6, row.rfind("  ") - 6);
    d.keeps.push_back(keep.erase(keep.find_last_not_of(' ') + 1));
    d.scores.push_back(row.substr(row.rfind(' ') + 1));
  }
  return d;
}

// The same cards are numbered from 1 here: positions 4 and 5 of the JSON form print as 5 and 6.
// The 18 lines are 3 leading ones and 15 keeps.
TEST(DiscardCommandTest, TextNumbersFromOneAndRanksTheKeepsUnderAHeader) {
  const TextDecision d = DecideText({"5C", "5D", "5H", "JS", "2C", "9D"});
  ASSERT_EQ(d.lines.size(), 18u);
  EXPECT_EQ(d.lines[0], "lays away cards 5 and 6: 2C 9D");
  EXPECT_NE(d.lines[1].find("estimate"), std::string::npos) << d.lines[1];
  EXPECT_NE(d.lines[1].find("not the exact expected value"), std::string::npos) << d.lines[1];
  EXPECT_EQ(d.lines[2], "rank  keep     cards            score");
  ASSERT_EQ(d.keeps.size(), 15u);
  EXPECT_EQ(d.keeps[0], "1 2 3 4  5C 5D 5H JS");
  EXPECT_EQ(d.keeps[14], "3 4 5 6  5H JS 2C 9D");
  EXPECT_EQ(std::strtof(d.scores[0].c_str(), nullptr), 611.0f / 46.0f);
  // Neighbours may tie, but a score must not rise down the ranks.
  for (size_t i = 1; i < d.scores.size(); ++i)
    EXPECT_GE(std::strtof(d.scores[i - 1].c_str(), nullptr),
              std::strtof(d.scores[i].c_str(), nullptr))
        << d.keeps[i];
}

// Nine significant decimal digits are enough to tell any two floats apart, which the exact
// comparisons in these tests rely on.
TEST(DiscardCommandTest, ScoresCarryAtLeastNineSignificantDigits) {
  const TextDecision d = DecideText({"6H", "10S", "3H", "5H", "3S", "QD"});
  ASSERT_EQ(d.scores.size(), 15u);
  EXPECT_EQ(d.lines[0], "lays away cards 1 and 6: 6H QD");
  for (const std::string& score : d.scores)
    EXPECT_GE(SignificantDigits(score), 9) << score;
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
  EXPECT_EQ(json::parse(lines[1])["line"], 2);
  EXPECT_EQ(json::parse(lines[3])["line"], 5);
  EXPECT_EQ(json::parse(lines[2])["cards"], json::parse(R"(["H6","D12"])"));
  EXPECT_NE(json::parse(lines[3])["error"].get<std::string>().find("'AS' repeats"),
            std::string::npos);
}

// '1' is reported although three words are also too few, so an unreadable word wins over the
// count. 'c5' is the same card as "5C" in the other order and case, and the message quotes it as
// typed.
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
