// The shop's rules on a bare store: prices and labels, the purchase and what it refuses.
#include <gtest/gtest.h>

#include <string>

#include "economy/Cosmetics.h"
#include "platform/MemoryPreferenceStore.h"

namespace {

using economy::Cosmetic;

struct PriceCase {
  Cosmetic kind;
  int index;
  int price;
  const char* label;
};

// The rows take free items, priced items and indexes just outside a kind. A price of 0 alone does
// not tell a free item from a missing one; the label does, "0" against an empty text.
const PriceCase kPrices[] = {
    {Cosmetic::CardBack, 0, 0, "0"},
    {Cosmetic::CardBack, 4, 5000, "5K"},
    {Cosmetic::CardBack, 7, 15000, "15K"},
    {Cosmetic::CardType, 3, 0, "0"},
    {Cosmetic::CardType, 5, 10000, "10K"},
    {Cosmetic::Background, 1, 0, "0"},
    {Cosmetic::Background, 6, 3000, "3K"},
    {Cosmetic::Background, 7, 5000, "5K"},
    // Outside a kind there is nothing to sell.
    {Cosmetic::CardBack, 8, 0, ""},
    {Cosmetic::Background, -1, 0, ""},
};

class PriceTest : public testing::TestWithParam<PriceCase> {};

TEST_P(PriceTest, EachItemHasItsPriceAndLabel) {
  const PriceCase& c = GetParam();
  EXPECT_EQ(economy::CosmeticPrice(c.kind, c.index), c.price);
  EXPECT_EQ(economy::CosmeticPriceText(c.kind, c.index), c.label);
}

INSTANTIATE_TEST_SUITE_P(Items, PriceTest, testing::ValuesIn(kPrices));

// One purchase attempt: coins and owned describe the store beforehand, bought is the expected
// return value and left the balance afterwards.
struct BuyCase {
  const char* name;
  Cosmetic kind;
  int index;
  int coins;
  bool owned;  // before
  bool bought;
  int left;
};

// The price shows in the balance: 3500 coins less 3000 leave 500 for the table. One coin short
// leaves 4999 untouched, and the missing item is refused even with 20000 coins, so it is not
// handed out as a free one.
const BuyCase kBuys[] = {
    {"exactCoins", Cosmetic::CardBack, 4, 5000, false, true, 0},
    {"oneShort", Cosmetic::CardBack, 4, 4999, false, false, 4999},
    {"alreadyOwned", Cosmetic::CardType, 5, 20000, true, false, 20000},
    {"table", Cosmetic::Background, 2, 3500, false, true, 500},
    {"noSuchItem", Cosmetic::CardType, 6, 20000, false, false, 20000},
};

class PurchaseRuleTest : public testing::TestWithParam<BuyCase> {};

TEST_P(PurchaseRuleTest, TakesThePriceOnlyForAnItemNotOwnedThatTheCoinsCover) {
  const BuyCase& c = GetParam();
  engine::MemoryPreferenceStore prefs;
  persist::Set(prefs, persist::kCoin, c.coins);
  // Ownership is written straight into the store, so the attempt meets an item that was already
  // there.
  if (c.owned) persist::Set(prefs, economy::OwnedKey(c.kind, c.index), 1);
  EXPECT_EQ(economy::Purchase(prefs, c.kind, c.index), c.bought);
  EXPECT_EQ(persist::Get(prefs, persist::kCoin), c.left);
  // A refused purchase must not change ownership: an item owned before stays owned, and one that
  // was too dear stays unowned.
  EXPECT_EQ(economy::IsOwned(prefs, c.kind, c.index), c.bought || c.owned);
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Buys, PurchaseRuleTest, testing::ValuesIn(kBuys),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CosmeticsTest, KeysAndNumbersFollowTheStore) {
  EXPECT_EQ(economy::OwnedKey(Cosmetic::CardBack, 3).name, "cardBackBought_3");
  EXPECT_EQ(economy::OwnedKey(Cosmetic::CardType, 0).name, "cardTypeBought_0");
  EXPECT_EQ(economy::OwnedKey(Cosmetic::Background, 7).name, "backgroundBought_7");
  EXPECT_EQ(economy::ChosenKey(Cosmetic::Background).name, "ChosenBackground");
  // Starts as a different kind than the one expected, so the check after the call proves that the
  // result was written through the pointer.
  Cosmetic kind = Cosmetic::CardBack;
  EXPECT_TRUE(economy::CosmeticOfNumber(2, &kind));
  EXPECT_EQ(kind, Cosmetic::Background);
  // The numbers 3 and -1 lie just outside the kinds, and the return value is what tells the caller
  // so.
  EXPECT_FALSE(economy::CosmeticOfNumber(3, &kind));
  EXPECT_FALSE(economy::CosmeticOfNumber(-1, &kind));
  // A stored 2 or any other value than 1 is not ownership.
  engine::MemoryPreferenceStore prefs;
  persist::Set(prefs, economy::OwnedKey(Cosmetic::CardBack, 5), 2);
  EXPECT_FALSE(economy::IsOwned(prefs, Cosmetic::CardBack, 5));
}

}  // namespace
