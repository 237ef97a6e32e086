// The opening fan and the cut for the first crib, played by taps on the real scene.
#include <fstream>

#include "IngameTable.h"
#include "persist/PrefKeys.h"
#include "persist/SaveLoad.h"
#include "tests/store/TempFolder.h"

namespace ingame_test {
namespace {

class CutTest : public IngameTable {
 protected:
  // The card lying where the scene shows the named cut card.
  Card* CardAt(const char* place) {
    const engine::Vec3 at = CardSpaceOf(*app->scenes().Find(place));
    for (const auto& child : gm->parentCard->children()) {
      if (Near(child->localPosition, at)) return child->GetComponent<Card>();
    }
    return nullptr;
  }
};

TEST_F(CutTest, TheFanLaysAllFiftyTwoCardsFaceDownOneAndAQuarterApart) {
  Open();
  ASSERT_TRUE(RunUntilPhase(phases::START));
  ASSERT_EQ(gm->startCards.size(), 52u);
  std::vector<int> sorted = gm->startCards;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 52; ++i)
    EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
  const engine::Vec3 pile = CardSpaceOf(*gm->topPile2);
  const float h = app->screenWidth() / 1920.0f;
  for (size_t i = 0; i < 52; ++i) {
    const Card& card = *gm->CardOf(gm->startCards[i]);
    const engine::Vec3 expected{pile.x + 7 * h + 1.25f * static_cast<float>(i), pile.y - 1,
                                -0.2f * static_cast<float>(i)};
    EXPECT_TRUE(Near(card.object().localPosition, expected)) << i;
    EXPECT_NEAR(card.object().localPosition.z, expected.z, 1e-4) << i;
    EXPECT_EQ(card.order, static_cast<int>(i) + 1);
    EXPECT_FALSE(card.FaceUp());
  }
}

TEST_F(CutTest, ATapBeforeTheFanIsDownCutsNothing) {
  Open();
  run->RunFrames(60);  // the fan is still coming in
  ASSERT_EQ(gm->phase, phases::WAIT);
  const Card& card = *gm->CardOf(gm->startCards[0]);
  run->TapWorld(LeftStrip(card));
  ASSERT_TRUE(RunUntilPhase(phases::START));
  run->RunFrames(30);
  EXPECT_EQ(gm->phase, phases::START);
  EXPECT_FALSE(gm->startHumCrib->activeSelf() || gm->startCompCrib->activeSelf());
}

// Over several deals the lower cut always wins the first crib, whichever side cut it.
TEST_F(CutTest, TheCutsNeverTieAndTheLowerCardTakesTheFirstCrib) {
  int humanLower = 0, computerLower = 0;
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    Open(seed);
    Card* tapped = Cut(static_cast<size_t>(seed * 5 % 52));
    run->RunFrames(150);  // both cut cards are in place
    Card* hum = CardAt("StartHumCard");
    Card* comp = CardAt("StartCompCard");
    ASSERT_EQ(hum, tapped) << seed;
    ASSERT_NE(comp, nullptr) << seed;
    EXPECT_TRUE(hum->FaceUp() && comp->FaceUp()) << seed;
    ASSERT_NE(hum->cardNumber, comp->cardNumber) << seed;
    const bool lower = hum->cardNumber < comp->cardNumber;
    (lower ? humanLower : computerLower) += 1;

    ASSERT_TRUE(RunUntilPhase(phases::ROUNDEND));
    EXPECT_EQ(gm->startHumCrib->activeSelf(), lower) << seed;
    EXPECT_EQ(gm->startCompCrib->activeSelf(), !lower) << seed;
    EXPECT_FALSE(gm->scaler1->activeSelf());
    ASSERT_TRUE(RunUntilPhase(phases::CRIB));
    EXPECT_EQ(gm->humanCrib, lower) << seed;
    EXPECT_EQ(gm->humCribPin->activeSelf(), lower) << seed;
    EXPECT_EQ(gm->compCribPin->activeSelf(), !lower) << seed;
    // The side without the crib plays first.
    EXPECT_EQ(gm->compTurn, lower) << seed;
    EXPECT_EQ(gm->humanTurn, !lower) << seed;
    EXPECT_EQ(gm->rounds, 1);
  }
  EXPECT_GT(humanLower, 0);
  EXPECT_GT(computerLower, 0);
}

TEST_F(CutTest, TheCribInstructionNamesWhoseCribItIs) {
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    Open(seed);
    ReachCrib();
    const auto* text = gm->cribScreen->Child(3).GetComponent<engine::TextLabel>();
    EXPECT_EQ(text->text,
              gm->humanCrib ? "Send two cards to your crib." : "Send two cards to enemy crib.")
        << seed;
  }
}

// A file that is no saved game clears the continue flag, is kept aside and a new game starts.
TEST_F(CutTest, AFileThatIsNoSavedGameIsKeptAsideAndTheCutComes) {
  testing_support::TempFolder folder;
  std::ofstream(folder.path() / IngameSave::SaveLoad::kFileName) << "saved";
  persist::Set(prefs, persist::kContinuePrevious, 1);
  dataFolder = folder.path();
  Open();
  EXPECT_EQ(prefs.GetInt("ContinuePrevious"), 0);
  EXPECT_TRUE(RunUntilPhase(phases::START));
  std::ifstream aside(folder.path() / (std::string(IngameSave::SaveLoad::kFileName) + ".bad"));
  std::string kept;
  aside >> kept;
  EXPECT_EQ(kept, "saved");
}

TEST_F(CutTest, WithoutASavedGameTheContinueFlagIsLeftAlone) {
  testing_support::TempFolder folder;
  persist::Set(prefs, persist::kContinuePrevious, 1);
  dataFolder = folder.path();
  Open();
  EXPECT_TRUE(RunUntilPhase(phases::START));
  EXPECT_EQ(prefs.GetInt("ContinuePrevious"), 1);
}

}  // namespace
}  // namespace ingame_test
