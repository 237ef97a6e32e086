// The game scene open in a headless app, for the bot to play.
#pragma once

#include <functional>

#include "bot/HumanBot.h"
#include "tests/match/IngameTable.h"

namespace bot_test {

using match::phases;

// The bot looks every tenth of a second, as the whole-game run does.
inline constexpr int kLookFrames = 6;

class BotTable : public ingame_test::IngameTable {
 protected:
  // Lets the bot look and play until `done` holds after a frame; false if `seconds` pass first.
  bool PlayUntil(bot::HumanBot& player, const std::function<bool()>& done, double seconds) {
    const int looks = static_cast<int>(seconds / (kLookFrames * engine::HeadlessRunner::kStep));
    for (int i = 0; i < looks; ++i) {
      player.Look();
      if (run->RunUntil(done, kLookFrames)) return true;
    }
    return false;
  }
  bool PlayUntil(bot::HumanBot& player, phases phase, double seconds) {
    return PlayUntil(
        player, [this, phase] { return gm->phase == phase; }, seconds);
  }
};

}  // namespace bot_test
