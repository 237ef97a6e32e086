// The pegging score of the card just laid.
#include "scoring/PeggingScore.h"

#include <gtest/gtest.h>

#include "tests/match/CardWords.h"

namespace {

using scoring::PeggingItem;

struct PegCase {
  const char* laid;  // the cards on the count in the order laid; the last one is scored
  bool cardsRemain;
  std::vector<PeggingItem> items;
  bool thirtyOne;
};

int CountOf(const std::vector<match::CardCode>& cards) {
  int count = 0;
  for (match::CardCode card : cards)
    count += match::GetValue(card);
  return count;
}

TEST(PeggingScoreTest, KindsRunsFifteenAndThirtyOne) {
  const PegCase cases[] = {
      {"7C", true, {}, false},
      {"7C 7D", true, {{2, "Pair"}}, false},
      {"7C 7D 7H", true, {{6, "3 of a kind"}}, false},
      {"7C 7D 7H 7S", true, {{12, "4 of a kind"}}, false},
      {"3C 5D", true, {}, false},
      {"3C 5D 4H", true, {{3, "Run of 3"}}, false},
      {"3C 5D 4H 6S", true, {{4, "Run of 4"}}, false},
      {"3C 5D 4H 6S 4C", true, {}, false},
      {"4C 5D 6H", true, {{3, "Run of 3"}, {2, "Fifteen"}}, false},
      {"7C 4D 4H", true, {{2, "Pair"}, {2, "Fifteen"}}, false},
      {"5C 5D 5H", true, {{6, "3 of a kind"}, {2, "Fifteen"}}, false},
      {"2C AD 3H", true, {{3, "Run of 3"}}, false},
      {"AC 2D 3H 4S 5C 6D 7H", true, {{7, "Run of 7"}}, false},
      {"3C 4D 4H 5S", true, {}, false},
      {"JS 9D 10H", true, {{3, "Run of 3"}}, false},
      // 31 with cards left: the kind or run is scored, then the play hands over.
      {"KC 7D 7H 7S", true, {{6, "3 of a kind"}}, true},
      {"KC 6D 7H 8S", true, {{3, "Run of 3"}}, true},
      {"KC QD AH JS", true, {}, true},
      // 31 with the last card of the play belongs to the end of the play.
      {"KC 7D 7H 7S", false, {{6, "3 of a kind"}}, false},
      {"4C 5D 6H", false, {{3, "Run of 3"}, {2, "Fifteen"}}, false},
  };
  for (const PegCase& c : cases) {
    SCOPED_TRACE(c.laid);
    const std::vector<match::CardCode> peg = testcards::Cards(c.laid);
    const scoring::PeggingScore score = scoring::ScorePeggingCard(peg, CountOf(peg), c.cardsRemain);
    EXPECT_EQ(score.items, c.items);
    EXPECT_EQ(score.thirtyOne, c.thirtyOne);
  }
}

TEST(PeggingScoreTest, AnEmptyCountScoresNothing) {
  const scoring::PeggingScore score = scoring::ScorePeggingCard({}, 0, true);
  EXPECT_TRUE(score.items.empty());
  EXPECT_FALSE(score.thirtyOne);
}

}  // namespace
