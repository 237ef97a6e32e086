// The show: the non-dealer's hand, the dealer's hand and the crib, each combination shown and
// scored, and the round's table filled on the way.
#include <string>

#include "match/CardMoves.h"
#include "match/GameManager.h"
#include "platform/Analytics.h"
#include "platform/App.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "platform/Tween.h"
#include "scoring/HandScorer.h"
#include "scoring/Muggins.h"
#include "services/AnalyticsEvents.h"

namespace match {
namespace {

// The crib waits off the table until its count.
constexpr engine::Vec3 kCribParking{100, 100, 0};
// Counted hands slide off the table, the human's down and the computer's up.
constexpr float kHandAway = 15.0f;
constexpr float kHandAwaySeconds = 1.0f;
// Half the length of the slide, so HandsCounted passes on to the crib count while the hands are
// still moving, and CribCountPhase hides their cards before they come to rest.
constexpr double kHandAwayWaitSeconds = 0.5;
// The computer's cards are shown larger in its hand than in the crib.
constexpr float kCompCardGrowth = 0.3f;
constexpr float kCompCribDrop = 2.5f;
constexpr double kCribLaidSeconds = 1.0;
constexpr double kAfterHandSeconds = 0.5;
// One combination of the show stays this long.
constexpr double kCombinationSeconds = 0.95;
constexpr double kFastBubbleSeconds = 1.0;
// Written in the crib cell of the side that does not own the crib this round.
constexpr const char* kOtherCrib = "X";

}  // namespace

std::string GameManager::BubblePoints(int point) {
  return std::to_string(point) + "P";
}

// Reached from RunPhase on every frame that stays in one of these phases. Each counting sequence
// therefore sets the phase to WAIT as its first step; without that the next frame would start the
// same count again.
void GameManager::RunShowPhase() {
  switch (phase) {
    case phases::HANDCOUNT:
      StartSequence(HandCountPhase());
      break;
    case phases::HANDCOUNT1:
      StartSequence(HandCountPhase1());
      break;
    case phases::HANDCOUNT2:
      StartSequence(HandCountPhase2());
      break;
    case phases::CRIBCOUNT:
      StartSequence(CribCountPhase());
      break;
    case phases::SELFCOUNTHAND:
    case phases::SELFCOUNTCRIB:
      if (submit) {
        // In play the submit joins the saved moves here; in a replay it is checked against the
        // next saved one. Leaving it out would make a resumed game wait in this phase with no
        // matching move taken.
        TookMove({IngameSave::Move::Submit});
        selfCountScreen->SetActive(false);
        StartSequence(phase == phases::SELFCOUNTHAND ? CribSelfCountPhase() : CribSelfCountEnd());
      }
      if (clickedCard) selfCountScript->HandCount(clickedCard);
      break;
    default:
      break;
  }
}

// Both hands are counted by the game in one sequence. The order matters beyond looks: Update ends
// the game once either total passes the winning line, so whoever counts first can win first.
engine::Sequence GameManager::HandCountPhase() {
  phase = phases::WAIT;
  OpenShow();
  // The non-dealer counts first.
  if (humanCrib) {
    co_await CalculateHand(compHand, starter, false, false);
    co_await CalculateHand(humanHand, starter, true, false);
  } else {
    co_await CalculateHand(humanHand, starter, true, false);
    co_await CalculateHand(compHand, starter, false, false);
  }
  co_await HandsCounted();
}

// First half of the show when the human counts alone. With the human's crib the path is HANDCOUNT1
// (computer's hand), HANDCOUNT2, SELFCOUNTHAND, SELFCOUNTCRIB. With the computer's crib it is
// HANDCOUNT1, SELFCOUNTHAND, HANDCOUNT2 (computer's hand), CRIBCOUNT.
engine::Sequence GameManager::HandCountPhase1() {
  phase = phases::WAIT;
  OpenShow();
  if (humanCrib) {
    co_await CalculateHand(compHand, starter, false, false);
    phase = phases::HANDCOUNT2;
  } else {
    phase = phases::SELFCOUNTHAND;
    selfCountScript->StartOfHandCount(false);
  }
}

engine::Sequence GameManager::HandCountPhase2() {
  phase = phases::WAIT;
  if (humanCrib) {
    phase = phases::SELFCOUNTHAND;
    selfCountScript->StartOfHandCount(false);
    // The computer's hand was already scored in HandCountPhase1; going on from here would score it
    // a second time.
    co_return;
  }
  co_await CalculateHand(compHand, starter, false, false);
  co_await HandsCounted();
}

// Both hands are booked into the table and slide away; the crib comes next.
engine::Sequence GameManager::HandsCounted() {
  // The tmp scores are left as they are after this booking. CribCountPhase moves the crib owner's
  // one forward itself, and the other side books nothing more this round.
  BookSegment(endTextHumHand, endTextCompHand);
  MoveHandsAway();
  co_await engine::Wait(kHandAwayWaitSeconds);
  phase = phases::CRIBCOUNT;
}

engine::Sequence GameManager::CribCountPhase() {
  phase = phases::WAIT;
  (humanCrib ? humanTmpScore : compTmpScore) = TotalOf(humanCrib);
  GrowCompHand();
  // Takes away the hands, which may still be sliding. Both must hold at least kCribSize cards.
  for (size_t i = 0; i < kCribSize; ++i) {
    humanHand[i]->object().SetActive(false);
    compHand[i]->object().SetActive(false);
  }
  if (humanCrib) {
    PlaceHumanCrib();
  } else {
    // The computer's crib takes the first slots of its hand, a little lower, and each card is
    // shrunk by the same amount that GrowCompHand adds.
    for (size_t i = 0; i < kCribSize; ++i) {
      Card& card = *crib[i];
      card.NoonesCard();
      engine::SceneObject& o = card.object();
      o.localScale = o.localScale - engine::Vec3{kCompCardGrowth, kCompCardGrowth, 0};
      PutCard(card, CardSpace(compHandParent->Child(i)) - engine::Vec3{0, kCompCribDrop, 0});
    }
  }
  co_await engine::Wait(kCribLaidSeconds);
  co_await CalculateHand(crib, starter, humanCrib, true);
  // The owner's tmp score was set to its total at the start of this phase, so the difference is
  // the crib alone: 96 before and 104 after gives 8, which is added to the round's total and
  // written in the crib cell.
  const int owner = humanCrib ? humanTotalScore - humanTmpScore : compTotalScore - compTmpScore;
  (humanCrib ? humanTmpTotal : compTmpTotal) += owner;
  (humanCrib ? endTextHumCrib : endTextCompCrib)->text = std::to_string(owner);
  (humanCrib ? endTextCompCrib : endTextHumCrib)->text = kOtherCrib;
  // Must follow the addition above, or the table's bottom row would lack the crib's points.
  WriteRoundTotals();
  // A round played again on resume was reported when it was first played.
  if (!Replaying()) services::ReportRoundEnd(app(), humanTmpTotal - compTmpTotal);
  StartSequence(RoundEndStartEffect());
}

// Scores one hand or the crib, one combination after another, then moves the side's pins once for
// the whole count. A hand without combinations still gets the closing wait and, under fast count,
// a "0P" bubble.
engine::Sequence GameManager::CalculateHand(const std::vector<Card*>& hand, Card* starter,
                                            bool forHuman, bool isCrib) {
  // Kept from before the scoring so that fast count can show the sum in one bubble: 50 before and
  // 58 after shows "8P".
  const int tmpScore = TotalOf(forHuman);
  // The loop fills every place of this array from the hand, so the hand must hold at least as many
  // cards.
  scoring::Hand codes{};
  for (size_t i = 0; i < codes.size(); ++i)
    codes[i] = hand[i]->cardCode;
  const std::vector<scoring::Point> items =
      scoring::CalculateHand(codes, starter->cardCode, forHuman, isCrib);
  for (const scoring::Point& item : items) {
    std::vector<Card*> cards;
    for (CardCode code : item.posibilities)
      cards.push_back(CardOf(code));
    co_await CountEffects(cards, item.point, item.text, forHuman, isCrib);
  }
  co_await engine::Wait(kAfterHandSeconds);
  // Started and not awaited, so the bubble stands while the pins move.
  if (fastCount) StartSequence(FastCountEffect(TotalOf(forHuman) - tmpScore, forHuman, isCrib));
  co_await MovePins(forHuman);
}

engine::Sequence GameManager::CountEffects(const std::vector<Card*>& list, int point,
                                           const std::string& text, bool forHuman, bool isCrib) {
  // Fast count drops the bubble and the pause, never the points: PlayerScore runs either way, so
  // the totals come out the same.
  if (!fastCount) ShowCombination(list, BubblePoints(point), text, forHuman);
  co_await PlayerScore(point, forHuman, isCrib ? kCribPoints : kHandPoints);
  if (!fastCount) co_await engine::Wait(kCombinationSeconds);
}

engine::Sequence GameManager::FastCountEffect(int point, bool forHuman, bool isCrib) {
  // With an empty list no card is moved and the bubble stands alone.
  ShowCombination({}, BubblePoints(point), isCrib ? "Crib" : "Hand", forHuman);
  co_await engine::Wait(kFastBubbleSeconds);
}

void GameManager::ShowCombination(const std::vector<Card*>& list, const std::string& point,
                                  const std::string& text, bool forHuman) {
  PlayClip(bubbleClip);
  for (Card* card : list)
    forHuman ? card->CardCountUp() : card->CardCountDown();
  ShowBubble(forHuman, text, point, forHuman ? *humPointLoc : *compPointLoc,
             forHuman ? "bubbleUp" : "bubbleDown");
}

// The play's points go into the table and the next segment starts from the scores now.
void GameManager::OpenShow() {
  endText->text.clear();
  BookSegment(endTextHumPlay, endTextCompPlay);
  // Has to come after the booking; the other way round the play would be booked as zero.
  ResetTmpScores();
  // The crib is made active and turned here because the code that later lays it in its slots does
  // neither.
  for (Card* card : crib) {
    card->object().SetActive(true);
    PutCard(*card, kCribParking);
    card->FlipForeFast();
  }
}

// Books what each side gained since its tmp score was last set: a total of 45 with a tmp score of
// 40 writes 5 and adds 5 to the round's total. The tmp scores are not moved forward, so they must
// be reset before the next segment or the same points are booked twice.
void GameManager::BookSegment(engine::TextLabel* humanLabel, engine::TextLabel* compLabel) {
  const int human = humanTotalScore - humanTmpScore;
  const int comp = compTotalScore - compTmpScore;
  humanTmpTotal += human;
  compTmpTotal += comp;
  humanLabel->text = std::to_string(human);
  compLabel->text = std::to_string(comp);
}

void GameManager::ResetTmpScores() {
  humanTmpScore = humanTotalScore;
  compTmpScore = compTotalScore;
}

void GameManager::WriteRoundTotals() {
  endTextHumTotal->text = std::to_string(humanTmpTotal);
  endTextCompTotal->text = std::to_string(compTmpTotal);
}

void GameManager::MoveHandsAway() {
  engine::TweenManager& tweens = app().tweens();
  for (Card* card : humanHand)
    tweens.MoveBy(card->object(), {0, -kHandAway, 0}, kHandAwaySeconds);
  for (Card* card : compHand)
    tweens.MoveBy(card->object(), {0, kHandAway, 0}, kHandAwaySeconds);
}

// Adds to the scale instead of setting it, so it may run once a round. CribSelfCountPhase calls it
// when the human counts the human's own crib; the other paths reach it through CribCountPhase.
void GameManager::GrowCompHand() {
  for (Card* card : compHand) {
    engine::SceneObject& o = card->object();
    o.localScale = o.localScale + engine::Vec3{kCompCardGrowth, kCompCardGrowth, 0};
  }
}

// The human's crib is laid where the human's hand was, in slots 1 to 4.
void GameManager::PlaceHumanCrib() {
  for (size_t i = 0; i < kCribSize; ++i) {
    crib[i]->NoonesCard();
    PutCard(*crib[i], CardSpace(humanHandParent->Child(i + 1)));
  }
}

}  // namespace match
