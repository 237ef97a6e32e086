// The match controller's round: the opening fan and the cut, the deal, the crib and the starter.
#include <algorithm>

#include "match/CardMoves.h"
#include "match/Computer.h"
#include "match/Deck.h"
#include "match/GameManager.h"
#include "match/Human.h"
#include "match/ScreenFit.h"
#include "platform/App.h"
#include "platform/SceneObject.h"
#include "services/AnalyticsEvents.h"

namespace match {
namespace {

// The opening fan: cards 1.25 apart, starting 7 (times the screen's width stretch) right of
// the fan's pile and a unit lower, each nearer the viewer than the one before.
constexpr float kFanStart = 7.0f;
constexpr float kFanStep = 1.25f;
constexpr float kFanDrop = 1.0f;
constexpr float kFanDepthStep = -0.2f;
constexpr double kFanDelaySeconds = 0.8;
constexpr double kFanStepSeconds = 0.001;

// The cut.
constexpr float kCutMoveSeconds = 1.0f;
// Longer than kCutMoveSeconds, so the human's card has finished its slide 0.2 seconds before the
// computer's card turns over.
constexpr double kHumanCutShownSeconds = 1.2;
constexpr double kCompCutShownSeconds = 1.5;
constexpr double kCribNoticeSeconds = 2.5;

// The deal.
constexpr int kHandSize = 6;
constexpr double kDealDelaySeconds = 1.0;
constexpr double kHumanCardSeconds = 0.15;
constexpr double kCompCardsSeconds = 0.5;

// The starter.
constexpr double kNoJackSeconds = 0.3;
constexpr double kJackSeconds = 0.2;
constexpr double kAfterHeelsSeconds = 0.3;
constexpr int kHeelsPoints = 2;

constexpr float kDimAlpha = 0.2f;

}  // namespace

// Starts one MoveCard sequence for each card; they run side by side, and the last one is flagged
// to open the cut.
void GameManager::LayOutFan() {
  startCards = ChooseCards(kDeckSize);
  const float h = FitScreen(app().screenWidth(), app().screenHeight()).h;
  const engine::Vec3 origin = CardSpace(*topPile2);
  for (size_t i = 0; i < startCards.size(); ++i) {
    Card* card = CardOf(startCards[i]);
    const float n = static_cast<float>(i);
    card->setOrder(static_cast<int>(i) + 1);
    // The stretch h scales only the start, not the step between cards: with h = 1.5, card 4 lies
    // 10.5 + 5 = 15.5 right of the pile at depth -0.8.
    const engine::Vec3 loc{origin.x + kFanStart * h + kFanStep * n, origin.y - kFanDrop,
                           kFanDepthStep * n};
    StartSequence(MoveCard(card, loc, i + 1 == startCards.size(), true));
  }
}

// Takes loc by value because the sequence outlives the loop pass that computed it; a reference
// would dangle after the first wait.
engine::Sequence GameManager::MoveCard(Card* card, engine::Vec3 loc, bool test, bool shouldWait) {
  if (shouldWait) co_await engine::Wait(kFanDelaySeconds);
  PutCard(*card, CardSpace(*topPile2));
  co_await StepCard(card, loc, kFanStepSeconds);
  PlayClip(cardMoveClip);
  // The phase changes only after the flagged card's own steps are done, so the cut can't open
  // before that card lies in its place.
  if (test) phase = phases::START;
}

void GameManager::StartPhase() {
  if (!clickedCard) return;
  Card* human = clickedCard;
  TookMove({IngameSave::Move::Tap, human->cardCode});
  // Starting from the human's own card makes the numbers equal at first, so the loop draws at
  // least once. A draw of the very same card is rejected by the same test.
  Card* computer = human;
  // Never a tie: the computer cuts again until the numbers differ.
  while (computer->cardNumber == human->cardNumber) {
    const int pick = app().random().Range(0, static_cast<int>(startCards.size()));
    computer = CardOf(startCards[static_cast<size_t>(pick)]);
  }
  StartSequence(StartChoose(human, computer));
  // The phase stays at WAIT for the 1.2 + 1.5 + 2.5 seconds of waits in StartChoose, which then
  // sets ROUNDEND itself.
  phase = phases::WAIT;
}

engine::Sequence GameManager::StartChoose(Card* humCard, Card* compCard) {
  SceneObject* humPlace = app().scenes().Find("StartHumCard");
  SceneObject* compPlace = app().scenes().Find("StartCompCard");
  humCard->FlipFore();
  SlideCard(*humCard, CardSpace(*humPlace), kCutMoveSeconds);
  PlayClip(cardFlipClip);
  co_await engine::Wait(kHumanCutShownSeconds);

  compCard->FlipFore();
  PlayClip(cardFlipClip);
  SlideCard(*compCard, CardSpace(*compPlace), kCutMoveSeconds);
  co_await engine::Wait(kCompCutShownSeconds);

  // The lower card wins the first crib; the deal hands it over, so the flag starts the other way.
  if (humCard->cardNumber < compCard->cardNumber) {
    // Example: the human cuts a 4 and the computer a 9. The flag is set to false here, DealPhase
    // flips it to true, and the human has the first crib while the computer leads.
    startHumCrib->SetActive(true);
    humanCrib = false;
    humanTurn = true;
  } else {
    startCompCrib->SetActive(true);
    humanCrib = true;
    compTurn = true;
  }
  co_await engine::Wait(kCribNoticeSeconds);

  humCard->FlipBackFast();
  compCard->FlipBackFast();
  scaler1->SetActive(false);
  // The first round enters through ROUNDEND like later ones, so RoundEndPhase stacks the deck and
  // advances the round number before the deal.
  phase = phases::ROUNDEND;
}

void GameManager::DealPhase() {
  // Must come before DealCards is started, or it would stop the new deal as well.
  StopAllSequences();
  StartSequence(DealCards());
  crib.clear();
  services::ReportRoundStart(app());
  humanGo = false;
  compGo = false;
  peggingCount = 0;
  peggingPoint = 0;
  humanTmpTotal = 0;
  compTmpTotal = 0;
  // Flipping once per deal is what makes the crib alternate. The pins and turn flags below are
  // derived from the new value, so they have to follow it.
  humanCrib = !humanCrib;
  // The side without the crib plays first.
  humCribPin->SetActive(humanCrib);
  compCribPin->SetActive(!humanCrib);
  compTurn = humanCrib;
  humanTurn = !humanCrib;
  phase = phases::WAIT;
}

engine::Sequence GameManager::DealCards() {
  DealFromSavedRandom();
  const std::vector<int> codes = DealOfThisRound();
  DealDrawn(codes);
  // Only this copy is sorted. The drawn order in codes still matters: places 0 to 5 are the
  // human's, 6 to 11 the computer's and 12 the starter, so at least 13 codes are needed.
  std::vector<int> humanCodes(codes.begin(), codes.begin() + kHandSize);
  std::sort(humanCodes.begin(), humanCodes.end(), CardOrderLess);
  starter = CardOf(codes[2 * kHandSize]);
  co_await engine::Wait(kDealDelaySeconds);
  // The deal phase hands the crib over once this sequence has begun; by now it has.
  recorder.Dealt(dealSeed, rounds, humanCrib, codes);

  for (int code : humanCodes) {
    Card* card = CardOf(code);
    TintBackAndShadow(*card, engine::kWhite);
    humanScript->GetCard(card);
    PlayClip(cardFlipClip);
    co_await engine::Wait(kHumanCardSeconds);
    humanScript->handChanged = true;
  }
  for (int i = kHandSize; i < 2 * kHandSize; ++i) {
    Card* card = CardOf(codes[static_cast<size_t>(i)]);
    TintBackAndShadow(*card, engine::kWhite);
    compScript->GetCard(card);
  }
  co_await engine::Wait(kCompCardsSeconds);

  // The label is found by position, so the fourth child of cribScreen must remain the one with the
  // TextLabel.
  auto* instruction = cribScreen->Child(3).GetComponent<engine::TextLabel>();
  instruction->text = std::string("Send two cards to ") + (humanCrib ? "your" : "enemy") + " crib.";
  compScript->CompSendToCrib();
  cribBox->SetActive(true);
  cribScreen->SetActive(true);
  DimCribButton();
  phase = phases::CRIB;
}

// A submit counts only with a full crib and goes before any tap. With a full crib, tapping another
// hand card does nothing until a crib card is taken back.
void GameManager::CribPhase() {
  if (crib.size() == kCribSize && submit) {
    TookMove({IngameSave::Move::Submit});
    TurnStarter();
    return;
  }
  if (!clickedCard) return;
  Card* card = clickedCard;
  if (card->humanCard && crib.size() < kCribSize) {
    TookMove({IngameSave::Move::Tap, card->cardCode});
    humanScript->SendtoCrib(card);
    crib.push_back(card);
    if (crib.size() == kCribSize) BrightenCribButton();
  } else if (card->cribCard) {
    TookMove({IngameSave::Move::Tap, card->cardCode});
    // Tested before the erase, while the size still shows whether the crib was full.
    if (crib.size() == kCribSize) DimCribButton();
    humanScript->ReturnfromCrib(card);
    crib.erase(std::remove(crib.begin(), crib.end(), card), crib.end());
  }
}

void GameManager::TurnStarter() {
  phase = phases::WAIT;
  PutCard(*starter, CardSpace(*topPile));
  starter->FlipFore();
  PlayClip(cardFlipClip);
  starter->card->Child(2).SetActive(false);
  // The play stage starts here; his heels count as play.
  humanTmpScore = humanTotalScore;
  compTmpScore = compTotalScore;
  recorder.CribLaid(crib, starter->cardCode);
  StartSequence(StarterJack());
  pegText->text = "0";
  // Both hands are copied before play begins, because PeggingPhase ends when the live hands are
  // empty and PeggingWait lays out the show from these copies.
  compHand = compScript->hand;
  humanHand = humanScript->hand;
}

engine::Sequence GameManager::StarterJack() {
  if (starter->isJack) {
    co_await engine::Wait(kJackSeconds);
    co_await ShowHeels();
  } else {
    co_await engine::Wait(kNoJackSeconds);
  }
  // These places exist because CribPhase lets only a full crib through. It appends tapped cards at
  // the end, so the human's latest choices are the ones hidden.
  crib[2]->object().SetActive(false);
  crib[3]->object().SetActive(false);
  pegBox->SetActive(true);
  cribBox->SetActive(false);
  cribScreen->SetActive(false);
  phase = phases::PEGGING;
}

engine::Sequence GameManager::ShowHeels() {
  const bool dealer = humanCrib;
  StartSequence(PlayerScore(kHeelsPoints, dealer, kPlayPoints));
  PlayClip(bubbleClip);
  ShowBubble(dealer, "Jack", std::to_string(kHeelsPoints) + "P", *topPile, "bubbleUp");
  co_await MovePins(dealer);
  co_await engine::Wait(kAfterHeelsSeconds);
}

// Passes the side's running total, not the points just scored, so the score has to be updated
// before this runs.
engine::Sequence GameManager::MovePins(bool isHuman) {
  if (isHuman) {
    co_await pinMover->HumanMovePin(humanTotalScore);
  } else {
    co_await pinMover->CompMovePin(compTotalScore);
  }
}

void GameManager::BrightenCribButton() {
  cribButton->color = engine::kWhite;
  cribButtonText->color = cribButtonText->color.WithAlpha(1);
}

// Changes the look only; the size check in CribPhase decides whether a submit counts.
void GameManager::DimCribButton() {
  cribButton->color = engine::kWhite.WithAlpha(kDimAlpha);
  cribButtonText->color = cribButtonText->color.WithAlpha(kDimAlpha);
}

}  // namespace match
