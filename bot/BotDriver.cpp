// The whole-game run: the bot looks and touches, the watch keeps the score of every deal.
#include "bot/BotDriver.h"

#include <array>

#include "bot/StartAndAds.h"

#include "economy/EconomyConstants.h"
#include "match/Computer.h"
#include "match/GameManager.h"
#include "match/Human.h"
#include "platform/App.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessRunner.h"

namespace bot {
namespace {

using match::GameManager;
using match::phases;

// The bot looks at the table every tenth of a second, as quickly as a person reacts.
constexpr int kLookFrames = 6;
// Finish measures the skunk from this score, not from the winner's total, so points past the line
// do not widen the lead.
constexpr int kGamePoints = match::kWinningLine + 1;

// Indexed by the value of phases, so the names must keep the order of that enum; a phase inserted
// there without a name here shifts the labels after it.
constexpr const char* kPhaseNames[] = {
    "START",       "DEAL",      "DEALWAIT",   "CRIB",       "CRIBWAIT",      "PEGGING",
    "PEGGINGWAIT", "HANDCOUNT", "HANDCOUNT1", "HANDCOUNT2", "SELFCOUNTHAND", "SELFCOUNTCRIB",
    "CRIBCOUNT",   "ROUNDEND",  "GAMEEND",    "WAIT",       "WAITSUBMIT"};

const char* PhaseName(phases phase) {
  // A negative value turns into a huge index and so also ends as "?".
  const auto index = static_cast<size_t>(phase);
  return index < std::size(kPhaseNames) ? kPhaseNames[index] : "?";
}

// What changes whenever the game moves on; a game whose state stays the same has stalled.
std::array<int, 9> StateOf(const GameManager& gm) {
  // Movement on the screen alone is not in here and does not count as progress. Both player
  // scripts are dereferenced, so they must be set before a GameWatch is built.
  return {static_cast<int>(gm.phase),
          gm.humanTotalScore,
          gm.compTotalScore,
          gm.peggingPoint,
          static_cast<int>(gm.peg.size()),
          static_cast<int>(gm.crib.size()),
          static_cast<int>(gm.humanScript->hand.size()),
          static_cast<int>(gm.compScript->hand.size()),
          gm.rounds};
}

// Follows the match from outside, frame by frame: progress, and the points of every deal.
class GameWatch {
 public:
  GameWatch(const GameManager& gm, const engine::Clock& clock)
      : gm_(gm), clock_(clock), state_(StateOf(gm)), movedAt_(clock.unscaledTime()) {}

  // Run calls this after each single frame, not once per look, so a short CRIB phase is not missed
  // between looks.
  void Observe(GameRecord& record) {
    const std::array<int, 9> now = StateOf(gm_);
    if (now != state_) {
      state_ = now;
      movedAt_ = clock_.unscaledTime();
    }
    // The first change only opens a deal, as open_ is still false. The deal in which the game ends
    // is not recorded unless rounds changes once more.
    if (gm_.rounds != rounds_) {
      // The round-end handler counts every deal as it begins; the one before is complete.
      if (open_ && dealerKnown_) record.deals.push_back(PointsOfDeal());
      rounds_ = gm_.rounds;
      open_ = true;
      dealerKnown_ = false;
      humanAtDeal_ = gm_.humanTotalScore;
      compAtDeal_ = gm_.compTotalScore;
    }
    // The dealer is read once, on the first CRIB frame of the deal. A deal in which that phase was
    // never seen is left out of the record.
    if (open_ && !dealerKnown_ && gm_.phase == phases::CRIB) {
      dealerKnown_ = true;
      humanDealt_ = gm_.humanCrib;
      // Tests whether the optional is empty, not its value: a stored false, for a computer that
      // dealt first, is kept.
      if (!record.firstDealerHuman) record.firstDealerHuman = humanDealt_;
    }
  }

  double StillFor() const { return clock_.unscaledTime() - movedAt_; }

