// What starting a game from the bet screen records before the game scene loads.
#pragma once

namespace engine {
class App;
}

namespace economy {

// Schedules the missed-you reminder with the present reward, reports the start, stores "Dif" and
// "Bet", takes the stake when the coins cover it and stores whether the skunk rule is on.
void BeginGame(engine::App& app, int bet, int difficulty);

}  // namespace economy
