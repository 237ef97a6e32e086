// The bot's own count of its hand and crib: raise a combination's cards, take it, hand in.
#include <algorithm>

#include "bot/HumanBot.h"
#include "opponent/Chance.h"
#include "platform/App.h"
#include "platform/headless/HeadlessRunner.h"

namespace bot {
namespace {

// The get-points button lights as the last card goes up; this is ample.
constexpr int kLightPatienceFrames = 30;
// After a claim the points are shown for a second, then the cards drop in a fifth of one.
constexpr int kClaimFrames = 80;
// Cards lowered again by hand come down in a fifth of a second.
constexpr int kLowerFrames = 15;
constexpr std::string_view kSubmitTag = "Submit";
constexpr int kHandInMove = -6;
constexpr std::string_view kCountTitle = "SelfCountScreen/Title";
constexpr std::string_view kCribTitle = "Count your crib";

}  // namespace

void HumanBot::Count() {
  // A game taken up in the show: the starter still lies on the pile.
  if (!starter_) {
    if (const std::optional<SeenCard> starter = view_.FaceUpAt(kDealPile)) starter_ = starter->code;
  }
  const std::vector<SeenCard> row = view_.FaceUpOn(kHandRow);
  if (row.size() != static_cast<size_t>(scoring::kHandCards) || !starter_) return;
  std::vector<match::CardCode> four = CodesOf(row);
  std::sort(four.begin(), four.end(), match::CardOrderLess);
  if (four == counted_) {
    // Counted and handed in, and the count is still open: the hand-in did not reach it.
    if (TryNow({kHandInMove})) HandIn();
    return;
  }
  counted_ = four;
  // Without the deal in mind, the count's title says what is counted.
  const bool isCrib = kept_.empty() ? view_.Text(kCountTitle) == kCribTitle : four != kept_;
  scoring::Hand hand{};
  std::copy(four.begin(), four.end(), hand.begin());
  for (const scoring::Point& item : scoring::CalculateHand(hand, *starter_, true, isCrib)) {
    // A total past 120 ends the game in the middle of the count.
    if (!view_.Shown(kSelfCountScreen) || view_.GameWon()) return;
    if (opponent::PercentChance(style_.missPercent, random_)) {
      ++missed_;
    } else if (Claim(item)) {
      ++claimed_;
    }
  }
  HandIn();
  TryNow({kHandInMove});
}

bool HumanBot::Claim(const scoring::Point& item) {
  for (match::CardCode code : item.posibilities)
    Tap(view_.CardOf(code).path);
  const bool lit = run_.RunUntil(
      [this] { return view_.Lit(kGetPointsButton) || !view_.Shown(kSelfCountScreen); },
      kLightPatienceFrames);
  if (!view_.Shown(kSelfCountScreen)) return false;
  if (!lit) {
    // The count does not see this combination: the cards go down again.
    ++unoffered_;
    for (match::CardCode code : item.posibilities)
      Tap(view_.CardOf(code).path);
    run_.RunFrames(kLowerFrames);
    return false;
  }
  Tap(kGetPointsButton);
  run_.RunFrames(kClaimFrames);
  return true;
}

void HumanBot::HandIn() {
  if (const std::optional<std::string> submit = view_.Tagged(kSelfCountScreen, kSubmitTag))
    Tap(*submit);
}

}  // namespace bot
