// Laying two cards away by tap or drag, taking them back, and the crib button.
#include "IngameTable.h"

namespace ingame_test {
namespace {

// Each test starts in the CRIB phase, with six cards in the human hand and the computer's two
// already in the crib.
class CribTest : public IngameTable {
 protected:
  void SetUp() override {
    Open();
    ReachCrib();
  }
  engine::Vec2 CribBox() const { return Centre(*gm->cribBox); }
  // Slots 0 and 1 are where the human's two cards lie on the crib screen. They are places on the
  // screen, not positions in gm->crib.
  engine::Vec3 CribSlot(size_t i) const { return CardSpaceOf(gm->cribScreen->Child(i)); }
  // Bright means alpha 1 on both the button and its text; while the crib is short of four cards
  // both are at 0.2.
  bool ButtonBright() const {
    return gm->cribButton->color.a == 1 && gm->cribButtonText->color.a == 1;
  }
};

struct Way {
  const char* name;
  bool drag;
};

class CribWayTest : public CribTest, public ::testing::WithParamInterface<Way> {};

TEST_P(CribWayTest, TwoCardsFillTheCribAndBrightenTheButton) {
  // Both pointers are taken before anything moves. Sending hand[1] away shortens the hand, so
  // hand[4] would then name a different card.
  Card* first = human().hand[1];
  Card* second = human().hand[4];
  for (Card* card : {first, second}) {
    if (GetParam().drag) {
      DragCard(*card, CribBox());
    } else {
      TapCard(*card);
    }
    Settle();
  }
  ASSERT_EQ(gm->crib.size(), 4u);
  // The computer's cards hold positions 0 and 1 of the crib, so the human's follow at 2 and 3 in
  // the order they were sent.
  EXPECT_EQ(gm->crib[2], first);
  EXPECT_EQ(gm->crib[3], second);
  EXPECT_TRUE(Near(first->object().localPosition, CribSlot(0)));
  EXPECT_TRUE(Near(second->object().localPosition, CribSlot(1)));
  EXPECT_TRUE(first->cribCard && second->cribCard);
  EXPECT_FALSE(first->humanCard || second->humanCard);
  // Cards in the six-card hand rest at orders 30 to 45, so 60 and 65 draw the crib cards above
  // them, the second over the first.
  EXPECT_EQ(first->order, 60);
  EXPECT_EQ(second->order, 65);
  EXPECT_EQ(human().hand.size(), 4u);
  EXPECT_TRUE(ButtonBright());
}

INSTANTIATE_TEST_SUITE_P(TapOrDrag, CribWayTest,
                         ::testing::Values(Way{"Tap", false}, Way{"Drag", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CribTest, TheButtonDoesNothingUntilTheCribIsFullThenTurnsTheStarter) {
  // The button is tried with two cards in the crib and again with three; both presses must leave
  // the phase at CRIB and the starter face down.
  PressCribButton();
  run->RunFrames(10);
  TapCard(*human().hand.front());
  Settle();
  PressCribButton();
  run->RunFrames(10);
  EXPECT_EQ(gm->phase, phases::CRIB);
  EXPECT_FALSE(gm->starter->FaceUp());

  // front() is read afresh for each tap because the hand closes up after a card leaves.
  TapCard(*human().hand.front());
  Settle();
  PressCribButton();
  // The phase goes through WAIT before PEGGING, and the starter is still on the pile at this
  // point. Its face is checked later, once pegging has begun.
  EXPECT_EQ(gm->phase, phases::WAIT);
  EXPECT_TRUE(Near(gm->starter->object().localPosition, CardSpaceOf(*gm->topPile)));
  EXPECT_FALSE(gm->starter->card->Child(2).activeSelf());
  EXPECT_EQ(gm->pegText->text, "0");
  // The four kept cards of each side are recorded here, before pegging starts to use the hands.
  EXPECT_EQ(gm->humanHand, human().hand);
  EXPECT_EQ(gm->compHand, computer().hand);
  EXPECT_EQ(gm->humanHand.size(), 4u);
  ASSERT_TRUE(RunUntilPhase(phases::PEGGING));
  run->RunFrames(30);
  EXPECT_TRUE(gm->starter->FaceUp());
  EXPECT_FALSE(gm->crib[2]->object().activeSelf());
  EXPECT_FALSE(gm->crib[3]->object().activeSelf());
  EXPECT_TRUE(gm->pegBox->activeSelf());
  EXPECT_FALSE(gm->cribBox->activeSelf());
  EXPECT_FALSE(gm->cribScreen->activeSelf());
}

TEST_F(CribTest, ATappedCribCardGoesBackToTheRightEndOfTheHand) {
  FillCrib();
  Card* first = gm->crib[2];
  TapCard(*first);
  Settle();
  ASSERT_EQ(gm->crib.size(), 3u);
  // The card joins at the right end whatever place it came from. The hand then has five cards, so
  // its slot is child 4.
  EXPECT_EQ(human().hand.back(), first);
  EXPECT_TRUE(Near(first->object().localPosition, CardSpaceOf(gm->humanHandParent->Child(4))));
  EXPECT_TRUE(first->humanCard);
  EXPECT_FALSE(first->cribCard);
  EXPECT_FLOAT_EQ(gm->cribButton->color.a, 0.2f);
  EXPECT_FLOAT_EQ(gm->cribButtonText->color.a, 0.2f);
  // The freed slot 0 takes the next card sent.
  Card* next = human().hand.front();
  TapCard(*next);
  Settle();
  EXPECT_TRUE(Near(next->object().localPosition, CribSlot(0)));
  // Crib order and slot order part here: the new card is last in gm->crib but lies in slot 0,
  // while the card sent second still lies in slot 1.
  EXPECT_EQ(gm->crib.back(), next);
  EXPECT_TRUE(ButtonBright());
}

TEST_F(CribTest, ACribCardDraggedBackGoesWhereItIsDropped) {
  FillCrib();
  Card* second = gm->crib[3];
  // A copy is kept because the drop inserts into the live hand, and the checks need the neighbours
  // as they were.
  const std::vector<Card*> before = human().hand;
  // Between the first and the second card of the hand.
  const engine::Vec2 a = Centre(*before[0]), b = Centre(*before[1]);
  // The midpoint of cards 0 and 1 must give index 1, which pushes the old card 1 to index 2.
  DragCard(*second, (a + b) * 0.5f);
  Settle();
  ASSERT_EQ(gm->crib.size(), 3u);
  ASSERT_EQ(human().hand.size(), 5u);
  EXPECT_EQ(human().hand[0], before[0]);
  EXPECT_EQ(human().hand[1], second);
  EXPECT_EQ(human().hand[2], before[1]);
  EXPECT_TRUE(Near(second->object().localPosition, CardSpaceOf(gm->humanHandParent->Child(1))));
  EXPECT_TRUE(second->humanCard);
  // The dragged card had filled the second crib slot, so that slot's pointer must be cleared as
  // well as the entry in gm->crib.
  EXPECT_EQ(human().crib2, nullptr);
  EXPECT_FLOAT_EQ(gm->cribButton->color.a, 0.2f);
}

TEST_F(CribTest, DraggingAHandCardAlongTheHandReordersIt) {
  const std::vector<Card*> before = human().hand;
  const engine::Vec2 third = Centre(*before[2]), fourth = Centre(*before[3]);
  DragCard(*before[0], (third + fourth) * 0.5f);
  Settle();
  // The card leaves index 0, so the old second and third cards move down one place and it lands at
  // index 2, not 3.
  const std::vector<Card*> expected = {before[1], before[2], before[0],
                                       before[3], before[4], before[5]};
  EXPECT_EQ(human().hand, expected);
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_TRUE(
        Near(expected[i]->object().localPosition, CardSpaceOf(gm->humanHandParent->Child(i))))
        << i;
  EXPECT_EQ(gm->crib.size(), 2u);
}

TEST_F(CribTest, AHandCardDroppedOnAFullCribReturnsToItsSlot) {
  FillCrib();
  // With the crib full the hand has four cards, so index 2 is still valid.
  Card* card = human().hand[2];
  DragCard(*card, CribBox());
  Settle();
  EXPECT_EQ(gm->crib.size(), 4u);
  // On its way up it passed other cards of the hand, which reordered it; it lands in its slot.
  EXPECT_TRUE(RestsInItsHandSlot(*card));
  EXPECT_TRUE(card->humanCard);
}

TEST_F(CribTest, AHeldCardGrowsOnceAndShrinksWhenDropped) {
  Card* card = human().hand[3];
  // Input takes screen positions while cards are placed in the world, hence the conversion through
  // the camera.
  const engine::Vec2 at = app->mainCamera()->WorldToScreen(Centre(*card));
  app->input().PointerDown(at);
  run->RunFrames(20);  // a third of a second: held, not tapped
  EXPECT_GT(card->card->localScale.x, 1.0f);
  // 39 is the resting order of index 3: 30 + 3 * 3.
  EXPECT_EQ(card->order, 39);  // the resting order stays; it draws at the dragged order
  EXPECT_EQ(card->whiteRender->order, Card::kDraggedOrder);
  app->input().PointerUp(at);
  Settle();
  EXPECT_FLOAT_EQ(card->card->localScale.x, 1.0f);
  EXPECT_EQ(card->whiteRender->order, 39);
  // A long press released in place is neither a tap nor a move: the card keeps its index and the
  // crib stays at the computer's two.
  EXPECT_EQ(human().hand[3], card);
  EXPECT_EQ(gm->crib.size(), 2u);
}

TEST_F(CribTest, ASecondFingerIsIgnored) {
  Card* first = human().hand[0];
  Card* second = human().hand[5];
  const engine::Camera& camera = *app->mainCamera();
  app->input().PointerDown(camera.WorldToScreen(Centre(*first)));
  run->RunFrames(1);
  // The second press arrives while the first card is still held. Letting go at the first card must
  // send that one alone, so the crib grows to three, not four.
  app->input().PointerDown(camera.WorldToScreen(Centre(*second)));
  run->RunFrames(1);
  app->input().PointerUp(camera.WorldToScreen(Centre(*first)));
  run->RunFrames(1);
  Settle();
  ASSERT_EQ(gm->crib.size(), 3u);
  EXPECT_EQ(gm->crib[2], first);
  EXPECT_TRUE(second->humanCard);
}

// During the deal the phase is WAIT: a card dropped on the crib box goes back to its slot.
class DealWaitTest : public IngameTable {};

TEST_F(DealWaitTest, ADropWhileWaitingReturnsTheCard) {
  Open();
  Cut();
  // Two cards in hand while the phase is still WAIT means the deal is under way, with a card
  // already there to pick up.
  ASSERT_TRUE(run->RunUntil(
      [this] { return human().hand.size() == 2 && gm->phase == phases::WAIT; }, kPatience));
  Card* card = human().hand[0];
  const engine::Camera& camera = *app->mainCamera();
  const engine::Vec2 from = camera.WorldToScreen(Centre(*card));
  const engine::Vec2 to = camera.WorldToScreen(Centre(*gm->cribBox));
  app->input().PointerDown(from);
  for (int i = 1; i <= 20; ++i) {
    // The pointer goes a twentieth of the way per frame, so the game sees a drag rather than a
    // jump to the box.
    app->input().PointerMove(from + (to - from) * (static_cast<float>(i) / 20));
    run->RunFrames(1);
  }
  // If the deal had finished during the drag, the drop would be an ordinary one in the CRIB phase
  // and the test would show nothing.
  ASSERT_EQ(gm->phase, phases::WAIT);
  app->input().PointerUp(to);
  run->RunFrames(1);
  ASSERT_TRUE(RunUntilPhase(phases::CRIB));
  Settle();
  // The two cards are the computer's own. The dropped card's slot is looked up rather than
  // assumed, since the finished hand is sorted and its index may have changed.
  EXPECT_EQ(gm->crib.size(), 2u);
  EXPECT_TRUE(RestsInItsHandSlot(*card));
}

}  // namespace
}  // namespace ingame_test
