// Starting a game: the stake taken, the settings stored, the reminder moved and the start reported.
#include "economy/GameStart.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Notifications.h"
#include "tests/services/ServiceFakes.h"

namespace {

namespace pk = persist;

// Each test gets its own app, store, reminders and report list, so no balance or reminder carries
// over. The level is 1 unless a test raises it.
struct GameStartTest : testing::Test {
  GameStartTest() {
    app.SetPreferenceStore(&prefs);
    reports.Listen(app);
    fake::AddVantageController(app);
    app.services().SetNotifications(&reminders);
    pk::Set(prefs, pk::kLevel, 1);
    pk::Set(prefs, pk::kNotificationPermission, "Allowed");
  }
  engine::App app;
  engine::MemoryPreferenceStore prefs;
  engine::MemoryNotifications reminders;
  fake::Reports reports;
};

// The balance before the start, the stake, and then the balance and the skunk setting expected
// afterwards.
struct StakeCase {
  int coins;
  int bet;
  int coinsAfter;
  int skunkOn;
};

// GameStartTest already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class StakeTakenTest : public GameStartTest, public testing::WithParamInterface<StakeCase> {};

TEST_P(StakeTakenTest, TakesTheStakeWhenCoveredAndSetsTheSkunkRule) {
  const StakeCase& c = GetParam();
  pk::Set(prefs, pk::kCoin, c.coins);
  economy::BeginGame(app, c.bet, 2);
  EXPECT_EQ(pk::Get(prefs, pk::kCoin), c.coinsAfter);
  EXPECT_EQ(pk::Get(prefs, pk::kSkunkOn), c.skunkOn);
  EXPECT_EQ(pk::Get(prefs, pk::kBet), c.bet);
  EXPECT_EQ(pk::Get(prefs, pk::kDif), 2);
}

// The skunk rule is on only when the balance before the start covers two stakes, since a skunk
// loss takes a second one: 200 coins at a stake of 100 turn it on, 199 do not. It is judged before
// the stake is taken, as 1000 coins at 500 show.
INSTANTIATE_TEST_SUITE_P(Stakes, StakeTakenTest,
                         testing::Values(StakeCase{150, 100, 50, 0}, StakeCase{1000, 500, 500, 1},
                                         StakeCase{1000, 510, 490, 0}, StakeCase{200, 100, 100, 1},
                                         StakeCase{199, 100, 99, 0},
                                         // A start paid for by a video: nothing is taken.
                                         StakeCase{60, 100, 60, 0}, StakeCase{100, 100, 0, 0}));

TEST_F(GameStartTest, ReportsTheStartToAllThreeServicesAndTheFirstSessionApart) {
  pk::Set(prefs, pk::kCoin, 1000);
  pk::Set(prefs, pk::kLevel, 4);
  pk::Set(prefs, pk::kFirstSession, 1);
  reminders.RequestPermission();
  economy::BeginGame(app, 100, 1);
  // The order matters: the first-session line comes before the three regular ones. The 4 after the
  // difficulty is the stored level.
  const std::vector<std::string> start = {
      "path LogEvent:FirstSession:GameStarted_FirstSession:Medium",
      "primary level_start level_name=Medium", "path LogEvent:Game:GameStarted:Medium 4",
      "second level_start {\"difficulty\":\"Medium\"}"};
  // Stops the test if fewer than four lines were recorded; otherwise end() minus four would point
  // before the start of the list.
  ASSERT_GE(reports.lines.size(), start.size());
  // Only the last lines are compared, because setting up and starting may report other things
  // first.
  EXPECT_EQ(std::vector<std::string>(reports.lines.end() - start.size(), reports.lines.end()),
            start);
  // Emptied so that the lines of the first start cannot be taken for those of the second.
  reports.lines.clear();
  pk::Set(prefs, pk::kFirstSession, 0);
  economy::BeginGame(app, 100, 3);
  EXPECT_EQ(std::vector<std::string>(reports.lines.end() - 3, reports.lines.end()),
            (std::vector<std::string>{"primary level_start level_name=Expert",
                                      "path LogEvent:Game:GameStarted:Expert 4",
                                      "second level_start {\"difficulty\":\"Expert\"}"}));
}

TEST_F(GameStartTest, EveryStartMovesTheOneMissedYouReminderWithThePresentReward) {
  // Enough for both stakes of 100.
  pk::Set(prefs, pk::kCoin, 1000);
  economy::BeginGame(app, 100, 1);
  ASSERT_EQ(reminders.scheduled().size(), 1u);
  // The reminder carries the reward as text: level 1 is held at the floor of 200, while level 5
  // below gives 50 x 5 = 250.
  EXPECT_EQ(reminders.scheduled().begin()->second.intentData, "200");
  pk::Set(prefs, pk::kLevel, 5);
  economy::BeginGame(app, 100, 1);
  // Still one reminder after the second start: the earlier one was replaced, not joined by
  // another.
  ASSERT_EQ(reminders.scheduled().size(), 1u);
  EXPECT_EQ(reminders.scheduled().begin()->second.intentData, "250");
}

}  // namespace
