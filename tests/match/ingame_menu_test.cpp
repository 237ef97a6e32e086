// The in-game menu, driven by taps on its controls and by the back key: the pause that stops
// the game's clock, surrender with its skunk rule, the return to the main menu, the sound switch.
#include <string>
#include <vector>

#include "EndTable.h"
#include "match/IngameButtons.h"

namespace ingame_test {
namespace {

// Plays a real game scene up to a chosen moment, works the pause menu by taps and the back key,
// then checks the scene, the clock, the saved counters and the reports sent. The helpers look
// objects up by path at each call, so they find those of the scene that is active at the time.
// Tests that count reports clear the analytics after the game is set up and read them before the
// main menu has run a frame, because both add reports of their own.
class MenuTest : public EndTable {
 protected:
  engine::SceneObject& Object(const char* path) { return *app->scenes().Find(path); }
  bool Shown(const char* path) { return Object(path).activeSelf(); }
  // The assertion leaves only this helper: a control that cannot be tapped fails the test, but the
  // calling test runs on to its next line.
  void Tap(const char* path) { ASSERT_TRUE(run->TapObject(path)) << path; }
  match::IngameButtons& menu() {
    return *Object("IngameButtons").GetComponent<match::IngameButtons>();
  }
  // Both totals set through the game's scoring path, the labels and pegs given time to follow.
  void Totals(int human, int computer) {
    // A side whose total is to stay 0 is not scored at all, so no scoring of zero points goes
    // through the game.
    if (human > 0) Score(human, true);
    if (computer > 0) Score(computer, false);
    run->RunFrames(2);
  }
};

// Where everything that moves stands: the cards (and their turning bodies) and the pegs.
std::vector<engine::Vec3> Positions(match::GameManager& gm) {
  // The list has a fixed order, two entries for each card and two for each pin, so two snapshots
  // can be compared with a plain ==. It must be taken with the same cards under the parent both
  // times.
  std::vector<engine::Vec3> at;
  for (const auto& child : gm.parentCard->children()) {
    at.push_back(child->localPosition);
    // The turn is on the card's inner body, not on the child itself, so a card that stays in place
    // but is still flipping would show up only here.
    at.push_back(child->GetComponent<match::Card>()->card->localEulerAngles);
  }
  const scoring::PinMover& board = *gm.pinMover;
  for (engine::SceneObject* pin :
       {board.humanPin1, board.humanPin2, board.compPin1, board.compPin2}) {
    at.push_back(pin->WorldPosition());
    // A pin's first child can move apart from the pin, so its local position is kept as well.
    at.push_back(pin->Child(0).localPosition);
  }
  return at;
}

// Stops the game while cards and pegs are both on their way, lets 600 frames pass, and expects
// nothing to have changed. It then resumes and expects both movements to finish: six cards in the
// hand and the computer's peg at 12.
TEST_F(MenuTest, ThePauseStopsTheDealThePegsAndEveryWaitUntilTheGameResumes) {
  Open();
  Cut();
  ASSERT_TRUE(RunUntilPhase(phases::DEAL));
  run->RunFrames(75);  // the first cards are on their way to the hand
  Score(12, false);    // and the computer's pegs are moving
  run->RunFrames(10);
  Tap("PauseControl/Button");
  EXPECT_TRUE(Shown("PauseScreen"));
  EXPECT_EQ(app->clock().timeScale, 0.0f);
  const std::vector<engine::Vec3> before = Positions(*gm);
  const double time = app->clock().time();
  const size_t handBefore = human().hand.size();
  // These two checks guard the test itself. If the deal or the pegs had already come to rest, the
  // comparison after the pause would pass without proving anything.
  ASSERT_LT(handBefore, 6u) << "the deal is under way";
  ASSERT_NE(gm->pinMover->compPin1Point, 12) << "the pegs are under way";
  run->RunFrames(600);
  EXPECT_EQ(Positions(*gm), before);
  // Compared exactly, since with a time scale of 0 the clock may not creep forward even a little.
  EXPECT_EQ(app->clock().time(), time);
  EXPECT_EQ(human().hand.size(), handBefore);
  EXPECT_EQ(gm->phase, phases::WAIT);
  Tap("PauseScreen/Panel/Resume");
  EXPECT_FALSE(Shown("PauseScreen"));
  EXPECT_EQ(app->clock().timeScale, 1.0f);
  ASSERT_TRUE(RunUntilPhase(phases::CRIB));
  EXPECT_EQ(human().hand.size(), 6u);
  ASSERT_TRUE(run->RunUntil([this] { return gm->pinMover->compPin1Point == 12; }, kPatience));
}

// A tap on a card under the open menu must be lost, not kept for later. That is why the crib is
// checked only after the menu has closed and the table has settled.
TEST_F(MenuTest, TheOpenMenuTakesTheTouchesMeantForTheTable) {
  Open();
  ReachCrib();
  Tap("PauseControl/Button");
  TapCard(*human().hand.front());
  Tap("PauseScreen/Panel/Resume");
  Settle();
  EXPECT_EQ(gm->crib.size(), 2u) << "only the computer's two";
  for (const Card* card : human().hand)
    EXPECT_FALSE(card->cribCard);
  EXPECT_EQ(human().hand.size(), 6u);
}

// The card is held over the crib box when the menu opens, a place where letting go could send it
// to the crib. Opening the menu must end the drag at once, so the release that follows finds no
// card to drop.
TEST_F(MenuTest, ACardHeldWhenTheMenuOpensGoesBackToItsSlot) {
  Open();
  ReachCrib();
  Card& card = *human().hand.front();
  const engine::Vec2 box = Centre(*gm->cribBox);
  app->input().PointerDown(*run->ScreenCentre(card.object().Path()));
  run->RunFrames(20);  // held long enough to be picked up and enlarged
  // The box's centre is a point in the world, while the pointer works in screen points, so it goes
  // through the camera first.
  const engine::Vec2 over = app->mainCamera()->WorldToScreen(box);
  app->input().PointerMove(over);
  run->RunFrames(2);
  ASSERT_EQ(gm->draggedCard, &card);
  run->PressBack();
  EXPECT_EQ(gm->draggedCard, nullptr);
  // The finger lifts while the menu is still open; the crib must still hold two cards once the
  // menu has closed.
  app->input().PointerUp(over);
  run->RunFrames(2);
  run->PressBack();  // the menu closes again
  Settle();
  EXPECT_EQ(gm->crib.size(), 2u) << "only the computer's two";
  EXPECT_TRUE(RestsInItsHandSlot(card));
}

// One press opens the pause screen and the surrender question together; the next closes both and
// starts the clock again. The second half checks the same closing with the other question, and
// that the game is still in its crib phase.
TEST_F(MenuTest, TheBackKeyOpensTheSurrenderQuestionAndThenClosesEverything) {
  Open();
  ReachCrib();
  run->PressBack();
  EXPECT_TRUE(Shown("PauseScreen"));
  EXPECT_TRUE(Shown("SurrenderSure"));
  EXPECT_TRUE(menu().menuOut);
  EXPECT_EQ(app->clock().timeScale, 0.0f);
  run->PressBack();
  EXPECT_FALSE(Shown("PauseScreen"));
  EXPECT_FALSE(Shown("SurrenderSure"));
  EXPECT_FALSE(menu().menuOut);
  EXPECT_EQ(app->clock().timeScale, 1.0f);
  // With the return question open, the back key closes that too.
  Tap("PauseControl/Button");
  Tap("PauseScreen/Panel/MainMenu");
  EXPECT_TRUE(Shown("MainMenuSure"));
  run->PressBack();
  EXPECT_FALSE(Shown("PauseScreen"));
  EXPECT_FALSE(Shown("MainMenuSure"));
  EXPECT_FALSE(Shown("SurrenderSure"));
  EXPECT_EQ(app->clock().timeScale, 1.0f);
  EXPECT_EQ(gm->phase, phases::CRIB);
}

// One surrender and what it must leave behind. The coin change is measured from the stake's own
// coin figure, and the action is the name reported, to which the first session adds a suffix.
struct GiveUp {
  const char* name;
  Stake stake;
  int human, computer;
  bool firstSession;
  const char* question;
  int coinChange;
  const char* action;
  const char* lossKey;
};

class SurrenderTest : public MenuTest, public ::testing::WithParamInterface<GiveUp> {};

// Surrenders at given totals, then checks the coins, the loss counters, the reports in their order
// and the interstitial.
TEST_P(SurrenderTest, SurrenderCountsALossReportsItAndTakesASecondStakeOnlyForASkunk) {
  const GiveUp& c = GetParam();
  persist::Set(prefs, persist::kFirstSession, c.firstSession ? 1 : 0);
  Begin(c.stake);
  Totals(c.human, c.computer);
  // Drops what starting the game and scoring reported, so that the lists below hold only what the
  // surrender sent.
  services.analytics.Clear();
  Tap("PauseControl/Button");
  Tap("PauseScreen/Panel/Surrender");
  ASSERT_TRUE(Shown("SurrenderSure"));
  EXPECT_EQ(menu().surrenderText->text, c.question);
  // What the surrender did is read before the main menu starts and adds its own reports.
  Tap("SurrenderSure/Panel/Yes");
  EXPECT_EQ(app->scenes().active().name(), scenes::kMain);
  EXPECT_EQ(Stat("Coin") - c.stake.coin, c.coinChange);
  for (const char* key : {"EasyLose", "MediumLose", "HardLose", "ExpertLose"})
    EXPECT_EQ(Stat(key), std::string(key) == c.lossKey ? 1 : 0) << key;
  // The loss goes to the counter of the difficulty played; the total stays untouched.
  EXPECT_EQ(Stat("TotalLose"), 0);
  // Signed from the human's side: 30 against 60 gives -30, and 40 against 0 gives 40.
  const float difference = static_cast<float>(c.human - c.computer);
  std::vector<PathEvent> paths;
  if (c.firstSession) {
    // In a first session this report comes before the ordinary one, with the same value. The easy
    // case expects EasyGameSurrendered_FirstSession, then EasyGameSurrendered, both at -30.
    paths.push_back(
        {std::string("LogEvent:FirstSession:") + c.action + "_FirstSession", difference});
  }
  paths.push_back({std::string("LogEvent:Game:") + c.action, difference});
  // Then the game's first interstitial.
  const auto level = static_cast<float>(Stat("Level"));
  paths.push_back({"LogEvent:Ads:FirstInterstitialAdShowed", level});
  paths.push_back({"LogEvent:Ads:InterstitialAdShowed", level});
  EXPECT_EQ(services.analytics.paths, paths);
  // The size is asserted because the lines below index the list, and would read past its end if a
  // report were lacking.
  ASSERT_EQ(services.analytics.primary.size(), 2u);
  EXPECT_EQ(services.analytics.primary[1].name, "first_ad_impression");
  EXPECT_EQ(services.analytics.primary[0].name, "level_exit");
  ASSERT_EQ(services.analytics.primary[0].parameters.size(), 1u);
  EXPECT_EQ(services.analytics.primary[0].parameters[0].name, "action");
  EXPECT_EQ(std::get<std::string>(services.analytics.primary[0].parameters[0].value), c.action);
  // The same two events also go out by name with their parameters as JSON text, such as
  // {"action":"HardGameSurrendered"}; the ad event carries an empty string.
  EXPECT_EQ(
      services.analytics.named,
      (std::vector<NamedEvent>{{"level_exit", std::string("{\"action\":\"") + c.action + "\"}"},
                               {"first_ad_impression", ""}}));
  EXPECT_EQ(services.ads.interstitialsShown, 1);
  // The scene is already the main menu, but it needs a frame to run before the clock is set going.
  run->RunFrames(1);
  EXPECT_EQ(app->clock().timeScale, 1.0f) << "the main menu starts the clock again";
}

// Being 30 behind with the skunk rule on takes nothing more, while 60 to 95, which is 35 behind,
// takes another 300. The same totals with the rule off take nothing, and surrendering while ahead
// still counts as a loss.
INSTANTIATE_TEST_SUITE_P(Leads, SurrenderTest,
                         ::testing::Values(GiveUp{"EasyThirtyBehind",
                                                  {0, 100, true},
                                                  30,
                                                  60,
                                                  true,
                                                  match::kSurrenderQuestion,
                                                  0,
                                                  "EasyGameSurrendered",
                                                  "EasyLose"},
                                           GiveUp{"MediumSkunked",
                                                  {1, 300, true},
                                                  60,
                                                  95,
                                                  false,
                                                  match::kSkunkSurrenderQuestion,
                                                  -300,
                                                  "MediumGameSurrendered",
                                                  "MediumLose"},
                                           GiveUp{"ExpertSkunkRuleOff",
                                                  {3, 300, false},
                                                  60,
                                                  95,
                                                  false,
                                                  match::kSurrenderQuestion,
                                                  0,
                                                  "ExpertGameSurrendered",
                                                  "ExpertLose"},
                                           GiveUp{"HardAhead",
                                                  {2, 300, true},
                                                  40,
                                                  0,
                                                  false,
                                                  match::kSurrenderQuestion,
                                                  0,
                                                  "HardGameSurrendered",
                                                  "HardLose"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The human is 70 behind with the skunk rule on, so a surrender's price would show in the coins;
// leaving must keep them at 1000 and count no loss.
TEST_F(MenuTest, TheReturnQuestionLeavesWithoutALossOrCoinsAndItsNoStaysInTheMenu) {
  Begin({1, 100, true});
  Totals(20, 90);
  services.analytics.Clear();
  Tap("PauseControl/Button");
  Tap("PauseScreen/Panel/MainMenu");
  ASSERT_TRUE(Shown("MainMenuSure"));
  Tap("MainMenuSure/Panel/No");
  // No closes only the question: the pause screen stays up and the clock stays stopped.
  EXPECT_FALSE(Shown("MainMenuSure"));
  EXPECT_TRUE(Shown("PauseScreen"));
  EXPECT_EQ(app->clock().timeScale, 0.0f);
  Tap("PauseScreen/Panel/MainMenu");
  // Read before the main menu starts and adds its own reports.
  Tap("MainMenuSure/Panel/Yes");
  EXPECT_EQ(app->scenes().active().name(), scenes::kMain);
  EXPECT_EQ(Stat("Coin"), 1000);
  EXPECT_EQ(Stat("MediumLose"), 0);
  // Only the interstitial speaks: the first one of the profile, and its showing.
  const auto level = static_cast<float>(Stat("Level"));
  const std::vector<PathEvent> paths{{"LogEvent:Ads:FirstInterstitialAdShowed", level},
                                     {"LogEvent:Ads:InterstitialAdShowed", level}};
  EXPECT_EQ(services.analytics.paths, paths);
  EXPECT_EQ(services.ads.interstitialsShown, 1);
}

// The table and the board play at different volumes, 1.0 and 0.4, so unmuting must give each its
// own level back and not one common value.
TEST_F(MenuTest, MutingSilencesBothSoundPlayersAndTheNextGameStartsMuted) {
  Begin({1, 100});
  engine::AudioSource& table = *gm->source;
  engine::AudioSource& board = *gm->pinMover->source;
  EXPECT_EQ(table.volume, 1.0f);
  EXPECT_EQ(board.volume, 0.4f);
  EXPECT_EQ(human().source, &table) << "the seats play through the table's source";
  EXPECT_EQ(computer().source, &table);
  Tap("PauseControl/Button");
  // The button on show tells the present state, and tapping it switches to the other: SoundOn
  // mutes, SoundOff brings the sound back.
  EXPECT_TRUE(Shown("PauseScreen/Panel/SoundOn"));
  EXPECT_FALSE(Shown("PauseScreen/Panel/SoundOff"));
  Tap("PauseScreen/Panel/SoundOn");
  EXPECT_EQ(Stat("Volume"), 0);
  EXPECT_EQ(table.volume, 0.0f);
  EXPECT_EQ(board.volume, 0.0f);
  EXPECT_FALSE(Shown("PauseScreen/Panel/SoundOn"));
  EXPECT_TRUE(Shown("PauseScreen/Panel/SoundOff"));

  // The new game must take the mute from the saved setting. Its sources are reached through gm
  // again, not through the references taken from the first game.
  Open();
  EXPECT_EQ(gm->source->volume, 0.0f);
  EXPECT_EQ(gm->pinMover->source->volume, 0.0f);
  Tap("PauseControl/Button");
  ASSERT_TRUE(Shown("PauseScreen/Panel/SoundOff"));
  Tap("PauseScreen/Panel/SoundOff");
  EXPECT_EQ(Stat("Volume"), 1);
  EXPECT_EQ(gm->source->volume, 1.0f);
  EXPECT_EQ(gm->pinMover->source->volume, 0.4f);
}

}  // namespace
}  // namespace ingame_test
