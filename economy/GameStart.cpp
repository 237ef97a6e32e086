// The start of a game: reminder, reports, the stake taken and the settings for the game scene.
#include "economy/GameStart.h"

#include <string>

#include "economy/BetRules.h"
#include "economy/Rewards.h"
#include "persist/PrefKeys.h"
#include "persist/SaveLoad.h"
#include "platform/App.h"
#include "services/Reminders.h"
#include "services/Reports.h"

namespace economy {
namespace {

constexpr const char* kLevelStartEvent = "level_start";
constexpr const char* kLevelNameParameter = "level_name";

void ReportStart(engine::App& app, const std::string& name) {
  engine::Services& services = app.services();
  const engine::PreferenceStore& prefs = app.prefs();
  if (persist::Get(prefs, persist::kFirstSession) == 1) {
    services.pathAnalytics().LogPath(
        services::EventPath({"FirstSession", "GameStarted_FirstSession", name}));
  }
  services.primaryAnalytics().LogEvent(kLevelStartEvent, {{kLevelNameParameter, name}});
  services.pathAnalytics().LogPath(services::EventPath({"Game", "GameStarted", name}),
                                   static_cast<float>(persist::Get(prefs, persist::kLevel)));
  services.eventAnalytics().LogEvent(kLevelStartEvent, "{\"difficulty\":\"" + name + "\"}");
}

}  // namespace

void BeginGame(engine::App& app, int bet, int difficulty) {
  // A new game takes the place of an unfinished one, which the scene would otherwise take up
  // with this stake paid again.
  if (!app.dataFolder().empty()) IngameSave::SaveLoad(app.dataFolder()).DeleteSave();
  engine::PreferenceStore& prefs = app.prefs();
  const int reward = MissedYouReward(persist::Get(prefs, persist::kLevel));
  services::ScheduleWeMissedYouNotification(app, std::to_string(reward));
  ReportStart(app, std::string(persist::DifficultyName(difficulty)));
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
