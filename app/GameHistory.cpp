// Parsing and checking each game record, then the per-side samples of its deals.
#include "app/GameHistory.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "match/CardCode.h"
#include "match/DealRecord.h"
#include "opponent/Discard.h"
#include "opponent/ExactDiscard.h"
#include "platform/DataFolder.h"

namespace app {
namespace {

using Json = nlohmann::json;
using match::CardCode;

// Turns the lines of the deal record into checked games and sums them into per-side statistics.
// ForEachGame takes lines from ReadLine and has ParseGameLine check them; ReadHistory hands each
// sound game to AddGame, which fills the Samples through AddRound. The checking helpers read
// members with at(), which throws when one is missing, so they rely on being called inside
// ParseGameLine's try block. A game is parsed whole before any of it is added, so a bad last round
// cannot leave earlier rounds in the totals.
constexpr double kZ95 = 1.959964;
constexpr size_t kSixCards = 6;
constexpr size_t kTwoCards = 2;

std::optional<CardCode> CardOf(const Json& name) {
  if (!name.is_string()) return std::nullopt;
  const std::string text = name.get<std::string>();
  const std::optional<CardCode> card = match::ParseCard(text);
  // Only the game's own names are written; anything else is not one of its records.
  if (!card || match::FindCard(*card) != text) return std::nullopt;
  return card;
}

bool ReadCards(const Json& list, size_t expected, std::vector<CardCode>* cards) {
  // Later code indexes the two discards and copies the six into a fixed hand, so the exact count
  // matters. Cards are appended: `cards` must come in empty, and after a failure it may hold a
  // part of the list, which goes when the caller drops the round.
  if (!list.is_array() || list.size() != expected) return false;
  for (const Json& name : list) {
    const std::optional<CardCode> card = CardOf(name);
    if (!card) return false;
    cards->push_back(*card);
  }
  return true;
}

bool Within(const std::vector<CardCode>& part, const std::vector<CardCode>& whole) {
  return std::all_of(part.begin(), part.end(), [&whole](CardCode c) {
    return std::find(whole.begin(), whole.end(), c) != whole.end();
  });
}

bool ReadPoints(const Json& points, int* total) {
  if (!points.is_object()) return false;
  *total = 0;
  // All three categories must be there, even when they are zero: play 3, hand 8, crib 0 gives 11,
  // while a record without "crib" is refused.
  for (const char* category : {"play", "hand", "crib"}) {
    const auto it = points.find(category);
    if (it == points.end() || !it->is_number_integer() || *it < 0) return false;
    *total += it->get<int>();
  }
  return true;
}

// The round's discards are both there or both missing (a game may end before the crib is
// full); a starter only comes with them.
bool ReadCrib(const Json& r, RecordedRound* round) {
  const Json& discards = r.at("discards");
  const Json& human = discards.at("human");
  const Json& comp = discards.at("computer");
  // Only two empty lists count as missing discards; one empty list beside a full one goes on to
  // ReadCards and fails on its size. The round's own discard lists stay empty here, which AddRound
  // takes as "no crib to value".
  if (human.is_array() && human.empty() && comp.is_array() && comp.empty()) {
    return r.at("starter").is_null();
  }
  if (!ReadCards(human, kTwoCards, &round->humanDiscard) ||
      !ReadCards(comp, kTwoCards, &round->compDiscard)) {
    return false;
  }
  if (!Within(round->humanDiscard, round->humanSix) || !Within(round->compDiscard, round->compSix))
    return false;
  // This has to come before CardOf, which gives nothing for null just as it does for a bad name; a
  // null starter after full discards is allowed.
  if (r.at("starter").is_null()) return true;
  round->starter = CardOf(r.at("starter"));
  return round->starter.has_value();
}

bool ReadRound(const Json& r, RecordedRound* round) {
  if (!r.is_object()) return false;
  const Json& dealer = r.at("dealer");
  if (dealer != "human" && dealer != "computer") return false;
  round->humanDeals = dealer == "human";
  if (!ReadCards(r.at("hands").at("human"), kSixCards, &round->humanSix) ||
      !ReadCards(r.at("hands").at("computer"), kSixCards, &round->compSix)) {
    return false;
  }
  // Sorting both hands together puts equal cards side by side, whether they repeat in one hand or
  // across the two. The search for the starter below needs the same sorted order.
  std::vector<CardCode> dealt = round->humanSix;
  dealt.insert(dealt.end(), round->compSix.begin(), round->compSix.end());
  std::sort(dealt.begin(), dealt.end());
  if (std::adjacent_find(dealt.begin(), dealt.end()) != dealt.end()) return false;
  // ReadCrib compares the discards with the six cards of each side, so both hands must be filled
  // by now.
  if (!ReadCrib(r, round)) return false;
  if (round->starter && std::binary_search(dealt.begin(), dealt.end(), *round->starter))
    return false;
  const Json& points = r.at("points");
  return ReadPoints(points.at("human"), &round->humanPoints) &&
         ReadPoints(points.at("computer"), &round->compPoints);
}

}  // namespace

std::optional<RecordedGame> ParseGameLine(const std::string& line) {
  // With exceptions turned off, broken text comes back as a discarded value; the try block below
  // is for members that are missing or of the wrong kind.
  const Json j = Json::parse(line, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  try {
    // The seed's kind is tested because get<uint64_t> would convert a negative or fractional
    // number without complaint.
    if (j.at("version") != match::kDealRecordVersion || !j.at("seed").is_number_unsigned())
      return std::nullopt;
    RecordedGame game;
    game.seed = j.at("seed").get<uint64_t>();
    game.result = j.at("result").get<std::string>();
    if (game.result != "won" && game.result != "lost" && game.result != "unfinished")
      return std::nullopt;
    if (!j.at("rounds").is_array()) return std::nullopt;
    for (const Json& r : j.at("rounds")) {
      RecordedRound round;
      if (!ReadRound(r, &round)) return std::nullopt;
      game.rounds.push_back(std::move(round));
    }
    return game;
  } catch (const Json::exception&) {
    // A missing member or one of the wrong kind: not a record this game wrote.
    return std::nullopt;
  }
}

namespace {

double BestKeepValue(const std::vector<CardCode>& six) {
  opponent::DealtHand hand{};
  std::copy(six.begin(), six.end(), hand.begin());
  // A keep holds four positions in the hand, not cards, hence the lookups through hand[] below.
  const opponent::Keep& keep =
      opponent::FourCombs()[opponent::BestKeep(opponent::ScoreKeeps(hand))];
  return opponent::HandOverStarters({hand[keep[0]], hand[keep[1]], hand[keep[2]], hand[keep[3]]},
                                    opponent::Unseen(six))
      .mean;
}

// Leaves all twelve dealt cards out of the starters, so 52 - 12 = 40 remain. The recorded starter
// is not used, which keeps the luck of the cut out of the figure. Both discards must be present,
// as AddRound checks.
double CribValue(const RecordedRound& r) {
  std::vector<CardCode> dealt = r.humanSix;
  dealt.insert(dealt.end(), r.compSix.begin(), r.compSix.end());
  return opponent::CribOverStarters(
      {r.compDiscard[0], r.compDiscard[1], r.humanDiscard[0], r.humanDiscard[1]},
      opponent::Unseen(dealt));
}

void AddRound(const RecordedRound& r, bool complete, History* h) {
  ++h->deals;
  h->human.bestKeep.Add(BestKeepValue(r.humanSix));
  h->computer.bestKeep.Add(BestKeepValue(r.compSix));
  // The crib and the dealing points belong to whoever dealt. If the computer deals and the points
  // are human 9, computer 12, then computer.pointsDealing gets 12 and human.pointsNotDealing gets
  // 9.
  SideHistory& dealer = r.humanDeals ? h->human : h->computer;
  SideHistory& pone = r.humanDeals ? h->computer : h->human;
  if (!r.humanDiscard.empty()) dealer.crib.Add(CribValue(r));
  // The last deal of a game was cut short by its end (or by leaving it).
  if (!complete) return;
  dealer.pointsDealing.Add(r.humanDeals ? r.humanPoints : r.compPoints);
  pone.pointsNotDealing.Add(r.humanDeals ? r.compPoints : r.humanPoints);
}

void AddGame(const RecordedGame& game, History* h) {
  ++h->games;
  // An unfinished game still adds its deals below. As ParseGameLine admits only three results, the
  // wins of both sides add up to `finished`.
  if (game.result != "unfinished") ++h->finished;
  if (game.result == "won") ++h->human.wins;
  if (game.result == "lost") ++h->computer.wins;
  // Every round but the last counts as complete: of three rounds, 0 and 1 give points samples and
  // 2 does not. A game of one round gives none, and a game without rounds adds no deals.
  for (size_t i = 0; i < game.rounds.size(); ++i)
    AddRound(game.rounds[i], i + 1 < game.rounds.size(), h);
}

// Reads one line into `line`, dropping what lies past kMaxRecordLineBytes; false at the end.
bool ReadLine(std::streambuf& in, std::string* line, bool* tooLong) {
  using Traits = std::char_traits<char>;
  line->clear();
  *tooLong = false;
  Traits::int_type c = in.sbumpc();
  if (Traits::eq_int_type(c, Traits::eof())) return false;
  // An overlong line is still read to its newline, so that the next call starts on a fresh line. A
  // last line without a newline is returned as usual, and the call after it gives false.
  for (; !Traits::eq_int_type(c, Traits::eof()) && c != '\n'; c = in.sbumpc()) {
    if (line->size() < kMaxRecordLineBytes) {
      line->push_back(Traits::to_char_type(c));
    } else {
      *tooLong = true;
    }
  }
  return true;
}

}  // namespace

void Sample::Add(double x) {
  sum += x;
  // The running sums are enough for the mean and the spread, so no single value has to be kept.
  sumSquares += x * x;
  ++count;
}

double Sample::Mean() const {
  return count > 0 ? sum / static_cast<double>(count) : 0;
}

double Sample::Half95() const {
  if (count < 2) return 0;
  const double n = static_cast<double>(count);
  // Sample variance from the sums: 2, 4 and 6 give sum 12 and squares 56, so (56 - 48) / 2 = 4 and
  // a half-width of 1.96 * sqrt(4 / 3), about 2.26. Rounding can push nearly equal values slightly
  // below zero, and without the max the root would then be NaN.
  const double variance = std::max(0.0, (sumSquares - sum * sum / n) / (n - 1));
  return kZ95 * std::sqrt(variance / n);
}

void ForEachGame(std::istream& in, const std::function<void(const RecordedGame&)>& each,
                 long* skipped) {
  std::string line;
  bool tooLong = false;
  std::streambuf& buffer = *in.rdbuf();
  try {
    while (ReadLine(buffer, &line, &tooLong)) {
      // Blank lines are passed over without being counted. An overlong line whose kept part is all
      // blanks still counts as skipped, hence the test of tooLong.
      if (line.find_first_not_of(" \t\r") == std::string::npos && !tooLong) continue;
      const std::optional<RecordedGame> game = tooLong ? std::nullopt : ParseGameLine(line);
      if (game) {
        each(*game);
      } else {
        ++*skipped;
      }
    }
  } catch (const std::ios_base::failure&) {
    // The file's buffer reports a read error by throwing; the caller says it failed part way.
    in.setstate(std::ios::badbit);
  }
}

std::string FindRecordFile(const std::string& dataDir, std::filesystem::path* file) {
  const auto folder = engine::ChooseDataFolder(dataDir, engine::ProcessEnvironment);
  if (!folder) return "no data folder is known; give one with --data-dir DIR";
  std::error_code ec;
  if (!std::filesystem::is_directory(*folder, ec)) {
    return "there is no data folder " + folder->string() +
           ", so no games were recorded there; name the folder the games were played with in "
           "--data-dir DIR";
  }
  *file = *folder / match::kDealRecordFile;
  // A missing file is fine, as nothing may have been recorded yet; only something else under that
  // name, such as a folder, is refused.
  if (std::filesystem::exists(*file, ec) && !std::filesystem::is_regular_file(*file, ec))
    return file->string() + " is not a file, so it holds no record of games";
  return {};
}

History ReadHistory(std::istream& in) {
  History history;
  ForEachGame(
      in, [&history](const RecordedGame& game) { AddGame(game, &history); }, &history.skipped);
  return history;
}

}  // namespace app
