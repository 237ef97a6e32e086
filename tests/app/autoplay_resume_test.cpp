// A real process killed with SIGKILL where its game waits for the player: the next run takes the
// game up from the saved file, ends it as the game played through, and takes no second stake.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/CliRun.h"
#include "tests/store/TempFolder.h"

namespace {

using Json = nlohmann::json;

std::vector<std::string> Game(const testing_support::TempFolder& folder) {
  return {"autoplay",
          "--direct",
          "--json",
          "--seed",
          "5",
          "--miss",
          "0",
          "--drag",
          "0",
          "--count",
          "muggins",
          "--data-dir",
          folder.path().string()};
}

// The figures of the game itself, without the run's frames and coins and what the run saw for
// itself (the bot's own counts, the first deal it watched).
Json Outcome(const std::string& out) {
  Json game = Json::parse(cli::Lines(out).at(0));
  for (const char* run :
       {"frames", "coins_before", "coins_after", "claimed", "missed", "unoffered", "first_dealer"})
    game.erase(run);
  return game;
}

TEST(AutoplayResumeTest, AGameKilledWhereItWaitsEndsOnTheNextRunAsPlayedThrough) {
  testing_support::TempFolder through;
  const cli::Run played = cli::Cribbage(Game(through));
  ASSERT_EQ(played.status, 0) << played.err;
  const Json expected = Outcome(played.out);
  // The cut, the crib, a play, the count of the hand and of the crib, the round's table.
  for (const char* at : {"0,1", "3,2", "5,7", "10,2", "11,1", "16,3"}) {
    testing_support::TempFolder folder;
    std::vector<std::string> killed = Game(folder);
    killed.insert(killed.end(), {"--kill-at", at});
    const cli::Run stopped = cli::Cribbage(killed);
    EXPECT_NE(stopped.status, 0) << at;
    ASSERT_TRUE(std::filesystem::exists(folder.path() / "previousgame.dlw")) << at;
    const cli::Run resumed = cli::Cribbage(Game(folder));
    ASSERT_EQ(resumed.status, 0) << at << ": " << resumed.err;
    EXPECT_EQ(Outcome(resumed.out), expected) << at;
    const Json line = Json::parse(cli::Lines(resumed.out).at(0));
    // The stake was taken when the game began, in the killed run.
    EXPECT_EQ(line["coins_before"], 400) << at;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "previousgame.dlw")) << at;
  }
}

}  // namespace
