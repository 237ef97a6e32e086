// A player for the human's seat that sees the table and touches it, as a person would.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bot/TableView.h"
#include "match/CardCode.h"
#include "platform/Random.h"
#include "scoring/HandScorer.h"

namespace engine {
class HeadlessRunner;
}

namespace bot {

inline constexpr int kLevelCount = 4;  // 0 Easy .. 3 Expert, as the opponent plays them
// The share of combinations a player of each level passes over in their own count, in percent.
inline constexpr int kLevelMissPercent[kLevelCount] = {20, 10, 5, 0};

struct BotStyle {
  int level = kLevelCount - 1;  // the chances of a random discard and a random card, by level
  int missPercent = 0;          // chance of passing over a combination of its own count
  int dragPercent = 25;         // chance of dragging a card where a tap would do
  uint64_t seed = 1;            // the bot's own draws, apart from the game's
};

// The style of a level with its usual misses.
BotStyle StyleOfLevel(int level, uint64_t seed);

class HumanBot {
 public:
  HumanBot(engine::HeadlessRunner& run, const BotStyle& style);

  // Looks at the table and makes the move it asks for, if any. Touches run the frames they
  // take; a count runs until it is handed in. A move the table did not take is tried again
  // once the table changes, or after a pause.
  void Look();

  // Combinations claimed and passed over in its own counts so far, and those whose cards it
  // raised without the count offering their points (a count that sees the hand otherwise).
  int claimed() const { return claimed_; }
  int missed() const { return missed_; }
  int unoffered() const { return unoffered_; }

 private:
  void ForgetDeal();
  void Cut();
  void LayAway();
  void Peg();
  void PressOkay(const std::string& okay);
  // Counts the four cards on the hand row with the starter: raises each combination it sees,
  // takes its points and hands the count in.
  void Count();
  bool Claim(const scoring::Point& item);
  void HandIn();

  // Lays a card on a drop target by a tap, or now and then by dragging it there.
  void MoveCard(const SeenCard& card, std::string_view target);
  void Tap(std::string_view path);
  // False while the same move on an unchanged table waits for its pause.
  bool TryNow(std::vector<int> table);
  // The hand lies as it lay at the last look: its order is the one the player sees.
  bool AtRest(const std::vector<SeenCard>& hand);
  uint64_t Frame() const;

  engine::HeadlessRunner& run_;
  TableView view_;
  BotStyle style_;
  engine::Random random_;

  // What the player remembers of this deal.
  std::vector<match::CardCode> dealt_;  // the six, in hand order
  std::vector<match::CardCode> laidAway_;
  std::vector<match::CardCode> kept_;  // in card order
  std::optional<match::CardCode> starter_;
  std::vector<match::CardCode> counted_;  // the last four it counted, in card order

  bool cribOpen_ = false;           // the crib area was open at the last look
  std::vector<SeenCard> lastHand_;  // the hand row as the last look saw it
  std::vector<int> lastTable_;      // the table as it was at the last move
  uint64_t lastMoveFrame_ = 0;
  int claimed_ = 0;
  int missed_ = 0;
  int unoffered_ = 0;
};

}  // namespace bot
