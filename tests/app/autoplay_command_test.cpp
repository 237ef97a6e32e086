// `cribbage autoplay`: whole games in every counting mode, the same games for the same seed, and
// what it refuses, with one line and exit status 2.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/CliRun.h"

namespace {

using Json = nlohmann::json;

// Runs the autoplay command and checks its exit status, standard output and standard error. With
// --json a run prints an object for each game played and, when it gets through them all, a summary
// object, so the tests parse the output line by line and hold the figures against one another. Two
// tests set environment variables before their run and unset them afterwards, because later tests
// in the same process count on the default ad settings. The last test feeds a table of bad options
// to the shared usage error check.
constexpr int kGamePoints = 121;
constexpr int kGames = 3;

// A side's total is its play, hand and crib points.
void ExpectSubTotalsAddUp(const Json& game, const std::string& side) {
  // The keys are built from the side's name, so "human" reads human_play, human_hand, human_crib
  // and human. The get<int>() calls are needed because json values have no addition of their own.
  EXPECT_EQ(game[side + "_play"].get<int>() + game[side + "_hand"].get<int>() +
                game[side + "_crib"].get<int>(),
            game[side].get<int>())
      << side << ": " << game.dump();
}

TEST(AutoplayCommandTest, EveryGameEndsWithAWinnerAt121InEveryCountingMode) {
  for (const char* mode : {"auto", "self", "muggins"}) {
    const cli::Run run = cli::Cribbage({"autoplay", "--games", std::to_string(kGames), "--json",
                                        "--count", mode, "--seed", "11", "--bot", "1"});
    EXPECT_EQ(run.status, 0) << mode << ": " << run.err;
    const std::vector<std::string> lines = cli::Lines(run.out);
    // Three games and the summary make four lines. The check has to stop the test here, since the
    // loop below indexes the lines by game.
    ASSERT_EQ(lines.size(), kGames + 1u) << mode << ": " << run.out;
    int humanWins = 0;
    for (int i = 0; i < kGames; ++i) {
      const Json game = Json::parse(lines[static_cast<size_t>(i)]);
      EXPECT_EQ(game["game"], i + 1);
      // The run's seed is that of its first game and goes up by one per game: 11, 12, 13.
      EXPECT_EQ(game["seed"], 11 + i);
      EXPECT_EQ(game["count"], mode);
      EXPECT_EQ(game["end"], "finished") << game.dump();
      // Which side must stand at 121 depends on who won, so the winner picks the key here and the
      // loser's key two checks further on.
      const bool humanWon = game["winner"] == "human";
      humanWins += humanWon ? 1 : 0;
      EXPECT_EQ(game[humanWon ? "human" : "computer"], kGamePoints) << game.dump();
      // The game stops as soon as one side reaches 121, so the loser has 120 at the most.
      EXPECT_LE(game[humanWon ? "computer" : "human"].get<int>(), kGamePoints - 1) << game.dump();
      ExpectSubTotalsAddUp(game, "human");
      ExpectSubTotalsAddUp(game, "computer");
      // No side can score 121 points in a single deal.
      EXPECT_GE(game["rounds"].get<int>(), 2);
      EXPECT_GT(game["exp_gained"].get<int>(), 0);
      EXPECT_GT(game["frames"].get<int>(), 0);
      EXPECT_EQ(game["unoffered"], 0) << game.dump();
    }
    const Json summary = Json::parse(lines.back());
    EXPECT_EQ(summary["games"], kGames);
    EXPECT_EQ(summary["finished"], kGames);
    EXPECT_EQ(summary["human_wins"], humanWins);
    // All games finished, so those the human did not win went to the computer. Both figures come
    // from the game lines and are held against the summary.
    EXPECT_EQ(summary["computer_wins"], kGames - humanWins);
  }
}

TEST(AutoplayCommandTest, TheSameSeedPlaysTheSameGames) {
  // Everything but the seed is fixed here, so two runs with equal seeds must print the same text
  // byte for byte.
  const auto play = [](const char* seed) {
    return cli::Cribbage({"autoplay", "--games", "2", "--seed", seed, "--count", "muggins", "--bot",
                          "0", "--difficulty", "1"});
  };
  const cli::Run first = play("5");
  const cli::Run again = play("5");
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(cli::Lines(first.out).size(), 3u) << first.out;
  // rfind with position 0 looks at the start of the text alone, so a result of 0 means the output
  // begins with these words.
  EXPECT_EQ(first.out.rfind("game 1 (seed 5): ", 0), 0u) << first.out;
  EXPECT_NE(first.out.find("\nsummary: 2 games, 2 finished; "), std::string::npos) << first.out;
  EXPECT_EQ(first.out, again.out);
  EXPECT_NE(first.out, play("6").out);
}

// Staking everything with no house ad to watch, the first loss leaves fewer coins than the
// least stake: the run says the next game cannot start and stops, without a summary.
TEST(AutoplayCommandTest, ARunThatCannotStakeStopsWithALine) {
  ::setenv("CRIBBAGE_ADS", "never", 1);
  // The bet asked for is more than the player holds, so the stake comes down to all the coins, as
  // the bet and coins_before of each game show below.
  const cli::Run run =
      cli::Cribbage({"autoplay", "--games", "40", "--bet", "1000000", "--json", "--bot", "0"});
  ::unsetenv("CRIBBAGE_ADS");
  // The status is 1 and not 2: the options were good, but the run could not go on.
  EXPECT_EQ(run.status, 1) << run.err;
  const std::vector<std::string> lines = cli::Lines(run.out);
  // Below this size the index lines.size() - 2 further down would wrap around.
  ASSERT_GE(lines.size(), 2u) << run.out;
  // The refusal takes the place of the next game's line, so its game number equals the number of
  // lines. After one lost game there are two lines, and the last begins with "game 2".
  EXPECT_EQ(lines.back().rfind("game " + std::to_string(lines.size()) +
                                   ": not started, fewer "
                                   "than 100 coins and no video ready",
                               0),
            0u)
      << run.out;
  const Json last = Json::parse(lines[lines.size() - 2]);
  EXPECT_EQ(last["winner"], "computer") << last.dump();
  EXPECT_LT(last["coins_after"].get<int>(), 100) << last.dump();
  // The last line is plain text and not JSON, so the loop stops before it.
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    const Json game = Json::parse(lines[i]);
    EXPECT_EQ(game["bet"], game["coins_before"]) << game.dump();
  }
}

