// The start of a game: reminder, reports, the stake taken and the settings for the game scene.
#include "economy/GameStart.h"

#include "economy/BetRules.h"
#include "economy/Rewards.h"
#include "persist/PrefKeys.h"
#include "persist/SaveLoad.h"
#include "platform/App.h"
#include "services/AnalyticsEvents.h"
#include "services/Reminders.h"

namespace economy {
void BeginGame(engine::App& app, int bet, int difficulty) {
  // A new game takes the place of an unfinished one, which the scene would otherwise take up
  // with this stake paid again.
  if (!app.dataFolder().empty()) IngameSave::SaveLoad(app.dataFolder()).DeleteSave();
  engine::PreferenceStore& prefs = app.prefs();
  const int reward = MissedYouReward(persist::Get(prefs, persist::kLevel));
  services::ScheduleWeMissedYouNotification(app, std::to_string(reward));
  services::ReportGameStarted(app, difficulty);
  persist::Set(prefs, persist::kDif, difficulty);
  persist::Set(prefs, persist::kBet, bet);
  int coins = persist::Get(prefs, persist::kCoin);
  // After a start paid for by a video the player may own less than the stake: nothing is taken.
  if (coins - bet >= 0) {
    coins -= bet;
    persist::Set(prefs, persist::kCoin, coins);
  }
  persist::Set(prefs, persist::kSkunkOn, SkunkOnAfterStart(coins, bet) ? 1 : 0);
}

}  // namespace economy
