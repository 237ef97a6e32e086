// Runs one game of the game scene to its end with the bot in the human's seat: fixed steps, no
// sleeping, no drawing, and a game that stops moving is given up and reported.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bot/HumanBot.h"
#include "platform/Driver.h"

namespace bot {

// One side's points at the end: the total and what it was made of.
struct SideScore {
  int total = 0;
  int play = 0;
  int hand = 0;
  int crib = 0;
};

// The points of one deal played to its round end.
struct DealPoints {
  bool humanDealt = false;
  int dealer = 0;
  int pone = 0;  // the non-dealer
};

enum class GameEnd {
  Finished,  // the end screen offers its way out
  Stalled,   // nothing moved for GameLimits::stallSeconds
  TooLong,   // still moving after GameLimits::longestSeconds
};

struct GameRecord {
  GameEnd end = GameEnd::Stalled;
  std::string where;  // where a game that did not finish stood
  SideScore human;
  SideScore computer;
  int rounds = 0;
  bool skunkRule = false;
  bool skunk = false;  // the rule is on and the loser ended more than 30 behind
  int expGained = 0;
  int coinGained = 0;
  uint64_t frames = 0;
  std::optional<bool> firstDealerHuman;
  std::vector<DealPoints> deals;  // every deal that reached its round end
  int claimed = 0;                // combinations the bot claimed in its own counts
  int missed = 0;                 // and those it passed over on purpose
  int unoffered = 0;              // and those the count did not offer when raised

  bool humanWon() const { return human.total > computer.total; }
};

// Seconds of game time (unscaled, so a pause cannot stretch them).
struct GameLimits {
  double stallSeconds = 5 * 60;
  double longestSeconds = 4 * 60 * 60;
};

class BotDriver final : public engine::Driver {
 public:
  BotDriver(const BotStyle& style, const GameLimits& limits) : style_(style), limits_(limits) {}

  // Plays the game scene that the app has loaded until the end screen offers its way out, or
  // until the game stalls or runs too long.
  void Run(engine::App& app) override;

  const GameRecord& record() const { return record_; }

  // Called after every frame the run plays; none by default.
  std::function<void()> afterFrame;

 private:
  BotStyle style_;
  GameLimits limits_;
  GameRecord record_;
};

}  // namespace bot
