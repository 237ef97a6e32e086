// `cribbage count`: the show of a hand or crib with its starter, or the distribution of totals.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/Bootstrap.h"
#include "app/CardText.h"
#include "app/Command.h"
#include "app/JsonText.h"
#include "app/LineMode.h"
#include "match/CardCode.h"
#include "scoring/HandDistribution.h"
#include "scoring/HandScorer.h"

namespace {

using Json = nlohmann::ordered_json;

// Scores a four-card hand or crib together with its starter, or prints as JSON how many hands
// reach each total. RunCount sorts the arguments into options and card words, then takes one path:
// the distribution, one hand from the arguments, or one hand per line of standard input. Both card
// paths run through ReadCards, Score and AppendShow, so a hand is written the same way whichever
// way it came in. Only the error differs: a bad line gives its text back to the line loop, while
// bad arguments become a usage error.
constexpr const char* kName = "count";
constexpr const char* kCardsWhat = "four cards and the starter";
constexpr const char* kCribWord = "crib";
constexpr const char* kLinesWhat = "hands of four cards and the starter";

struct Options {
  bool crib = false;
  bool json = false;
  bool distribution = false;
  std::vector<std::string> words;
};

struct Show {
  std::vector<scoring::Point> items;
  int total = 0;
};

// Indexes five cards without checking, the starter last, so callers must first see that the
// CardList they got has an empty error.
Show Score(const std::vector<match::CardCode>& cards, bool crib) {
  const scoring::Hand hand{cards[0], cards[1], cards[2], cards[3]};
  Show show{scoring::CalculateHand(hand, cards[4], true, crib), 0};
  // The total is summed from the items and not asked of the scorer: items worth 2, 2 and 3 give 7,
  // and a hand without items stays at 0.
  for (const scoring::Point& item : show.items)
    show.total += item.point;
  return show;
}

// Text output: a line per item and the total.
void AppendShowText(std::string& out, const Show& show) {
  char line[64];
  for (const scoring::Point& item : show.items) {
    // snprintf cuts an overlong item name to fit the buffer; the cards are appended to the string
    // outside it, so their number is not limited by the 64 bytes.
    std::snprintf(line, sizeof line, "%-12s %2d ", item.text.c_str(), item.point);
    out += line;
    for (match::CardCode card : item.posibilities)
      out += " " + app::CardText(card);
    out += '\n';
  }
  std::snprintf(line, sizeof line, "%-12s %2d\n", "Total", show.total);
  out += line;
}

void AppendShow(std::string& out, const Show& show, bool json) {
  // The text form already ends its Total line with a newline; the JSON form gets its own below,
  // which keeps one object per line.
  if (!json) return AppendShowText(out, show);
  app::AppendShowJson(out, show.items, show.total);
  out += '\n';
}

int PrintDistribution(bool crib) {
  const scoring::HandDistribution counts = scoring::CountDistribution(crib);
  // An ordered object keeps the keys as inserted, 0, 1, 2 and so on; sorted as strings, "10" would
  // come before "2".
  Json byTotal = Json::object();
  int64_t combinations = 0;
  int64_t points = 0;
  // The upper bound is included, and a total that no hand reaches still gets its key, with a count
  // of 0.
  for (int total = 0; total <= scoring::kMaxHandScore; ++total) {
    byTotal[std::to_string(total)] = counts[total];
    combinations += counts[total];
    points += counts[total] * total;
  }
  // Both casts matter: with integers, 9 points over 2 hands would give 4 instead of 4.5.
  const double mean = static_cast<double>(points) / static_cast<double>(combinations);
  Json out{{"crib", crib}, {"counts", byTotal}, {"combinations", combinations}, {"mean", mean}};
  std::puts(out.dump().c_str());
  return app::kExitOk;
}

// Only the typed word is lowered, so kCribWord itself must stay in lower case. "CRIB" and "Crib"
// match; "cribs" already fails on length. The cast is needed because tolower is undefined for
// negative char values.
bool IsCribWord(std::string_view word) {
  if (word.size() != std::strlen(kCribWord)) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(word[i])) != kCribWord[i]) return false;
  }
  return true;
}

match::CardList ReadCards(const app::Words& words) {
  return app::ReadCardWords(words, scoring::kShowCards, kCardsWhat);
}

// A line holds five card words, optionally followed by "crib".
std::string CountLine(app::Words words, const Options& options, std::string& out) {
  bool crib = options.crib;
  // Needs at least one word, since back() has nothing to give on an empty list. The word can only
  // switch the crib count on: with --crib given, every line is a crib. Popping it changes this
  // call's own copy and leaves the cards alone for ReadCards.
  if (IsCribWord(words.back())) {
    crib = true;
    words.pop_back();
  }
  const match::CardList list = ReadCards(words);
  if (list.error.empty()) AppendShow(out, Score(list.cards, crib), options.json);
  return list.error;
}

int UsageError(const std::string& message) {
  return app::UsageError(kName, message);
}

int RunCount(const std::vector<std::string>& args) {
  Options options;
  for (const std::string& arg : args) {
    if (arg == "--crib") {
      options.crib = true;
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg == "--distribution") {
      // Only the leading "--" marks an option; everything else is kept as a card word. That
      // includes "crib", which has its special meaning on input lines alone.
      options.distribution = true;
    } else if (arg.rfind("--", 0) == 0) {
      return UsageError("unknown option '" + app::ShownWord(arg) +
                        "'; expected --crib, --json or --distribution");
    } else {
      options.words.push_back(arg);
    }
  }
  // Tested before the empty word list, which would otherwise send --distribution off to read
  // standard input. --json changes nothing here, as this output is JSON anyway.
  if (options.distribution) {
    if (!options.words.empty())
      return UsageError("--distribution counts every hand and takes no cards");
    return PrintDistribution(options.crib);
  }
  if (options.words.empty()) {
    return app::RunLines({kName, kLinesWhat, options.json},
                         [&options](const app::Words& words, std::string& out) {
                           return CountLine(words, options, out);
                         });
  }
  const match::CardList list = ReadCards(app::Words(options.words.begin(), options.words.end()));
  if (!list.error.empty()) return UsageError(list.error);
  std::string out;
  AppendShow(out, Score(list.cards, options.crib), options.json);
  std::fputs(out.c_str(), stdout);
  return app::kExitOk;
}

// The constructor puts the command in the table during static initialization, so nothing has to
// call this file by name. The 12994800 in the help is 270725 ways to pick four cards of 52, times
// the 48 starters left.
const app::CommandRegistration kRegistration({
    kName,
    "[--crib] [--json] CARD CARD CARD CARD STARTER | [--crib] [--json] < hands | "
    "--distribution [--crib]",
    "scores a hand or crib with its starter, item by item",
    RunCount,
    "  --crib          count a crib: a flush needs all five cards\n"
    "  --json          one JSON object per hand; its cards keep the game's names (\"S5\")\n"
    "  --distribution  how many of the 12994800 hands score each total from 0 to 29, as JSON\n"
    "With no cards it reads one hand per line from standard input; \"crib\" at the end of a\n"
    "line counts that line as a crib. A bad line is reported with its number, the other lines\n"
    "are still counted, and the exit status is 1.\n"
    "Cards: C1..S13 (suit letter and number) or rank and suit (AC, 10D, TD, JS, qh); text\n"
    "output writes them rank first (5S, 10H, JD).",
});

}  // namespace
