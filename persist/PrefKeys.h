// Every preference key of the game in one place, each with the type of its value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "economy/EconomyConstants.h"
#include "platform/PreferenceStore.h"

namespace persist {

enum class PrefType { Int, Float, String };

// A key name together with the type of value it holds, so that a reader cannot mix them up.
template <PrefType T>
struct PrefKey {
  static constexpr PrefType type = T;
  std::string_view name;
};

using IntKey = PrefKey<PrefType::Int>;
using FloatKey = PrefKey<PrefType::Float>;
using StringKey = PrefKey<PrefType::String>;

// Profile and economy.
inline constexpr IntKey kLevel{"Level"};  // 0 (absent) until the first run is initialised
inline constexpr IntKey kCoin{"Coin"};
inline constexpr IntKey kCurrentExp{"CurrentExp"};
inline constexpr IntKey kNeededExp{"NeededExp"};
inline constexpr IntKey kTotalExp{"TotalExp"};
inline constexpr StringKey kPlayerName{"PlayerName"};
inline constexpr IntKey kChosenPortrait{"ChosenPortrait"};
inline constexpr IntKey kBet{"Bet"};
inline constexpr IntKey kDif{"Dif"};
inline constexpr IntKey kSkunkOn{"SkunkOn"};
// The local time of the last daily claim in the DateTime text form; the first run writes local
// new year 2022 converted to UTC, long enough ago either way.
inline constexpr StringKey kPlayDate{"PlayDate"};

// Statistics beside the per-difficulty ones of WinKey and LoseKey.
inline constexpr IntKey kTotalWin{"TotalWin"};
inline constexpr IntKey kTotalLose{"TotalLose"};

// Cosmetics chosen; the owned ones are CardBackBoughtKey and its siblings.
inline constexpr IntKey kChosenBack{"ChosenBack"};
inline constexpr IntKey kChosenType{"ChosenType"};
inline constexpr IntKey kChosenBackground{"ChosenBackground"};

// Settings, 1 on and 0 off.
inline constexpr IntKey kAutoCount{"AutoCount"};
inline constexpr IntKey kMuggins{"Muggins"};
inline constexpr IntKey kFastCount{"FastCount"};
inline constexpr IntKey kVolume{"Volume"};

// Session and onboarding.
inline constexpr IntKey kFirstSession{"FirstSession"};
inline constexpr IntKey kConsent{"Consent"};
inline constexpr IntKey kFirstTime{"FirstTime"};
inline constexpr IntKey kFirstInterstitial{"FirstInterstitial"};
inline constexpr IntKey kFirstRewarded{"FirstRewarded"};
inline constexpr StringKey kCanRequestAds{"canRequestAds"};
inline constexpr IntKey kStartGameRewardedAd{"StartGameRewardedAd"};
inline constexpr IntKey kWhaleStatus{"WhaleStatus"};
inline constexpr FloatKey kTotalRevenue{"TotalRevenue"};
inline constexpr StringKey kNotificationPermission{"NotificationPermission"};
inline constexpr IntKey kMissedYouNotificationId{"MissedYouNotificationID"};
inline constexpr IntKey kLastDailyIntent{"LastDailyIntent"};
inline constexpr IntKey kRewardGotten{"RewardGotten"};
inline constexpr IntKey kContinuePrevious{"ContinuePrevious"};

// Migration flags of the stored-data migration.
inline constexpr IntKey kChanges104{"1.04Changes"};
inline constexpr IntKey kChanges107{"1.07Changes"};

// The prefixes of the keys that are numbered by item.
inline constexpr std::string_view kCardBackBoughtPrefix = "cardBackBought_";
inline constexpr std::string_view kCardTypeBoughtPrefix = "cardTypeBought_";
inline constexpr std::string_view kBackgroundBoughtPrefix = "backgroundBought_";
inline constexpr std::string_view kWinSuffix = "Win";
inline constexpr std::string_view kLoseSuffix = "Lose";
inline constexpr std::string_view kDifficultyNames[economy::kDifficultyCount] = {"Easy", "Medium",
                                                                                 "Hard", "Expert"};

// A numbered or composed key owns its name, since the name is built at run time.
struct IntKeyName {
  static constexpr PrefType type = PrefType::Int;
  std::string name;
};

inline IntKeyName NumberedKey(std::string_view prefix, int index) {
  return {std::string(prefix) + std::to_string(index)};
}
// 1 when card back, card style or background `index` is owned.
inline IntKeyName CardBackBoughtKey(int index) {
  return NumberedKey(kCardBackBoughtPrefix, index);
}
inline IntKeyName CardTypeBoughtKey(int index) {
  return NumberedKey(kCardTypeBoughtPrefix, index);
}
inline IntKeyName BackgroundBoughtKey(int index) {
  return NumberedKey(kBackgroundBoughtPrefix, index);
}

// "EasyWin" .. "ExpertLose"; a difficulty outside 0..3 counts as Expert, as it plays.
inline std::string_view DifficultyName(int dif) {
  return kDifficultyNames[economy::ClampDifficulty(dif)];
}
inline IntKeyName WinKey(int dif) {
  return {std::string(DifficultyName(dif)) + std::string(kWinSuffix)};
}
inline IntKeyName LoseKey(int dif) {
  return {std::string(DifficultyName(dif)) + std::string(kLoseSuffix)};
}

// Typed access: the key decides which of the store's getters and setters is used.
template <typename Key>
int32_t Get(const engine::PreferenceStore& store,
            const Key& key) requires(Key::type == PrefType::Int) {
  return store.GetInt(key.name);
}
inline float Get(const engine::PreferenceStore& store, const FloatKey& key) {
  return store.GetFloat(key.name);
}
inline std::string Get(const engine::PreferenceStore& store, const StringKey& key) {
  return store.GetString(key.name);
}
template <typename Key>
void Set(engine::PreferenceStore& store, const Key& key,
         int32_t value) requires(Key::type == PrefType::Int) {
  store.SetInt(key.name, value);
}
inline void Set(engine::PreferenceStore& store, const FloatKey& key, float value) {
  store.SetFloat(key.name, value);
}
inline void Set(engine::PreferenceStore& store, const StringKey& key, std::string_view value) {
  store.SetString(key.name, value);
}
template <typename Key>
bool Has(const engine::PreferenceStore& store, const Key& key) {
  return store.HasKey(key.name);
}

}  // namespace persist
