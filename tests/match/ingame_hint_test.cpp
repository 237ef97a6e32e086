// The hint in the game scene: the cards it raises, its line, when it goes, and that it changes
// nothing of the game.
#include <gtest/gtest.h>

#include "PlayTable.h"
#include "match/Hint.h"
#include "match/IngameButtons.h"
#include "opponent/Advice.h"

namespace ingame_test {
namespace {

// Asks for the hint at set points of stacked deals and reads the answer off the scene: which of
// the human's cards stand raised and what the line says. Stacked hands keep the advice the same on
// each run, so the crib test can expect exact cards and text, while the play test asks the advisor
// itself and compares. A hint must go once its card moves, and must not come up in the cut or
// under an open menu.
const StackedDeal kFivesDeal{{"H5", "S5", "D10", "C11", "H2", "S9"},
                             {"C6", "D2", "H3", "S4", "C12", "D9"},
                             "D7",
                             {"H2", "S9"},
                             true};

class HintTable : public PlayTable {
 protected:
  match::Hint& hint() { return *app->scenes().Find("Hint")->GetComponent<match::Hint>(); }
  engine::SceneObject& line() { return *app->scenes().Find("HintLine"); }
  std::string lineText() { return line().Find("Text")->GetComponent<engine::TextLabel>()->text; }
  static float Lift(const Card& card) { return card.card->localPosition.y; }
  // A card counts as raised from just above half the lift, so the check does not hang on an exact
  // height. Names come in hand order, which the expected lists must follow.
  std::vector<std::string> Raised() {
    std::vector<std::string> names;
    for (const Card* card : human().hand) {
      if (Lift(*card) > match::kHintLift / 2) names.push_back(match::FindCard(card->GetCardCode()));
    }
    return names;
  }
  void PressHint() {
    run->PressShortcut(match::kHintKey);
    run->RunFrames(20);
  }
};

TEST_F(HintTable, InTheCribPhaseItRaisesTheExpertsTwoAndGoesWhenACardMoves) {
  OpenAtExpert();
  ReachStackedCrib(kFivesDeal);
  // Keeps a copy of the generator's state. Had the hint drawn even one number, the app's next
  // value would differ from the copy's.
  const engine::Random before = app->random();
  PressHint();
  EXPECT_EQ(Raised(), (std::vector<std::string>{"H2", "S9"}));
  EXPECT_TRUE(line().activeSelf());
  EXPECT_EQ(lineText(), "Lay these two away: the keep averages 12.2 points");
  engine::Random copy = before;
  EXPECT_EQ(app->random().NextU32(), copy.NextU32()) << "the hint drew a random number";

  TapCard(*gm->CardOf(Code("H2")));
  Settle();
  EXPECT_FALSE(line().activeSelf());
  for (const Card* card : human().hand)
    EXPECT_EQ(Lift(*card), 0.0f) << match::FindCard(card->GetCardCode());

  PressHint();  // one card sent: the line names the one left
  EXPECT_EQ(Raised(), (std::vector<std::string>{"S9"}));
  EXPECT_EQ(lineText(), "Lay this one away too: the keep averages 12.2 points");
  PressHint();  // a second press takes it away
  EXPECT_FALSE(line().activeSelf());
  EXPECT_TRUE(Raised().empty());
}

TEST_F(HintTable, InThePlayItRaisesTheExpertsCardWithItsReason) {
  OpenAtExpert();
  DealStacked(kGoAt27Deal);  // the human leads from KH QS JD 10C
  ASSERT_TRUE(run->RunUntil([this] { return gm->humanTurn && gm->phase == phases::PEGGING; },
                            kPlayPatience));
  std::vector<match::CardCode> hand;
  for (const Card* card : human().hand)
    hand.push_back(card->GetCardCode());
  // The human leads, so the advisor is given no laid cards and a count of 0. The position it
  // returns indexes this list, and also the hand it was copied from, as long as no card has left.
  const auto advice = opponent::AdvisePlay(hand, {}, 0);
  ASSERT_TRUE(advice);

  ASSERT_TRUE(run->TapObject("PauseControl/Button"));
  ASSERT_TRUE(run->TapObject("PauseScreen/Panel/Hint"));
  run->RunFrames(20);
  // Asking through the menu must also close it, or the raised card would stand behind an open
  // menu.
  EXPECT_FALSE(app->scenes().Find("IngameButtons")->GetComponent<match::IngameButtons>()->menuOut);
  EXPECT_EQ(Raised(), (std::vector<std::string>{match::FindCard(hand[advice->position])}));
  EXPECT_EQ(lineText(), advice->reason);

  TapCard(*human().hand[advice->position]);
  run->RunFrames(5);
  EXPECT_FALSE(line().activeSelf()) << "the hint outlived the card it was for";
}

TEST_F(HintTable, DoesNothingWhereTheChoiceIsNotTheHumans) {
  OpenAtExpert();
  ASSERT_TRUE(RunUntilPhase(phases::START));
  PressHint();  // the cut
  EXPECT_FALSE(line().activeSelf());

  ReachStackedCrib(kFivesDeal);
  // The same game goes on into the crib phase, where the key does work; the open menu alone must
  // stop it here.
  ASSERT_TRUE(run->TapObject("PauseControl/Button"));
  run->PressShortcut(match::kHintKey);  // the menu is open: the key is not for the table
  EXPECT_FALSE(line().activeSelf());
}

}  // namespace
}  // namespace ingame_test
