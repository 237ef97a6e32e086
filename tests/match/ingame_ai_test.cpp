// The computer's name and its AI by the stored difficulty, and the AI's pegging answer.
#include "IngameTable.h"
#include "opponent/AI.h"
#include "persist/PrefKeys.h"

namespace ingame_test {
namespace {

struct Difficulty {
  int dif;
  const char* name;
  int cribChance;
  int pegChance;
};

class DifficultyTest : public IngameTable, public ::testing::WithParamInterface<Difficulty> {
 protected:
  opponent::AI& ai() { return *computer().AIScript; }
};

TEST_P(DifficultyTest, TheComputerIsNamedAndPlaysByTheStoredDifficulty) {
  const Difficulty& c = GetParam();
  persist::Set(prefs, persist::kDif, c.dif);
  Open();
  run->RunFrames(1);
  EXPECT_EQ(gm->dif, c.dif);
  EXPECT_EQ(gm->compName->text, c.name);
  EXPECT_EQ(ai().dif, c.dif);
  EXPECT_EQ(ai().aiCribRandomChance, c.cribChance);
  EXPECT_EQ(ai().aiPegRandomChance, c.pegChance);
}

INSTANTIATE_TEST_SUITE_P(
    Difficulties, DifficultyTest,
    ::testing::Values(Difficulty{0, "Easy", 50, 20}, Difficulty{1, "Medium", 30, 0},
                      Difficulty{2, "Hard", 10, 0}, Difficulty{3, "Expert", 0, 0},
                      Difficulty{7, "Expert", 0, 0}),
    [](const auto& info) { return std::string(info.param.name) + std::to_string(info.param.dif); });

// Asked when at least one of its cards fits the count, the AI names a card that fits, whether
// it chooses at random (Easy, one time in five) or by its bonuses.
TEST_P(DifficultyTest, ThePeggingAnswerIsAlwaysACardThatFits) {
  persist::Set(prefs, persist::kDif, GetParam().dif);
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    Open(seed);
    ReachCrib();
    const std::vector<Card*>& hand = computer().hand;
    int lowest = 10;
    for (const Card* card : hand)
      lowest = std::min(lowest, card->value);
    gm->peggingPoint = 31 - lowest;
    for (int ask = 0; ask < 20; ++ask) {
      const int at = ai().PegAI();
      ASSERT_GE(at, 0);
      ASSERT_LT(at, static_cast<int>(hand.size()));
      EXPECT_LE(hand[static_cast<size_t>(at)]->value + gm->peggingPoint, 31) << seed;
    }
  }
}

}  // namespace
}  // namespace ingame_test