 private:
  // Points are differences from the totals at the deal's start. If the human goes from 30 to 42
  // and the computer from 41 to 49, the result is {true, 12, 8} when the human dealt and {false,
  // 8, 12} otherwise.
  DealPoints PointsOfDeal() const {
    const int human = gm_.humanTotalScore - humanAtDeal_;
    const int comp = gm_.compTotalScore - compAtDeal_;
    return humanDealt_ ? DealPoints{true, human, comp} : DealPoints{false, comp, human};
  }

  const GameManager& gm_;
  const engine::Clock& clock_;
  std::array<int, 9> state_;
  double movedAt_;
  int rounds_ = 0;
  bool open_ = false;
  bool dealerKnown_ = false;
  bool humanDealt_ = false;
  int humanAtDeal_ = 0;
  int compAtDeal_ = 0;
};

// The phase alone does not end the run; the button must exist and be active too.
bool EndScreenDone(const GameManager& gm) {
  return gm.phase == phases::GAMEEND && gm.okayButton2 && gm.okayButton2->ActiveInHierarchy();
}

// Gives text such as "phase PEGGING, human 57, computer 61, round 4".
std::string Where(const GameManager& gm) {
  return std::string("phase ") + PhaseName(gm.phase) + ", human " +
         std::to_string(gm.humanTotalScore) + ", computer " + std::to_string(gm.compTotalScore) +
         ", round " + std::to_string(gm.rounds);
}

// Runs for all three endings, so a stalled game still reports the points it had reached.
void Finish(const GameManager& gm, GameRecord& record) {
  record.human = {gm.humanTotalScore, gm.humanTotalPlay, gm.humanTotalHand, gm.humanTotalCrib};
  record.computer = {gm.compTotalScore, gm.compTotalPlay, gm.compTotalHand, gm.compTotalCrib};
  record.rounds = gm.rounds;
  record.skunkRule = gm.skunk;
  // With 121 points to win and a lead of 30, a loser on 90 is skunked (31 behind) and one on 91 is
  // not.
  const int loser = std::min(gm.humanTotalScore, gm.compTotalScore);
  record.skunk =
      record.end == GameEnd::Finished && gm.skunk && kGamePoints - loser > economy::kSkunkLead;
  record.expGained = gm.expGained;
  record.coinGained = gm.coinGained;
}

}  // namespace

void BotDriver::Run(engine::App& app) {
  // A fresh record lets the same driver play again without keeping old deals.
  record_ = GameRecord{};
  engine::HeadlessRunner run(app);
  const uint64_t firstFrame = app.clock().frameCount();
  engine::SceneObject* controller = app.scenes().Find("GameManager");
  const GameManager* gm = controller ? controller->GetComponent<GameManager>() : nullptr;
  if (!gm) {
    // The record keeps its default end, Stalled, with zero totals; only this text tells the case
    // from a real stall.
    record_.where = "the game scene is not loaded";
    return;
  }
  HumanBot bot(run, style_);
  GameWatch watch(*gm, app.clock());
  const double start = app.clock().unscaledTime();
  for (;;) {
    // Checked before the limits, so a game that is done counts as Finished even if a limit has
    // passed as well.
    if (EndScreenDone(*gm)) {
      record_.end = GameEnd::Finished;
      break;
    }
    if (watch.StillFor() > limits_.stallSeconds) {
      record_.end = GameEnd::Stalled;
      record_.where = Where(*gm);
      break;
    }
    if (app.clock().unscaledTime() - start > limits_.longestSeconds) {
      record_.end = GameEnd::TooLong;
      record_.where = Where(*gm);
      break;
    }
    // An interstitial between rounds covers the table until it is closed.
    if (!TendAdPanel(run)) bot.Look();
    // The limits are tested once per six frames. afterFrame comes after Observe, so a callback
    // sees the deals up to this frame, but the totals are still empty until Finish.
    for (int i = 0; i < kLookFrames; ++i) {
      run.RunFrames(1);
      watch.Observe(record_);
      if (afterFrame) afterFrame();
    }
  }
  Finish(*gm, record_);
  // The app's clock may have run before this game, so only the difference is counted.
  record_.frames = app.clock().frameCount() - firstFrame;
  record_.claimed = bot.claimed();
  record_.missed = bot.missed();
  record_.unoffered = bot.unoffered();
}

}  // namespace bot
