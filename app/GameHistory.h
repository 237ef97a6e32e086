// Reading the deal record back and measuring the luck of both sides' deals over every game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "match/CardCode.h"

namespace app {

// What is read back of one round of a record.
struct RecordedRound {
  bool humanDeals = false;
  std::vector<match::CardCode> humanSix, compSix, humanDiscard, compDiscard;
  std::optional<match::CardCode> starter;  // none when the game ended before the crib was full
  int humanPoints = 0;
  int compPoints = 0;
};

struct RecordedGame {
  uint64_t seed = 0;
  std::string result;
  std::vector<RecordedRound> rounds;
};

// A game record of this version whose every round is sound (twelve different cards dealt, the
// discards from their own hands, the starter none of the twelve), or nothing.
std::optional<RecordedGame> ParseGameLine(const std::string& line);

// Gives each sound record in the file to `each`, and counts the other lines in `skipped`. A
// read error stops it with the stream's badbit set.
void ForEachGame(std::istream& in, const std::function<void(const RecordedGame&)>& each,
                 long* skipped);

// A running mean with its 95 % interval (normal approximation).
struct Sample {
  double sum = 0;
  double sumSquares = 0;
  long count = 0;

  void Add(double x);
  double Mean() const;
  // Half the width of the 95 % interval of the mean; 0 below two samples.
  double Half95() const;
};

struct SideHistory {
  long wins = 0;
  Sample pointsDealing;     // a complete deal's points when this side dealt
  Sample pointsNotDealing;  // and when the other side dealt
  Sample bestKeep;          // the Expert keep of the six dealt, its expected hand show
  Sample crib;              // this side's crib, its expected show over every starter left
};

struct History {
  long games = 0;
  long finished = 0;
  long deals = 0;
  long skipped = 0;  // torn lines, lines that are not JSON, and JSON that is not a game record
  SideHistory human, computer;
};

// Longer lines cannot be a game's record; they are skipped without being held in memory.
inline constexpr size_t kMaxRecordLineBytes = 1 << 20;

// The deal record file of the data folder `dataDir` names (or of the usual one when empty),
// which need not exist yet. Gives an empty text, or one line saying why there is no such
// folder (or why what has the file's name is no file); nothing is created.
std::string FindRecordFile(const std::string& dataDir, std::filesystem::path* file);

// Reads every line of the record; a line that is not a whole, sound game record is counted in
// `skipped` and changes nothing else.
History ReadHistory(std::istream& in);

}  // namespace app
