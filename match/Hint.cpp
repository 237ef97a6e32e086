// The hint: the advice is the opponent's own choice, read from the human's cards and the table.
#include "match/Hint.h"

#include <algorithm>
#include <cstdio>

#include "match/GameManager.h"
#include "match/Human.h"
#include "match/IngameButtons.h"
#include "opponent/Advice.h"
#include "platform/App.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"

namespace match {
namespace {

// Format passes a single floating-point value, so each of these patterns must hold exactly one
// placeholder for it.
constexpr const char* kLayAwayBoth = "Lay these two away: the keep averages %.1f points";
constexpr const char* kLayAwayOne = "Lay this one away too: the keep averages %.1f points";
constexpr const char* kCribMatches = "Your crib cards are the best pair: the keep averages %.1f";

// Keeps the order of the cards, which lets a position in the advice be used as an index into the
// same list of cards.
std::vector<CardCode> CodesOf(const std::vector<Card*>& cards) {
  std::vector<CardCode> codes;
  codes.reserve(cards.size());
  for (const Card* card : cards)
    codes.push_back(card->GetCardCode());
  return codes;
}

std::string Format(const char* pattern, float value) {
  // A longer line would be cut to 95 characters, not overrun the buffer.
  char line[96];
  std::snprintf(line, sizeof line, pattern, static_cast<double>(value));
  return line;
}

}  // namespace

void Hint::Update() {
  if (app().input().shortcutPressed(kHintKey)) Show();
}

// Works as a toggle: asked again while a hint is up, it takes the hint down. When neither kind of
// advice applies, nothing changes.
void Hint::Show() {
  if (menu && menu->menuOut) return;
  if (showing()) {
    Hide();
    return;
  }
  std::vector<Card*> cards;
  std::string line;
  if (!CribAdvice(cards, line) && !PlayAdvice(cards, line)) return;
  raised_ = std::move(cards);
  // Hand, phase and pegging pile are noted before Present starts, because Stale compares the table
  // with them.
  handAtHint_ = gameManager->humanScript->hand;
  phaseAtHint_ = static_cast<int>(gameManager->phase);
  pegAtHint_ = gameManager->peg.size();
  text->text = line;
  panel->SetActive(true);
  shown_ = true;
  Lift(kHintLift);
  presenting_ = StartSequence(Present());
}

// Rebuilds the dealt hand from the cards still held and those the human has already laid in the
// crib, so the advice does not change as cards are laid away. It gives none until the count is
// complete.
bool Hint::CribAdvice(std::vector<Card*>& cards, std::string& line) const {
  const GameManager& gm = *gameManager;
  if (gm.phase != phases::CRIB || gm.draggedCard) return false;
  std::vector<Card*> dealt = gm.humanScript->hand;
  for (Card* card : gm.crib) {
    if (card->cribCard) dealt.push_back(card);
  }
  if (dealt.size() != opponent::kDealtCards) return false;
  // Sorting makes the advice independent of how the player arranged the hand. The positions that
  // come back refer to this sorted list, not to the hand.
  std::sort(dealt.begin(), dealt.end(), [](const Card* a, const Card* b) {
    return CardOrderLess(a->GetCardCode(), b->GetCardCode());
  });
  opponent::DealtHand hand{};
  std::copy_n(CodesOf(dealt).begin(), hand.size(), hand.begin());
  const opponent::DiscardAdvice advice = opponent::AdviseDiscard(hand);
  for (int position : advice.discard) {
    // Advised cards already in the crib are left out, and the number remaining picks the text:
    // two, one or none still to lay away.
    if (dealt[position]->humanCard) cards.push_back(dealt[position]);
  }
  const char* pattern = cards.size() == 2 ? kLayAwayBoth
                        : cards.empty()   ? kCribMatches
                                          : kLayAwayOne;
  line = Format(pattern, advice.keepScore);
  return true;
}

bool Hint::PlayAdvice(std::vector<Card*>& cards, std::string& line) const {
  const GameManager& gm = *gameManager;
  if (gm.phase != phases::PEGGING || !gm.humanTurn || gm.draggedCard) return false;
  const std::vector<Card*>& hand = gm.humanScript->hand;
  const std::optional<opponent::PlayAdvice> advice =
      opponent::AdvisePlay(CodesOf(hand), CodesOf(gm.peg), gm.peggingPoint);
  if (!advice) return false;
  // Here the hand went in unsorted, so the position indexes it directly.
  cards.push_back(hand[advice->position]);
  line = advice->reason;
  return true;
}

engine::Sequence Hint::Present() {
  engine::WaitUntil over([this] { return Stale(); });
  co_await over;
  Hide();
}

// A hint lasts until the table it was read from changes. The hands are compared in order, so
// merely rearranging the cards ends it too.
bool Hint::Stale() const {
  const GameManager& gm = *gameManager;
  if (static_cast<int>(gm.phase) != phaseAtHint_ || gm.peg.size() != pegAtHint_) return true;
  if (gm.draggedCard || gm.humanScript->hand != handAtHint_) return true;
  return phaseAtHint_ == static_cast<int>(phases::PEGGING) && !gm.humanTurn;
}

void Hint::Lift(float to) {
  for (Card* card : raised_) {
    // Moves the inner card and not object(), whose position the dragging code reads to order the
    // hand.
    app().tweens().MoveTo(*card->card, {0, to, 0}, kHintLiftSeconds, engine::Ease::Default);
  }
}

void Hint::Hide() {
  // Stops the wait of this hint, so that it cannot close a later one.
  presenting_.Stop();
  // The cards must be lowered before the list is cleared, or they would stay raised.
  Lift(0);
  raised_.clear();
  panel->SetActive(false);
  shown_ = false;
}

}  // namespace match
