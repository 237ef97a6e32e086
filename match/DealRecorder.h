// The observer that turns a game's hooks into its line of the deal record.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "match/Card.h"
#include "match/DealRecord.h"

namespace match {

// Watches a game through the match controller's hooks and appends its record, one JSON line, to
// the deal record file when the game ends or is left. It only reads what it is given.
class DealRecorder {
 public:
  // A new game: its record goes into `folder` (none: nothing is kept on disk).
  void BeginGame(const std::filesystem::path& folder, int difficulty, std::string counting);
  // A deal's thirteen cards: six to the human, six to the computer, the starter.
  void Dealt(uint64_t dealSeed, int round, bool humanDeals, const std::vector<CardCode>& thirteen);
  // The full crib, the computer's two first, and the starter just turned.
  void CribLaid(const std::vector<Card*>& crib, CardCode starter);
  void Laid(bool human, CardCode card);
  // Points that reached a total, by score category; play points belong to the last card laid
  // (his heels before any).
  void Scored(bool human, int points, int category);
  void Finished(bool humanWon, int humanTotal, int compTotal);
  // The game goes away undecided; a game with a deal is kept as unfinished.
  void Left(int humanTotal, int compTotal);

  const GameRecord& game() const { return game_; }

 private:
  RoundRecord* Current();
  void Write(std::string result, int humanTotal, int compTotal);

  std::filesystem::path file_;
  GameRecord game_;
  bool written_ = false;
};

}  // namespace match
