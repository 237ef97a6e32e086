// The hint's advice: the same choices as the strongest opponent, with reasons that say why.
#include "opponent/Advice.h"

#include <gtest/gtest.h>

#include "opponent/Chance.h"
#include "opponent/PegAI.h"
#include "tests/opponent/Hands.h"

namespace {

using testcards::Cards;
using testcards::CountOf;
using testcards::Dealt;

// Holds the advice to what the opponent itself does at difficulty 3, both for the card to peg and
// for the two cards to lay away. The tests turn card words into codes, ask for advice, then run
// the opponent's own function on the same input and compare. For pegging, positions and reason
// texts written by hand are checked too, so a change that moved both functions together would
// still show.
TEST(AdviceTest, PlayIsTheExpertsCardWithItsReason) {
  struct Case {
    const char* hand;
    const char* table;
    int position;
    const char* reason;
  };
  // In the second row the 4 scores twice on the 6 and 5: the three cards are a run and add up to
  // 15, so the reason joins both parts.
  const Case cases[] = {
      {"5C 6D KH", "10S", 0, "Fifteen for 2"},
      {"4C 7D 10H", "6S 5H", 0, "Run of 3 for 3 + Fifteen for 2"},
      {"3C 4D", "KS QH 8D", 0, "Thirty One for 2"},
      {"KC 3D", "3S 3H 3C", 1, "4 of a kind for 12"},
      {"KC 6D 6H", "4S 6C", 1, "Pair for 2"},
      {"5C 10D 4H 7S", "", 2, "A low lead: no 15 in reply"},
      {"7C 9D", "", 0, "Leads to answer a 15 with a run"},
      {"8C 8D KH QS", "", 0, "Leads from a pair, ready for a pair royal"},
      {"5C 6D 9H", "", 1, "Avoids giving 15"},
      {"5C 5D", "", 0, "Leads from a pair, ready for a pair royal"},
      {"6C 9D", "", 0, "No card scores here"},
      {"2D AC", "9S KH", 1, "Avoids giving 31"},
      {"9C 8D", "KS", 0, "No card scores here"},
  };
  for (const Case& c : cases) {
    const std::vector<match::CardCode> hand = Cards(c.hand);
    const std::vector<match::CardCode> peg = Cards(c.table);
    const std::optional<opponent::PlayAdvice> advice =
        opponent::AdvisePlay(hand, peg, CountOf(peg));
    ASSERT_TRUE(advice) << c.hand << " on " << c.table;
    // PegRandomChance(3) is 0, so no random card is picked and the seed cannot change the expected
    // position.
    engine::Random random(7);
    const int expert =
        opponent::PegAI(hand, peg, CountOf(peg), opponent::PegRandomChance(3), random);
    EXPECT_EQ(advice->position, expert) << c.hand << " on " << c.table;
    EXPECT_EQ(advice->position, c.position) << c.hand << " on " << c.table;
    EXPECT_EQ(advice->reason, c.reason) << c.hand << " on " << c.table;
  }
}

TEST(AdviceTest, NoPlayableCardGivesNoAdvice) {
  const std::vector<match::CardCode> peg = Cards("KS QH 8D");
  // The table stands at 28, so the 4 would make 32 and the 5 would make 33, both past 31.
  EXPECT_FALSE(opponent::AdvisePlay(Cards("4C 5D"), peg, CountOf(peg)));
  EXPECT_FALSE(opponent::AdvisePlay({}, {}, 0));
}

TEST(AdviceTest, DiscardIsTheExpertsWithTheKeepsEstimate) {
  const char* hands[] = {"H6 S10 H3 H5 S3 D12", "5C 5D 5H JS 2C 9D", "AC 2C 3C 4C 9H KD",
                         "7S 8S 9D 10H QC KC"};
  for (const char* words : hands) {
    const opponent::DealtHand hand = Dealt(words);
    const opponent::DiscardAdvice advice = opponent::AdviseDiscard(hand);
    engine::Random random(3);
    EXPECT_EQ(advice.discard,
              opponent::CalculateCribDiscard(hand, opponent::CribRandomChance(3), random))
        << words;
    // The reported score must be the highest of the fifteen keep estimates, not just a plausible
    // one.
    const opponent::KeepScores scores = opponent::ScoreKeeps(hand);
    EXPECT_EQ(advice.keepScore, *std::max_element(scores.begin(), scores.end())) << words;
  }
}

}  // namespace
