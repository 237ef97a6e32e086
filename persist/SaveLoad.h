// The saved game: where a match stood when the player last had to act, kept in one file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace IngameSave {

// The text form's version; a file of any other version is not read.
inline constexpr int kFormatVersion = 1;
// A card code, or none.
inline constexpr int kNoCard = -1;

// One thing the human did since the round began, as the table took it.
struct Move {
  enum Kind : char { Tap = 'T', Submit = 'S', GetPoints = 'G' };
  Kind kind = Tap;
  int card = kNoCard;  // the card tapped; none for the others

  bool operator==(const Move&) const = default;
};

// One side's points: the total and where they came from.
struct SideTotals {
  int total = 0;
  int play = 0;
  int hand = 0;
  int crib = 0;
  bool operator==(const SideTotals&) const = default;
};

// One side's two pegs: the holes they stand in and which moved last.
struct Pegs {
  int first = 0;
  int second = 0;
  bool firstMovedLast = false;
  bool operator==(const Pegs&) const = default;
};

// The table at a waiting point, as the player saw it; checked when the game is played to it.
struct Table {
  int phase = 0;
  size_t movesDone = 0;  // moves taken when the table waited
  std::vector<int> humanHand, compHand, crib, peg;
  int starter = kNoCard;
  int count = 0;  // the running pegging count
  bool humanTurn = false;
  SideTotals human, comp;
  bool operator==(const Table&) const = default;
};

struct SaveState {
  // What the game was played with.
  int dif = 0;
  int bet = 0;
  bool skunk = false;
  bool autoCount = true;
  bool muggins = false;
  bool fastCount = false;
  int compPortrait = 0;
  // True while the game's loss is counted provisionally because the app lost focus.
  bool lossCounted = false;

  // The round as it began: the random generator, the scores, the pegs and whose crib is next.
  bool cutDone = false;  // false: the game waits for the cut, no round has begun
  uint64_t randomState = 0;
  uint64_t randomIncrement = 1;
  uint64_t dealSeed = 0;  // fixes the cards of every deal of the game
  int rounds = 0;
  bool humanCrib = false;  // whose crib the round before this one was
  SideTotals human, comp;
  Pegs humanPegs, compPegs;

  // The round's thirteen cards as drawn (six to each side, then the starter); empty before.
  std::vector<int> deal;
  std::vector<Move> moves;
  Table table;

  bool operator==(const SaveState&) const = default;
};

// The record's text, checksum included.
std::string Write(const SaveState& state);
// The record a text holds; none, with the reason, when it is torn, of another version, fails
// its checksum or describes cards that no deal could give.
std::optional<SaveState> Read(const std::string& text, std::string* reason);

// What looking for a saved game found.
struct Found {
  enum Kind { None, Good, Bad } kind = None;
  SaveState state;
  std::string reason;  // why a bad file is not a saved game
};

// Reads and writes "previousgame.dlw" in the data folder. Failures are logged and reported
// by the return value; none of them throws.
class SaveLoad {
 public:
  static constexpr char kFileName[] = "previousgame.dlw";

  explicit SaveLoad(std::filesystem::path dataFolder) : path_(std::move(dataFolder) / kFileName) {}

  // Writes a temporary file, flushes it to the disk and renames it over the saved game, so a
  // crash at any moment leaves the old save or the new one. False when it could not be written.
  bool SaveGame(const SaveState& saveState);
  Found LoadGame() const;
  // Keeps a file that is no saved game beside it under another name, and says so in the log.
  void MoveAside(const std::string& reason);
  // True when no file is left afterwards.
  bool DeleteSave();
  bool SaveExists() const;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace IngameSave
