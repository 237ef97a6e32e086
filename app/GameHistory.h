// Reading the deal record back and measuring the luck of both sides' deals over every game.
#pragma once

#include <filesystem>
#include <istream>
#include <string>

namespace app {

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

// Reads every line of the record; a line that is not a whole, sound game record is counted in
// `skipped` and changes nothing else.
History ReadHistory(std::istream& in);

}  // namespace app
