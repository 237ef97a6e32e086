// Building a game's record from the match controller's hooks and appending it as a line.
#include "match/DealRecorder.h"

#include <utility>

#include "platform/LineFile.h"
#include "platform/Log.h"

namespace match {
namespace {

// Cards each side is dealt; a full deal is 2 * 6 + 1 = 13 with the starter.
constexpr int kHandCardsDealt = 6;
constexpr int kPlayCategory = 0;
constexpr size_t kCategoryCount = 3;

}  // namespace

void DealRecorder::BeginGame(const std::filesystem::path& folder, int difficulty,
                             std::string counting) {
  // Joining an empty folder with the name would give a relative path and write to the working
  // directory, so the path stays empty and Write skips the disk.
  file_ = folder.empty() ? folder : folder / kDealRecordFile;
  game_ = GameRecord{};
  game_.difficulty = difficulty;
  game_.counting = std::move(counting);
  written_ = false;
}

// Null before the first deal and once the record is closed, so late hooks change nothing.
RoundRecord* DealRecorder::Current() {
  return game_.rounds.empty() || written_ ? nullptr : &game_.rounds.back();
}

void DealRecorder::Dealt(uint64_t dealSeed, int round, bool humanDeals,
                         const std::vector<CardCode>& thirteen) {
  // The starter, the thirteenth card, is checked for here but stored only by CribLaid.
  if (written_ || thirteen.size() != static_cast<size_t>(2 * kHandCardsDealt + 1)) return;
  game_.seed = dealSeed;
  RoundRecord r;
  r.round = round;
  r.humanDeals = humanDeals;
  r.humanSix.assign(thirteen.begin(), thirteen.begin() + kHandCardsDealt);
  r.compSix.assign(thirteen.begin() + kHandCardsDealt, thirteen.begin() + 2 * kHandCardsDealt);
  game_.rounds.push_back(std::move(r));
}

void DealRecorder::CribLaid(const std::vector<Card*>& crib, CardCode starter) {
  RoundRecord* r = Current();
  if (!r || crib.size() != 4) return;
  r->compDiscard = {crib[0]->cardCode, crib[1]->cardCode};
  r->humanDiscard = {crib[2]->cardCode, crib[3]->cardCode};
  r->starter = starter;
  // Comes last because the shows are worked out from the discards and starter just stored.
  r->shows = ShowsOf(*r);
}

void DealRecorder::Laid(bool human, CardCode card) {
  if (RoundRecord* r = Current()) r->plays.push_back({human, card, 0});
}

void DealRecorder::Scored(bool human, int points, int category) {
  RoundRecord* r = Current();
  // The category indexes a three-element array, so anything outside 0..2 is dropped before it is
  // used.
  if (!r || category < 0 || static_cast<size_t>(category) >= kCategoryCount) return;
  (human ? r->humanPoints : r->compPoints)[static_cast<size_t>(category)] += points;
  if (category != kPlayCategory) return;
  // Two play points before any card is laid make heels 2; two more after a card raise that card's
  // points instead.
  if (r->plays.empty()) {
    r->heels += points;
  } else {
    r->plays.back().points += points;
  }
}

void DealRecorder::Finished(bool humanWon, int humanTotal, int compTotal) {
  if (!written_) Write(humanWon ? "won" : "lost", humanTotal, compTotal);
}

void DealRecorder::Left(int humanTotal, int compTotal) {
  // A game already finished, or left before its first deal, adds no line.
  if (!written_ && !game_.rounds.empty()) Write("unfinished", humanTotal, compTotal);
}

void DealRecorder::Write(std::string result, int humanTotal, int compTotal) {
  // Set before the append, so a failed write is logged and not tried again.
  written_ = true;
  game_.result = std::move(result);
  game_.humanTotal = humanTotal;
  game_.compTotal = compTotal;
  if (file_.empty()) return;
  const std::string error = engine::AppendLine(file_, RecordLine(game_));
  if (!error.empty()) engine::Log::Error("this game's deals are not recorded: " + error);
}

}  // namespace match
