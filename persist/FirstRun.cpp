// First-run initialisation of the profile, settings and daily-reward date.
#include "persist/FirstRun.h"

#include "economy/EconomyConstants.h"
#include "economy/Level.h"
#include "persist/PrefKeys.h"

namespace persist {

// Seeds the store for a new player and leaves it untouched once kLevel is not 0. That key is both
// the test and one of the values written, so a later call returns false and keeps the player's
// progress.
bool InitialiseFirstRun(engine::PreferenceStore& store, const engine::WallClock& clock) {
  if (Get(store, kLevel) != 0) return false;
  constexpr int kOn = 1;
  constexpr int kFirstLevel = 1;
  constexpr int kFirstChoice = 0;
  Set(store, kCoin, economy::kStartingCoin);
  Set(store, kNeededExp, economy::NeededExp(kFirstLevel));
  Set(store, kLevel, kFirstLevel);
  Set(store, kChosenBack, kFirstChoice);
  Set(store, kChosenType, kFirstChoice);
  Set(store, kChosenBackground, kFirstChoice);
  Set(store, kFirstSession, kOn);
  Set(store, kAutoCount, kOn);
  Set(store, kChosenPortrait, kFirstChoice);
  Set(store, kPlayerName, kFirstPlayerName);
  Set(store, kVolume, kOn);
  Set(store, kBet, kFirstBet);
  Set(store, kDif, kFirstDifficulty);
  // A civil time that cannot be converted falls back to the earliest date, so kPlayDate is written
  // either way.
  const engine::DateTime firstLocal =
      engine::DateTime::FromCivil(kFirstPlayDate).value_or(engine::DateTime::Earliest());
  Set(store, kPlayDate, clock.LocalToUtc(firstLocal).ToText());
  return true;
}

}  // namespace persist
