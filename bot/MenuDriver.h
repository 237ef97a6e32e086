// One game from the main menu: the bot opens the bet screen, sets the difficulty and the stake,
// starts, plays the game and leaves through the end screen back to the menu.
#pragma once

#include <optional>
#include <string>

#include "bot/BotDriver.h"

namespace bot {

struct MenuChoice {
  int difficulty = 3;
  std::optional<int> stake;  // typed into the field; without it the screen's own stake is played
};

struct MenuGame {
  bool started = false;  // false: the bet screen offered no way to start, see `why`
  bool backAtMenu = false;
  std::string why;
  int coinsBefore = 0;
  int coinsAfter = 0;
  int stake = 0;  // what the game was played for, as the bet screen let it start
  GameRecord game;
};

class MenuDriver final : public engine::Driver {
 public:
  MenuDriver(const BotStyle& style, const GameLimits& limits, const MenuChoice& choice)
      : style_(style), limits_(limits), choice_(choice) {}

  // Plays one game from the scene the app has loaded: the main menu, or the first scene,
  // accepting the consent scene of a first launch on the way.
  void Run(engine::App& app) override;

  const MenuGame& result() const { return result_; }

 private:
  BotStyle style_;
  GameLimits limits_;
  MenuChoice choice_;
  MenuGame result_;
};

}  // namespace bot
