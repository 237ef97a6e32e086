// The per-game lines and the summary of `cribbage autoplay`.
#include "app/AutoplayReport.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// Rates and averages are printed to this many decimals.
constexpr double kRounding = 1000.0;

// The switch has no default, so a compiler can warn when a new GameEnd lacks a word; "?" is left
// for values outside the cases.
const char* EndWord(bot::GameEnd end) {
  switch (end) {
    case bot::GameEnd::Finished:
      return "finished";
    case bot::GameEnd::Stalled:
      return "stalled";
    case bot::GameEnd::TooLong:
      return "too long";
  }
  return "?";
}

const char* SideWord(bool human) {
  return human ? "human" : "computer";
}

// A whole of zero gives 0 rather than a division by zero, so a run without a finished game still
// has a summary. The casts come before the division: 1 of 4 is 0.25, not 0.
double Share(int64_t part, int64_t whole) {
  return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

// For example 2/3 becomes 666.67, rounds to 667 and comes back as 0.667.
double Rounded(double value) {
  return std::round(value * kRounding) / kRounding;
}

// 2 of 3 reads "66.7%". Only the text summary uses this; the JSON one gives the share as a
// fraction.
std::string Percent(int part, int whole) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f%%", 100.0 * Share(part, whole));
  return text;
}

// Only a count of exactly 1 takes the singular, so 0 reads "0 games".
std::string Counted(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string Decimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// An ordered_json keeps members in the order they are added, so the order of the statements here
// is the order in the printed line.
Json GameJson(const GameSetup& s, const bot::GameRecord& r) {
  const bool finished = r.end == bot::GameEnd::Finished;
  Json out{{"game", s.game}, {"seed", s.seed},       {"difficulty", s.difficulty},
           {"bot", s.bot},   {"count", s.count},     {"fast_count", s.fastCount},
           {"bet", s.bet},   {"end", EndWord(r.end)}};
  out["coins_before"] = s.coinsBefore;
  out["coins_after"] = s.coinsAfter;
  // humanWon() is asked only of a finished game. Otherwise the key stays, holding null, so a
  // reader finds it in every record.
  out["winner"] = finished ? Json(SideWord(r.humanWon())) : Json(nullptr);
  out["human"] = r.human.total;
  out["computer"] = r.computer.total;
  out["rounds"] = r.rounds;
  // Adds human_play, human_hand and human_crib, then the same three for the computer.
  for (const auto& [side, score] :
       {std::pair{"human", r.human}, std::pair{"computer", r.computer}}) {
    out[std::string(side) + "_play"] = score.play;
    out[std::string(side) + "_hand"] = score.hand;
    out[std::string(side) + "_crib"] = score.crib;
  }
  out["skunk"] = r.skunk;
  out["exp_gained"] = r.expGained;
  out["coin_gained"] = r.coinGained;
  out["frames"] = r.frames;
  // An optional bool: null here means that the first dealer is not known, which differs from
  // false, the computer.
  out["first_dealer"] = r.firstDealerHuman ? Json(SideWord(*r.firstDealerHuman)) : Json(nullptr);
  out["claimed"] = r.claimed;
  out["missed"] = r.missed;
  out["unoffered"] = r.unoffered;
  // Unlike winner, this key is absent from a finished game's record.
  if (!finished) out["where"] = r.where;
  return out;
}

std::string SideText(const char* name, const bot::SideScore& s) {
  return std::string(name) + " " + std::to_string(s.total) + " (play " + std::to_string(s.play) +
         ", hand " + std::to_string(s.hand) + ", crib " + std::to_string(s.crib) + ")";
}

std::string GameText(const GameSetup& s, const bot::GameRecord& r) {
  std::string line = "game " + std::to_string(s.game) + " (seed " + std::to_string(s.seed) + "): ";
  if (r.end == bot::GameEnd::Finished) {
    line += std::string(SideWord(r.humanWon())) + " wins" + (r.skunk ? " with a skunk" : "");
  } else {
    // Every end other than Finished and Stalled gets the second wording, so a new GameEnd would
    // read as a game out of time.
    line += std::string(r.end == bot::GameEnd::Stalled ? "stalled, nothing moved any more"
                                                       : "did not end in time") +
            " (" + r.where + ")";
  }
  line += "; " + SideText("human", r.human) + ", " + SideText("computer", r.computer);
  line += "; " + Counted(r.rounds, "round", "rounds") + ", " + std::to_string(r.expGained) +
          " exp, " + std::to_string(r.coinGained) + " coins, " + std::to_string(r.frames) +
          " frames; stake " + std::to_string(s.bet) + ", coins " + std::to_string(s.coinsBefore) +
          " -> " + std::to_string(s.coinsAfter);
  return line;
}

}  // namespace

std::string GameLine(const GameSetup& setup, const bot::GameRecord& record, bool json) {
  return json ? GameJson(setup, record).dump() : GameText(setup, record);
}

// An unfinished game raises only games_. Its points and deals are left out, so the rates and
// averages rest on finished games alone.
void Tally::Add(const bot::GameRecord& record) {
  ++games_;
  if (record.end != bot::GameEnd::Finished) return;
  ++finished_;
  if (record.humanWon()) ++humanWins_;
  // Games with a known first dealer have a count of their own, the divisor of the first dealer's
  // win rate; finished_ could be larger and would pull the rate down.
  if (record.firstDealerHuman) {
    ++firstDealerGames_;
    // The two bools agree when the human dealt first and won, or the computer dealt first and won.
    if (*record.firstDealerHuman == record.humanWon()) ++firstDealerWins_;
  }
  // Each deal adds to both sums and once to deals_, so the two averages share one divisor.
  for (const bot::DealPoints& deal : record.deals) {
    ++deals_;
    dealerPoints_ += deal.dealer;
    ponePoints_ += deal.pone;
  }
}

std::string Tally::SummaryLine(bool json) const {
  // Derived rather than counted, which holds because Add lets humanWins_ grow only with finished_:
  // 5 finished and 3 won by the human leave 2.
  const int computerWins = finished_ - humanWins_;
  const double dealer = Share(dealerPoints_, deals_);
  const double pone = Share(ponePoints_, deals_);
  if (json) {
    // The summary member tells this line from the game lines, which have no such key. The rates
    // and averages are rounded here to three decimals, while the text below shows averages with
    // two.
    const Json out{{"summary", true},
                   {"games", games_},
                   {"finished", finished_},
                   {"unfinished", games_ - finished_},
                   {"human_wins", humanWins_},
                   {"computer_wins", computerWins},
                   {"human_win_rate", Rounded(Share(humanWins_, finished_))},
                   {"first_dealer_wins", firstDealerWins_},
                   {"first_dealer_win_rate", Rounded(Share(firstDealerWins_, firstDealerGames_))},
                   {"deals", deals_},
                   {"dealer_points_per_deal", Rounded(dealer)},
                   {"pone_points_per_deal", Rounded(pone)}};
    return out.dump();
  }
  return "summary: " + Counted(games_, "game", "games") + ", " + std::to_string(finished_) +
         " finished; human won " + std::to_string(humanWins_) + " (" +
         Percent(humanWins_, finished_) + "), computer won " + std::to_string(computerWins) + " (" +
         Percent(computerWins, finished_) + "); the first dealer won " +
         std::to_string(firstDealerWins_) + " of " + std::to_string(firstDealerGames_) + " (" +
         Percent(firstDealerWins_, firstDealerGames_) + "); points per deal over " +
         Counted(deals_, "complete deal", "complete deals") + ": dealer " + Decimal(dealer) +
         ", non-dealer " + Decimal(pone);
}

}  // namespace app
