// The deal record of whole games played by autoplay: one sound line per game whose points add
// up, `cribbage replay` dealing the same cards for its seed, and `cribbage history` over it
// with torn and foreign lines among the games.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "tests/app/CliRun.h"

namespace {

namespace fs = std::filesystem;
using cli::Cribbage;
using nlohmann::json;

// Plays a few games once with autoplay and then checks the games.jsonl file they leave behind. The
// fixture holds the data folder and the recorded lines for all its tests, which read the record
// directly, deal its seeds again with replay, and sum it up with history. Tests that need an
// altered, damaged or absent record make a folder of their own below the shared one, so the
// original lines stay as they were and the tests do not depend on their order.
constexpr int kGames = 3;

// The games are played once for the whole suite because the tests just read the result. gtest
// makes a new fixture object for each test, so what they share has to be static.
class DealRecordCommandTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test processes running at the same time out of each other's folder.
    // Removing the folder first clears what an earlier process with the same id may have left,
    // which would add foreign games to the record.
    folder() = fs::path(testing::TempDir()) / ("deal_record_" + std::to_string(::getpid()));
    fs::remove_all(folder());
    const cli::Run run = Cribbage({"autoplay", "--games", std::to_string(kGames), "--direct",
                                   "--seed", "21", "--data-dir", folder().string()});
    ASSERT_EQ(run.status, 0) << run.err;
    lines() = cli::Lines(cli::ReadFile(folder() / "games.jsonl"));
  }
  // This also removes the folders that the tests made below the shared one.
  static void TearDownTestSuite() { fs::remove_all(folder()); }

  // A static local reached through a reference gives the class a shared variable that needs no
  // definition outside it and is built on first use. Callers can assign through the reference, as
  // the suite's setup does.
  static fs::path& folder() {
    static fs::path path;
    return path;
  }
  static std::vector<std::string>& lines() {
    static std::vector<std::string> recorded;
    return recorded;
  }
};

int Sum(const json& byCategory) {
  return byCategory["play"].get<int>() + byCategory["hand"].get<int>() +
         byCategory["crib"].get<int>();
}

// The cards of a round: twelve different ones dealt, the starter none of them, each side's
// discard from its own six.
void ExpectSoundDeal(const json& round) {
  // A set drops duplicates, so a card dealt twice leaves fewer than twelve entries and fails the
  // size check below.
  std::set<std::string> dealt;
  for (const char* side : {"human", "computer"}) {
    // A failed ASSERT leaves this function but not the test that called it, so the caller goes on
    // with its own checks.
    ASSERT_EQ(round["hands"][side].size(), 6u);
    for (const json& card : round["hands"][side])
      dealt.insert(card.get<std::string>());
    ASSERT_EQ(round["discards"][side].size(), 2u);
    for (const json& card : round["discards"][side]) {
      const json& six = round["hands"][side];
      EXPECT_NE(std::find(six.begin(), six.end(), card), six.end()) << card;
    }
  }
  EXPECT_EQ(dealt.size(), 12u);
  EXPECT_EQ(dealt.count(round["starter"].get<std::string>()), 0u);
}

// Under the automatic count every complete round's hand and crib points are the show's items,
// and its play points are his heels and the points of the cards played.
void ExpectPointsOfTheShow(const json& round) {
  const bool humanDeals = round["dealer"] == "human";
  int play[2] = {0, 0};  // human, computer
  // The points for his heels go to the dealer, who scores them for a jack as starter before the
  // first card is played.
  play[humanDeals ? 0 : 1] += round["heels"].get<int>();
  for (const json& card : round["plays"])
    play[card["side"] == "human" ? 0 : 1] += card["points"].get<int>();
  const json& shows = round["shows"];
  // The hands are shown in the order they are counted: the other side's, the dealer's, and then
  // the crib, which belongs to the dealer.
  ASSERT_EQ(shows.size(), 3u);
  EXPECT_EQ(shows[0]["side"], humanDeals ? "computer" : "human");
  EXPECT_EQ(shows[2]["count"], "crib");
  EXPECT_EQ(shows[2]["side"], round["dealer"]);
  for (const char* side : {"human", "computer"}) {
    const json& points = round["points"][side];
    const bool dealer = round["dealer"] == side;
    EXPECT_EQ(points["play"], play[std::string(side) == "human" ? 0 : 1]);
    // When the human deals, the computer's hand is shows[0], the human's is shows[1], and the crib
    // in shows[2] counts for the human while the computer has 0.
    EXPECT_EQ(points["hand"], shows[dealer ? 1 : 0]["total"]);
    EXPECT_EQ(points["crib"], dealer ? shows[2]["total"].get<int>() : 0);
  }
}

