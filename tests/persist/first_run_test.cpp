// First-run initialisation: the values, their order, and when it runs at all.
#include "persist/FirstRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persist/PrefKeys.h"
#include "platform/MemoryPreferenceStore.h"

namespace {

using engine::DateTime;

// Remembers the order in which keys are written.
class RecordingStore final : public engine::PreferenceStore {
 public:
  // Reads go straight to the inner store and leave no trace in `written`, so a test can look at
  // values without disturbing the recorded order.
  int32_t GetInt(std::string_view key) const override { return inner.GetInt(key); }
  float GetFloat(std::string_view key) const override { return inner.GetFloat(key); }
  std::string GetString(std::string_view key) const override { return inner.GetString(key); }
  void SetInt(std::string_view key, int32_t value) override {
    // The key is noted on each write, repeats included, so a key written twice would appear twice
    // in `written` and fail the order check.
    written.emplace_back(key);
    inner.SetInt(key, value);
  }
  void SetFloat(std::string_view key, float value) override {
    written.emplace_back(key);
    inner.SetFloat(key, value);
  }
  void SetString(std::string_view key, std::string_view value) override {
    written.emplace_back(key);
    inner.SetString(key, value);
  }
  bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
  // Deletions are forwarded but not recorded; `written` speaks only of sets.
  void DeleteKey(std::string_view key) override { inner.DeleteKey(key); }

