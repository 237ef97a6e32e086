// The profile component: one instance for the run, and the formulas applied to the store.
#include "economy/GameInfo.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Render.h"
#include "platform/headless/HeadlessRunner.h"
#include "tests/services/ServiceFakes.h"

namespace {

using economy::GameInfo;
using engine::SceneObject;
namespace pk = persist;

constexpr int kEasy = 0, kMedium = 1, kExpert = 3;

// Stands in for the main menu on the main camera: remembers the gifts it was asked to show.
struct GiftRecorder : engine::Component, economy::GiftPopUp {
  // Amounts in the order the pop-ups were opened, so a test can check both their number and their
  // sequence.
  std::vector<int> opened;
  void OpenGift(int value) override { opened.push_back(value); }
};

class GameInfoTest : public testing::Test {
 protected:
  // The members below are constructed before this body runs, so the store and the recorder can be
  // handed to the app here. The profile is added last and finds the store filled and the listeners
  // in place.
  GameInfoTest() {
    app.SetPreferenceStore(&prefs);
    pk::Set(prefs, pk::kLevel, 1);
    pk::Set(prefs, pk::kNeededExp, 300);
    pk::Set(prefs, pk::kCoin, 1000);
    pk::Set(prefs, pk::kPlayerName, "Ada");
    reports.Listen(app);
    fake::AddVantageController(app);
    info = &app.scenes().active().CreateObject("GameInfo").AddComponent<GameInfo>();
  }

  // A main menu with its camera and the two coin labels, wired to the profile.
  void OpenMenu() {
    // The recorder sits on the same object as the camera, which is where the profile is expected
    // to find the menu. Tests that skip OpenMenu have neither a pop-up nor labels.
    SceneObject& camera = app.scenes().active().CreateObject("Main Camera");
    camera.AddComponent<engine::Camera>();
    menu = &camera.AddComponent<GiftRecorder>();
    SceneObject& canvas = app.scenes().active().CreateObject("Canvas");
    coinText = &canvas.AddChild("CoinText").AddComponent<engine::TextLabel>();
    shopText = &canvas.AddChild("ShopCoinText").AddComponent<engine::TextLabel>();
    info->InitializeCoinUI(coinText, shopText);
  }

  int Coin() const { return pk::Get(prefs, pk::kCoin); }

