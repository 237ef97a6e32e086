// Composed key names and typed access through the key constants.
#include "persist/PrefKeys.h"

#include <gtest/gtest.h>

#include "platform/MemoryPreferenceStore.h"

namespace {

// Checks the exact names under which values are stored and that the key's type picks the store's
// typed call. Numbered and per-difficulty names are composed by functions, then Set, Get and Has
// use such keys with a store. The names are compared as literal text, since a changed name would
// no longer find data already stored.
TEST(PrefKeysTest, NumberedKeysCarryTheItemIndex) {
  EXPECT_EQ(persist::CardBackBoughtKey(0).name, "cardBackBought_0");
  EXPECT_EQ(persist::CardTypeBoughtKey(3).name, "cardTypeBought_3");
  EXPECT_EQ(persist::BackgroundBoughtKey(11).name, "backgroundBought_11");
}

TEST(PrefKeysTest, StatisticsKeysFollowTheDifficulty) {
  const char* wins[] = {"EasyWin", "MediumWin", "HardWin", "ExpertWin"};
  const char* losses[] = {"EasyLose", "MediumLose", "HardLose", "ExpertLose"};
  for (int dif = 0; dif < 4; ++dif) {
    EXPECT_EQ(persist::WinKey(dif).name, wins[dif]);
    EXPECT_EQ(persist::LoseKey(dif).name, losses[dif]);
  }
  // Any difficulty outside 0 to 2 ends in the Expert keys, so 7 and -1 still give a usable name.
  EXPECT_EQ(persist::WinKey(7).name, "ExpertWin");
  EXPECT_EQ(persist::LoseKey(-1).name, "ExpertLose");
}

TEST(PrefKeysTest, TypedAccessUsesTheKeysType) {
  engine::MemoryPreferenceStore store;
  persist::Set(store, persist::kCoin, 750);
  persist::Set(store, persist::kTotalRevenue, 1.5f);
  persist::Set(store, persist::kPlayerName, "Nob");
  persist::Set(store, persist::CardBackBoughtKey(5), 1);
  // Read back through the raw store with literal names, so a wrong name or type in the constants
  // cannot cancel itself out.
  EXPECT_EQ(store.GetInt("Coin"), 750);
  EXPECT_EQ(store.GetFloat("TotalRevenue"), 1.5f);
  EXPECT_EQ(store.GetString("PlayerName"), "Nob");
  EXPECT_EQ(persist::Get(store, persist::CardBackBoughtKey(5)), 1);
  EXPECT_EQ(persist::Get(store, persist::kPlayerName), "Nob");
  EXPECT_TRUE(persist::Has(store, persist::kTotalRevenue));
  EXPECT_FALSE(persist::Has(store, persist::kWhaleStatus));
}

}  // namespace
