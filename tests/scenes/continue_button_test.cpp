// The menu's Continue: shown only while a game waits, it takes that game up without a stake, and
// a new game started beside it replaces the waiting one.
#include <filesystem>
#include <fstream>

#include "MenuTable.h"
#include "persist/SaveLoad.h"
#include "tests/store/TempFolder.h"

namespace menu_test {
namespace {

constexpr const char* kContinuePath = "MenuCanvas/Menu/ContinueButton";

class ContinueTest : public MenuTable {
 protected:
  void Prepare() override { app->SetDataFolder(folder_.path()); }
  std::filesystem::path SavePath() const {
    return folder_.path() / IngameSave::SaveLoad::kFileName;
  }
  // A game waiting for its cut, as the game scene leaves it.
  void LeaveAGame() {
    IngameSave::SaveState state;
    state.dif = 2;
    state.bet = 250;
    ASSERT_TRUE(IngameSave::SaveLoad(folder_.path()).SaveGame(state));
  }
  bool Shown(const char* path) const {
    const SceneObject* object = app->scenes().Find(path);
    return object && object->ActiveInHierarchy();
  }
  testing_support::TempFolder folder_;
};

TEST_F(ContinueTest, WithoutAWaitingGameThereIsOnlyPlay) {
  Profile(500);
  Open();
  EXPECT_FALSE(Shown(kContinuePath));
  EXPECT_TRUE(Shown(kPlayPath));
}

TEST_F(ContinueTest, ContinueTakesTheWaitingGameUpWithoutAStake) {
  Profile(500);
  LeaveAGame();
  Open();
  ASSERT_TRUE(Shown(kContinuePath));
  Tap(kContinuePath);
  Settle();
  ASSERT_TRUE(InGame());
  EXPECT_EQ(Coin(), 500);
  EXPECT_EQ(persist::Get(prefs, persist::kBet), 250);  // the game's own stake and difficulty
  EXPECT_EQ(persist::Get(prefs, persist::kDif), 2);
  EXPECT_EQ(persist::Get(prefs, persist::kContinuePrevious), 0);
}

TEST_F(ContinueTest, ANewGameBesideItReplacesTheWaitingGame) {
  Profile(500);
  LeaveAGame();
  Open();
  OpenBet();
  TypeStake("100");
  Tap(std::string(kBetPanel) + "PlayButton");
  Settle();
  ASSERT_TRUE(InGame());
  EXPECT_EQ(Coin(), 400);
  EXPECT_EQ(persist::Get(prefs, persist::kBet), 100);
  EXPECT_FALSE(std::filesystem::exists(SavePath().string() + ".bad"));
}

}  // namespace
}  // namespace menu_test
