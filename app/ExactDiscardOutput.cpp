// The exact discard advisor's text and JSON output.
#include "app/ExactDiscardOutput.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/CardText.h"
#include "app/LineMode.h"
#include "match/CardCode.h"
#include "opponent/ExactDiscard.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;
using opponent::ExactKeep;

// Ranks the keeps of six cards by exact expected value and writes them as a text table or one JSON
// line. DecideExact reads the cards, has the values worked out, and hands them to one of two
// writers. Both writers take their order from RankedByValue and turn card positions back into
// cards through the dealt hand, so the hand travels along with the results. Nothing is appended
// when the words are not a deal.
constexpr const char* kCardsWhat = "the six dealt cards";

// Keep positions 0, 1, 2 and 4 give the first, second, third and fifth card; the space goes before
// each card but the first, so none trails.
std::string Cards(const opponent::DealtHand& hand, const opponent::Keep& keep) {
  std::string cards;
  for (int position : keep)
    cards += (cards.empty() ? "" : " ") + CardText(hand[position]);
  return cards;
}

// Twelve points with the five of spades turned up reads "12 (5S)".
std::string Case(int points, match::CardCode starter) {
  return std::to_string(points) + " (" + CardText(starter) + ")";
}

Json CaseJson(int points, match::CardCode starter) {
  return {{"points", points}, {"starter", match::FindCard(starter)}};
}

// Finds the keep through e.keep, while AppendText uses the index in the array; the two outputs
// agree only as long as element k describes keep k. Positions here count from 0, unlike those in
// the text.
Json KeepJson(const opponent::DealtHand& hand, const ExactKeep& e) {
  const opponent::Keep& keep = opponent::FourCombs()[e.keep];
  const opponent::Discard away = opponent::DiscardOf(keep);
  Json cards = Json::array();
  for (int position : keep)
    cards.push_back(match::FindCard(hand[position]));
  // The library makes an object of a braced list whose elements are all pairs starting with a
  // string. The two discarded cards are plain strings, so they become an array.
  return {{"keep", keep},
          {"cards", cards},
          {"discard", {match::FindCard(hand[away[0]]), match::FindCard(hand[away[1]])}},
          {"value", e.value},
          {"hand", e.hand.mean},
          {"crib", e.crib},
          {"best", CaseJson(e.hand.best, e.hand.bestStarter)},
          {"worst", CaseJson(e.hand.worst, e.hand.worstStarter)}};
}

// No rank is written: the place in the "keeps" array is the rank, best first.
void AppendJson(std::string& out, const opponent::DealtHand& hand, bool dealer,
                const std::array<ExactKeep, opponent::kKeepCount>& keeps) {
  Json ranked = Json::array();
  for (int k : opponent::RankedByValue(keeps))
    ranked.push_back(KeepJson(hand, keeps[k]));
  out += Json{{"dealer", dealer}, {"keeps", ranked}}.dump();
  out += '\n';
}

// Text output counts positions from 1, as a player counts the cards in a hand.
void AppendText(std::string& out, const opponent::DealtHand& hand, bool dealer,
                const std::array<ExactKeep, opponent::kKeepCount>& keeps) {
  char line[160];
  // The crib column is printed without a side's sign, so the heading says how it enters the value.
  // A hand of 8.000 and a crib of 4.500 make 12.500 when dealing and 3.500 when not.
  std::snprintf(line, sizeof line, "%s: value = expected hand %s expected crib\n",
                dealer ? "dealing, the crib is yours" : "not dealing, the crib is the other side's",
                dealer ? "+" : "-");
  out += line;
  std::snprintf(line, sizeof line, "%4s  %-7s  %-15s  %7s  %6s  %6s  %-9s  %s\n", "rank", "keep",
                "cards", "value", "hand", "crib", "best", "worst");
  out += line;
  int rank = 0;
  for (int k : opponent::RankedByValue(keeps)) {
    const ExactKeep& e = keeps[k];
    const opponent::Keep& keep = opponent::FourCombs()[k];
    // Column widths match the heading above. A case such as "12 (10H)" takes 8 characters, which
    // fits the 9 kept for it.
    std::snprintf(line, sizeof line, "%4d  %d %d %d %d  %-15s  %7.3f  %6.3f  %6.3f  %-9s  %s\n",
                  ++rank, keep[0] + 1, keep[1] + 1, keep[2] + 1, keep[3] + 1,
                  Cards(hand, keep).c_str(), e.value, e.hand.mean, e.crib,
                  Case(e.hand.best, e.hand.bestStarter).c_str(),
                  Case(e.hand.worst, e.hand.worstStarter).c_str());
    out += line;
  }
}

}  // namespace

// A plain pointer to a literal is set before any run-time initialization, so the discard command
// can read it while building its own static help text; a std::string here might not be built yet
// by then.
const char* const kExactModelHelp =
    "  --exact         rank the keeps by their exact expected worth instead: the hand's\n"
    "                  show averaged over the 46 starters it could get, plus the crib's\n"
    "                  show when dealing (--dealer) or minus it when not (--pone). The\n"
    "                  crib is averaged over every starter and every two cards the other\n"
    "                  side could lay away, every unseen card being equally likely (the\n"
    "                  other side's choice is not modelled). best and worst are the hand's\n"
    "                  show with its luckiest and unluckiest starter, shown in brackets\n"
    "  --dealer        with --exact: the crib is yours\n"
    "  --pone          with --exact: the crib is the other side's\n";

std::string DecideExact(const Words& words, bool dealer, bool json, std::string& out) {
  const match::CardList list = ReadCardWords(words, opponent::kDealtCards, kCardsWhat);
  // Returning here also guards the copy below, which relies on there being no more cards than the
  // hand has places.
  if (!list.error.empty()) return list.error;
  opponent::DealtHand hand{};
  std::copy(list.cards.begin(), list.cards.end(), hand.begin());
  const auto keeps = opponent::ExactKeeps(hand, dealer);
  if (json) {
    AppendJson(out, hand, dealer, keeps);
  } else {
    AppendText(out, hand, dealer, keeps);
  }
  return {};
}

}  // namespace app
