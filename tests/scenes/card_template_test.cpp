// The card template and the card component: child layout, identity, draw orders and motions.
#include <gtest/gtest.h>

#include "art/ResourceBridge.h"
#include "match/Card.h"
#include "match/CardTemplate.h"
#include "platform/App.h"
#include "platform/headless/HeadlessRunner.h"

namespace {

using match::Card;
using match::cardType;

// Builds single cards from the registered template on a headless app and checks them without a
// match around them. The constructor installs the pictures and the template, Make instantiates a
// card under the "Cards" object and gives it its identity, and the tests then call the card's
// methods and read its renderers. Motions need frames, so those tests advance the runner before
// they look. The app is declared first because the runner and the deck both refer to it.
struct CardFixture : ::testing::Test {
  engine::App app;
  engine::HeadlessRunner run{app};
  engine::SceneObject& deck = app.scenes().active().CreateObject("Cards");

  CardFixture() {
    art::InstallResources(app.resources());
    match::RegisterCardTemplate(app.resources());
  }
  // The suit and number go in twice, as themselves and packed into the card code. Style picks the
  // face pictures and the rank colour, and back picks the card back, so 2 and 3 lead to Type2 and
  // CardBack3.
  Card& Make(cardType suit, int number, int style = 0, int back = 0) {
    engine::SceneObject* o = app.resources().Instantiate("Card", deck);
    Card& c = *o->GetComponent<Card>();
    c.SetCard(suit, number, match::SuitWord(suit), match::MakeCard(suit, number), style, back);
    return c;
  }
};

// The card's fields must be the very objects found by child index: the body is child 0, and under
// it come the foreground, the back and the shadow. Reordering the template's children breaks these
// equalities.
TEST_F(CardFixture, TemplateHasTheChildLayoutTheGameWalks) {
  Card& c = Make(cardType::HEART, 12, 2, 3);
  engine::SceneObject& o = c.object();
  EXPECT_EQ(o.name(), "H12");
  EXPECT_EQ(app.scenes().Find("Cards/H12"), &o);
  EXPECT_EQ(o.tag(), "Card");
  // Stops the test before the lookups below reach for a third child that is not there.
  ASSERT_GE(o.Child(0).ChildCount(), 3u);
  EXPECT_EQ(c.card, &o.Child(0));
  EXPECT_EQ(c.foreground, &o.Child(0).Child(0));
  EXPECT_EQ(c.anim, o.Child(0).GetComponent<engine::Animator>());
  EXPECT_EQ(c.textMesh, o.Child(0).Child(0).Child(0).GetComponent<engine::TextLabel>());
  EXPECT_EQ(c.bigRender, o.Child(0).Child(0).Child(1).GetComponent<engine::SpriteRenderer>());
  EXPECT_EQ(c.smallRender, o.Child(0).Child(0).Child(2).GetComponent<engine::SpriteRenderer>());
  EXPECT_EQ(c.bgRender, o.Child(0).Child(1).GetComponent<engine::SpriteRenderer>());
  EXPECT_EQ(c.shadowRender, o.Child(0).Child(2).GetComponent<engine::SpriteRenderer>());
  EXPECT_EQ(c.textMesh->text, "Q");
  EXPECT_EQ(c.textMesh->layer, engine::DrawLayer::Card);
  ASSERT_NE(c.bigRender->sprite, nullptr);
  EXPECT_EQ(c.bigRender->sprite->path, "Cards/Types/Type2/Heart");
  EXPECT_EQ(c.bgRender->sprite->path, "Cards/CardBacks/CardBack3");
  EXPECT_EQ(c.shadowRender->sprite, c.shadowSprite);
  EXPECT_EQ(c.value, 10);
  EXPECT_FALSE(c.isJack);
  EXPECT_EQ(c.startLoc, (engine::Vec3{-100, 0, 0}));
}

// Value, jack and name come from the card code; courts wear the emblem of their suit's colour.
TEST_F(CardFixture, IdentityFollowsTheCardCode) {
  struct Case {
    cardType suit;
    int number;
    const char* name;
    int value;
    bool jack;
    const char* court;  // empty for a card without an emblem
  } cases[] = {
      {cardType::CLUB, 1, "C1", 1, false, ""},
      {cardType::DIAMOND, 9, "D9", 9, false, ""},
      {cardType::DIAMOND, 10, "D10", 10, false, ""},
      {cardType::SPADE, 11, "S11", 10, true, "Cards/Courts/JackDark"},
      {cardType::HEART, 11, "H11", 10, true, "Cards/Courts/JackRed"},
      {cardType::DIAMOND, 12, "D12", 10, false, "Cards/Courts/QueenRed"},
      {cardType::CLUB, 13, "C13", 10, false, "Cards/Courts/KingDark"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Card& c = Make(k.suit, k.number);
    EXPECT_EQ(c.object().name(), k.name);
    EXPECT_EQ(c.GetCardValue(), k.value);
    EXPECT_EQ(c.GetJack(), k.jack);
    EXPECT_EQ(c.GetCardCode(), match::MakeCard(k.suit, k.number));
    // The emblem object exists on plain cards too, only switched off. Its own active flag is read
    // because a new card lies face down, with the whole foreground hidden.
    auto* court = c.foreground->Child(5).GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(court->object().activeSelf(), *k.court != '\0');
    if (*k.court != '\0') {
      ASSERT_NE(court->sprite, nullptr);
      EXPECT_EQ(court->sprite->path, k.court);
    }
  }
}

// The colour depends on both suit and style: in style 0 a heart is red and a spade dark grey.
TEST_F(CardFixture, RankTextColoursFollowTheStyleTable) {
  struct Case {
    cardType suit;
    int style;
    engine::Color colour;
  } cases[] = {
      {cardType::HEART, 0, engine::Color::FromBytes(186, 20, 24)},
      {cardType::SPADE, 0, engine::Color::FromBytes(48, 52, 64)},
      {cardType::DIAMOND, 3, engine::Color::FromBytes(174, 2, 0)},
      {cardType::CLUB, 5, engine::Color::FromBytes(26, 26, 26)},
  };
  for (const Case& k : cases)
    EXPECT_EQ(Make(k.suit, 10, k.style).textMesh->color, k.colour);
  Card& ten = Make(cardType::CLUB, 10, 0);
  EXPECT_EQ(ten.textMesh->text, "10");
  // A style past the table keeps the template's colour and still asks for its own pictures.
  Card& odd = Make(cardType::HEART, 1, 6);
  EXPECT_EQ(odd.textMesh->color, engine::kWhite);
  EXPECT_EQ(odd.textMesh->text, "A");
}

// Text, pictures and shadow sit one order above the card's body, 34 over 33. While dragged, the
// renderers move to kDraggedOrder but the order field keeps 33, which is what StopDraggable
// restores.
TEST_F(CardFixture, DraggingDrawsOnTopAndRestoresTheRestingOrder) {
  Card& c = Make(cardType::CLUB, 5);
  c.setOrder(33);
  EXPECT_EQ(c.whiteRender->order, 33);
  EXPECT_EQ(c.bgRender->order, 33);
  EXPECT_EQ(c.textMesh->order, 34);
  EXPECT_EQ(c.bigRender->order, 34);
  EXPECT_EQ(c.shadowRender->order, 34);
  c.MakeDraggable();
  EXPECT_EQ(c.order, 33);
  EXPECT_EQ(c.whiteRender->order, Card::kDraggedOrder);
  // The scale is animated, so it needs some frames to arrive, whereas the draw order changes at
  // once.
  run.RunFrames(10);
  EXPECT_FLOAT_EQ(c.card->localScale.x, match::kHeldScale);
  c.StopDraggable();
  run.RunFrames(10);
  EXPECT_EQ(c.whiteRender->order, 33);
  EXPECT_EQ(c.card->localScale, (engine::Vec3{1, 1, 1}));
}

TEST_F(CardFixture, FlipsTurnTheBodyAndSwapFaceAndBack) {
  Card& c = Make(cardType::SPADE, 11);
  EXPECT_FALSE(c.FaceUp());
  EXPECT_FALSE(c.foreground->activeSelf());
  // Sent by name, so the card must keep a handler that answers to "FlipFore".
  c.object().SendMessage("FlipFore");
  run.RunFrames(3);
  EXPECT_FALSE(c.FaceUp());  // still turning
  // Waits for the app's tweens to run out, for at most 60 frames. The Fast variants below swap the
  // sides without running a frame.
  run.RunUntil([&] { return c.app().tweens().ActiveCount() == 0; }, 60);
  EXPECT_TRUE(c.FaceUp());
  EXPECT_TRUE(c.foreground->activeSelf());
  EXPECT_FALSE(c.card->Child(1).activeSelf());
  EXPECT_EQ(c.anim->state(), "flipFore");
  c.FlipBackFast();
  EXPECT_FALSE(c.FaceUp());
  EXPECT_TRUE(c.card->Child(1).activeSelf());
  c.FlipForeFast();
  // Moves the card off its start position, so that the return made by GotoPile can be seen.
  c.object().localPosition = {3, 4, 0};
  c.GotoPile();
  EXPECT_EQ(c.object().localPosition, c.startLoc);
  EXPECT_FALSE(c.foreground->activeSelf());
  EXPECT_TRUE(c.card->Child(1).activeSelf());
}

// Nine frames in, the card is larger than normal; after 30 more it must be back at exactly 1 with
// its white tint restored.
TEST_F(CardFixture, CountHighlightPulsesAndSettles) {
  Card& c = Make(cardType::DIAMOND, 5);
  c.FlipForeFast();
  c.CardCountUp();
  run.RunFrames(9);
  EXPECT_GT(c.card->localScale.x, 1.0f);
  run.RunFrames(30);
  EXPECT_EQ(c.card->localScale.x, 1.0f);
  EXPECT_EQ(c.whiteRender->color, engine::kWhite);
  c.humanCard = c.cribCard = true;
  c.NoonesCard();
  EXPECT_FALSE(c.humanCard || c.cribCard);
}

}  // namespace
