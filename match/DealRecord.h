// The record of one game's deals, as the deal record file keeps it: one JSON line per game.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "match/CardCode.h"
#include "scoring/HandScorer.h"

namespace match {

// The version of the line's layout; a reader skips lines of any other.
inline constexpr int kDealRecordVersion = 1;
// The name of the file in the data folder.
inline constexpr const char* kDealRecordFile = "games.jsonl";

// Points a side was awarded in a round, by the score categories (play, hand, crib).
using RoundPoints = std::array<int, 3>;

struct PlayedCard {
  bool human = false;
  CardCode card = 0;
  int points = 0;  // everything the play awarded while it was the last card laid: go and 31 too
};

// One of the show's three counts, as the hand scorer finds it.
struct ShowRecord {
  const char* count = "";  // "pone", "dealer" or "crib"
  bool human = false;      // whose count it is
  std::vector<scoring::Point> items;
  int total = 0;
};

struct RoundRecord {
  int round = 0;
  bool humanDeals = false;
  std::vector<CardCode> humanSix, compSix;  // in the order dealt
  std::vector<CardCode> humanDiscard, compDiscard;
  std::optional<CardCode> starter;  // none until the crib is complete
  int heels = 0;
  std::vector<PlayedCard> plays;
  std::vector<ShowRecord> shows;  // the non-dealer's hand, the dealer's hand, the crib
  RoundPoints humanPoints{}, compPoints{};
};

struct GameRecord {
  uint64_t seed = 0;
  int difficulty = 0;
  std::string counting;  // "auto", "self" or "muggins"
  std::string result;    // "won" (the human won), "lost" or "unfinished"
  std::vector<RoundRecord> rounds;
  int humanTotal = 0;
  int compTotal = 0;
};

// The three counts of a round whose crib is complete, in the order the show makes them.
std::vector<ShowRecord> ShowsOf(const RoundRecord& round);

// The game as one line of JSON, without a line end.
std::string RecordLine(const GameRecord& game);

}  // namespace match
