// The hand scorer: the show's items in order, their cards and labels, and the totals.
#include "scoring/HandScorer.h"

#include <gtest/gtest.h>

#include <numeric>

#include "match/Deck.h"
#include "platform/Random.h"
#include "scoring/ShowTotals.h"
#include "tests/match/CardWords.h"

namespace {

using testcards::Cards;
using testcards::Names;

// A flattened scoring::Point: its cards are kept as one string of names, so whole item lists can
// be written as literals and compared with ==. The forHuman flag is left out and has its own test
// below.
struct Item {
  std::string text;
  int point;
  std::string cards;

  bool operator==(const Item&) const = default;
};

// Lets gtest print a mismatch in readable form, for example "Fifteen 2 [S5 S11]", instead of raw
// bytes.
std::ostream& operator<<(std::ostream& out, const Item& item) {
  return out << item.text << " " << item.point << " [" << item.cards << "]";
}

// Needs at least four cards in the words: at() throws on fewer, and a fifth or later card is
// ignored.
scoring::Hand HandOf(const std::string& words) {
  std::vector<match::CardCode> cards = Cards(words);
  return {cards.at(0), cards.at(1), cards.at(2), cards.at(3)};
}

// Keeps the scorer's order, so comparing the result also checks the sequence of the items.
std::vector<Item> Show(const std::string& hand, const std::string& starter, bool isCrib) {
  std::vector<Item> items;
  for (const scoring::Point& p :
       scoring::CalculateHand(HandOf(hand), Cards(starter).at(0), false, isCrib)) {
    items.push_back({p.text, p.point, Names(p.posibilities)});
  }
  return items;
}

// The total is compared both with the sum of the listed items and with HandTotal, so the two
// scoring paths have to agree on each case.
struct ShowCase {
  const char* hand;
  const char* starter;
  bool isCrib;
  std::vector<Item> items;
  int total;
};

TEST(HandScorerTest, ItemsComeInShowOrderWithTheirCards) {
  // Inputs put the rank first ("JS"), while the item cards come back suit first with a numeric
  // rank ("S11"). In the first case the items add up to 1 + 4*2 + 12 + 4*2 = 29; the four fives
  // give one item of 12, with no separate pairs. Where one set of cards earns several items, the
  // fifteen precedes the flush and the flush precedes the run, as in the five clubs.
  const ShowCase cases[] = {
      {"5C 5D 5H JS",
       "5S",
       false,
       {{"Nobs", 1, "S11"},
        {"Fifteen", 2, "S5 S11"},
        {"Fifteen", 2, "H5 S11"},
        {"Fifteen", 2, "D5 S11"},
        {"Fifteen", 2, "C5 S11"},
        {"4 of a kind", 12, "C5 D5 H5 S5"},
        {"Fifteen", 2, "D5 H5 S5"},
        {"Fifteen", 2, "C5 H5 S5"},
        {"Fifteen", 2, "C5 D5 S5"},
        {"Fifteen", 2, "C5 D5 H5"}},
       29},
      {"3C 4D 4H 5S",
       "9C",
       false,
       {{"Run of 3", 3, "C3 H4 S5"}, {"Run of 3", 3, "C3 D4 S5"}, {"Pair", 2, "D4 H4"}},
       8},
      {"2H 3H 4H 6H",
       "9C",
       false,
       {{"Fifteen", 2, "H6 C9"},
        {"Fifteen", 2, "H2 H4 C9"},
        {"Fifteen", 2, "H2 H3 H4 H6"},
        {"Flush", 4, "H2 H3 H4 H6"},
        {"Run of 3", 3, "H2 H3 H4"}},
       13},
      {"2H 3H 4H 6H",
       "9C",
       true,
       {{"Fifteen", 2, "H6 C9"},
        {"Fifteen", 2, "H2 H4 C9"},
        {"Fifteen", 2, "H2 H3 H4 H6"},
        {"Run of 3", 3, "H2 H3 H4"}},
       9},
      {"2H 3H 4H 6H",
       "9H",
       true,
       {{"Flush", 5, "H2 H3 H4 H6 H9"},
        {"Fifteen", 2, "H6 H9"},
        {"Fifteen", 2, "H2 H4 H9"},
        {"Fifteen", 2, "H2 H3 H4 H6"},
        {"Run of 3", 3, "H2 H3 H4"}},
       14},
      {"AC 2C 3C 4C",
       "5C",
       false,
       {{"Fifteen", 2, "C1 C2 C3 C4 C5"},
        {"Flush", 5, "C1 C2 C3 C4 C5"},
        {"Run of 5", 5, "C1 C2 C3 C4 C5"}},
       12},
      // A jack of the starter's suit is nobs in a hand and in a crib; the starter jack never.
      {"JH 2C 4D 8S", "6H", false, {{"Nobs", 1, "H11"}}, 1},
      {"JH 2C 4D 8S", "6H", true, {{"Nobs", 1, "H11"}}, 1},
      {"2C 4D 6H 8S", "JH", false, {}, 0},
      {"AC 3D 6H 10S", "QC", false, {}, 0},
      // A flush that needs the starter is no hand flush; the crib needs all five.
      {"2H 4H 8H QS", "6H", false, {}, 0},
      {"2H 4H 8H QH", "6C", true, {}, 0},
      // A double-double run: four runs of three and two pairs.
      {"3C 3D 4H 4S",
       "5C",
       false,
       {{"Fifteen", 2, "C3 D3 S4 C5"},
        {"Run of 3", 3, "D3 S4 C5"},
        {"Run of 3", 3, "C3 S4 C5"},
        {"Fifteen", 2, "C3 D3 H4 C5"},
        {"Run of 3", 3, "D3 H4 C5"},
        {"Run of 3", 3, "C3 H4 C5"},
        {"Pair", 2, "H4 S4"},
        {"Pair", 2, "C3 D3"}},
       20},
  };
  for (const ShowCase& c : cases) {
    SCOPED_TRACE(std::string(c.hand) + " / " + c.starter + (c.isCrib ? " crib" : " hand"));
    const std::vector<Item> items = Show(c.hand, c.starter, c.isCrib);
    EXPECT_EQ(items, c.items);
    int total = 0;
    for (const Item& item : items)
      total += item.point;
    EXPECT_EQ(total, c.total);
    // HandTotal returns a total without a list of items, so it is checked apart from the sum
    // above.
    EXPECT_EQ(scoring::HandTotal(HandOf(c.hand), Cards(c.starter).at(0), c.isCrib), c.total);
  }
}

TEST(HandScorerTest, ForHumanIsCopiedIntoEveryItemAndHandOrderDoesNotMatter) {
  const scoring::Hand hand = HandOf("JS 5H 5C 5D");
  const std::vector<scoring::Point> human =
      scoring::CalculateHand(hand, Cards("5S")[0], true, false);
  const std::vector<scoring::Point> other =
      scoring::CalculateHand(HandOf("5C 5D 5H JS"), Cards("5S")[0], false, false);
  // Has to be fatal: the loop indexes both lists by the size of the first.
  ASSERT_EQ(human.size(), other.size());
  for (size_t i = 0; i < human.size(); ++i) {
    EXPECT_TRUE(human[i].forHuman);
    EXPECT_FALSE(other[i].forHuman);
    // CompareLists is order-sensitive, so this holds only if both calls list an item's cards in
    // the same order, however the hand was passed in.
    EXPECT_TRUE(human[i].CompareLists(other[i].posibilities));
    EXPECT_EQ(human[i].text, other[i].text);
  }
}

TEST(HandScorerTest, TotalsOnlyWalkAgreesWithTheItemsOnRandomDeals) {
  // The fixed seed deals the same hands on every run, so a failure can be repeated.
  engine::Random random(2024);
  for (int round = 0; round < 3000; ++round) {
    const std::vector<match::CardCode> cards = match::ChooseCards(5, random);
    // The first four cards form the hand and the fifth is the starter, scored both as a hand and
    // as a crib.
    const scoring::Hand hand{cards[0], cards[1], cards[2], cards[3]};
    for (bool isCrib : {false, true}) {
      // Stays 0 when no item is found, so HandTotal must return 0 for a worthless deal too.
      int sum = 0;
      for (const scoring::Point& p : scoring::CalculateHand(hand, cards[4], false, isCrib)) {
        sum += p.point;
        EXPECT_TRUE(
            std::is_sorted(p.posibilities.begin(), p.posibilities.end(), match::CardOrderLess));
      }
      EXPECT_EQ(scoring::HandTotal(hand, cards[4], isCrib), sum);
    }
  }
}

TEST(PointTest, CompareListsIsOrderSensitiveAndTheRecordKeepsItsOwnCopy) {
  std::vector<match::CardCode> cards = Cards("5C 10S");
  const scoring::Point point(cards, 2, "Fifteen", true);
  // Grows the source list after the point was built; a point that merely referred to it would now
  // show three cards.
  cards.push_back(Cards("AH")[0]);
  EXPECT_EQ(point.posibilities.size(), 2u);
  EXPECT_TRUE(point.CompareLists(Cards("5C 10S")));
  EXPECT_FALSE(point.CompareLists(Cards("10S 5C")));
  // A matching prefix is not enough: the lengths must be equal as well.
  EXPECT_FALSE(point.CompareLists(Cards("5C")));
  EXPECT_FALSE(point.CompareLists(Cards("5C 10H")));
  EXPECT_TRUE(scoring::Point({}, 0, "", false).CompareLists({}));
  EXPECT_FALSE(scoring::Point({}, 0, "", false).CompareLists(Cards("5C")));
}

TEST(CombinationsTest, FiveGiveTwentySixSubsetsByAscendingSubsetNumber) {
  const std::vector<std::vector<int>> subsets =
      scoring::Combinations(std::vector<int>{0, 1, 2, 3, 4});
  // Five elements have 2^5 = 32 subsets; leaving out the empty one and the five singles gives 26.
  ASSERT_EQ(subsets.size(), 26u);
  EXPECT_EQ(subsets.front(), (std::vector<int>{0, 1}));
  // The subset number has bit p set for position p: {0,1} is 3, {0,2} is 5, {1,2} is 6 and {0,1,2}
  // is 7, hence a set of three comes before {0,3}, which is 9.
  EXPECT_EQ(subsets[1], (std::vector<int>{0, 2}));
  EXPECT_EQ(subsets[2], (std::vector<int>{1, 2}));
  EXPECT_EQ(subsets[3], (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(subsets.back(), (std::vector<int>{0, 1, 2, 3, 4}));
  // The scorer's walk is exactly these subsets, last first.
  const auto walk = scoring::ShowSubsetsDescending();
  for (size_t i = 0; i < subsets.size(); ++i) {
    unsigned mask = 0;
    for (int position : subsets[i])
      mask |= 1u << position;
    // The index runs backwards: i = 0 (mask 3) is matched with walk[25], and i = 25 (mask 31) with
    // walk[0].
    EXPECT_EQ(walk[subsets.size() - 1 - i], mask) << i;
  }
}

TEST(CombinationsTest, SixGiveFiftySevenAndFewerGiveWhatTheyHave) {
  // 2^6 - 1 - 6 = 57, again without the empty set and the singles.
  EXPECT_EQ(scoring::Combinations(std::vector<int>{0, 1, 2, 3, 4, 5}).size(), 57u);
  // The subsets hold the given values, not their positions: {7, 9} rather than {0, 1}.
  EXPECT_EQ(scoring::Combinations(std::vector<int>{7, 9}), (std::vector<std::vector<int>>{{7, 9}}));
  EXPECT_TRUE(scoring::Combinations(std::vector<int>{4}).empty());
  EXPECT_TRUE(scoring::Combinations(std::vector<int>{}).empty());
}

}  // namespace
