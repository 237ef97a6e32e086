// The bot's pegging cards are the opponent logic's choice, and it counts its own hand: every
// combination claimed, or passed over and left to the computer under muggins.
#include <algorithm>
#include <string>
#include <vector>

#include "BotTable.h"
#include "match/Card.h"
#include "match/Human.h"
#include "opponent/PegAI.h"
#include "persist/PrefKeys.h"
#include "scoring/ShowTotals.h"
#include "tests/match/CardWords.h"

namespace bot_test {
namespace {

// The human's six, the computer's six and the starter: the human keeps the three fives and the
// jack, and with the 5S starter that hand is worth 29, in ten combinations.
constexpr const char* kTwentyNine = "5C 5D 5H JS 2D 9H  AC 3D 7H 8S QC KD  5S";
constexpr int kTwentyNinePoints = 29;
constexpr double kRoundSeconds = 180;

std::vector<int> CodesOf(const std::vector<match::Card*>& cards) {
  std::vector<int> codes;
  for (const match::Card* card : cards)
    codes.push_back(card->GetCardCode());
  return codes;
}

int HandPoints(const std::vector<match::Card*>& four, const match::Card& starter) {
  scoring::Hand hand{};
  std::copy_n(CodesOf(four).begin(), hand.size(), hand.begin());
  return scoring::HandTotal(hand, starter.GetCardCode(), false);
}

class BotPlayTest : public BotTable {};

TEST_F(BotPlayTest, EachPeggingCardIsTheOneTheOpponentLogicChooses) {
  int checked = 0;
  for (uint64_t seed : {1u, 2u, 3u}) {
    Open(seed);
    bot::HumanBot player(*run, bot::StyleOfLevel(3, seed));
    ASSERT_TRUE(PlayUntil(player, phases::PEGGING, kRoundSeconds));
    const int frames = static_cast<int>(kRoundSeconds / engine::HeadlessRunner::kStep);
    // The play is over when its box goes, as the hands are laid out for the show.
    for (int frame = 0; frame < frames && gm->pegBox->activeSelf(); frame += kLookFrames) {
      std::vector<match::Card*>& hand = human().hand;
      if (gm->phase == phases::PEGGING && gm->humanTurn && human().CanPeg()) {
        const int pick =
            opponent::PegAI(CodesOf(hand), CodesOf(gm->peg), gm->peggingPoint, 0, app->random());
        const match::Card* expected = hand[static_cast<size_t>(pick)];
        const size_t held = hand.size();
        for (int look = 0; look < 100 && hand.size() == held; ++look) {
          player.Look();
          run->RunFrames(kLookFrames);
        }
        ASSERT_FALSE(gm->peg.empty());
        EXPECT_EQ(gm->peg.back(), expected) << "seed " << seed;
        ++checked;
        continue;
      }
      player.Look();
      run->RunFrames(kLookFrames);
    }
    EXPECT_FALSE(gm->pegBox->activeSelf()) << seed;
  }
  EXPECT_GE(checked, 6);  // four cards a deal, fewer after the computer's 31s and go's
}

struct CountCase {
  const char* name;
  bool muggins;
  int missPercent;
  bool humanKeepsTheHand;
};

class BotCountTest : public BotTable, public ::testing::WithParamInterface<CountCase> {};

TEST_P(BotCountTest, ItsOwnCountClaimsOrMissesEachCombination) {
  const CountCase& c = GetParam();
  persist::Set(prefs, persist::kAutoCount, 0);
  persist::Set(prefs, persist::kMuggins, c.muggins ? 1 : 0);
  Open();
  const std::vector<match::CardCode> deal = testcards::Cards(kTwentyNine);
  gm->stackedDraw = deal;
  bot::BotStyle style = bot::StyleOfLevel(3, 1);
  style.missPercent = c.missPercent;
  bot::HumanBot player(*run, style);
  // The round's table shows once the hands and the crib are counted.
  ASSERT_TRUE(PlayUntil(
      player, [this] { return gm->roundEndScreen->activeSelf(); }, kRoundSeconds));
  ASSERT_EQ(testcards::Names(CodesOf(gm->humanHand)), "C5 D5 H5 S11");
  const int computerHand = HandPoints(gm->compHand, *gm->starter);
  EXPECT_EQ(gm->humanTotalHand, c.humanKeepsTheHand ? kTwentyNinePoints : 0);
  EXPECT_EQ(gm->compTotalHand, computerHand + (c.humanKeepsTheHand ? 0 : kTwentyNinePoints));
  // Ten combinations in the hand, and those of the crib when the human dealt.
  EXPECT_GE(c.missPercent == 0 ? player.claimed() : player.missed(), 10);
  EXPECT_EQ(c.missPercent == 0 ? player.missed() : player.claimed(), 0);
  EXPECT_EQ(player.unoffered(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, BotCountTest,
    ::testing::Values(CountCase{"MugginsEveryCombinationClaimed", true, 0, true},
                      CountCase{"MugginsEveryCombinationMissed", true, 100, false},
                      CountCase{"OwnCountEveryCombinationMissed", false, 100, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bot_test
