// The shop's price lists: each label on a button names the price that is charged.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "economy/EconomyConstants.h"

namespace {

// "0" for a free item, otherwise the price in thousands followed by "K".
std::string LabelOf(int price) {
  constexpr int kThousand = 1000;
  // Integer division drops the rest: 15000 gives "15K", but 3500 would give "3K", so the remainder
  // has to be checked separately.
  return price == 0 ? "0" : std::to_string(price / kThousand) + "K";
}

// N is deduced from both arrays at once, so a price list and a text list of different lengths do
// not compile.
template <size_t N>
void ExpectLabelsNamePrices(const int (&costs)[N], const std::string_view (&texts)[N]) {
  for (size_t i = 0; i < N; ++i) {
    EXPECT_EQ(texts[i], LabelOf(costs[i])) << "item " << i;
    EXPECT_EQ(costs[i] % 1000, 0) << "item " << i << " has a price its label cannot show";
  }
}

TEST(ShopPricesTest, EveryLabelNamesItsPrice) {
  ExpectLabelsNamePrices(economy::kCardBackCosts, economy::kCardBackTexts);
  ExpectLabelsNamePrices(economy::kCardTypeCosts, economy::kCardTypeTexts);
  ExpectLabelsNamePrices(economy::kBackgroundCosts, economy::kBackgroundTexts);
}

TEST(ShopPricesTest, TheFreeItemsAreTheOnesEveryPlayerOwnsFromTheStart) {
  constexpr int kFreeBacks = 4, kFreeTypes = 4, kFreeBackgrounds = 2;
  // Both sides are booleans, so the check fails for a priced item below the free count as well as
  // for a free one at or above it.
  for (int i = 0; i < economy::kCardBackCount; ++i)
    EXPECT_EQ(economy::kCardBackCosts[i] == 0, i < kFreeBacks) << "card back " << i;
  for (int i = 0; i < economy::kCardTypeCount; ++i)
    EXPECT_EQ(economy::kCardTypeCosts[i] == 0, i < kFreeTypes) << "card style " << i;
  for (int i = 0; i < economy::kBackgroundCount; ++i)
    EXPECT_EQ(economy::kBackgroundCosts[i] == 0, i < kFreeBackgrounds) << "background " << i;
  // Two exact prices are pinned because the checks above would also pass with other whole
  // thousands.
  EXPECT_EQ(economy::kBackgroundCosts[7], 5000);
  EXPECT_EQ(economy::kCardBackCosts[7], 15000);
}

}  // namespace
