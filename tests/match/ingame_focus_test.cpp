// Leaving the game counts as a loss until the player comes back.
#include "IngameTable.h"
#include "persist/PrefKeys.h"

namespace ingame_test {
namespace {

struct Focus {
  const char* name;
  int dif;
  const char* key;  // the counter that moves, or null for none
};

class FocusTest : public IngameTable, public ::testing::WithParamInterface<Focus> {};

TEST_P(FocusTest, LosingFocusCountsALossAndRegainingItTakesItBack) {
  const Focus& c = GetParam();
  persist::Set(prefs, persist::kDif, c.dif);
  persist::Set(prefs, persist::kFirstSession, 1);
  Open();
  app->NotifyFocus(true);  // the focus a window gets when it opens
  for (const char* key : {"EasyLose", "MediumLose", "HardLose", "ExpertLose"})
    EXPECT_EQ(prefs.GetInt(key), 0) << key;
  app->NotifyFocus(false);
  for (const char* key : {"EasyLose", "MediumLose", "HardLose", "ExpertLose"})
    EXPECT_EQ(prefs.GetInt(key), c.key && std::string(c.key) == key ? 1 : 0) << key;
  EXPECT_EQ(prefs.GetInt("FirstSession"), 0);
  app->NotifyFocus(true);
  for (const char* key : {"EasyLose", "MediumLose", "HardLose", "ExpertLose"})
    EXPECT_EQ(prefs.GetInt(key), 0) << key;
  EXPECT_EQ(prefs.GetInt("FirstSession"), 1);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, FocusTest,
                         ::testing::Values(Focus{"Easy", 0, "EasyLose"},
                                           Focus{"Medium", 1, "MediumLose"},
                                           Focus{"Expert", 3, "ExpertLose"},
                                           Focus{"OutOfRange", 7, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ingame_test
