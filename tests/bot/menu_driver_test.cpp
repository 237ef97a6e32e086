// Games started from the main menu: the bet screen's difficulty and stake are pressed and typed,
// and the coins after each game follow from the coins before, the stake, the difficulty and the
// result; a player who cannot stake is told so and no game starts.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "bot/MenuDriver.h"
#include "economy/BetRules.h"
#include "economy/Rewards.h"
#include "persist/FirstRun.h"
#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Scene.h"
#include "scenes/RunObjects.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"

namespace {

constexpr int kGames = 3;

// A headless run with a new player's profile in memory, at the main menu for each game.
class MenuTable {
 public:
  MenuTable() {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    app.SetPreferenceStore(&prefs);
    scenes::RegisterScenes(app);
    persist::InitialiseFirstRun(prefs, app.wallClock());
    scenes::CreateRunObjects(app);
  }
  bot::MenuGame PlayOne(const bot::MenuChoice& choice, uint64_t seed) {
    app.random().Seed(seed);
    bot::MenuDriver driver(bot::StyleOfLevel(1, seed), {}, choice);
    app.scenes().LoadSceneImmediately(scenes::kMain);
    driver.Run(app);
    return driver.result();
  }
  int Get(const persist::IntKey& key) { return persist::Get(prefs, key); }

  engine::MemoryPreferenceStore prefs;
  engine::App app;
};

// The balance the profile's rules give after one game.
int CoinsByTheRules(const bot::MenuGame& g, int difficulty) {
  const bot::GameRecord& r = g.game;
  const int left = g.coinsBefore - g.stake;
  if (r.humanWon()) return left + economy::WinPayout(g.stake, difficulty, r.skunk).paid;
  const int lead = r.computer.total - r.human.total;
  return left - economy::LossCharge(g.stake, lead, r.skunkRule).taken;
}

// The stake the bet screen opens on: the last game's, or the least.
std::string OpeningStake(int lastBet) {
  return std::to_string(lastBet > 0 ? lastBet : economy::kMinimumBet);
}

struct Plan {
  const char* name;
  int coins;
  int difficulty;
  std::optional<int> typed;
};

TEST(MenuDriverTest, GamesFromTheMenuPayByTheRules) {
  const Plan plans[] = {
      {"default stake, Easy", 500, 0, std::nullopt},
      {"typed 150, Expert", 1000, 3, 150},
      {"typed 5000 with 1200, Medium", 1200, 1, 5000},
      {"typed 99, Hard", 800, 2, 99},
  };
  for (const Plan& plan : plans) {
    SCOPED_TRACE(plan.name);
    MenuTable t;
    persist::Set(t.prefs, persist::kCoin, plan.coins);
    int played = 0;
    for (int i = 0; i < kGames; ++i) {
      const int before = t.Get(persist::kCoin);
      const std::string offered =
          plan.typed ? std::to_string(*plan.typed) : OpeningStake(t.Get(persist::kBet));
      if (before < economy::kMinimumBet) break;
      const bot::MenuGame g = t.PlayOne({plan.difficulty, plan.typed}, 40 + i);
      ASSERT_TRUE(g.started) << g.why;
      ASSERT_EQ(g.game.end, bot::GameEnd::Finished) << g.game.where;
      EXPECT_TRUE(g.backAtMenu);
      EXPECT_EQ(g.coinsBefore, before);
      EXPECT_EQ(g.stake, economy::CorrectedStake(offered, before));
      EXPECT_EQ(t.Get(persist::kDif), plan.difficulty);
      EXPECT_EQ(g.game.skunkRule, economy::SkunkOnAfterStart(before - g.stake, g.stake));
      EXPECT_EQ(g.coinsAfter, CoinsByTheRules(g, plan.difficulty));
      EXPECT_EQ(t.app.scenes().active().name(), scenes::kMain);
      ++played;
    }
    EXPECT_GT(played, 0);
    EXPECT_EQ(t.Get(persist::kTotalWin) + t.Get(persist::kTotalLose), played);
  }
}

TEST(MenuDriverTest, TooFewCoinsAndNoVideoStartNoGame) {
  MenuTable t;
  persist::Set(t.prefs, persist::kCoin, economy::kMinimumBet - 1);
  const bot::MenuGame g = t.PlayOne({3, std::nullopt}, 1);
  EXPECT_FALSE(g.started);
  EXPECT_NE(g.why.find("fewer than 100 coins"), std::string::npos) << g.why;
  EXPECT_EQ(g.coinsAfter, economy::kMinimumBet - 1);
  EXPECT_EQ(t.app.scenes().active().name(), scenes::kMain);
  EXPECT_EQ(t.Get(persist::kTotalWin) + t.Get(persist::kTotalLose), 0);
}

}  // namespace