  engine::App app;
  engine::HeadlessRunner run{app};
  engine::MemoryPreferenceStore prefs;
  GameInfo* info = nullptr;
  fake::Reports reports;
  GiftRecorder* menu = nullptr;
  engine::TextLabel* coinText = nullptr;
  engine::TextLabel* shopText = nullptr;
};

TEST_F(GameInfoTest, TheFirstProfileSurvivesSceneLoadsAndALaterCopyRemovesItself) {
  ASSERT_EQ(GameInfo::instance(app), info);
  app.scenes().Register(
      "main", [](engine::Scene& s) { s.CreateObject("GameInfo").AddComponent<GameInfo>(); });
  app.scenes().LoadScene("main");
  // Frames are run before looking, so that the scene load and the removal of the second copy can
  // take effect.
  run.RunFrames(2);
  EXPECT_EQ(GameInfo::instance(app), info);
  std::vector<GameInfo*> all;
  // Looking through the roots shows that the copy made by the new scene is really gone, not merely
  // passed over by instance().
  for (SceneObject* root : app.scenes().AllRoots())
    root->GetComponentsInChildren(all);
  EXPECT_EQ(all, std::vector<GameInfo*>{info});
  // The surviving object is found in the persistent scene, which a scene load leaves in place.
  EXPECT_EQ(app.scenes().persistent().Find("GameInfo"), &info->object());
}

TEST_F(GameInfoTest, RisesFromLevelOneWith280And27AndReportsIt) {
  // The total becomes 280 + 27 = 307 and passes the 300 that level 2 starts at, so 7 count towards
  // the next level. The span stays 300 for level 2.
  pk::Set(prefs, pk::kTotalExp, 280);
  EXPECT_EQ(info->GetExp(121, true, false, false, kEasy, 0, 0), 27);
  EXPECT_EQ(pk::Get(prefs, pk::kTotalExp), 307);
  EXPECT_EQ(pk::Get(prefs, pk::kLevel), 2);
  EXPECT_EQ(pk::Get(prefs, pk::kCurrentExp), 7);
  EXPECT_EQ(pk::Get(prefs, pk::kNeededExp), 300);
  EXPECT_EQ(reports.lines, (std::vector<std::string>{"primary level_up character=Ada level=2",
                                                     "second level_up"}));
}

TEST_F(GameInfoTest, ExperienceBelowTheThresholdKeepsLevelAndSpan) {
  pk::Set(prefs, pk::kLevel, 2);
  pk::Set(prefs, pk::kTotalExp, 400);
  EXPECT_EQ(info->GetExp(57, false, false, true, kMedium, 0, 0), 15);  // 2 x 5 x 1.5
  EXPECT_EQ(pk::Get(prefs, pk::kTotalExp), 415);
  // Level 2 starts at a total of 300, so 415 leaves 115 within the level.
  EXPECT_EQ(pk::Get(prefs, pk::kCurrentExp), 115);
  EXPECT_EQ(pk::Get(prefs, pk::kLevel), 2);
  EXPECT_EQ(pk::Get(prefs, pk::kNeededExp), 300);
  EXPECT_TRUE(reports.lines.empty());
  // A loss without points earns 0 even on the highest difficulty, and the stored total stays as it
  // was.
  EXPECT_EQ(info->GetExp(0, false, false, false, kExpert, 0, 0), 0);
  EXPECT_EQ(pk::Get(prefs, pk::kTotalExp), 415);
}

TEST_F(GameInfoTest, AWinPaysTheStoredStakeAtTheStoredDifficultyWithoutAPopUp) {
  struct Case {
    int bet, dif;
    bool skunk;
    int gained, shown;
  };
  // The amount shown is smaller than the amount paid, which includes the stake handed back: 205 /
  // 2 gives 102, and the skunk win shows 3200 / 3 * 2 = 2132 in integer steps.
  const Case cases[] = {{100, kMedium, false, 205, 102}, {1000, kExpert, true, 3200, 2132}};
  OpenMenu();
  for (const Case& c : cases) {
    pk::Set(prefs, pk::kBet, c.bet);
    pk::Set(prefs, pk::kDif, c.dif);
    // The balance carries over from one case to the next, so the gain is measured as a difference.
    const int before = Coin();
    EXPECT_EQ(info->GetWinCoin(c.skunk), c.shown) << "bet " << c.bet;
    EXPECT_EQ(Coin() - before, c.gained) << "bet " << c.bet;
  }
  // A win changes the stored balance only: no gift is opened and the label keeps its empty text.
  EXPECT_TRUE(menu->opened.empty());
  EXPECT_EQ(coinText->text, "");
}

TEST_F(GameInfoTest, OnlyASkunkLossTakesASecondStake) {
  pk::Set(prefs, pk::kBet, 500);
  // The return value is the whole loss to show, 1000, while only 500 leaves the balance here; the
  // first stake is taken when a game begins.
  EXPECT_EQ(info->LoseCoin(31, 3, true), 1000);
  EXPECT_EQ(Coin(), 500);
  EXPECT_EQ(info->LoseCoin(31, 0, false), 500);
  // A lead of exactly 30 is no skunk, so 500 is shown and the balance does not move.
  EXPECT_EQ(info->LoseCoin(30, 1, true), 500);
  EXPECT_EQ(Coin(), 500);
}

TEST_F(GameInfoTest, GiftsAddCoinsOpenThePopUpAndShowTheBalance) {
  pk::Set(prefs, pk::kLevel, 5);
  OpenMenu();
  EXPECT_EQ(info->GetWatch(), 125);
  // SetMissedYou only names the amount, 50 x 5 = 250 at level 5. The balance still holds 1000 +
  // 125 from the video, and no pop-up is recorded for this call.
  EXPECT_EQ(info->SetMissedYou(), 250);
  EXPECT_EQ(Coin(), 1125);
  // The amount passed in is the one paid, which brings the balance to 1375 and opens the second
  // pop-up.
  EXPECT_EQ(info->GetMissedYou(250), 250);
  EXPECT_EQ(Coin(), 1375);
  EXPECT_EQ(menu->opened, (std::vector<int>{125, 250}));
  EXPECT_EQ(coinText->text, "1375");
  EXPECT_EQ(shopText->text, "1375");
}

TEST_F(GameInfoTest, TheDailyRewardDrawsEachOfItsFourAmounts) {
  pk::Set(prefs, pk::kLevel, 5);
  OpenMenu();
  std::set<int> seen;
  // At level 5 the reward is 25 times a roll of 8 to 11. With equal chances, 200 draws would miss
  // one of the four amounts with a probability too small to matter.
  for (int day = 0; day < 200; ++day) {
    const int before = Coin();
    const int granted = info->GetDaily();
    EXPECT_EQ(Coin() - before, granted);
    seen.insert(granted);
  }
  EXPECT_EQ(seen, (std::set<int>{200, 225, 250, 275}));
  EXPECT_EQ(menu->opened.size(), 200u);
  // At level 1 even the highest roll gives 1 x 5 x 11 = 55, so the floor of 100 applies to each
  // draw.
  pk::Set(prefs, pk::kLevel, 1);
  for (int day = 0; day < 20; ++day)
    EXPECT_EQ(info->GetDaily(), 100);
}

TEST_F(GameInfoTest, GiftsWithoutAMenuOnlyAddCoins) {
  EXPECT_EQ(info->GetWatch(), 100);
  // Null labels are accepted, and the gift is still paid: 1000 + 100 + 200 = 1300.
  info->InitializeCoinUI(nullptr, nullptr);
  EXPECT_EQ(info->GetMissedYou(200), 200);
  EXPECT_EQ(Coin(), 1300);
}

TEST_F(GameInfoTest, ALabelDestroyedWithItsObjectIsLetGo) {
  OpenMenu();
  info->InitializeCoinUI(coinText, shopText);  // the main menu opened again: no second watch
  // The label and a single helper component; a second one would have been added if the repeated
  // call did not notice the first.
  EXPECT_EQ(coinText->object().components().size(), 2u);
  coinText->object().Destroy();
  // Destroy is given a frame to take effect before the next gift writes to the labels.
  run.RunFrames(1);
  EXPECT_EQ(info->GetWatch(), 100);
  // The remaining label must still be updated after the other one has been dropped.
  EXPECT_EQ(shopText->text, "1100");
}

TEST_F(GameInfoTest, AGiftAfterTheMenuWasUnloadedTouchesNothingOfIt) {
  app.scenes().Register("Ingame", [](engine::Scene&) {});
  OpenMenu();
  app.scenes().LoadScene("Ingame");
  // After this frame the menu and label pointers of the fixture refer to destroyed objects, so
  // only the balance may be examined.
  run.RunFrames(1);
  EXPECT_EQ(info->GetWatch(), 100);
  EXPECT_EQ(Coin(), 1100);
}

}  // namespace