  // Public so that a test can seed values behind the recorder's back: a write made through `inner`
  // does not show up in `written`.
  engine::MemoryPreferenceStore inner;
  std::vector<std::string> written;
};

// Built without an offset, so local time equals UTC and PlayDate is stored as plain midnight. The
// offset cases build their own clocks.
const engine::ManualClock kUtcClock(*DateTime::Parse("2024-03-10 09:00:00"));

struct IntValue {
  const char* key;
  int value;
};

// The twelve integer keys of the starting profile. PlayerName and PlayDate are strings and are
// checked apart, which makes the fourteen keys of the full order. NeededExp is 300, the value the
// level curve gives for level 1.
const IntValue kFirstRunInts[] = {{"Coin", 500},       {"NeededExp", 300}, {"Level", 1},
                                  {"ChosenBack", 0},   {"ChosenType", 0},  {"ChosenBackground", 0},
                                  {"FirstSession", 1}, {"AutoCount", 1},   {"ChosenPortrait", 0},
                                  {"Volume", 1},       {"Bet", 100},       {"Dif", 1}};

TEST(FirstRunTest, WritesTheStartingProfileInItsOrder) {
  RecordingStore store;
  ASSERT_TRUE(persist::InitialiseFirstRun(store, kUtcClock));
  const std::vector<std::string> order = {
      "Coin",         "NeededExp", "Level",          "ChosenBack", "ChosenType", "ChosenBackground",
      "FirstSession", "AutoCount", "ChosenPortrait", "PlayerName", "Volume",     "Bet",
      "Dif",          "PlayDate"};
  // Comparing whole vectors catches a missing, extra, repeated or reordered write at once.
  EXPECT_EQ(store.written, order);
  for (const IntValue& v : kFirstRunInts)
    EXPECT_EQ(store.GetInt(v.key), v.value) << v.key;
  EXPECT_EQ(store.GetString("PlayerName"), "Player");
  EXPECT_EQ(store.GetString("PlayDate"), "2022-01-01 00:00:00");
}

TEST(FirstRunTest, LeavesTheKeysThatStartAbsentAbsent) {
  engine::MemoryPreferenceStore store;
  persist::InitialiseFirstRun(store, kUtcClock);
  // Absence is the point here, not a zero value: the store must not hold the key at all. The two
  // "Changes" keys are the migration's own marks, so first run must leave them for the migration
  // to set.
  for (const char* key : {"CurrentExp", "TotalExp", "SkunkOn", "Muggins", "FastCount", "Consent",
                          "1.04Changes", "1.07Changes", "cardBackBought_0"}) {
    EXPECT_FALSE(store.HasKey(key)) << key;
  }
}

TEST(FirstRunTest, SettingsAfterFirstRunAreTheDefaults) {
  engine::MemoryPreferenceStore store;
  persist::InitialiseFirstRun(store, kUtcClock);
  EXPECT_EQ(persist::Get(store, persist::kAutoCount), 1);
  // First run does not write this key, so the check asks only that the setting does not read as on
  // (1), whatever an absent key gives.
  EXPECT_NE(persist::Get(store, persist::kMuggins), 1);
  EXPECT_NE(persist::Get(store, persist::kFastCount), 1);
  EXPECT_EQ(persist::Get(store, persist::kVolume), 1);
  EXPECT_EQ(persist::Get(store, persist::kDif), 1);
  EXPECT_EQ(persist::Get(store, persist::kBet), 100);
}

// Only a stored Level marks a profile as started. With it absent, the other keys are reset even if
// they hold values: Coin goes from 99999 back to 500 and Bet from 5000 to 100.
TEST(FirstRunTest, OverwritesExistingKeysWhenTheLevelIsAbsent) {
  engine::MemoryPreferenceStore store;
  store.SetInt("Coin", 99999);
  store.SetInt("Bet", 5000);
  store.SetInt("Dif", 3);
  store.SetInt("Volume", 0);
  store.SetInt("AutoCount", 0);
  store.SetInt("ChosenPortrait", 12);
  store.SetString("PlayerName", "Muggins");
  store.SetString("PlayDate", "2030-01-01 00:00:00");
  store.SetInt("EasyWin", 4);
  ASSERT_TRUE(persist::InitialiseFirstRun(store, kUtcClock));
  for (const IntValue& v : kFirstRunInts)
    EXPECT_EQ(store.GetInt(v.key), v.value) << v.key;
  EXPECT_EQ(store.GetString("PlayerName"), "Player");
  EXPECT_EQ(store.GetString("PlayDate"), "2022-01-01 00:00:00");
  // EasyWin is not among the keys first run writes, so it survives; the store is not cleared as a
  // whole.
  EXPECT_EQ(store.GetInt("EasyWin"), 4);
}

TEST(FirstRunTest, DoesNothingOnceALevelIsStored) {
  // Any non-zero level counts as stored, even the negative one.
  for (int level : {1, 7, -1}) {
    RecordingStore store;
    // Seeded through `inner`, so that `written` stays empty unless InitialiseFirstRun itself
    // writes.
    store.inner.SetInt("Level", level);
    store.inner.SetInt("Coin", 42);
    EXPECT_FALSE(persist::InitialiseFirstRun(store, kUtcClock)) << level;
    EXPECT_TRUE(store.written.empty()) << level;
    EXPECT_EQ(store.GetInt("Coin"), 42);
  }
}

// The stored text is UTC for midnight on the player's own clock, so the offset is subtracted: two
// hours east gives 22:00 on 31 December 2021, five hours west gives 05:00 on 1 January 2022.
TEST(FirstRunTest, PlayDateIsLocalNewYear2022InUtcAndReadsBackAsIt) {
  const engine::ManualClock east(*DateTime::Parse("2024-03-10 09:00:00"), 2 * 3600);
  const engine::ManualClock west(*DateTime::Parse("2024-03-10 09:00:00"), -5 * 3600);
  engine::MemoryPreferenceStore eastStore, westStore;
  persist::InitialiseFirstRun(eastStore, east);
  persist::InitialiseFirstRun(westStore, west);
  EXPECT_EQ(eastStore.GetString("PlayDate"), "2021-12-31 22:00:00");
  EXPECT_EQ(westStore.GetString("PlayDate"), "2022-01-01 05:00:00");
  const auto parsed = DateTime::Parse(eastStore.GetString("PlayDate"));
  ASSERT_TRUE(parsed);
  // Adding the same offset on the way back restores local midnight: 22:00 plus two hours.
  EXPECT_EQ(east.UtcToLocal(*parsed).ToText(), "2022-01-01 00:00:00");
  // Long enough ago that the first daily reward is available at once.
  EXPECT_GE(east.LocalNow().SecondsSince(*parsed), 86400);
}

}  // namespace
