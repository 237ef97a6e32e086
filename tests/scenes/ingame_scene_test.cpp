// The built game scene: every path, tag, layer and wired field the game relies on, its pictures,
// and text that can be read at the window's default size.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "art/ResourceBridge.h"
#include "look/Screen.h"
#include "match/Card.h"
#include "match/CardCode.h"
#include "match/Computer.h"
#include "match/GameManager.h"
#include "match/Human.h"
#include "match/IngameButtons.h"
#include "match/MenuControl.h"
#include "opponent/AI.h"
#include "platform/Animator.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Physics2D.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessRunner.h"
#include "scenes/PegboardObjects.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "scoring/Muggins.h"
#include "scoring/PinMover.h"

namespace {

using engine::DrawLayer;
using engine::SceneObject;

// A capital letter or digit of DejaVu is this share of the font's em.
constexpr float kCapShare = 0.729f;
// The checks compare with at least this value, so exactly 11 pixels passes. With a capital at
// 0.729 of the em, the font needs an em of about 15.1 pixels on the screen: 15 gives 10.9 and
// fails, 20 gives 14.6 and passes.
constexpr float kReadablePixels = 11.0f;

// Each test calls Open itself instead of relying on a common set-up, because the window size
// differs between tests and one test builds the scene again for every card style. Everything a
// test reads through gm or Find belongs to the app that is open at that moment.
class IngameSceneTest : public ::testing::Test {
 protected:
  // Builds a fresh app and game scene, and may be called again within one test. The preference
  // store and the resources are handed over before the scene is loaded, so the scene is built with
  // them; the scene is loaded by name, so it has to be registered first. The preferences stay from
  // one call to the next, which lets a test store a choice and reopen.
  void Open(int width, int height) {
    engine::AppConfig config;
    config.screenWidth = width;
    config.screenHeight = height;
    // A second call constructs the new app first and then destroys the old one with its scene.
    // From here until gm is fetched again below, gm and every object pointer taken earlier point
    // into the destroyed scene.
    app = std::make_unique<engine::App>(config);
    app->SetPreferenceStore(&prefs);
    art::InstallResources(app->resources());
    scenes::RegisterScenes(*app);
    app->scenes().LoadSceneImmediately(scenes::kIngame);
    // One frame passes before a test looks, so the checks see the scene after a frame's work and
    // not as it was just loaded.
    engine::HeadlessRunner(*app).RunFrames(1);
    gm = app->scenes().Find("GameManager")->GetComponent<match::GameManager>();
  }
  // A path is the names from a root object down, joined by slashes. A path that leads nowhere
  // gives null, which callers must check before using the result.
  SceneObject* Find(const std::string& path) const { return app->scenes().Find(path); }
  // Needs a root object called IngameButtons, because the result of the search is used at once.
  // The component may still be null, so the tests assert it where they go on to use it.
  match::IngameButtons* Menu() const {
    return Find("IngameButtons")->GetComponent<match::IngameButtons>();
  }
  // Gives null both when the path leads nowhere and when the object there has no label, so one
  // null check by the caller covers both.
  engine::TextLabel* Label(const std::string& path) const {
    SceneObject* o = Find(path);
    return o ? o->GetComponent<engine::TextLabel>() : nullptr;
  }
  // The height in pixels of a capital of this label, as the camera shows it.
  float CapPixels(const engine::TextLabel& label, float extraScale = 1) const {
    // This matrix entry holds the vertical scale of the label together with all its parents. It
    // equals that scale only while the label stands upright; a rotated label would give a smaller
    // number.
    const float worldScale = label.object().WorldMatrix().m[1][1];
    // The font size times the world scale is the em in world units, the capital share cuts it down
    // to a capital letter, and the camera turns units into pixels. The extra scale stands for a
    // size the label will have later, such as a card moved from the hand to the pegging row.
    return label.fontSize * worldScale * extraScale * kCapShare *
           app->mainCamera()->PixelsPerWorldUnit();
  }

