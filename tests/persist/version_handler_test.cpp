// The stored-data migration: its two steps, their stop rules and the avatar renumbering.
#include "persist/VersionHandler.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/MemoryPreferenceStore.h"

namespace {

// Runs the migration on in-memory stores and checks what it leaves behind. The 1.07 mark is looked
// at first and ends the work if set; otherwise the 1.04 step, unless already marked, gives out the
// free cosmetics, and the 1.07 step renumbers the portrait and recounts the totals. The portrait
// table is run as one case per pair, each through RemapPortrait alone and through the full
// HandleVersions.
struct Remap {
  int from;
  int to;
};

// "3To5", or "Minus1ToMinus1" for the negative index.
std::string RemapName(const testing::TestParamInfo<Remap>& info) {
  // GoogleTest takes only letters, digits and underscores in a case name, so the minus sign is
  // spelled out.
  const auto number = [](int n) { return (n < 0 ? "Minus" : "") + std::to_string(n < 0 ? -n : n); };
  return number(info.param.from) + "To" + number(info.param.to);
}

// GoogleTest finds this by its name and the argument's type, and uses it to show the pair when a
// case fails.
void PrintTo(const Remap& r, std::ostream* out) {
  *out << r.from << " -> " << r.to;
}

class PortraitRemapTest : public testing::TestWithParam<Remap> {};

TEST_P(PortraitRemapTest, MapsTheOldAvatarIndex) {
  EXPECT_EQ(persist::RemapPortrait(GetParam().from), GetParam().to);
  engine::MemoryPreferenceStore store;
  store.SetInt("ChosenPortrait", GetParam().from);
  // The store has no marks yet, so the handler does not stop early and the renumbering is applied
  // to the stored value.
  persist::VersionHandler(store).HandleVersions();
  EXPECT_EQ(store.GetInt("ChosenPortrait"), GetParam().to);
}

// The mapping is not one to one, as 7 and 8 both give 8, so it cannot be undone. Indexes outside 3
// to 7 stay as they are, -1 and 20 included.
INSTANTIATE_TEST_SUITE_P(Table, PortraitRemapTest,
                         testing::Values(Remap{0, 0}, Remap{1, 1}, Remap{2, 2}, Remap{3, 5},
                                         Remap{4, 6}, Remap{5, 7}, Remap{6, 9}, Remap{7, 8},
                                         Remap{8, 8}, Remap{9, 9}, Remap{20, 20}, Remap{-1, -1}),
                         RemapName);

// Indexes 0 to 3 of the backs and types but only 0 and 1 of the backgrounds; the next index of
// each must stay absent.
const char* const kOwnedAfterMigration[] = {
    "cardBackBought_0",   "cardBackBought_1",  "cardBackBought_2", "cardBackBought_3",
    "cardTypeBought_0",   "cardTypeBought_1",  "cardTypeBought_2", "cardTypeBought_3",
    "backgroundBought_0", "backgroundBought_1"};

TEST(VersionHandlerTest, AFreshStoreGetsBothStepsAndTheFreeCosmetics) {
  engine::MemoryPreferenceStore store;
  persist::VersionHandler(store).HandleVersions();
  EXPECT_EQ(store.GetInt("1.07Changes"), 1);
  EXPECT_EQ(store.GetInt("1.04Changes"), 1);
  // An absent key may also read as 0, so these two lines show the value, not that the key was
  // written.
  EXPECT_EQ(store.GetInt("TotalWin"), 0);
  EXPECT_EQ(store.GetInt("TotalLose"), 0);
  for (const char* key : kOwnedAfterMigration)
    EXPECT_EQ(store.GetInt(key), 1) << key;
  for (const char* key : {"cardBackBought_4", "cardTypeBought_4", "backgroundBought_2"}) {
    EXPECT_FALSE(store.HasKey(key)) << key;
  }
}

// The old totals are replaced, not added to: wins are 1 + 2 + 3 + 4 = 10 in place of 99, and
// losses 10 + 30 = 40, with the absent Medium and Hard keys counting as 0.
TEST(VersionHandlerTest, TotalsAreRecountedFromTheDifficulties) {
  engine::MemoryPreferenceStore store;
  store.SetInt("EasyWin", 1);
  store.SetInt("MediumWin", 2);
  store.SetInt("HardWin", 3);
  store.SetInt("ExpertWin", 4);
  store.SetInt("EasyLose", 10);
  store.SetInt("ExpertLose", 30);
  store.SetInt("TotalWin", 99);
  store.SetInt("TotalLose", 1);
  persist::VersionHandler(store).HandleVersions();
  EXPECT_EQ(store.GetInt("TotalWin"), 10);
  EXPECT_EQ(store.GetInt("TotalLose"), 40);
}

// Portrait 3 would become 5 and TotalWin 5 if either step ran. The missing 1.04 mark is not filled
// in either.
TEST(VersionHandlerTest, AStoreDoneFor107IsLeftAloneEvenWithout104) {
  engine::MemoryPreferenceStore store;
  store.SetInt("1.07Changes", 1);
  store.SetInt("ChosenPortrait", 3);
  store.SetInt("EasyWin", 5);
  store.SetInt("TotalWin", 2);
  persist::VersionHandler(store).HandleVersions();
  EXPECT_EQ(store.GetInt("ChosenPortrait"), 3);
  EXPECT_EQ(store.GetInt("TotalWin"), 2);
  EXPECT_FALSE(store.HasKey("1.04Changes"));
  EXPECT_FALSE(store.HasKey("cardBackBought_0"));
}

// The portrait and the totals belong to the 1.07 step, the cosmetics to the 1.04 step, so the
// first two change and no cosmetic key appears.
TEST(VersionHandlerTest, AStoreDoneFor104GetsOnlyThe107Step) {
  engine::MemoryPreferenceStore store;
  store.SetInt("1.04Changes", 1);
  store.SetInt("ChosenPortrait", 6);
  store.SetInt("HardLose", 3);
  persist::VersionHandler(store).HandleVersions();
  EXPECT_EQ(store.GetInt("ChosenPortrait"), 9);
  EXPECT_EQ(store.GetInt("TotalLose"), 3);
  EXPECT_EQ(store.GetInt("1.07Changes"), 1);
  EXPECT_FALSE(store.HasKey("cardBackBought_0"));
}

// The marks are what make a second run harmless: without them portrait 3 would go to 5 and then on
// to 7.
TEST(VersionHandlerTest, RunningAtEveryStartRemapsThePortraitOnlyOnce) {
  engine::MemoryPreferenceStore store;
  store.SetInt("ChosenPortrait", 3);
  persist::VersionHandler handler(store);
  handler.HandleVersions();
  store.SetInt("cardBackBought_2", 0);  // a later change the migration must not undo
  handler.HandleVersions();
  EXPECT_EQ(store.GetInt("ChosenPortrait"), 5);
  EXPECT_EQ(store.GetInt("cardBackBought_2"), 0);
}

TEST(VersionHandlerTest, KnowsItsVersion) {
  engine::MemoryPreferenceStore store;
  EXPECT_EQ(persist::VersionHandler(store).GetCurrentVersion(), "1.07");
}

}  // namespace
