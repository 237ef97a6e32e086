// The match controller's round end and game end: the round's table, the table stacked for the
// next deal, the last peg move, experience, coins, statistics, reports and the end screen.
#include <algorithm>
#include <memory>
#include <string>

#include "economy/EconomyConstants.h"
#include "economy/GameInfo.h"
#include "economy/Level.h"
#include "match/CardMoves.h"
#include "match/Computer.h"
#include "match/GameManager.h"
#include "match/Human.h"
#include "match/MatchReports.h"
#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ServiceReply.h"
#include "services/Ads.h"
#include "services/AnalyticsEvents.h"

namespace match {
namespace {

// The round-end screen: the crib slides down (the human's) or up (the computer's), the
// starter to the left.
constexpr float kCribSlide = 15.0f;
constexpr float kCribSlideSeconds = 1.0f;
constexpr float kStarterSlide = -15.0f;
constexpr float kStarterSlideSeconds = 0.75f;
constexpr double kSlideWaitSeconds = 0.75;
// The computer's crib was shown this much smaller for its count.
constexpr float kCompCribGrowth = 0.3f;
constexpr double kScreenShownSeconds = 0.01;
constexpr double kScreenHiddenSeconds = 0.1;

// Between rounds the deck is stacked on the off-table pile again.
constexpr engine::Vec3 kCardsHome{-22, 0, 0};
constexpr engine::Vec3 kCameraHome{0, 0, -10};
constexpr int kStackOrder = 5;
constexpr int kStackOrderStep = 3;

// The end screen and its experience bar, whose front runs from x = -200 (empty) to 0 (full).
constexpr double kEndScreenDelaySeconds = 0.5;
constexpr double kResultShownSeconds = 0.5;
constexpr float kBarLength = kExpBarUnits;
constexpr float kBarStep = 2;
constexpr double kBarStepSeconds = 0.02;
constexpr int kBarCountdownSteps = 100;  // the number shown falls by a hundredth of the span
constexpr double kLevelUpSeconds = 2.0;
constexpr double kAfterBarSeconds = 0.5;
constexpr double kTotalsShownSeconds = 3.0;
constexpr int kReviewEveryWins = 3;
constexpr const char* kFinalTitle = "Final score";

std::string Signed(const char* sign, int number) {
  return sign + std::to_string(number);
}

std::string LevelText(int level) {
  return "Level " + std::to_string(level);
}

// Where the front stands for `exp` into a level of `span`; multiplied before it is divided, so
// that whole places (27 of 300 is -182) come out exact.
float BarPlace(int exp, int span) {
  const float place = static_cast<float>(exp) * kBarLength / static_cast<float>(span) - kBarLength;
  return std::clamp(place, -kBarLength, 0.0f);
}

// A level's span as the store holds it; a store without one (a game opened before the first run
// was written) gets the span of the level it is at.
int SpanOf(int stored, int level) {
  if (stored > 0) return stored;
  const int at = std::max(level, 1);
  return economy::NeededExp(at) - economy::NeededExp(at - 1);
}

// A fresh generator seeded from the wall clock, so that the draw leaves the game's own random
// numbers, and with them the seeded deals, as they are.
int TimeSeededCoin(engine::App& app) {
  engine::Random coin(static_cast<uint64_t>(app.wallClock().LocalNow().UnixSeconds()));
  return coin.Range(0, 2);
}

economy::GameInfo* Profile(engine::App& app) {
  economy::GameInfo* profile = economy::GameInfo::instance(app);
  if (!profile) engine::Log::Error("no profile: the experience and coins of this game are lost");
  return profile;
}

}  // namespace

engine::Sequence GameManager::RoundEndStartEffect() {
  phase = phases::WAIT;
  co_await MoveCameraDown();
  phase = phases::WAITSUBMIT;
}

engine::Sequence GameManager::MoveCameraDown() {
  engine::TweenManager& tweens = app().tweens();
  const float cribSlide = humanCrib ? -kCribSlide : kCribSlide;
  for (Card* card : crib)
    tweens.MoveBy(card->object(), {0, cribSlide, 0}, kCribSlideSeconds);
  if (starter) tweens.MoveBy(starter->object(), {kStarterSlide, 0, 0}, kStarterSlideSeconds);
  co_await engine::Wait(kSlideWaitSeconds);
  roundEndTitle->text = "Round " + std::to_string(rounds);
  if (!humanCrib) {
    for (Card* card : crib) {
      card->object().localScale =
          card->object().localScale + engine::Vec3{kCompCribGrowth, kCompCribGrowth, 0};
      card->FlipBackFast();
    }
    if (starter) starter->FlipBackFast();
  }
  scoreTable->SetActive(false);
  roundEndScreen->SetActive(true);
  co_await engine::Wait(kScreenShownSeconds);
}

// The round's last tap is no move of it: a game stopped while the table closes opens on the
// table again, and the next round's moves start from none.
engine::Sequence GameManager::RoundEndEndEffect() {
  phase = phases::WAIT;
  co_await MoveCameraUp();
  phase = phases::ROUNDEND;
}

engine::Sequence GameManager::MoveCameraUp() {
  roundEndScreen->SetActive(false);
  scoreTable->SetActive(true);
  co_await engine::Wait(kScreenHiddenSeconds);
}

void GameManager::RoundEndPhase() {
  BeginRound();
  parentCard->localPosition = kCardsHome;
  if (engine::Camera* camera = app().mainCamera()) camera->object().localPosition = kCameraHome;
  humanScript->Reset();
  compScript->Reset();
  int order = kStackOrder;
  for (const auto& child : parentCard->children()) {
    Card* card = child->GetComponent<Card>();
    card->FlipBackFast();
    card->setOrder(order);
    order += kStackOrderStep;
    child->SetActive(true);
    card->GotoPile();
  }
  // A round taken up again had its break offered when it was first played.
  if (!replaying_ && RoundInterstitialDue(rounds, TimeSeededCoin(app())))
    services::Ads::ShowInterstitialAd(app());
  phase = phases::DEAL;
  ++rounds;
}

engine::Sequence GameManager::GameEndRoutine() {
  phase = phases::WAIT;
  ForgetSave();
  const bool won = humanTotalScore > kWinningLine;
  if (won) {
    co_await pinMover->HumanFinalMove();
  } else {
    co_await pinMover->CompFinalMove();
  }
  SettleGame(won);
  recorder.Finished(won, humanTotalScore, compTotalScore);
  services::ReportGameOver(app(), dif, won, humanTotalScore - compTotalScore);
  services::Ads::ShowInterstitialAd(app());
  CountResult(won);
  co_await EndEffects();
  phase = phases::GAMEEND;
}

// The winner's total shows 121; the profile takes the experience and a win's coins. The span of
// the level the game began in is known from here on.
void GameManager::SettleGame(bool won) {
  economy::GameInfo* profile = Profile(app());
  levelBefore_ = std::max(persist::Get(app().prefs(), persist::kLevel), 1);
  neededExp = SpanOf(neededExp, levelBefore_);
  if (won) {
    humanTotalScore = kWinningLine + 1;
    const bool skunkWin = skunk && humanTotalScore - compTotalScore > economy::kSkunkLead;
    expGained = profile ? profile->GetExp(humanTotalScore, true, skunkWin, muggins, dif, 0, 0) : 0;
    coinGained = profile ? profile->GetWinCoin(skunkWin) : 0;
  } else {
    compTotalScore = kWinningLine + 1;
    expGained = profile ? profile->GetExp(humanTotalScore, false, false, muggins, dif, 0, 0) : 0;
  }
}

// The statistics; a loss is settled here, a second stake going for a skunk loss.
void GameManager::CountResult(bool won) {
  engine::PreferenceStore& prefs = app().prefs();
  const persist::IntKeyName byDifficulty = won ? persist::WinKey(dif) : persist::LoseKey(dif);
  persist::Set(prefs, byDifficulty, persist::Get(prefs, byDifficulty) + 1);
  if (!won) {
    economy::GameInfo* profile = Profile(app());
    coinGained = profile ? profile->LoseCoin(compTotalScore - humanTotalScore, dif, skunk) : 0;
  }
  const persist::IntKey& total = won ? persist::kTotalWin : persist::kTotalLose;
  persist::Set(prefs, total, persist::Get(prefs, total) + 1);
}

engine::Sequence GameManager::EndEffects() {
  co_await engine::Wait(kEndScreenDelaySeconds);
  for (SceneObject* table :
       {scoreTable, parentCard, pegBox, cribBox, topPile, humCribPin, compCribPin, selfCountScreen})
    table->SetActive(false);
  endScreen1->SetActive(true);
  endGameLevel->text = LevelText(levelBefore_);
  endGameExp->text = Signed("+", expGained);
  const int span = neededExp;
  PlaceExpBar(BarPlace(currentExp, span));
  ShowResult(humanTotalScore > compTotalScore);
  co_await engine::Wait(kResultShownSeconds);

  const int total = currentExp + expGained;
  int shown = expGained;
  if (total < span) {
    co_await FillExpBar(BarPlace(total, span), span / kBarCountdownSteps, &shown);
    PlaceExpBar(BarPlace(total, span));
    endGameExp->text = Signed("+", expGained);
  } else {
    co_await FillExpBar(0, span / kBarCountdownSteps, &shown);
    co_await RiseOneLevel(total - span, &shown);
  }

  ShowGameTotals();
  co_await engine::Wait(kTotalsShownSeconds);
  endScreen1->SetActive(false);
  roundEndScreen->SetActive(true);
  okayButton1->SetActive(false);
  okayButton2->SetActive(true);
}

// The win or the loss, its coins and its sound; every third win asks for a review.
void GameManager::ShowResult(bool won) {
  endGameWin->SetActive(won);
  endGameLose->SetActive(!won);
  endGameCoin->text = Signed(won ? "+" : "-", coinGained);
  PlayClip(won ? winClip : loseClip);
  const int wins = persist::Get(app().prefs(), persist::kTotalWin);
  if (won && wins > 0 && wins % kReviewEveryWins == 0) StartSequence(RequestReview());
}

// The bar is full: the level-up notice, then the bar fills again with what is left over in the
// new level's span.
engine::Sequence GameManager::RiseOneLevel(int leftOver, int* shown) {
  const engine::PreferenceStore& prefs = app().prefs();
  const int level = persist::Get(prefs, persist::kLevel);
  const int span = SpanOf(persist::Get(prefs, persist::kNeededExp), level);
  PlaceExpBar(0);
  levelUpScreen->SetActive(true);
  endGameLevel->text = LevelText(level);
  levelUpText->text = LevelText(level);
  co_await engine::Wait(kLevelUpSeconds);
  levelUpScreen->SetActive(false);
  PlaceExpBar(-kBarLength);
  co_await FillExpBar(BarPlace(leftOver, span), span / kBarCountdownSteps, shown);
  PlaceExpBar(BarPlace(leftOver, span));
  endGameExp->text = Signed("+", expGained);
  co_await engine::Wait(kAfterBarSeconds);
}

// Steps the front towards `target` while the number shown counts down; it stops at 0, as the
// last step may overshoot a little.
engine::Sequence GameManager::FillExpBar(float target, int fallPerStep, int* shown) {
  while (expBarFront->localPosition.x < target) {
    PlaceExpBar(expBarFront->localPosition.x + kBarStep);
    *shown = std::max(*shown - fallPerStep, 0);
    endGameExp->text = Signed("+", *shown);
    co_await engine::Wait(kBarStepSeconds);
  }
}

void GameManager::PlaceExpBar(float x) {
  expBarFront->localPosition.x = x;
  expBarFill->fillAmount = std::clamp((x + kBarLength) / kBarLength, 0.0f, 1.0f);
}

void GameManager::ShowGameTotals() {
  roundEndTitle->text = kFinalTitle;
  const bool won = humanTotalScore > compTotalScore;
  endText->text = std::string(won ? "You win, " : "The computer wins, ") +
                  std::to_string(std::max(humanTotalScore, compTotalScore)) + " to " +
                  std::to_string(std::min(humanTotalScore, compTotalScore));
  endTextHumPlay->text = std::to_string(humanTotalPlay);
  endTextHumHand->text = std::to_string(humanTotalHand);
  endTextHumCrib->text = std::to_string(humanTotalCrib);
  endTextHumTotal->text = std::to_string(humanTotalScore);
  endTextCompPlay->text = std::to_string(compTotalPlay);
  endTextCompHand->text = std::to_string(compTotalHand);
  endTextCompCrib->text = std::to_string(compTotalCrib);
  endTextCompTotal->text = std::to_string(compTotalScore);
}

engine::Sequence GameManager::RequestReview() {
  engine::ReviewPrompt& review = app().services().reviewPrompt();
  const std::shared_ptr<const engine::ServiceReply> request = review.RequestFlow();
  engine::WaitUntil requested([&request] { return request->done(); });
  co_await requested;
  if (!request->ok()) {
    engine::Log::Info("review flow not given: " + request->error());
    co_return;
  }
  const std::shared_ptr<const engine::ServiceReply> launch = review.LaunchFlow();
  engine::WaitUntil launched([&launch] { return launch->done(); });
  co_await launched;
  if (!launch->ok()) engine::Log::Info("review flow not shown: " + launch->error());
}

void GameManager::GameEndPhase() {}

void GameManager::ReturnHeldCard() {
  if (!draggedCard) return;
  Card& card = *draggedCard;
  draggedCard = nullptr;
  if (!makeBig) card.StopDraggable();  // it had grown in the finger
  makeBig = true;
  PutCard(card, oldPosition);
  humanScript->handChanged = true;
}

}  // namespace match
