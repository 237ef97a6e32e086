// The profile component: applies the economy's formulas to the preference store.
#include "economy/GameInfo.h"

#include <string>

#include "economy/EconomyConstants.h"
#include "economy/Level.h"
#include "economy/Rewards.h"
#include "economy/Saturate.h"
#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Render.h"
#include "platform/SceneObject.h"
#include "services/AnalyticsEvents.h"

namespace economy {

// Sits beside a coin label and tells the profile when the label goes with its object.
class CoinLabelWatch : public engine::Component {
 public:
  // The label is kept as an identity to compare. Neither this class nor Forget reads through the
  // pointer, so it may already be dangling when the destructor runs.
  explicit CoinLabelWatch(const engine::TextLabel* label) : label_(label) {}
  ~CoinLabelWatch() override {
    // The profile is looked up at this moment rather than stored, and nothing is done when there
    // is none.
    if (GameInfo* info = GameInfo::instance(app())) info->Forget(label_);
  }
  const engine::TextLabel* label() const { return label_; }

 private:
  const engine::TextLabel* label_;
};

int GameInfo::NeededExp(int level) {
  // The qualifier is needed: a plain NeededExp would find this member and call itself without end.
  return economy::NeededExp(level);
}

int GameInfo::GetExp(int totalPoints, bool win, bool skunk, bool muggins, int dif, int perfectHand,
                     int nearlyPerfectHand) {
  engine::PreferenceStore& prefs = app().prefs();
  // The values are matched to the struct's fields by position, so their order matters.
  const int earned =
      ExperienceEarned({totalPoints, win, skunk, muggins, dif, perfectHand, nearlyPerfectHand});
  const ProgressChange change =
      AddExperience(persist::Get(prefs, persist::kLevel), persist::Get(prefs, persist::kTotalExp),
                    persist::Get(prefs, persist::kNeededExp), earned);
  const Progress& now = change.progress;
  persist::Set(prefs, persist::kCurrentExp, now.currentExp);
  // Level and needed experience are stored only on a level-up, while current and total experience
  // are stored after each game scored here.
  if (change.levelUp) {
    persist::Set(prefs, persist::kLevel, now.level);
    services::ReportLevelUp(app(), now.level);
    persist::Set(prefs, persist::kNeededExp, now.neededExp);
  }
  persist::Set(prefs, persist::kTotalExp, now.totalExp);
  return earned;
}

// The stake and difficulty come from the preferences, so they must still be those of the finished
// game when this is called.
int GameInfo::GetWinCoin(bool skunk) {
  const engine::PreferenceStore& prefs = app().prefs();
  const WinCoins coins =
      WinPayout(persist::Get(prefs, persist::kBet), persist::Get(prefs, persist::kDif), skunk);
  // False adds the coins without the gift pop-up or a redraw of the labels.
  GetCoin(coins.paid, false);
  // The amount paid and the amount to display are separate results; the caller gets the one to
  // display.
  return coins.shown;
}

// Charges for a lost game using the stored stake, and returns the amount to display, which is
// separate from the amount taken. The difficulty has no effect.
int GameInfo::LoseCoin(int point, int /*dif*/, bool skunk) {
  engine::PreferenceStore& prefs = app().prefs();
  const LossCoins coins = LossCharge(persist::Get(prefs, persist::kBet), point, skunk);
  if (coins.taken != 0) {
    const int balance = persist::Get(prefs, persist::kCoin);
    persist::Set(prefs, persist::kCoin, SaturatingAdd(balance, -coins.taken));
  }
  return coins.shown;
}

int GameInfo::GetDaily() {
  // The upper end passed is 12 because Range does not draw it, which gives rolls of 8 to 11.
  const int roll = app().random().Range(kDailyRollMin, kDailyRollMax + 1);
  return GetCoin(DailyReward(persist::Get(app().prefs(), persist::kLevel), roll), true);
}

int GameInfo::GetWatch() {
  return GetCoin(WatchReward(persist::Get(app().prefs(), persist::kLevel)), true);
}

// Pays the amount the caller passes; SetMissedYou is where that reward is worked out.
int GameInfo::GetMissedYou(int coin) {
  return GetCoin(coin, true);
}

// Despite its name it stores nothing: it computes the reward for the current level, and
// GetMissedYou pays it.
int GameInfo::SetMissedYou() const {
  return MissedYouReward(persist::Get(app().prefs(), persist::kLevel));
}

// Keeps plain pointers and replaces any earlier pair. Each label gets a watch that clears its
// pointer when the label's object goes; null is accepted for either.
void GameInfo::InitializeCoinUI(engine::TextLabel* coinText,
                                engine::TextLabel* shopPlayerCoinText) {
  coinText_ = coinText;
  shopPlayerCoinText_ = shopPlayerCoinText;
  Watch(coinText);
  Watch(shopPlayerCoinText);
}

// Reads the balance from the store, so it has to be called after the new value is written.
void GameInfo::ShowCoins() {
  const std::string coins = std::to_string(persist::Get(app().prefs(), persist::kCoin));
  if (coinText_) coinText_->text = coins;
  if (shopPlayerCoinText_) shopPlayerCoinText_->text = coins;
}

// Returns the amount added, not the new balance.
int GameInfo::GetCoin(int coin, bool mainMenu) {
  engine::PreferenceStore& prefs = app().prefs();
  persist::Set(prefs, persist::kCoin, SaturatingAdd(persist::Get(prefs, persist::kCoin), coin));
  if (!mainMenu) return coin;
  // The main menu is the component on the main camera; elsewhere there is no pop-up to open.
  if (const engine::Camera* camera = app().mainCamera()) {
    if (GiftPopUp* gift = camera->object().GetComponent<GiftPopUp>()) gift->OpenGift(coin);
  }
  // Runs after the balance is stored, and whether or not a pop-up was found.
  ShowCoins();
  return coin;
}

void GameInfo::Watch(engine::TextLabel* label) {
  if (!label) return;
  // Registering the same label again must not add a second watch. The label is compared too, since
  // one object can hold watches for different labels.
  for (const auto& component : label->object().components()) {
    const auto* watch = dynamic_cast<const CoinLabelWatch*>(component.get());
    if (watch && watch->label() == label) return;
  }
  // Attached to the label's own object, so the watch is destroyed along with it.
  label->object().AddComponent<CoinLabelWatch>(label);
}

void GameInfo::Forget(const engine::TextLabel* label) {
  // Both pointers are tested because the same label may fill both roles. A label that has since
  // been replaced matches neither, so its late destruction leaves the current ones alone.
  if (coinText_ == label) coinText_ = nullptr;
  if (shopPlayerCoinText_ == label) shopPlayerCoinText_ = nullptr;
}

}  // namespace economy
