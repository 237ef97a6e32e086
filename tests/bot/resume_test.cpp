// A game stopped where it waits for the player, by a kill or by quitting, continues on the next
// start with the same table and ends as the same game played without a stop.
#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "BotTable.h"
#include "persist/PrefKeys.h"
#include "persist/SaveLoad.h"
#include "scoring/PinMover.h"
#include "tests/store/TempFolder.h"

namespace bot_test {
namespace {

using IngameSave::SaveState;

constexpr double kGameSeconds = 4 * 60 * 60;
constexpr uint64_t kSeed = 5;
constexpr int kSettleFrames = 150;   // the longest peg move of a count
constexpr uint64_t kOtherSeed = 77;  // the resumed app draws from the save, not from its seed

struct Mode {
  const char* name;
  int autoCount, muggins, fastCount;
};

// Where the game is stopped: the n-th time its save waits at a phase.
struct Stop {
  phases phase;
  int nth;
  bool kill;  // killed there; otherwise the app quits normally
};

// How a game ended, in every figure the end table shows.
struct Result {
  int human, humanPlay, humanHand, humanCrib, comp, compPlay, compHand, compCrib, rounds;
  bool operator==(const Result&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Result& r) {
  return out << r.human << " (" << r.humanPlay << "/" << r.humanHand << "/" << r.humanCrib
             << ") to " << r.comp << " (" << r.compPlay << "/" << r.compHand << "/" << r.compCrib
             << ") in " << r.rounds << " rounds";
}

bool EndScreenDone(const match::GameManager& gm) {
  return gm.phase == phases::GAMEEND && gm.okayButton2->ActiveInHierarchy();
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ResumeTest : public BotTable, public ::testing::WithParamInterface<Mode> {
 protected:
  ResumeTest() { dataFolder = folder_.path(); }

  void BeforeScene(engine::App&) override {
    persist::Set(prefs, persist::kAutoCount, GetParam().autoCount);
    persist::Set(prefs, persist::kMuggins, GetParam().muggins);
    persist::Set(prefs, persist::kFastCount, GetParam().fastCount);
    persist::Set(prefs, persist::kDif, 3);
    persist::Set(prefs, persist::kBet, 100);
  }

  // A bot whose choices follow from the table alone, so that a fresh one after the stop plays
  // on as the first would have.
  static bot::BotStyle Steady() {
    bot::BotStyle style = bot::StyleOfLevel(3, 1);
    style.missPercent = 0;
    style.dragPercent = 0;
    return style;
  }

  Result PlayToEnd() {
    bot::HumanBot player(*run, Steady());
    EXPECT_TRUE(PlayUntil(
        player, [this] { return EndScreenDone(*gm); }, kGameSeconds));
    return {gm->humanTotalScore, gm->humanTotalPlay, gm->humanTotalHand,
            gm->humanTotalCrib,  gm->compTotalScore, gm->compTotalPlay,
            gm->compTotalHand,   gm->compTotalCrib,  gm->rounds};
  }

  std::filesystem::path SavePath() const {
    return folder_.path() / IngameSave::SaveLoad::kFileName;
  }

  // Plays until the save on disk waits at the stop's phase for the n-th time; gives its text.
  std::optional<std::string> PlayToStop(const Stop& stop) {
    bot::HumanBot player(*run, Steady());
    std::string last;
    int seen = 0;
    const int looks =
        static_cast<int>(kGameSeconds / (kLookFrames * engine::HeadlessRunner::kStep));
    for (int look = 0; look < looks && !gm->GameWon(); ++look) {
      for (int frame = 0; frame < kLookFrames; ++frame) {
        const std::string text = ReadText(SavePath());
        if (text != last) {
          last = text;
          const auto state = IngameSave::Read(text, nullptr);
          if (state && state->table.phase == static_cast<int>(stop.phase) && ++seen == stop.nth)
            return text;
        }
        run->RunFrames(1);
      }
      player.Look();
    }
    return std::nullopt;
  }

  // Ends the app as the stop says: a kill leaves the file as it was at the stop.
  void EndApp(const Stop& stop, const std::string& atStop) {
    app->NotifyQuit();
    run.reset();
    app.reset();
    if (stop.kill) std::ofstream(SavePath(), std::ios::binary | std::ios::trunc) << atStop;
  }

  // Where every card lies, in child order.
  std::vector<engine::Vec3> CardPlaces() const {
    std::vector<engine::Vec3> places;
    for (const auto& card : gm->parentCard->children())
      places.push_back(card->localPosition);
    return places;
  }

  void ExpectTableAsSaved(const SaveState& saved) {
    const IngameSave::Table now = gm->TableNow();
    const IngameSave::Table& was = saved.table;
    EXPECT_EQ(now.phase, was.phase);
    EXPECT_EQ(now.humanHand, was.humanHand);
    EXPECT_EQ(now.crib.size(), was.crib.size());
    EXPECT_EQ(now.peg, was.peg);
    EXPECT_EQ(now.starter, was.starter);
    EXPECT_EQ(now.count, was.count);
    EXPECT_EQ(now.human, was.human);
    EXPECT_EQ(now.comp, was.comp);
    EXPECT_EQ(gm->humanText->text, std::to_string(was.human.total) + "/121");
    EXPECT_EQ(gm->compText->text, std::to_string(was.comp.total) + "/121");
  }

  testing_support::TempFolder folder_;
};

TEST_P(ResumeTest, AGameStoppedWhereItWaitsEndsAsTheGamePlayedThrough) {
  Open(kSeed);
  const Result through = PlayToEnd();
  std::cout << GetParam().name << ": " << through << "\n";
  EXPECT_FALSE(std::filesystem::exists(SavePath())) << "a finished game leaves no save";
  const bool selfCount = GetParam().autoCount == 0;
  std::vector<Stop> stops = {{phases::START, 1, true},      {phases::CRIB, 1, true},
                             {phases::CRIB, 4, false},      {phases::PEGGING, 3, true},
                             {phases::PEGGING, 9, false},   {phases::WAITSUBMIT, 2, true},
                             {phases::WAITSUBMIT, 3, false}};
  if (selfCount) {
    stops.push_back({phases::SELFCOUNTHAND, 2, true});
    stops.push_back({phases::SELFCOUNTCRIB, 1, true});
    stops.push_back({phases::SELFCOUNTHAND, 3, false});
  }
  for (const Stop& stop : stops) {
    SCOPED_TRACE(std::string("phase ") + std::to_string(static_cast<int>(stop.phase)) + " #" +
                 std::to_string(stop.nth) + (stop.kill ? " killed" : " quit"));
    std::filesystem::remove(SavePath());
    Open(kSeed);
    const std::optional<std::string> atStop = PlayToStop(stop);
    ASSERT_TRUE(atStop) << "the game never waited there";
    // The pegs' holes once the moves under way have ended, when the game still waits where it
    // was stopped (the bot may have gone on within its look).
    const bool stillThere = gm->phase == stop.phase;
    run->RunFrames(stillThere ? kSettleFrames : 0);
    const scoring::PinMover& mover = *gm->pinMover;
    const std::array<int, 4> pegs = {mover.humPin1Point, mover.humPin2Point, mover.compPin1Point,
                                     mover.compPin2Point};
    const std::vector<engine::Vec3> places = CardPlaces();
    EndApp(stop, *atStop);
    const SaveState saved = *IngameSave::Read(ReadText(SavePath()), nullptr);

    Open(kOtherSeed);
    EXPECT_TRUE(gm->Replaying()) << "the save is taken up";
    engine::Log::ClearRecent();
    ASSERT_TRUE(run->RunUntil([this] { return !gm->Replaying(); }, 60 * 60));
    ASSERT_FALSE(std::filesystem::exists(SavePath().string() + ".bad")) << engine::Log::Recent();
    if (saved.table.movesDone == saved.moves.size()) {
      ExpectTableAsSaved(saved);
    } else {
      // Quit with a move made since the table last waited: the game goes on past that move.
      EXPECT_EQ(gm->TableNow().movesDone, saved.moves.size());
    }
    run->RunFrames(kSettleFrames);
    const scoring::PinMover& resumed = *gm->pinMover;
    const std::array<int, 4> now = {resumed.humPin1Point, resumed.humPin2Point,
                                    resumed.compPin1Point, resumed.compPin2Point};
    if (stillThere && stop.kill) {
      EXPECT_EQ(now, pegs);
      // Every card where it lay; a move played at the replay's speed may end a tenth of a unit
      // apart (seen only on cards slid off the table).
      const std::vector<engine::Vec3> resumedPlaces = CardPlaces();
      for (size_t i = 0; i < places.size(); ++i)
        EXPECT_TRUE(Near(resumedPlaces[i], places[i], 0.1f))
            << "card " << i << " at " << resumedPlaces[i].x << "," << resumedPlaces[i].y << " not "
            << places[i].x << "," << places[i].y;
    }
    EXPECT_EQ(std::max(now[0], now[1]), gm->humanTotalScore);
    EXPECT_EQ(std::max(now[2], now[3]), gm->compTotalScore);
    EXPECT_EQ(PlayToEnd(), through);
  }
}

INSTANTIATE_TEST_SUITE_P(CountingModes, ResumeTest,
                         ::testing::Values(Mode{"Auto", 1, 0, 0}, Mode{"AutoFast", 1, 0, 1},
                                           Mode{"Self", 0, 0, 0}, Mode{"Muggins", 0, 1, 0},
                                           Mode{"MugginsFast", 0, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bot_test

namespace bot_test {
namespace {

class ResumeStateTest : public BotTable {
 protected:
  ResumeStateTest() { dataFolder = folder_.path(); }
  std::filesystem::path SavePath() const {
    return folder_.path() / IngameSave::SaveLoad::kFileName;
  }
  // Plays on with the bot until the game waits in the crib phase.
  void ReachCribAndLeave() {
    bot::HumanBot player(*run, bot::StyleOfLevel(3, 1));
    ASSERT_TRUE(PlayUntil(player, phases::CRIB, 120));
  }
  testing_support::TempFolder folder_;
};

// Losing focus counts the game as lost until the player is back; a player who comes back by
// starting the app again has it taken back, once.
TEST_F(ResumeStateTest, TheProvisionalLossIsTakenBackOnResumeOnce) {
  persist::Set(prefs, persist::kDif, 3);
  Open(kSeed);
  ReachCribAndLeave();
  app->NotifyFocus(false);
  EXPECT_EQ(prefs.GetInt("ExpertLose"), 1);
  const auto saved = IngameSave::SaveLoad(folder_.path()).LoadGame();
  ASSERT_EQ(saved.kind, IngameSave::Found::Good);
  EXPECT_TRUE(saved.state.lossCounted);
  run.reset();
  app.reset();  // the app is closed while in the background
  for (int start = 0; start < 2; ++start) {
    Open(kOtherSeed);
    ASSERT_TRUE(run->RunUntil([this] { return !gm->Replaying(); }, 3600));
    EXPECT_EQ(gm->phase, phases::CRIB);
    EXPECT_EQ(prefs.GetInt("ExpertLose"), 0) << "start " << start;
    run.reset();
    app.reset();
  }
}

// A save that reads well but whose moves do not fit the game it deals (made by hand, or by
// another build) is kept aside once the game played again leaves it, and a new game starts.
TEST_F(ResumeStateTest, ASaveTheGameCannotReachIsKeptAsideAndANewGameStarts) {
  Open(kSeed);
  ReachCribAndLeave();
  app->NotifyQuit();
  run.reset();
  app.reset();
  SaveState state = IngameSave::SaveLoad(folder_.path()).LoadGame().state;
  state.dealSeed ^= 0x9e3779b97f4a7c15ULL;  // another deal than the one saved
  ASSERT_TRUE(IngameSave::SaveLoad(folder_.path()).SaveGame(state));
  Open(kSeed);
  engine::Log::ClearRecent();
  run->RunFrames(600);
  gm = app->scenes().Find("GameManager")->GetComponent<match::GameManager>();
  EXPECT_TRUE(std::filesystem::exists(SavePath().string() + ".bad"));
  EXPECT_NE(engine::Log::Recent().find("is not used"), std::string::npos);
  EXPECT_EQ(gm->humanTotalScore + gm->compTotalScore, 0);
  EXPECT_TRUE(RunUntilPhase(phases::START));
}

}  // namespace
}  // namespace bot_test
