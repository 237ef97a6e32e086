// The bot's moves: the cut, the two crib cards, the pegging cards and the round's okay.
#include "bot/HumanBot.h"

#include <algorithm>

#include "opponent/Chance.h"
#include "opponent/Discard.h"
#include "opponent/PegAI.h"
#include "platform/App.h"
#include "platform/headless/HeadlessRunner.h"

namespace bot {
namespace {

// A move the table did not take is tried again after this many frames (half a second).
constexpr uint64_t kRetryFrames = 30;
// A card that moved less than this (world units) since the last look lies still.
constexpr float kStillReach = 0.01f;
// A drag lasts long enough to lift the card (a fifth of a second) before it travels.
constexpr int kDragFrames = 24;
// Keeps the bot's draws apart from the game's, which start from the same seed.
constexpr uint64_t kSeedMix = 0x9E3779B97F4A7C15ULL;

// What each move's table signature starts with, so two kinds of move never look alike.
enum Move : int { kCutMove = -1, kCribMove = -2, kButtonMove = -3, kPegMove = -4, kOkayMove = -5 };

void Append(std::vector<int>& to, const std::vector<match::CardCode>& codes) {
  to.insert(to.end(), codes.begin(), codes.end());
}

bool Holds(const std::vector<match::CardCode>& codes, match::CardCode code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

BotStyle StyleOfLevel(int level, uint64_t seed) {
  const int clamped = std::clamp(level, 0, kLevelCount - 1);
  BotStyle style;
  style.level = clamped;
  style.missPercent = kLevelMissPercent[clamped];
  style.seed = seed;
  return style;
}

HumanBot::HumanBot(engine::HeadlessRunner& run, const BotStyle& style)
    : run_(run), view_(run.app()), style_(style), random_(style.seed ^ kSeedMix) {}

void HumanBot::Look() {
  // The crib area opens once the six cards are dealt: what the player remembers of the last
  // deal is of no use any more, even where the same cards come again.
  const bool cribOpen = view_.Shown(kCribScreen);
  if (cribOpen && !cribOpen_) ForgetDeal();
  cribOpen_ = cribOpen;
  // Once a side shows 121 the game is over: the player only watches the end.
  if (view_.GameWon()) return;
  if (const std::optional<std::string> okay = view_.Named(kRoundEndScreen, kRoundEndOkay)) {
    PressOkay(*okay);
  } else if (view_.Shown(kSelfCountScreen)) {
    Count();
  } else if (view_.Shown(kPegBox)) {
    Peg();
  } else if (cribOpen) {
    LayAway();
  } else if (view_.Shown(kStartOverlay)) {
    Cut();
  }
}

void HumanBot::ForgetDeal() {
  dealt_.clear();
  laidAway_.clear();
  kept_.clear();
  starter_.reset();
}

void HumanBot::Cut() {
  if (!view_.FanDown() || !TryNow({kCutMove})) return;
  const std::vector<std::string> deck = view_.DeckPaths();
  // Any card of the fan will do; the one on top where the finger lands is cut.
  Tap(deck[static_cast<size_t>(random_.Range(0, static_cast<int>(deck.size())))]);
}

void HumanBot::LayAway() {
  const std::vector<SeenCard> hand = view_.FaceUpOn(kHandRow);
  if (!AtRest(hand)) return;
  std::vector<match::CardCode> seen = CodesOf(hand);
  // A game taken up again may show cards in the crib slots already: they were dealt too.
  for (std::string_view slot : kCribSlots) {
    if (const std::optional<SeenCard> card = view_.FaceUpAt(slot)) seen.push_back(card->code);
  }
  if (dealt_.empty() && seen.size() == opponent::kDealtCards) {
    // The six cards as the hand shows them, left to right.
    dealt_ = seen;
    opponent::DealtHand six{};
    std::copy(dealt_.begin(), dealt_.end(), six.begin());
    const opponent::Discard away =
        opponent::CalculateCribDiscard(six, opponent::CribRandomChance(style_.level), random_);
    laidAway_ = {six[static_cast<size_t>(away[0])], six[static_cast<size_t>(away[1])]};
    kept_.clear();
    for (match::CardCode code : dealt_) {
      if (!Holds(laidAway_, code)) kept_.push_back(code);
    }
    std::sort(kept_.begin(), kept_.end(), match::CardOrderLess);
  }
  if (laidAway_.empty()) return;
  for (match::CardCode code : laidAway_) {
    const auto card = std::find_if(hand.begin(), hand.end(),
                                   [code](const SeenCard& c) { return c.code == code; });
    if (card == hand.end()) continue;
    std::vector<int> table{kCribMove};
    Append(table, CodesOf(hand));
    if (TryNow(table)) MoveCard(*card, kCribBox);
    return;
  }
  // Both cards sent: the button once they lie in the crib.
  for (std::string_view slot : kCribSlots) {
    const std::optional<SeenCard> card = view_.FaceUpAt(slot);
    if (!card || !Holds(laidAway_, card->code)) return;
  }
  if (view_.Lit(kCribButton) && TryNow({kButtonMove})) Tap(kCribButton);
}

void HumanBot::Peg() {
  if (!starter_) {
    if (const std::optional<SeenCard> starter = view_.FaceUpAt(kDealPile)) starter_ = starter->code;
  }
  const std::optional<int> count = view_.Number(kCountLabel);
  const std::vector<SeenCard> hand = view_.FaceUpOn(kHandRow);
  if (!AtRest(hand) || !count || hand.empty()) return;
  const std::vector<match::CardCode> codes = CodesOf(hand);
  const int running = *count;
  // With nothing that fits, the game says go for the player.
  if (std::none_of(codes.begin(), codes.end(),
                   [running](match::CardCode c) { return opponent::IsPlayable(c, running); }))
    return;
  const std::vector<match::CardCode> row = CodesOf(view_.FaceUpOn(kPeggingRow));
  std::vector<int> table{kPegMove, running};
  Append(table, codes);
  Append(table, row);
  if (!TryNow(table)) return;
  const int pick =
      opponent::PegAI(codes, row, running, opponent::PegRandomChance(style_.level), random_);
  MoveCard(hand[static_cast<size_t>(pick)], kPegBox);
}

void HumanBot::PressOkay(const std::string& okay) {
  if (TryNow({kOkayMove})) Tap(okay);
}

void HumanBot::MoveCard(const SeenCard& card, std::string_view target) {
  if (opponent::PercentChance(style_.dragPercent, random_)) {
    if (const std::optional<engine::Vec2> to = view_.Where(target)) {
      run_.DragWorld(card.at, *to, kDragFrames);
      return;
    }
  }
  Tap(card.path);
}

void HumanBot::Tap(std::string_view path) {
  run_.TapObject(path);
}

bool HumanBot::TryNow(std::vector<int> table) {
  if (table == lastTable_ && Frame() - lastMoveFrame_ < kRetryFrames) return false;
  lastTable_ = std::move(table);
  lastMoveFrame_ = Frame();
  return true;
}

bool HumanBot::AtRest(const std::vector<SeenCard>& hand) {
  const bool still = std::equal(hand.begin(), hand.end(), lastHand_.begin(), lastHand_.end(),
                                [](const SeenCard& a, const SeenCard& b) {
                                  return a.code == b.code && (a.at - b.at).Length() <= kStillReach;
                                });
  lastHand_ = hand;
  return still;
}

uint64_t HumanBot::Frame() const {
  return run_.app().clock().frameCount();
}

}  // namespace bot
