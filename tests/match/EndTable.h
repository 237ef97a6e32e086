// The game scene at the crib with recording services, and points added the way the game adds
// them, to reach the end of a game.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "IngameTable.h"
#include "RecordingServices.h"
#include "persist/PrefKeys.h"
#include "scoring/PinMover.h"

namespace ingame_test {

// Frames that cover the last peg moves, the end screen's bar and its three seconds of totals.
inline constexpr int kEndPatience = 6000;

// What the store holds when a game begins.
struct Stake {
  int dif = 1;
  int bet = 100;
  bool skunkOn = false;
  int coin = 1000;
  int level = 1;
  int totalExp = 0;
  int currentExp = 0;
  int neededExp = 300;
};

class EndTable : public IngameTable {
 protected:
  ~EndTable() override {
    run.reset();
    app.reset();  // before the services it was given
  }

  void Begin(const Stake& s) {
    namespace pk = persist;
    pk::Set(prefs, pk::kDif, s.dif);
    pk::Set(prefs, pk::kBet, s.bet);
    pk::Set(prefs, pk::kSkunkOn, s.skunkOn ? 1 : 0);
    pk::Set(prefs, pk::kCoin, s.coin);
    pk::Set(prefs, pk::kLevel, s.level);
    pk::Set(prefs, pk::kTotalExp, s.totalExp);
    pk::Set(prefs, pk::kCurrentExp, s.currentExp);
    pk::Set(prefs, pk::kNeededExp, s.neededExp);
    pk::Set(prefs, pk::kVolume, 1);
    Open();
    ReachCrib();
  }

  // Adds points through the controller's PlayerScore and then moves that side's pegs, as every
  // scoring sequence of the match does. This stands in for the play and the show, which are
  // not what these tests are about.
  void Score(int points, bool human, int category = match::kHandPoints) {
    gm->StartSequence([](match::GameManager* g, int p, bool h, int x) -> engine::Sequence {
      co_await g->PlayerScore(p, h, x);
      if (h) {
        co_await g->pinMover->HumanMovePin(g->humanTotalScore);
      } else {
        co_await g->pinMover->CompMovePin(g->compTotalScore);
      }
    }(gm, points, human, category));
  }

  // Both sides at these totals, then the winner's last points past 120.
  void PlayToEnd(int human, int computer, bool humanWins) {
    if (human > 0) Score(human, true);
    if (computer > 0) Score(computer, false);
    run->RunFrames(2);
    Score(121, humanWins);
  }

  bool UntilLeaveControl() {
    return run->RunUntil([this] { return gm->okayButton2->activeSelf(); }, kEndPatience);
  }

  int Stat(const char* key) const { return prefs.GetInt(key); }

  // The services are in place before the scene, as a launcher puts them.
  void BeforeScene(engine::App& app) override { services.Install(app); }

  RecordingServices services;
};

}  // namespace ingame_test
