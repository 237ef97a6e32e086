// Drives the game scene by touches to its menus, the round's table and the end screen, and
// writes a PNG of each, for judging the look: ingame_shots OUT_DIR [WxH].
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "art/ResourceBridge.h"
#include "match/GameManager.h"
#include "match/Hint.h"
#include "match/Human.h"
#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessRenderStage.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/Png.h"
#include "platform/headless/SoftwareRenderer.h"
#include "platform/text/TtfText.h"
#include "scenes/RunObjects.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "tools/shots/ShotFile.h"

namespace {

using match::phases;

// The limit handed to every RunUntil call here, so a state that never comes cannot hang the tool.
constexpr int kPatience = 3000;

// One scenario's whole world: its own preferences, app and game. Members are destroyed in reverse
// order, so the runner and the app go before the stage, fonts and preferences they point to; keep
// app and run declared after those. gm is borrowed from the scene and is not deleted here.
struct Table {
  engine::MemoryPreferenceStore prefs;
  text::TtfText fonts;
  engine::SoftwareRenderer renderer{&fonts};
  engine::HeadlessRenderStage stage{renderer};
  std::unique_ptr<engine::App> app;
  std::unique_ptr<engine::HeadlessRunner> run;
  match::GameManager* gm = nullptr;
  std::filesystem::path out;

