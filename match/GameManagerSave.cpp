// The match controller's saved game: written at every waiting point, played again on resume.
#include <algorithm>

#include "economy/EconomyConstants.h"
#include "look/Pictures.h"
#include "match/Computer.h"
#include "match/GameManager.h"
#include "match/Human.h"
#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "scenes/SceneNames.h"

namespace match {
namespace {

using IngameSave::Move;
using IngameSave::SaveState;
using IngameSave::SideTotals;
using IngameSave::Table;

// A resumed game plays its round again this many times faster than it was played.
constexpr float kReplaySpeed = 40.0f;
// Frames a replay may take before it is given up as not fitting the game.
constexpr int kReplayFrameBudget = 60 * 60 * 5;
// Frames between two moves played again: at the replay's speed the cards of one move come to
// rest before the next, as they did for the player.
constexpr int kReplayRestFrames = 4;

std::vector<int> Codes(const std::vector<Card*>& cards) {
  std::vector<int> codes;
  for (const Card* card : cards)
    codes.push_back(card->cardCode);
  return codes;
}

std::vector<int> Sorted(std::vector<int> codes) {
  std::sort(codes.begin(), codes.end());
  return codes;
}

// Two tables agree when the same cards lie in the same places; the order of a hand is the
// player's own arrangement and of a crib the order its cards came.
bool SameTable(const Table& a, const Table& b) {
  return a.phase == b.phase && a.count == b.count && a.humanTurn == b.humanTurn &&
         a.starter == b.starter && a.human == b.human && a.comp == b.comp && a.peg == b.peg &&
         Sorted(a.humanHand) == Sorted(b.humanHand) && Sorted(a.compHand) == Sorted(b.compHand) &&
         Sorted(a.crib) == Sorted(b.crib);
}

// The table of a round that has not waited for the player yet: a phase that never waits.
Table NoTableYet() {
  Table t;
  t.phase = static_cast<int>(phases::ROUNDEND);
  return t;
}

bool ShowPhase(phases phase) {
  return (phase >= phases::PEGGINGWAIT && phase <= phases::CRIBCOUNT) ||
         phase == phases::WAITSUBMIT;
}

}  // namespace

bool GameManager::WaitsForPlayer() const {
  switch (phase) {
    case phases::START:
    case phases::CRIB:
    case phases::SELFCOUNTHAND:
    case phases::SELFCOUNTCRIB:
    case phases::WAITSUBMIT:
      return !GameWon();
    case phases::PEGGING:
      return humanTurn && !humanScript->hand.empty() && humanScript->CanPeg() && !GameWon();
    default:
      return false;
  }
}

void GameManager::StartSave() {
  save_.dif = dif;
  save_.bet = persist::Get(app().prefs(), persist::kBet);
  save_.skunk = skunk;
  save_.autoCount = autoCount;
  save_.muggins = muggins;
  save_.fastCount = fastCount;
  save_.compPortrait = compPortrait_;
  save_.table = NoTableYet();
}

void GameManager::TookMove(Move move) {
  if (replaying_) {
    if (replayed_ >= loaded_.moves.size() || !(loaded_.moves[replayed_] == move)) {
      Diverged("the table did not take the saved moves");
      return;
    }
    ++replayed_;
    replayRest_ = kReplayRestFrames;
  }
  save_.moves.push_back(move);
}

Table GameManager::TableNow() const {
  Table t;
  t.phase = static_cast<int>(phase);
  t.movesDone = save_.moves.size();
  const bool show = ShowPhase(phase);
  t.humanHand = Codes(show ? humanHand : humanScript->hand);
  t.compHand = Codes(show ? compHand : compScript->hand);
  t.crib = Codes(crib);
  t.peg = Codes(peg);
  if (!save_.deal.empty() && starter) t.starter = starter->cardCode;
  t.count = peggingPoint;
  t.humanTurn = humanTurn;
  t.human = {humanTotalScore, humanTotalPlay, humanTotalHand, humanTotalCrib};
  t.comp = {compTotalScore, compTotalPlay, compTotalHand, compTotalCrib};
  return t;
}

// Each frame: a waiting point not written yet is written; a replay checks the table it reaches
// against the one saved and ends once every move is taken again.
void GameManager::WatchTable() {
  if (replaying_ && --replayBudget_ < 0) return Diverged("the saved moves never came to an end");
  if (!WaitsForPlayer()) return;
  if (replaying_) {
    if (!tableChecked_ && replayed_ == loaded_.table.movesDone) {
      tableChecked_ = true;
      if (loaded_.table.phase != static_cast<int>(phases::ROUNDEND) &&
          !SameTable(TableNow(), loaded_.table))
        return Diverged("the game played again does not reach the saved table");
    }
    if (replayed_ == loaded_.moves.size() && tableChecked_) EndReplay();
    return;
  }
  if (savedPhase_ == static_cast<int>(phase) && savedMoves_ == save_.moves.size()) return;
  savedPhase_ = static_cast<int>(phase);
  savedMoves_ = save_.moves.size();
  save_.table = TableNow();
  SaveNow();
}

// The next saved move is offered as the touch of this frame until the table takes it.
void GameManager::FeedReplay() {
  if (!replaying_ || replayed_ >= loaded_.moves.size() || !WaitsForPlayer()) return;
  if (replayRest_ > 0) {
    --replayRest_;
    return;
  }
  const Move& move = loaded_.moves[replayed_];
  switch (move.kind) {
    case Move::Tap:
      clickedCard = CardOf(move.card);
      break;
    case Move::Submit:
      submit = true;
      break;
    case Move::GetPoints:
      getPoints = true;
      break;
  }
}

// The table's sounds are held while the game plays itself up to where it stopped.
void GameManager::HushTable(bool hush) {
  if (!hush) {
    for (const auto& [source, mute] : hushed_)
      source->mute = mute;
    hushed_.clear();
    return;
  }
  for (engine::AudioSource* s :
       {source, humanScript->source, compScript->source, pinMover->source}) {
    if (!s) continue;
    hushed_.emplace_back(s, s->mute);
    s->mute = true;
  }
}

void GameManager::SaveNow() {
  if (!saveLoadScript || saveDone_ || GameWon()) return;
  SaveState& state = replaying_ ? loaded_ : save_;
  state.lossCounted = focusLossCounted_;
  saveLoadScript->SaveGame(state);
}

void GameManager::ForgetSave() {
  saveDone_ = true;
  if (saveLoadScript) saveLoadScript->DeleteSave();
}

void GameManager::OnApplicationQuit() {
  SaveNow();
}

// The round begins: what it starts from is kept, and its moves start again from none.
void GameManager::BeginRound() {
  save_.cutDone = true;
  const engine::Random::State random = app().random().Save();
  save_.randomState = random.state;
  save_.randomIncrement = random.inc;
  save_.rounds = rounds;
  save_.humanCrib = humanCrib;
  save_.human = {humanTotalScore, humanTotalPlay, humanTotalHand, humanTotalCrib};
  save_.comp = {compTotalScore, compTotalPlay, compTotalHand, compTotalCrib};
  save_.humanPegs = {pinMover->humPin1Point, pinMover->humPin2Point, pinMover->humPinMoved};
  save_.compPegs = {pinMover->compPin1Point, pinMover->compPin2Point, pinMover->compPinMoved};
  save_.deal.clear();
  save_.moves.clear();
  save_.table = NoTableYet();
  savedPhase_ = -1;
}

// The deal draws from the generator as it stood when the round was first dealt: whatever drew
// from it between the rounds (a break, a reminder) is not played again.
void GameManager::DealFromSavedRandom() {
  if (replaying_ && loaded_.cutDone && !dealRandomRestored_) {
    app().random().Restore({loaded_.randomState, loaded_.randomIncrement});
    dealRandomRestored_ = true;
  }
  const engine::Random::State random = app().random().Save();
  save_.randomState = random.state;
  save_.randomIncrement = random.inc;
}

void GameManager::DealDrawn(const std::vector<int>& codes) {
  if (replaying_ && !loaded_.deal.empty() && codes != loaded_.deal)
    return Diverged("the cards dealt again differ from the saved deal");
  save_.deal = codes;
}

void GameManager::ResumeFrom(const SaveState& saved) {
  loaded_ = saved;
  dealSeed = saved.dealSeed;
  TakeSettingsFrom(saved);
  if (saved.lossCounted) TakeBackProvisionalLoss();
  loaded_.lossCounted = false;
  save_ = saved;
  save_.moves.clear();
  app().random().Restore({saved.randomState, saved.randomIncrement});
  PlayFast(true);
  SaveNow();  // the loss is taken back for good
  if (!saved.cutDone) {
    rounds = 0;
    LayOutFan();
    return;
  }
  RestoreRound(saved);
}

void GameManager::TakeSettingsFrom(const SaveState& saved) {
  dif = saved.dif;
  skunk = saved.skunk;
  autoCount = saved.autoCount;
  muggins = !saved.autoCount && saved.muggins;
  fastCount = saved.fastCount;
  engine::PreferenceStore& prefs = app().prefs();
  // The game's end pays and counts by these, whatever a later visit to the menu left there.
  persist::Set(prefs, persist::kDif, dif);
  persist::Set(prefs, persist::kBet, saved.bet);
  persist::Set(prefs, persist::kSkunkOn, skunk ? 1 : 0);
  compName->text = persist::DifficultyName(dif);
  compPortrait_ = saved.compPortrait;
  if (compPortrait)
    compPortrait->sprite = app().resources().LoadSprite(look::AvatarPicture(compPortrait_));
}

// The replay runs many times faster, undrawn and silent; it ends at the saved point or where
// the game it plays leaves the save.
void GameManager::PlayFast(bool on) {
  replaying_ = on;
  if (on) {
    replayBudget_ = kReplayFrameBudget;
    speedBeforeReplay_ = app().clock().timeScale;
  }
  app().clock().timeScale = on ? kReplaySpeed : speedBeforeReplay_;
  app().SetFastForward(on);
  HushTable(on);
}

void GameManager::RestoreRound(const SaveState& saved) {
  rounds = saved.rounds;
  humanCrib = saved.humanCrib;
  const SideTotals& h = saved.human;
  const SideTotals& c = saved.comp;
  humanTotalScore = h.total;
  humanTotalPlay = h.play;
  humanTotalHand = h.hand;
  humanTotalCrib = h.crib;
  compTotalScore = c.total;
  compTotalPlay = c.play;
  compTotalHand = c.hand;
  compTotalCrib = c.crib;
  humanText->text = std::to_string(h.total) + "/121";
  compText->text = std::to_string(c.total) + "/121";
  pinMover->PlacePins(true, saved.humanPegs.first, saved.humanPegs.second,
                      saved.humanPegs.firstMovedLast);
  pinMover->PlacePins(false, saved.compPegs.first, saved.compPegs.second,
                      saved.compPegs.firstMovedLast);
  scaler1->SetActive(false);  // the cut is long over
  phase = phases::ROUNDEND;
}

// Regaining focus would have taken the provisional loss back; coming back through the save does.
void GameManager::TakeBackProvisionalLoss() {
  if (dif < 0 || dif >= economy::kDifficultyCount) return;
  engine::PreferenceStore& prefs = app().prefs();
  const persist::IntKeyName key = persist::LoseKey(dif);
  persist::Set(prefs, key, std::max(0, persist::Get(prefs, key) - 1));
}

void GameManager::EndReplay() {
  PlayFast(false);
  // The hand is laid out in the order the player had arranged it.
  const Table& was = loaded_.table;
  if (!ShowPhase(phase) && Sorted(Codes(humanScript->hand)) == Sorted(was.humanHand) &&
      was.phase == static_cast<int>(phase)) {
    for (size_t i = 0; i < was.humanHand.size(); ++i)
      humanScript->hand[i] = CardOf(was.humanHand[i]);
    humanScript->handChanged = true;
  }
  savedPhase_ = static_cast<int>(phase);
  savedMoves_ = save_.moves.size();
  save_.table = TableNow();
  SaveNow();
}

void GameManager::Diverged(const std::string& why) {
  if (!replaying_) return;
  PlayFast(false);
  saveDone_ = true;
  if (saveLoadScript) saveLoadScript->MoveAside(why);
  // A new game in this one's place: its stake was taken when it began, and is not taken again.
  app().scenes().LoadScene(scenes::kIngame);
}

}  // namespace match
