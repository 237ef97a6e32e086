// The profile a new player starts with, written when the store has no level yet.
#pragma once

#include "platform/DateTime.h"
#include "platform/PreferenceStore.h"

namespace persist {

// The first value of "PlayDate", read as local time: long enough ago that the first daily
// reward is available at once.
inline constexpr engine::CivilTime kFirstPlayDate{2022, 1, 1, 0, 0, 0};
inline constexpr int kFirstBet = 100;
inline constexpr int kFirstDifficulty = 1;  // Medium
inline constexpr char kFirstPlayerName[] = "Player";

// When "Level" reads 0, writes the first-run profile, settings and daily-reward date over
// whatever those keys hold. Returns whether it did.
bool InitialiseFirstRun(engine::PreferenceStore& store, const engine::WallClock& clock);

}  // namespace persist
