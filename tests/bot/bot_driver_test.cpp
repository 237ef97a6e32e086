// The whole-game run gives up on a game that stands still or lasts too long, and says where.
#include <string>

#include "BotTable.h"
#include "bot/BotDriver.h"

namespace bot_test {
namespace {

using bot::GameEnd;

struct Limit {
  const char* name;
  bot::GameLimits limits;
  bool savedGameWaits;
  GameEnd end;
  const char* where;
  int frames;  // the frames run before the run gave up
};

class BotDriverTest : public BotTable, public ::testing::WithParamInterface<Limit> {
 protected:
  // Game time that stands still keeps the opening fan from ever coming down.
  void StopTime() { app->clock().timeScale = 0; }
};

TEST_P(BotDriverTest, AGameIsGivenUpAtItsLimit) {
  Open();
  if (GetParam().savedGameWaits) StopTime();
  bot::BotDriver driver(bot::StyleOfLevel(3, 1), GetParam().limits);
  driver.Run(*app);
  const bot::GameRecord& record = driver.record();
  EXPECT_EQ(record.end, GetParam().end);
  EXPECT_NE(record.where.find(GetParam().where), std::string::npos) << record.where;
  // Looks are six frames apart, so the run stops within one look of the limit.
  EXPECT_NEAR(static_cast<double>(record.frames), GetParam().frames, 6);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, BotDriverTest,
    ::testing::Values(Limit{"StandingStill", {10, 3600}, true, GameEnd::Stalled, "phase WAIT", 600},
                      Limit{"TooLong", {3600, 5}, false, GameEnd::TooLong, "round 0", 300}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BotDriverWithoutGameTest, SaysThatNoGameIsLoaded) {
  engine::App app;
  bot::BotDriver driver(bot::StyleOfLevel(3, 1), {});
  driver.Run(app);
  EXPECT_EQ(driver.record().end, GameEnd::Stalled);
  EXPECT_EQ(driver.record().where, "the game scene is not loaded");
  EXPECT_EQ(driver.record().frames, 0u);
}

}  // namespace
}  // namespace bot_test