  // Declared before the app, so it is destroyed after it: the app keeps the pointer it was given
  // in Open. Being a member of the fixture, it also outlives each app that Open replaces.
  engine::MemoryPreferenceStore prefs;
  std::unique_ptr<engine::App> app;
  // Borrowed from the open scene, which owns the component. It is valid only after Open and has to
  // be read afresh after each further Open.
  match::GameManager* gm = nullptr;
};

TEST_F(IngameSceneTest, EveryPathTheGameFindsExists) {
  Open(1920, 1080);
  for (const char* path :
       {"Main Camera", "Cards", "StartHumCard", "StartCompCard", "CribScreen", "Pegging",
        "Scaler1/StartText", "Scaler2/Background/HumanInfoCard/score_hum/Name",
        "Scaler2/Background/HumanInfoCard/score_hum/HumanText",
        "Scaler2/Background/CompInfoCard/score_comp/Name",
        "Scaler2/Background/CompInfoCard/score_comp/CompText",
        "Scaler2/PeggingBox/peggingpoint/PegText"}) {
    // A plain expectation with the path in its message, so one run names every missing path
    // instead of stopping at the first.
    EXPECT_NE(Find(path), nullptr) << path;
  }
  // The tests below take children 2, 3 and 4 of this screen by position, so five children are the
  // least that can work. More may be added behind them without upsetting those positions.
  EXPECT_GE(Find("CribScreen")->ChildCount(), 5u);
  EXPECT_GE(Find("Pegging")->ChildCount(), 8u);
  EXPECT_EQ(Find("Scaler2/PeggingBox"), gm->pegBox);
  EXPECT_EQ(Find("CribScreen"), gm->cribScreen);
  EXPECT_EQ(Find("Cards"), gm->parentCard);
  // These two stop the test when the counts are wrong, because the loop below indexes the pile by
  // card code and a shorter pile would be read past its end.
  ASSERT_EQ(gm->pile.size(), 52u);
  ASSERT_EQ(gm->parentCard->ChildCount(), 52u);
  for (int code = 0; code < match::kDeckSize; ++code) {
    // The pile is expected in plain order, with card code 17 at index 17, so a freshly built scene
    // has not been shuffled yet.
    EXPECT_EQ(gm->pile[static_cast<size_t>(code)], code);
    // The object is found by the name that belongs to the code, and its own cardCode is compared
    // below. Together they catch a card that carries the right name but the wrong code, or the
    // other way round.
    SceneObject* card = Find("Cards/" + match::FindCard(code));
    ASSERT_NE(card, nullptr) << code;
    EXPECT_EQ(card->tag(), "Card");
    EXPECT_NE(card->GetComponent<engine::BoxCollider2D>(), nullptr);
    EXPECT_EQ(card->GetComponent<match::Card>()->cardCode, code);
  }
}

// Two kinds of control are checked here: those recognised by the tag Submit together with a
// collider, and those that carry a MenuControl with a listener for the tap. The tags are plain
// strings, so the compiler would not notice a changed spelling.
TEST_F(IngameSceneTest, ControlsCarryTheTagsTheTouchInputLooksFor) {
  Open(1920, 1080);
  SceneObject& button = gm->cribButton->object();
  EXPECT_EQ(button.tag(), "Submit");
  EXPECT_NE(button.GetComponent<engine::BoxCollider2D>(), nullptr);
  // Compares addresses, so the field has to point at this very object. It also fixes the button's
  // place as the third child of the screen; inserting a child before it breaks this and the tests
  // that take children 3 and 4.
  EXPECT_EQ(&button, &gm->cribScreen->Child(2));
  EXPECT_EQ(gm->cribButtonText, button.Child(0).GetComponent<engine::TextLabel>());
  // The round's table continues on a touch of its panel, and its okay is a menu control.
  const SceneObject& table = *gm->roundEndScreen->Find("Panel");
  EXPECT_EQ(table.tag(), "Submit");
  EXPECT_NE(table.GetComponent<engine::BoxCollider2D>(), nullptr);
  EXPECT_EQ(gm->okayButton1, gm->roundEndScreen->Find("OkayButton"));
  for (SceneObject* okay : {gm->okayButton1, gm->okayButton2}) {
    EXPECT_NE(okay->GetComponent<engine::BoxCollider2D>(), nullptr);
    ASSERT_NE(okay->GetComponent<match::MenuControl>(), nullptr);
    // Exactly one listener: with none a tap would do nothing, and with two a single tap would be
    // answered twice.
    EXPECT_EQ(okay->GetComponent<match::MenuControl>()->onTap.ListenerCount(), 1u);
  }
  // The self-count's get-points button is tagged only while it is lit; the submit ends a count.
  std::vector<engine::BoxCollider2D*> colliders;
  // This also collects from objects that are switched off. The checks below go by position in the
  // list, so they depend on the order of the children: GetPoints first, the submit second.
  gm->selfCountScreen->GetComponentsInChildren(colliders);
  // The count is exact, so a further collider on this screen fails here, and the indexing below
  // stays within the list.
  ASSERT_EQ(colliders.size(), 2u);
  EXPECT_EQ(colliders[0]->object().name(), "GetPoints");
  EXPECT_EQ(colliders[0]->object().tag(), "Untagged");
  EXPECT_EQ(colliders[1]->object().tag(), "Submit");
  // The picture and the collider sit on the same object, so the thing that lights up is also the
  // thing that is touched.
  EXPECT_EQ(gm->selfCountScript->getPointsButton,
            colliders[0]->object().GetComponent<engine::SpriteRenderer>());
}

// Each label is checked for its layer, and for its order within the layer where the table gives
// one. Labels are compared by component, so a label reached through a GameManager field and one
// reached by path go through the same checks.
TEST_F(IngameSceneTest, BoardTextsSitOnTheirDrawLayers) {
  Open(1920, 1080);
  // The label may be null when the scene lacks it; the loop tests that before reading anything
  // from it.
  struct Case {
    engine::TextLabel* label;
    DrawLayer layer;
    int order;  // -1: any
  };
  const Case cases[] = {
      {gm->cribScreen->Child(3).GetComponent<engine::TextLabel>(), DrawLayer::Board, 1},
      {gm->cribScreen->Child(4).GetComponent<engine::TextLabel>(), DrawLayer::Board, 1},
      {gm->selfCountScreen->Child(0).GetComponent<engine::TextLabel>(), DrawLayer::Board, 1},
      {gm->selfCountScreen->Child(1).GetComponent<engine::TextLabel>(), DrawLayer::Board, 1},
      {gm->selfCountScreen->Child(2).GetComponent<engine::TextLabel>(), DrawLayer::Board, 1},
      {Label("Scaler2/Background/HumanInfoCard/score_hum/Name"), DrawLayer::Between, -1},
      {Label("Scaler2/Background/CompInfoCard/score_comp/Name"), DrawLayer::Between, -1},
      {Label("Scaler2/PeggingBox/peggingpoint/PegText"), DrawLayer::Between, 1},
      {Label("Scaler2/Background/HumanInfoCard/score_hum/HumanText"), DrawLayer::Between, 1},
      {Label("Scaler2/Background/CompInfoCard/score_comp/CompText"), DrawLayer::Between, 1},
      {Label("Scaler1/StartText"), DrawLayer::PopUp, -1},
      {gm->bubbleTypeHum, DrawLayer::PopUp, -1},
      {gm->bubblePointHum, DrawLayer::PopUp, -1},
      {gm->bubbleTypeComp, DrawLayer::PopUp, -1},
      {gm->bubblePointComp, DrawLayer::PopUp, -1},
  };
  for (const Case& c : cases) {
    // Stops the test at the first missing label, since the lines below read from it. No path can
    // be printed here, because the path is taken from the label itself.
    ASSERT_NE(c.label, nullptr);
    EXPECT_EQ(c.label->layer, c.layer) << c.label->object().Path();
    // An order of -1 leaves the label's order unchecked, and only its layer is held to the table.
    if (c.order >= 0) {
      EXPECT_EQ(c.label->order, c.order) << c.label->object().Path();
    }
  }
  // The bubble's object and its label are separate fields of the GameManager, so each could be
  // wired to something else. One pair from each player is compared: the type for the human and the
  // point for the computer.
  EXPECT_EQ(gm->bubbleTypeHum, gm->pointBubbleTypeHum->GetComponent<engine::TextLabel>());
  EXPECT_EQ(gm->bubblePointComp, gm->pointBubblePointComp->GetComponent<engine::TextLabel>());
}

// The first part only asks that each field is set. The second part checks where the more important
// ones lead, because a field that points at the wrong object would pass the first.
TEST_F(IngameSceneTest, EveryFieldTheMatchUsesIsWired) {
  Open(1920, 1080);
  // Plain void pointers let fields of unlike types share one list. A failure reports the position
  // counted from 0, so field 0 is parentCard and field 6 is cardMoveClip; keep that in mind when
  // adding or moving entries.
  const std::vector<const void*> fields = {gm->parentCard,
                                           gm->topPile,
                                           gm->topPile2,
                                           gm->humanScript,
                                           gm->compScript,
                                           gm->source,
                                           gm->cardMoveClip.get(),
                                           gm->cardFlipClip.get(),
                                           gm->bubbleClip.get(),
                                           gm->goClip.get(),
                                           gm->winClip.get(),
                                           gm->loseClip.get(),
                                           gm->cribScreen,
                                           gm->selfCountScreen,
                                           gm->roundEndScreen,
                                           gm->scoreTable,
                                           gm->startHumCrib,
                                           gm->startCompCrib,
                                           gm->humCribPin,
                                           gm->compCribPin,
                                           gm->pointBubbleTypeHum,
                                           gm->pointBubblePointHum,
                                           gm->bubbleHum,
                                           gm->pointBubbleTypeComp,
                                           gm->pointBubblePointComp,
                                           gm->bubbleComp,
                                           gm->pegBox,
                                           gm->cribBox,
                                           gm->endGameWin,
                                           gm->endGameLose,
                                           gm->endScreen1,
                                           gm->levelUpScreen,
                                           gm->okayButton1,
                                           gm->okayButton2,
                                           gm->humPointLoc,
                                           gm->compPointLoc,
                                           gm->pegPointLoc,
                                           gm->scaler1,
                                           gm->scaler2,
                                           gm->humanHandParent,
                                           gm->compHandParent,
                                           gm->expBarFront,
                                           gm->pegText,
                                           gm->humanText,
                                           gm->compText,
                                           gm->bubbleTypeHum,
                                           gm->bubbleTypeComp,
                                           gm->bubblePointHum,
                                           gm->bubblePointComp,
                                           gm->cribButtonText,
                                           gm->humanName,
                                           gm->compName,
                                           gm->endText,
                                           gm->endTextHumHand,
                                           gm->endTextHumCrib,
                                           gm->endTextHumPlay,
                                           gm->endTextHumTotal,
                                           gm->endTextCompHand,
                                           gm->endTextCompCrib,
                                           gm->endTextCompPlay,
                                           gm->endTextCompTotal,
                                           gm->endGameCoin,
                                           gm->endGameExp,
                                           gm->cribButton,
                                           gm->humanPortrait,
                                           gm->compPortrait,
                                           gm->mainBg1,
                                           gm->mainBg2,
                                           gm->sideBg1,
                                           gm->sideBg2,
                                           gm->tableType,
                                           gm->humanLevelPortrait};
  for (size_t i = 0; i < fields.size(); ++i)
    EXPECT_NE(fields[i], nullptr) << "field " << i;
  EXPECT_EQ(gm->scaler1, Find("Scaler1"));
  // The pin mover is not in the list above; it is held here to the component that sits on the
  // pegboard itself.
  EXPECT_EQ(gm->pinMover, Find("Board/Pegboard")->GetComponent<scoring::PinMover>());
  EXPECT_EQ(gm->scaler2, Find("Scaler2"));
  EXPECT_GE(gm->humanHandParent->ChildCount(), 6u);
  EXPECT_GE(gm->compHandParent->ChildCount(), 6u);
  // The two scripts have different types, and the braces need one common type, hence the casts to
  // their base class.
  for (match::Player* seat : {static_cast<match::Player*>(gm->humanScript),
                              static_cast<match::Player*>(gm->compScript)}) {
    EXPECT_EQ(seat->gameManager, gm);
    EXPECT_NE(seat->source, nullptr);
    EXPECT_NE(seat->cardMoveClip, nullptr);
    EXPECT_NE(seat->handParent, nullptr);
  }
  // The loop above would accept two hands that were swapped. These lines tie each player to his
  // own hand.
  EXPECT_EQ(gm->humanScript->handParent, gm->humanHandParent);
  EXPECT_EQ(gm->compScript->handParent, gm->compHandParent);
  // The computer's script and its AI point at each other, and both at the same GameManager. The AI
  // has to exist before its own fields can be read.
  const opponent::AI* ai = gm->compScript->AIScript;
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(ai->gameManager, gm);
  EXPECT_EQ(ai->compScript, gm->compScript);
  EXPECT_NE(gm->compScript->cribloc1, nullptr);
  EXPECT_NE(gm->compScript->cribloc2, nullptr);
  for (SceneObject* bubble : {gm->bubbleHum, gm->bubbleComp}) {
    auto* animator = bubble->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // Triggers are asked for by name, so a misspelt or renamed one would still compile. Both names
    // have to exist on both bubbles.
    EXPECT_TRUE(animator->HasTrigger("bubbleUp"));
    EXPECT_TRUE(animator->HasTrigger("bubbleDown"));
  }
}

TEST_F(IngameSceneTest, EveryPictureOfTheSceneIsDrawn) {
  Open(1920, 1080);
  std::vector<engine::SpriteRenderer*> sprites;
  for (SceneObject* root : app->scenes().AllRoots())
    root->GetComponentsInChildren(sprites);
  // More than four pictures for each of the 52 cards, that is above 208. Without this bound an
  // empty list would let the loop below pass with nothing checked.
  ASSERT_GT(sprites.size(), 52u * 4);
  for (const engine::SpriteRenderer* sprite : sprites) {
    // Only jacks, queens and kings wear the court emblem; the others keep it empty and hidden.
    if (sprite->object().name() == "Court" && !sprite->object().activeSelf()) continue;
    // A renderer can lack its sprite, or have a sprite without an image. The first stops the test,
    // because the next line reads through the sprite; the second is reported for each object.
    ASSERT_NE(sprite->sprite, nullptr) << sprite->object().Path();
    EXPECT_NE(sprite->sprite->image, nullptr) << sprite->object().Path();
  }
  EXPECT_TRUE(gm->tableType->sprite->border.Any());
  // The preference store of the fixture starts empty and this test stores nothing, so this is the
  // table shown when no choice has been saved.
  EXPECT_EQ(gm->tableType->sprite->path, "Tables/table0");
}

// At the window's default size the smallest card index (a card on the pegging row, 0.4 smaller
// than in the hand), the score labels and the count are at least 11 pixels tall.
TEST_F(IngameSceneTest, IndicesAndScoresAreReadableAtTheDefaultWindowSize) {
  Open(1280, 720);
  for (int style = 0; style < 6; ++style) {
    // The style is stored before the scene is opened again, so the whole scene is built with it.
    // The store survives the change of app; the scene does not.
    prefs.SetInt("ChosenType", style);
    Open(1280, 720);
    // Taken anew in each round, because the card of the round before went away with its scene.
    const match::Card& card = *gm->CardOf(0);
    // The label is measured at the card's present size and this ratio brings it down to the
    // pegging row. It presumes that the card stands at cardScale now. With a cardScale of 2.0 the
    // ratio would be 1.6 / 2.0 = 0.8, so a capital of 15 pixels would shrink to 12.
    const float inRow = (gm->cardScale - 0.4f) / gm->cardScale;
    EXPECT_GE(CapPixels(*card.textMesh, inRow), kReadablePixels) << "style " << style;
  }
  // These labels belong to the last scene the loop opened, the one with style 5.
  for (const engine::TextLabel* label :
       {gm->humanText, gm->compText, gm->pegText, gm->humanName, gm->compName, gm->bubblePointHum,
        gm->bubblePointComp, gm->cribButtonText,
        gm->cribScreen->Child(3).GetComponent<engine::TextLabel>(),
        gm->cribScreen->Child(4).GetComponent<engine::TextLabel>(), Label("Scaler1/StartText")})
    EXPECT_GE(CapPixels(*label), kReadablePixels) << label->object().Path();
  // The board's hole numbers read at the board's smallest scale on a 1080-line screen.
  const float boardPixelsPerUnit =
      Find("Board/Pegboard")->WorldMatrix().m[1][1] * app->mainCamera()->PixelsPerWorldUnit();
  // The camera shows twice its half height over the window's 720 lines, so the right side is the
  // pixels per board unit of a pegboard at its minimum scale. With a half height of 5, for
  // instance, that would be 72 pixels times the scale. A board built smaller than the minimum
  // fails.
  EXPECT_GE(boardPixelsPerUnit, scenes::kPegboardMinScale * 720 / (2 * look::kCameraHalfHeight));
}

// The round's table, the end screen and the menu: wired, hidden until asked for, each control on
// top where it shows, every text readable.
TEST_F(IngameSceneTest, TheMenuAndTheEndScreensAreWired) {
  Open(1920, 1080);
  match::IngameButtons* menu = Menu();
  // The list below reads through the menu, so the test cannot go on without it.
  ASSERT_NE(menu, nullptr);
  // The failure message counts over this one list, which starts with the menu's fields and goes on
  // with the GameManager's; field 10 is expBarFill.
  const std::vector<const void*> fields = {
      menu->gameManager, menu->surrenderSure, menu->mainMenuSure,  menu->lowSound,
      menu->highSound,   menu->pauseScreen,   menu->surrenderText, menu->source1,
      menu->source2,     menu->pauseButton,   gm->expBarFill,      gm->endGameLevel,
      gm->levelUpText,   gm->roundEndTitle};
  for (size_t i = 0; i < fields.size(); ++i)
    EXPECT_NE(fields[i], nullptr) << "field " << i;
  EXPECT_EQ(menu->gameManager, gm);
  // The menu has no audio sources of its own here: it holds the match's source and the pegboard's,
  // so it reaches both.
  EXPECT_EQ(menu->source1, gm->source);
  EXPECT_EQ(menu->source2, gm->pinMover->source);
  // Front and fill have to be siblings, so that moving or scaling their parent carries both along.
  EXPECT_EQ(gm->expBarFront->parent(), gm->expBarFill->object().parent());
  EXPECT_EQ(gm->scoreTable, app->scenes().Find("Scaler2/Background"));
  // Hidden until they are asked for, and the menu closed.
  for (SceneObject* screen : {gm->roundEndScreen, gm->endScreen1, gm->levelUpScreen,
                              menu->pauseScreen, menu->surrenderSure, menu->mainMenuSure})
    EXPECT_FALSE(screen->activeSelf()) << screen->Path();
  EXPECT_FALSE(menu->menuOut);
  // Unlike the screens above, the pause button is shown from the start.
  EXPECT_TRUE(menu->pauseButton->activeSelf());
}

// Every control of the menus answers a tap, and in each state the player can see, nothing lies
// above a shown control: the round's table, the menu, and each dialog over the menu.
TEST_F(IngameSceneTest, EachShownControlIsTheTopmostThingWhereItIs) {
  Open(1920, 1080);
  match::IngameButtons* menu = Menu();
  // Collected once while the screens are still hidden, since hidden objects are included. Showing
  // and hiding a screen does not invalidate these pointers, so the same list serves each state.
  std::vector<match::MenuControl*> controls;
  for (SceneObject* root : app->scenes().AllRoots())
    root->GetComponentsInChildren(controls);
  ASSERT_GE(controls.size(), 11u);
  for (const match::MenuControl* control : controls)
    EXPECT_GE(control->onTap.ListenerCount(), 1u) << control->object().Path();
  // Each entry names the screens open at the same time, the topmost last. Only the controls of
  // that last screen are checked, as those beneath it may rightly be covered.
  const std::vector<std::vector<SceneObject*>> states = {
      {gm->roundEndScreen},
      {menu->pauseScreen},
      {menu->pauseScreen, menu->surrenderSure},
      {menu->pauseScreen, menu->mainMenuSure},
      {gm->roundEndScreen, menu->pauseScreen, menu->surrenderSure}};
  for (const auto& state : states) {
    for (SceneObject* screen : state)
      screen->SetActive(true);
    int hits = 0;
    for (match::MenuControl* control : controls) {
      SceneObject& o = control->object();
      // Searching backwards from position 0 can match only at the start of the path. For a screen
      // named A, the path A/Okay is kept and B/A/Okay is skipped, so the screen must be a root
      // object for its controls to count.
      if (!o.ActiveInHierarchy() || o.Path().rfind(state.back()->name(), 0) != 0) continue;
      // The ray goes through the control's centre and gives the topmost collider there. If
      // anything with a collider lies above the control, that other collider comes back and the
      // comparison fails.
      EXPECT_EQ(engine::Raycast(*app, o.WorldPosition().xy()),
                o.GetComponent<engine::BoxCollider2D>())
          << o.Path();
      ++hits;
    }
    // Without this, a state whose screen name matched no control would pass without a single ray.
    EXPECT_GE(hits, 1) << state.back()->name();
    // Hides the screens again, so the next state starts with only its own screens open.
    for (SceneObject* screen : state)
      screen->SetActive(false);
  }
}

TEST_F(IngameSceneTest, TheirTextsReadAtTheDefaultWindowSize) {
  Open(1280, 720);
  match::IngameButtons* menu = Menu();
  std::vector<engine::TextLabel*> labels;
  for (SceneObject* root : {gm->roundEndScreen, gm->endScreen1, gm->levelUpScreen,
                            menu->pauseScreen, menu->surrenderSure, menu->mainMenuSure})
    root->GetComponentsInChildren(labels);
  // Makes sure that the labels of these hidden screens were really collected, so the loop below
  // has something to measure.
  ASSERT_GE(labels.size(), 20u);
  for (const engine::TextLabel* label : labels)
    EXPECT_GE(CapPixels(*label), kReadablePixels) << label->object().Path();
}

}  // namespace
