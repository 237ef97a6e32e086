// The bot cuts, lays away the opponent's choice of two and turns the starter, by touches only.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BotTable.h"
#include "match/Card.h"
#include "opponent/Discard.h"

namespace bot_test {
namespace {

using ::testing::UnorderedElementsAreArray;

constexpr double kOpeningSeconds = 60;

// The six cards the human was dealt, in the order the hand showed them, and the two it laid away.
struct Deal {
  opponent::DealtHand six{};
  std::vector<int> laidAway;
};

class BotOpeningTest : public BotTable {
 protected:
  Deal PlayOpening(const bot::BotStyle& style) {
    Open(style.seed);
    bot::HumanBot player(*run, style);
    EXPECT_TRUE(PlayUntil(player, phases::PEGGING, kOpeningSeconds));
    Deal deal;
    std::vector<int> cards;
    for (const match::Card* card : gm->humanHand)
      cards.push_back(card->GetCardCode());
    for (size_t i = 2; i < gm->crib.size(); ++i)
      deal.laidAway.push_back(gm->crib[i]->GetCardCode());
    cards.insert(cards.end(), deal.laidAway.begin(), deal.laidAway.end());
    std::sort(cards.begin(), cards.end(), match::CardOrderLess);
    EXPECT_EQ(cards.size(), deal.six.size());
    std::copy_n(cards.begin(), std::min(cards.size(), deal.six.size()), deal.six.begin());
    return deal;
  }

  static std::vector<int> BestPair(const opponent::DealtHand& six) {
    const opponent::Discard away = opponent::BestDiscard(opponent::ScoreKeeps(six));
    return {six[static_cast<size_t>(away[0])], six[static_cast<size_t>(away[1])]};
  }
};

struct Hands {
  const char* name;
  int dragPercent;
};

class BotOpeningWayTest : public BotOpeningTest, public ::testing::WithParamInterface<Hands> {};

TEST_P(BotOpeningWayTest, TheExpertLaysAwayTheBestPairAndTurnsTheStarter) {
  for (uint64_t seed : {1u, 2u, 3u}) {
    bot::BotStyle style = bot::StyleOfLevel(3, seed);
    style.dragPercent = GetParam().dragPercent;
    const Deal deal = PlayOpening(style);
    EXPECT_THAT(deal.laidAway, UnorderedElementsAreArray(BestPair(deal.six))) << seed;
    EXPECT_EQ(gm->rounds, 1) << seed;
    EXPECT_TRUE(gm->starter->FaceUp()) << seed;
    EXPECT_TRUE(gm->pegBox->activeSelf()) << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(TapOrDrag, BotOpeningWayTest,
                         ::testing::Values(Hands{"Taps", 0}, Hands{"Drags", 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BotOpeningTest, AnEasyBotSometimesLaysAwayAnotherPair) {
  int otherPairs = 0;
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    const Deal deal = PlayOpening(bot::StyleOfLevel(0, seed));
    std::vector<int> best = BestPair(deal.six), laid = deal.laidAway;
    std::sort(best.begin(), best.end());
    std::sort(laid.begin(), laid.end());
    if (laid != best) ++otherPairs;
  }
  // Half the Easy discards are drawn at random; eight deals without one would be a 1 in 256
  // chance, and the seeds make this run the same every time.
  EXPECT_GT(otherPairs, 0);
}

}  // namespace
}  // namespace bot_test