TEST_F(DealRecordCommandTest, EveryGameIsOneLineWhosePointsAddUpToItsTotals) {
  ASSERT_EQ(lines().size(), static_cast<size_t>(kGames));
  for (const std::string& line : lines()) {
    const json game = json::parse(line);
    EXPECT_EQ(game["version"], 1);
    // The run was given neither a difficulty nor a counting mode, so this and the next check pin
    // the defaults.
    EXPECT_EQ(game["difficulty"], 3);
    EXPECT_EQ(game["counting"], "auto");
    ASSERT_TRUE(game["result"] == "won" || game["result"] == "lost") << game["result"];
    const json& rounds = game["rounds"];
    ASSERT_FALSE(rounds.empty());
    int human = 0, computer = 0;
    for (size_t i = 0; i < rounds.size(); ++i) {
      const json& round = rounds[i];
      EXPECT_EQ(round["round"], i + 1);
      if (i > 0) {
        EXPECT_NE(round["dealer"], rounds[i - 1]["dealer"]) << "the deal alternates";
      }
      ExpectSoundDeal(round);
      // The last round is left out because the game can end in the middle of it, before all three
      // shows have been counted.
      if (i + 1 < rounds.size()) ExpectPointsOfTheShow(round);
      human += Sum(round["points"]["human"]);
      computer += Sum(round["points"]["computer"]);
    }
    EXPECT_EQ(game["totals"]["human"], human);
    EXPECT_EQ(game["totals"]["computer"], computer);
    // The winner's points add up to exactly 121, so points beyond the end of the game must not be
    // in the record.
    EXPECT_EQ(std::max(human, computer), 121);
  }
}