  // Preferences the scene should see while loading must be written to prefs before this call, as
  // Profile does. The run objects are created ahead of the scene, and gm is looked up only after
  // one frame has run. Until and Score read gm, so they need Open first.
  void Open(int width, int height) {
    app = std::make_unique<engine::App>(engine::AppConfig{7, width, height});
    app->SetPreferenceStore(&prefs);
    app->SetFontMetrics(&fonts);
    app->SetRenderStage(&stage);
    art::InstallResources(app->resources());
    scenes::RegisterScenes(*app);
    scenes::CreateRunObjects(*app);
    app->scenes().LoadSceneImmediately(scenes::kIngame);
    run = std::make_unique<engine::HeadlessRunner>(*app);
    run->RunFrames(1);
    gm = app->scenes().Find("GameManager")->GetComponent<match::GameManager>();
  }
  bool Until(phases phase) {
    return run->RunUntil([this, phase] { return gm->phase == phase; }, kPatience);
  }
  // The name carries no size, so a second run into the same folder at another size replaces the
  // first run's pictures.
  void Shot(const std::string& name) {
    shots::DrawAndWrite(*app, stage, (out / (name + ".png")).string());
  }
  void Tap(const char* path) {
    if (!run->TapObject(path)) std::fprintf(stderr, "nothing to tap at %s\n", path);
  }
  // Points reach a total as the game's own callers add them: the total, then the pegs.
  void Score(int points, bool human) {
    // The manager, points and side go in as arguments, not captures. The lambda object dies at the
    // end of this statement, while a coroutine keeps copies of its parameters in its own frame, so
    // captured values would dangle after the first suspension. The caller must run frames
    // afterwards for the score and the pegs to finish.
    gm->StartSequence([](match::GameManager* g, int p, bool h) -> engine::Sequence {
      co_await g->PlayerScore(p, h, match::kHandPoints);
      if (h) {
        // The total is read once PlayerScore has finished, so the peg is sent to the new total and
        // not the old one.
        co_await g->pinMover->HumanMovePin(g->humanTotalScore);
      } else {
        co_await g->pinMover->CompMovePin(g->compTotalScore);
      }
    }(gm, points, human));
  }
};

// Experience stands at 280 of the 300 needed, so 20 more fills the bar; Ending relies on this to
// show the level-up screen.
void Profile(engine::PreferenceStore& prefs) {
  namespace pk = persist;
  pk::Set(prefs, pk::kLevel, 1);
  pk::Set(prefs, pk::kTotalExp, 280);
  pk::Set(prefs, pk::kCurrentExp, 280);
  pk::Set(prefs, pk::kNeededExp, 300);
  pk::Set(prefs, pk::kCoin, 900);
  pk::Set(prefs, pk::kBet, 100);
  pk::Set(prefs, pk::kDif, 1);
  pk::Set(prefs, pk::kSkunkOn, 1);
  pk::Set(prefs, pk::kVolume, 1);
  pk::Set(prefs, pk::kChosenPortrait, 4);
}

// The steps share one running game, so each dialog is closed again before the next step. The
// surrender dialog is shot twice, first with the human far behind and then after the score has
// been raised.
void Menus(Table& t, int w, int h) {
  t.Open(w, h);
  t.Until(phases::START);
  const match::Card& card = *t.gm->CardOf(t.gm->startCards[40]);
  t.run->TapWorld(card.object().WorldPosition().xy());
  t.Until(phases::CRIB);
  t.run->RunFrames(80);
  // The human gets 60 and the computer 95, which leaves a wide gap for the skunk picture. Both
  // sequences then run side by side during the 600 frames.
  t.Score(60, true);
  t.Score(95, false);
  t.run->RunFrames(600);
  t.Shot("table");
  t.Tap("PauseControl/Button");
  t.Shot("pause");
  t.Tap("PauseScreen/Panel/Surrender");
  t.Shot("surrender_skunk");
  t.Tap("SurrenderSure/Panel/No");
  t.Tap("PauseScreen/Panel/Resume");
  // Tops the human up to exactly 100, whatever the game itself has added: a total of 60 gets 40, a
  // total of 62 gets 38.
  t.Score(100 - t.gm->humanTotalScore, true);
  t.run->RunFrames(2);
  t.Tap("PauseControl/Button");
  t.Tap("PauseScreen/Panel/Surrender");
  t.Shot("surrender_plain");
  t.Tap("SurrenderSure/Panel/No");
  t.Tap("PauseScreen/Panel/MainMenu");
  t.Shot("main_menu_dialog");
}

// Taps the start card at this index to make the cut, then gives the crib phase 80 frames to
// settle. The index must lie within startCards.
void Cut(Table& t, size_t index) {
  t.Until(phases::START);
  t.run->TapWorld(t.gm->CardOf(t.gm->startCards[index])->object().WorldPosition().xy());
  t.Until(phases::CRIB);
  t.run->RunFrames(80);
}

// The round's table after a round played by touches: the first two cards laid away, then the
// first card that fits.
void RoundEnd(Table& t, int w, int h) {
  // Set ahead of Open so that the scene already finds it when it loads.
  t.prefs.SetInt("AutoCount", 1);
  t.Open(w, h);
  // The bound counts passes, not frames: a pass that cuts or lays a card away runs dozens of
  // frames, while a waiting pass runs one. The phase is read afresh on each pass, so the loop
  // follows the game wherever it goes.
  for (int frame = 0; frame < 20000 && t.gm->phase != phases::WAITSUBMIT; ++frame) {
    match::GameManager& gm = *t.gm;
    if (gm.phase == phases::START) {
      Cut(t, 12);
    } else if (gm.phase == phases::CRIB) {
      // The wait comes before the crib and hand are read, so an earlier tap has had time to move
      // its card. Once the crib holds four cards, the button is tapped instead.
      t.run->RunFrames(75);
      if (gm.crib.size() < 4) {
        t.Tap(gm.humanScript->hand.front()->object().Path().c_str());
      } else {
        t.Tap("CribScreen/CribButton");
      }
    } else if (gm.phase == phases::PEGGING && gm.humanTurn && gm.humanScript->CanPeg()) {
      for (match::Card* card : gm.humanScript->hand) {
        // The count may reach 31 but not pass it: at 25 a card worth 6 is played, and one worth 7
        // is skipped.
        if (card->value + gm.peggingPoint > 31) continue;
        t.Tap(card->object().Path().c_str());
        // One card per pass. Leaving at once also matters because the tap may change the hand this
        // loop is walking.
        break;
      }
    } else {
      // Covers the computer's turns, the human's turns without a playable card, and the phases in
      // between.
      t.run->RunFrames(1);
    }
  }
  t.run->RunFrames(40);
  t.Shot("round_end");
}

// The hint in the crib phase, then on the human's first turn of the play.
void Hints(Table& t, int w, int h) {
  t.Open(w, h);
  Cut(t, 12);
  t.run->PressShortcut(match::kHintKey);
  t.run->RunFrames(20);
  t.Shot("hint_crib");
  t.run->PressShortcut(match::kHintKey);
  // The phase is checked as well as the crib's size, so no more cards are tapped once the game has
  // moved on.
  while (t.gm->crib.size() < 4 && t.gm->phase == phases::CRIB) {
    t.Tap(t.gm->humanScript->hand.front()->object().Path().c_str());
    t.run->RunFrames(75);
  }
  t.Tap("CribScreen/CribButton");
  // Both conditions are needed, since the computer may have the first turn of the play.
  t.run->RunUntil([&t] { return t.gm->phase == phases::PEGGING && t.gm->humanTurn; }, kPatience);
  t.run->RunFrames(60);
  t.run->PressShortcut(match::kHintKey);
  t.run->RunFrames(20);
  t.Shot("hint_play");
}

// The game won from 280 experience on Medium: the bar, the level-up, the game's totals.
void Ending(Table& t, int w, int h) {
  // Follows the end of a game through its screens in the order they appear. Each wait is on the
  // object's own active flag, and the few frames after it let the screen move into place before
  // the shot.
  t.Open(w, h);
  Cut(t, 12);
  t.Score(37, false);
  // From zero, 120 is one short of the 121 that wins at cribbage, so the pegs can travel for 300
  // frames before the later 5 points carry the human over the line.
  t.Score(120, true);
  t.run->RunFrames(300);
  t.Score(5, true);
  t.run->RunUntil([&t] { return t.gm->endScreen1->activeSelf(); }, kPatience);
  t.run->RunFrames(40);
  t.Shot("end_bar");
  t.run->RunUntil([&t] { return t.gm->levelUpScreen->activeSelf(); }, kPatience);
  t.run->RunFrames(30);
  t.Shot("level_up");
  // Waits for the level-up screen to close, so that the next picture shows the end screen without
  // it.
  t.run->RunUntil([&t] { return !t.gm->levelUpScreen->activeSelf(); }, kPatience);
  t.run->RunFrames(50);
  t.Shot("end_after");
  t.run->RunUntil([&t] { return t.gm->okayButton2->activeSelf(); }, kPatience);
  t.run->RunFrames(5);
  t.Shot("end_table");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: ingame_shots OUT_DIR [WIDTHxHEIGHT]\n");
    return 2;
  }
  int w = 1920, h = 1080;
  if (argc > 2 && std::sscanf(argv[2], "%dx%d", &w, &h) != 2) {
    std::fprintf(stderr, "the size is WIDTHxHEIGHT, not '%s'\n", argv[2]);
    return 2;
  }
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  // Each scenario gets a fresh Table, so scores, preferences and open dialogs from one cannot leak
  // into the next. Profile comes before the scenario, because the scenario opens the scene.
  Table menus;
  menus.out = argv[1];
  Profile(menus.prefs);
  Menus(menus, w, h);
  Table round;
  round.out = argv[1];
  Profile(round.prefs);
  RoundEnd(round, w, h);
  Table ending;
  ending.out = argv[1];
  Profile(ending.prefs);
  Ending(ending, w, h);
  Table hints;
  hints.out = argv[1];
  Profile(hints.prefs);
  Hints(hints, w, h);
  return 0;
}
