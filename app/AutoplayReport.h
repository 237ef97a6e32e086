// What `cribbage autoplay` prints: a line per game, as text or JSON, and the run's summary.
#pragma once

#include <cstdint>
#include <string>

#include "bot/BotDriver.h"

namespace app {

// How one game was set up.
struct GameSetup {
  int game = 1;  // counted from 1
  uint64_t seed = 1;
  int difficulty = 3;
  int bot = 3;
  const char* count = "auto";  // "auto", "self" or "muggins"
  bool fastCount = false;
  int bet = 100;
  int coinsBefore = 0;  // the balance before the stake was taken
  int coinsAfter = 0;   // and after the game was settled
};

std::string GameLine(const GameSetup& setup, const bot::GameRecord& record, bool json);

// The run so far: wins, the first dealer's wins and the points of every complete deal.
class Tally {
 public:
  void Add(const bot::GameRecord& record);
  std::string SummaryLine(bool json) const;
  int games() const { return games_; }
  int unfinished() const { return games_ - finished_; }

 private:
  int games_ = 0;
  int finished_ = 0;
  int humanWins_ = 0;
  int firstDealerGames_ = 0;
  int firstDealerWins_ = 0;
  int deals_ = 0;
  int64_t dealerPoints_ = 0;
  int64_t ponePoints_ = 0;
};

}  // namespace app