// With a video always ready, a player down to nothing watches one on the bet screen and plays
// for the least stake, which costs nothing.
TEST(AutoplayCommandTest, ABrokePlayerPlaysOnAfterAVideo) {
  const cli::Run run =
      cli::Cribbage({"autoplay", "--games", "4", "--bet", "1000000", "--json", "--bot", "0"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = cli::Lines(run.out);
  ASSERT_EQ(lines.size(), 5u) << run.out;
  // Counts the games begun with fewer than 100 coins, so that the test cannot pass without having
  // met one.
  int afterVideo = 0;
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    const Json game = Json::parse(lines[i]);
    if (game["coins_before"].get<int>() >= 100) continue;
    ++afterVideo;
    EXPECT_EQ(game["bet"], 100) << game.dump();
    // The stake after a video is free, so even a loss leaves the player with no fewer coins than
    // before.
    EXPECT_GE(game["coins_after"].get<int>(), game["coins_before"].get<int>()) << game.dump();
  }
  EXPECT_GT(afterVideo, 0) << run.out;
}

// A setting of the house ads that cannot be read is named in one line, and its default is used.
TEST(AutoplayCommandTest, ABadAdSettingIsNamedOnceAndTheDefaultPlays) {
  ::setenv("CRIBBAGE_ADS", "sometimes", 1);
  ::setenv("CRIBBAGE_AD_REVENUE", "-1", 1);
  const cli::Run run = cli::Cribbage({"autoplay", "--games", "1"});
  ::unsetenv("CRIBBAGE_ADS");
  ::unsetenv("CRIBBAGE_AD_REVENUE");
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string fill =
      "cribbage: CRIBBAGE_ADS must be always, never or random, not 'sometimes'; ads are always "
      "ready\n";
  const std::string revenue =
      "cribbage: CRIBBAGE_AD_REVENUE must be a decimal number of 0 or more (such as 0.25), not "
      "'-1'; impressions earn 0\n";
  // The first and the last place of the text agree when it occurs once, but also when it is
  // missing, as both are then npos. The next check rules that out.
  EXPECT_EQ(run.err.find(fill), run.err.rfind(fill)) << run.err;
  EXPECT_NE(run.err.find(fill), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(revenue), std::string::npos) << run.err;
  EXPECT_EQ(cli::Lines(run.out).size(), 2u) << run.out;
}

struct Refused {
  std::vector<std::string> args;
  const char* error;
};

TEST(AutoplayCommandTest, BadOptionsAreRefusedInOneLine) {
  // 12345678901234567890 is above 9223372036854775807, the largest signed 64-bit number, so it
  // must be refused and not wrapped into the allowed range.
  const Refused cases[] = {
      {{"--games", "12345678901234567890"}, "--games must be a whole number from 1 to 1000000"},
      {{"--games", "0"}, "--games must be a whole number from 1 to 1000000, not '0'"},
      {{"--games"}, "--games must be a whole number"},
      {{"--difficulty", "9"}, "--difficulty must be 0 (Easy), 1 (Medium), 2 (Hard) or 3 (Expert)"},
      {{"--bot", "-1"}, "--bot must be 0 (Easy), 1 (Medium), 2 (Hard) or 3 (Expert), not '-1'"},
      {{"--count", "fast"}, "--count must be auto, self or muggins, not 'fast'"},
      {{"--miss", "101"}, "--miss must be a percentage from 0 to 100"},
      {{"--seed", "seven"}, "--seed must be a whole number"},
      {{"--games", "2", "twice"}, "unexpected 'twice'"},
      {{"--bet", "0"}, "--bet must be a whole number from 1 to 1000000, not '0'"},
      {{"--bet", "12345678901234567890"}, "--bet must be a whole number from 1 to 1000000"},
      {{"--direct", "--bet", "200"}, "--bet goes through the bet screen"},
  };
  for (const Refused& c : cases) {
    // The command name goes in front of the options of the case, and its prefix in front of the
    // message: --games 0 runs as "autoplay --games 0" and must be answered with "cribbage
    // autoplay: --games must be" and so on.
    std::vector<std::string> args{"autoplay"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    cli::ExpectUsageError(args, std::string("cribbage autoplay: ") + c.error);
  }
}

}  // namespace