TEST_F(DealRecordCommandTest, ReplayDealsTheCardsTheRecordHoldsForTheSameSeed) {
  ASSERT_EQ(lines().size(), static_cast<size_t>(kGames));
  std::set<uint64_t> seeds;
  for (const std::string& line : lines()) {
    const json game = json::parse(line);
    const json& rounds = game["rounds"];
    // Seeds use the full unsigned 64-bit range, so they are read as uint64_t; a smaller or signed
    // type could change the value handed to replay.
    seeds.insert(game["seed"].get<uint64_t>());
    const cli::Run run = Cribbage({"replay", std::to_string(game["seed"].get<uint64_t>()),
                                   "--rounds", std::to_string(rounds.size()), "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const json replay = json::parse(run.out);
    ASSERT_EQ(replay["rounds"].size(), rounds.size());
    for (size_t i = 0; i < rounds.size(); ++i) {
      // The json arrays are compared whole, so the order of the cards within each hand must agree
      // too, not just the set of cards.
      EXPECT_EQ(replay["rounds"][i]["hands"], rounds[i]["hands"]) << "round " << i + 1;
      EXPECT_EQ(replay["rounds"][i]["starter"], rounds[i]["starter"]) << "round " << i + 1;
    }
  }
  EXPECT_EQ(seeds.size(), static_cast<size_t>(kGames)) << "each game draws its own seed";
}

TEST_F(DealRecordCommandTest, ReplayOfTheLastGameSetsEachDealBesideTheRecord) {
  const json last = json::parse(lines().back());
  const cli::Run run = Cribbage({"replay", "--last", "--data-dir", folder().string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> out = cli::Lines(run.out);
  // One heading line that names the seed comes first, then a line for each round, so out[1]
  // belongs to round 1.
  ASSERT_EQ(out.size(), last["rounds"].size() + 1) << run.out;
  EXPECT_NE(out[0].find(std::to_string(last["seed"].get<uint64_t>())), std::string::npos);
  // The two spaces matter: "NOT as recorded" has a single space before "as" and so does not match.
  for (size_t i = 1; i < out.size(); ++i)
    EXPECT_NE(out[i].find("  as recorded"), std::string::npos) << out[i];

  // A record whose first starter was changed afterwards is caught, and only that round.
  json altered = last;
  // This is a reference into altered, so setting the starter through it changes the record that is
  // written out below.
  json& first = altered["rounds"][0];
  std::set<std::string> seen = {first["starter"].get<std::string>()};
  for (const char* side : {"human", "computer"})
    for (const json& card : first["hands"][side])
      seen.insert(card.get<std::string>());
  // The round uses thirteen cards, twelve dealt and the starter, so at least one of these fourteen
  // is free. An unused card keeps the deal itself sound, and the record then differs from the
  // replay in nothing but the starter.
  for (const char* other :
       {"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10", "C11", "C12", "C13", "D1"}) {
    if (seen.count(other) == 0) {
      first["starter"] = other;
      break;
    }
  }
  const fs::path changed = folder() / "changed";
  fs::create_directories(changed);
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before replay reads it.
  std::ofstream(changed / "games.jsonl") << altered.dump() << "\n";
  const cli::Run caught = Cribbage({"replay", "--last", "--data-dir", changed.string()});
  EXPECT_EQ(caught.status, 1);
  const std::vector<std::string> told = cli::Lines(caught.out);
  ASSERT_EQ(told.size(), out.size());
  EXPECT_NE(told[1].find("NOT as recorded"), std::string::npos) << told[1];
  EXPECT_NE(told[2].find("  as recorded"), std::string::npos) << told[2];
}

TEST_F(DealRecordCommandTest, HistorySkipsTornAndForeignLinesAndCountsThemInOneLine) {
  const fs::path mixed = folder() / "mixed";
  fs::create_directories(mixed);
  // This line is well-formed JSON, but both hands hold the same card, which no deal can give;
  // history must check the cards and not just the syntax.
  json repeated = json::parse(lines()[0]);
  repeated["rounds"][0]["hands"]["computer"][0] = repeated["rounds"][0]["hands"]["human"][0];
  {
    // The inner block closes the stream, so that everything is on disk before history runs.
    std::ofstream out(mixed / "games.jsonl");
    out << lines()[0] << "\n" << lines()[1].substr(0, lines()[1].size() / 2) << "\n";
    out << "not json at all\n{\"kind\":\"something else\"}\n\n" << repeated.dump() << "\n";
    out << std::string(3 << 20, '[') << "\n";  // far longer than any record: never held whole
    out << lines()[1] << "\n" << lines()[2];   // the last line without its end is still whole
  }
  const cli::Run run = Cribbage({"history", "--json", "--data-dir", mixed.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const json h = json::parse(run.out);
  EXPECT_EQ(h["games"], kGames);
  EXPECT_EQ(h["finished"], kGames);
  // The five are the game cut in half, the text that is not JSON, the object of another kind, the
  // deal with a repeated card and the overlong line. The empty line is not counted.
  EXPECT_EQ(h["skipped"], 5);
  EXPECT_EQ(h["human"]["wins"].get<int>() + h["computer"]["wins"].get<int>(), kGames);
  // With games of 9, 8 and 10 deals this would be 27: each side's best keep is counted 27 times,
  // and its points dealing and not dealing 24 times together.
  const int deals = h["deals"].get<int>();
  for (const char* side : {"human", "computer"}) {
    EXPECT_EQ(h[side]["bestKeep"]["count"], deals);
    // Every deal but each game's last is complete, and each side is in it once.
    EXPECT_EQ(h[side]["pointsDealing"]["count"].get<int>() +
                  h[side]["pointsNotDealing"]["count"].get<int>(),
              deals - kGames);
  }
  // A deal has one crib, which belongs to its dealer, so the two sides' counts add up to the
  // deals. The last deal of a game is included here, unlike in the points above.
  EXPECT_EQ(h["human"]["crib"]["count"].get<int>() + h["computer"]["crib"]["count"].get<int>(),
            deals);
  const cli::Run text = Cribbage({"history", "--data-dir", mixed.string()});
  EXPECT_NE(text.out.find("3 games recorded"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("5 lines skipped"), std::string::npos) << text.out;
}

TEST_F(DealRecordCommandTest, HistoryOfAFolderWithoutGamesAndBadCommandLines) {
  const fs::path empty = folder() / "empty";
  fs::create_directories(empty);
  // A folder without a record is no error for history: it reports 0 games and must not create the
  // file by looking for it.
  const cli::Run run = Cribbage({"history", "--data-dir", empty.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind("0 games recorded", 0), 0u) << run.out;
  EXPECT_FALSE(fs::exists(empty / "games.jsonl"));
  // A folder that does not exist is refused as a usage error, and the check after it makes sure
  // that the command did not create it.
  cli::ExpectUsageError({"history", "--data-dir", (folder() / "nowhere").string()},
                        "there is no data folder");
  EXPECT_FALSE(fs::exists(folder() / "nowhere"));
  const fs::path odd = folder() / "odd";
  // A directory takes the record's name here, so the path exists but cannot be read as a file.
  fs::create_directories(odd / "games.jsonl");
  cli::ExpectUsageError({"history", "--data-dir", odd.string()}, "is not a file");
  cli::ExpectUsageError({"replay", "--last", "--data-dir", odd.string()}, "is not a file");
  // The same empty folder that history accepts leaves replay --last without a game to deal. The
  // command line is good, so the status is 1 and not 2.
  const cli::Run none = Cribbage({"replay", "--last", "--data-dir", empty.string()});
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.err.find("no game is recorded"), std::string::npos) << none.err;
  cli::ExpectUsageError({"history", "--csv"}, "unexpected '--csv'");
  cli::ExpectUsageError({"replay"}, "give the game's seed");
  // This is 2 to the power of 64, one more than the largest unsigned 64-bit number, so it must be
  // refused and not wrap to 0.
  cli::ExpectUsageError({"replay", "18446744073709551616"}, "the seed must be a whole number");
  cli::ExpectUsageError({"replay", "-3"}, "the seed must be a whole number");
  cli::ExpectUsageError({"replay", "5", "6"}, "expected one seed, not '6'");
  cli::ExpectUsageError({"replay", "5", "--rounds", "1001"}, "--rounds must be");
}

}  // namespace
