// The bet panel driven by touches and typing: stakes, the skunk line, warnings and both starts.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

#include "economy/SkunkPopUpHandler.h"
#include "tests/scenes/MenuTable.h"

namespace {

using engine::Vec2;
using menu_test::kBetPanel;
using menu_test::MenuTable;

// Drives the bet panel through the headless app: a test writes a profile into the preference
// store, opens the menu, opens the panel with the play button and then taps, types or slides. The
// profile comes before Open so that the menu starts from it. Results are read from the panel's
// widgets and, once Settle has let a start load the game scene, from the preferences and the
// active scene.
const std::string kOn = "<link=\"skunk\"><u>Skunk</u></link> is <color=yellow>ON</color>";
const std::string kOff = "<link=\"skunk\"><u>Skunk</u></link> is <color=yellow>OFF</color>";

std::string Panel(const char* path) {
  return std::string(kBetPanel) + path;
}

// How the stake is chosen: typed into the field, slid to a value, or left as the panel opens.
struct StakeCase {
  const char* name;
  int coins;
  // Null leaves the field untouched, while an empty string still focuses it, clears it and presses
  // Enter.
  const char* typed;  // null: not typed
  float slid;         // 0: not slid
  std::string stake;  // the field once typing or sliding ended
  bool skunkOn;
  std::string maxBet;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages
// instead of raw bytes.
void PrintTo(const StakeCase& c, std::ostream* out) {
  *out << c.name;
}

class StakeTest : public MenuTable, public testing::WithParamInterface<StakeCase> {};

// In the rows below the skunk line is on exactly when the coins cover the stake twice: with 1000
// coins, 500 is on (2 x 500 = 1000) and 510 is off (1020).
TEST_P(StakeTest, TheFieldAndTheSkunkLineFollowTheRules) {
  const StakeCase& c = GetParam();
  Profile(c.coins);
  Open();
  OpenBet();
  if (c.typed) TypeStake(c.typed);
  if (c.slid > 0) SlideTo(c.slid);
  EXPECT_EQ(bet->betArea->text, c.stake);
  EXPECT_EQ(bet->skunkText->text, c.skunkOn ? kOn : kOff);
  EXPECT_EQ(bet->maxBet->text, c.maxBet);
  EXPECT_FALSE(InGame());
}

// Twenty nines do not fit a 64-bit integer, so this row covers overflow. The string has static
// storage because the row keeps only its c_str() pointer.
const std::string kTwentyNines(20, '9');

// The slider rows drop to the ten below, 157 to 150 and 1233 to 1230, while the maximum keeps the
// exact coins, 1234.
INSTANTIATE_TEST_SUITE_P(
    Stakes, StakeTest,
    testing::Values(
        StakeCase{"coins150_opens_on_100_skunk_off", 150, nullptr, 0, "100", false, "150"},
        StakeCase{"coins1000_typed500_on", 1000, "500", 0, "500", true, "1000"},
        StakeCase{"coins1000_typed510_off", 1000, "510", 0, "510", false, "1000"},
        StakeCase{"typed99_gives_100", 1000, "99", 0, "100", true, "1000"},
        StakeCase{"typed5000_with1200_gives_1200", 1200, "5000", 0, "1200", false, "1200"},
        StakeCase{"cap_one_million", 3000000, "5000000", 0, "1000000", true, "1000000"},
        StakeCase{"twenty_digits_stop_at_the_coins", 1000, kTwentyNines.c_str(), 0, "1000", false,
                  "1000"},
        StakeCase{"empty_gives_the_minimum", 1000, "", 0, "100", true, "1000"},
        StakeCase{"letters_and_a_sign_are_not_taken", 1000, "-5x", 0, "100", true, "1000"},
        StakeCase{"slider157_gives_150", 1000, nullptr, 157, "150", true, "1000"},
        StakeCase{"slider_near_the_top_rounds_down", 1234, nullptr, 1233, "1230", false, "1234"}));

// The start of a game from the play button, with the stake typed first.
struct StartCase {
  int coins;
  const char* typed;
  int coinsAfter;
  int skunkOn;
};

class StartTest : public MenuTable, public testing::WithParamInterface<StartCase> {};

// The typed stakes must already be legal, as the stored bet is compared with the typed number
// itself. The coins drop by that stake, so 1000 with 510 leaves 490.
TEST_P(StartTest, PlayTakesTheStakeAndStoresTheGame) {
  const StartCase& c = GetParam();
  Profile(c.coins);
  Open();
  OpenBet();
  TypeStake(c.typed);
  Tap(Panel("PlayButton"));
  Settle();
  ASSERT_TRUE(InGame());
  // From here only preferences are read, because the game scene has replaced the menu that bet
  // points into.
  EXPECT_EQ(Coin(), c.coinsAfter);
  EXPECT_EQ(persist::Get(prefs, persist::kSkunkOn), c.skunkOn);
  EXPECT_EQ(persist::Get(prefs, persist::kBet), std::stoi(c.typed));
  EXPECT_EQ(persist::Get(prefs, persist::kDif), 1);
}

INSTANTIATE_TEST_SUITE_P(Starts, StartTest,
                         testing::Values(StartCase{150, "100", 50, 0},
                                         StartCase{1000, "500", 500, 1},
                                         StartCase{1000, "510", 490, 0},
                                         StartCase{200, "100", 100, 1}));

// The video stands in for the stake: 60 coins cannot pay the minimum of 100, yet the game starts
// with a stored bet of 100 and the 60 coins untouched. The ad has to be ready before Open.
TEST_F(MenuTable, WithFewCoinsAndAVideoOnlyTheWatchButtonShowsAndStartsAtTheMinimum) {
  Profile(60);
  ads.rewardedReady = true;
  Open();
  OpenBet();
  EXPECT_TRUE(Shown(Panel("WatchAdButton")));
  EXPECT_FALSE(Shown(Panel("PlayButton")));
  EXPECT_FALSE(bet->betArea->interactable);
  EXPECT_FALSE(bet->betSlider->interactable);
  EXPECT_EQ(bet->betArea->text, "100");
  EXPECT_EQ(bet->maxBet->text, "100");
  Tap(Panel("WatchAdButton"));
  EXPECT_EQ(ads.rewardedShown, 1);
  EXPECT_EQ(persist::Get(prefs, persist::kStartGameRewardedAd), 1);
  Settle();
  ASSERT_TRUE(InGame());
  EXPECT_EQ(Coin(), 60);
  EXPECT_EQ(persist::Get(prefs, persist::kBet), 100);
  EXPECT_EQ(persist::Get(prefs, persist::kSkunkOn), 0);
}

TEST_F(MenuTable, WithFewCoinsAndNoVideoThePlayButtonShowsButCannotBePressed) {
  Profile(60);
  Open();
  OpenBet();
  EXPECT_FALSE(Shown(Panel("WatchAdButton")));
  ASSERT_TRUE(Shown(Panel("PlayButton")));
  EXPECT_FALSE(bet->playButton->interactable);
  EXPECT_EQ(bet->betSlider->value(), 100);
  // The slider's top is 101 here, one above its value, and not the 60 coins held.
  EXPECT_EQ(bet->betSlider->maxValue, 101);
  Tap(Panel("PlayButton"));
  Settle();
  EXPECT_FALSE(InGame());
  EXPECT_EQ(Coin(), 60);
}

// A stake that got past the field (the coins changed, or it was set by hand) is refused.
struct WarningCase {
  const char* stake;
  int coins;
  const char* warning;
};

class WarningTest : public MenuTable, public testing::WithParamInterface<WarningCase> {};

// Typing could not produce these states, since the field corrects a stake when the edit ends (99
// becomes 100). The text is therefore set without notifying, and the coins are changed only after
// the panel has opened with 1000.
TEST_P(WarningTest, ARefusedStakeSaysWhyAndKeepsThePanelOpen) {
  const WarningCase& c = GetParam();
  Profile(1000);
  Open();
  OpenBet();
  bet->betArea->SetTextWithoutNotify(c.stake);
  persist::Set(prefs, persist::kCoin, c.coins);
  Tap(Panel("PlayButton"));
  Settle();
  EXPECT_EQ(bet->warningText->text, c.warning);
  EXPECT_TRUE(bet->betCanvas->activeSelf());
  EXPECT_FALSE(InGame());
  EXPECT_EQ(Coin(), c.coins);
}

// An empty field counts as too small a stake, and a number too long for an integer counts as more
// than the coins held.
INSTANTIATE_TEST_SUITE_P(
    Warnings, WarningTest,
    testing::Values(WarningCase{"50", 1000, "Minimum amount to bet is 100 coins"},
                    WarningCase{"", 1000, "Minimum amount to bet is 100 coins"},
                    WarningCase{"800", 500, "You don't have enough coins to bet this much!"},
                    WarningCase{"99999999999999999999", 1000,
                                "You don't have enough coins to bet this much!"}));

// The profile stores difficulty 1, so medium starts as the chosen button. A tap changes only the
// panel; the preference stays 1 until the play button writes the 0 of easy.
TEST_F(MenuTable, TheChosenDifficultyCannotBePressedShowsItsBonusAndIsStoredAtTheStart) {
  Profile(1000);
  Open();
  OpenBet();
  EXPECT_FALSE(bet->mediumDifficultyButton->interactable);
  EXPECT_EQ(bet->bonusBet->text, "+%5");
  Tap(Panel("HardButton"));
  EXPECT_FALSE(bet->hardDifficultyButton->interactable);
  EXPECT_TRUE(bet->mediumDifficultyButton->interactable);
  EXPECT_EQ(bet->bonusBet->text, "+%10");
  EXPECT_TRUE(bet->bonusCaption->activeSelf());
  Tap(Panel("EasyButton"));
  EXPECT_EQ(bet->difficulty, 0);
  EXPECT_EQ(bet->bonusBet->text, "");
  EXPECT_FALSE(bet->bonusCaption->activeSelf());
  EXPECT_EQ(persist::Get(prefs, persist::kDif), 1);  // not yet
  Tap(Panel("PlayButton"));
  Settle();
  EXPECT_EQ(persist::Get(prefs, persist::kDif), 0);
}

TEST_F(MenuTable, TheSkunkLinkTogglesTheExplanationAndTheRestOfTheLineDoesNothing) {
  Profile(1000);
  Open();
  OpenBet();
  TapLink(*bet->skunkText, "skunk");
  EXPECT_TRUE(bet->skunkPopup->activeSelf());
  TapLink(*bet->skunkText, "skunk");
  EXPECT_FALSE(bet->skunkPopup->activeSelf());
  // The far end of the strip lies beyond the words.
  const engine::UiRect& strip = *Object(Panel("SkunkText")).GetComponent<engine::UiRect>();
  // Ten units inside the strip's right edge, so the tap still lands on the label but on no link.
  const Vec2 edge = strip.object().WorldMatrix().Apply({strip.size.x / 2 - 10, 0, 0}).xy();
  run->Tap(Canvas("BetCanvas").CanvasToScreen(edge));
  EXPECT_FALSE(bet->skunkPopup->activeSelf());
}

TEST_F(MenuTable, AnotherLinkOnTheSkunkLineIsHandedToTheListeners) {
  Profile(1000);
  Open();
  OpenBet();
  std::vector<std::string> heard;
  const auto token = economy::SkunkPopUpHandler::ClickedOnLink.AddListener(
      [&heard](const std::string& text) { heard.push_back(text); });
  // TapLink lays out the label's current text, so the new link can be tapped at once. Listeners
  // receive the words between the tags, not the id.
  bet->skunkText->text = "<link=\"rules\">the rules</link>";
  TapLink(*bet->skunkText, "rules");
  // The event is static and the listener holds a reference to the local vector, so it must be
  // removed before this test ends.
  economy::SkunkPopUpHandler::ClickedOnLink.RemoveListener(token);
  EXPECT_EQ(heard, std::vector<std::string>{"the rules"});
  EXPECT_FALSE(bet->skunkPopup->activeSelf());
}

TEST_F(MenuTable, TheExplanationGoesWhenAGameStartsAndTheCloseButtonHidesThePanel) {
  Profile(1000);
  Open();
  OpenBet();
  Tap(Panel("CloseButton"));
  EXPECT_FALSE(bet->betCanvas->activeSelf());
  OpenBet();
  TapLink(*bet->skunkText, "skunk");
  ASSERT_TRUE(bet->skunkPopup->activeSelf());
  // Pressed in code, so the panel can be looked at before the game scene replaces it.
  bet->StartGame();
  EXPECT_FALSE(bet->skunkPopup->activeSelf());
  Settle();
  EXPECT_TRUE(InGame());
}

TEST_F(MenuTable, ThePanelOpensOnTheLastStakeBroughtIntoRange) {
  Profile(300);
  // Set after Profile, which writes a bet of 100, and before Open. With 300 coins the remembered
  // 800 comes down to 300 in both the field and the slider.
  persist::Set(prefs, persist::kBet, 800);
  Open();
  OpenBet();
  EXPECT_EQ(bet->betArea->text, "300");
  EXPECT_EQ(bet->betSlider->value(), 300);
}

}  // namespace
