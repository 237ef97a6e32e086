// `cribbage count`: the show of a hand or crib with its starter, or the distribution of totals.
#include <cctype>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/Command.h"
#include "match/CardCode.h"
#include "scoring/HandDistribution.h"
#include "scoring/HandScorer.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kName = "count";
constexpr const char* kCardsWhat = "four cards and the starter";
constexpr const char* kCribWord = "crib";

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

Show Score(const std::vector<match::CardCode>& cards, bool crib) {
  const scoring::Hand hand{cards[0], cards[1], cards[2], cards[3]};
  Show show{scoring::CalculateHand(hand, cards[4], true, crib), 0};
  for (const scoring::Point& item : show.items)
    show.total += item.point;
  return show;
}

Json ShowJson(const Show& show) {
  Json items = Json::array();
  for (const scoring::Point& item : show.items) {
    Json cards = Json::array();
    for (match::CardCode card : item.posibilities)
      cards.push_back(match::FindCard(card));
    items.push_back({{"label", item.text}, {"points", item.point}, {"cards", cards}});
  }
  return {{"items", items}, {"total", show.total}};
}

void PrintShow(const Show& show, bool json) {
  if (json) {
    std::puts(ShowJson(show).dump().c_str());
    return;
  }
  for (const scoring::Point& item : show.items) {
    std::string cards;
    for (match::CardCode card : item.posibilities)
      cards += " " + match::FindCard(card);
    std::printf("%-12s %2d %s\n", item.text.c_str(), item.point, cards.c_str());
  }
  std::printf("%-12s %2d\n", "Total", show.total);
}

int PrintDistribution(bool crib) {
  const scoring::HandDistribution counts = scoring::CountDistribution(crib);
  Json byTotal = Json::object();
  int64_t combinations = 0;
  int64_t points = 0;
  for (int total = 0; total <= scoring::kMaxHandScore; ++total) {
    byTotal[std::to_string(total)] = counts[total];
    combinations += counts[total];
    points += counts[total] * total;
  }
  const double mean = static_cast<double>(points) / static_cast<double>(combinations);
  Json out{{"crib", crib}, {"counts", byTotal}, {"combinations", combinations}, {"mean", mean}};
  std::puts(out.dump().c_str());
  return app::kExitOk;
}

bool IsCribWord(std::string word) {
  for (char& c : word)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word == kCribWord;
}

// Each line holds five card words, optionally followed by "crib"; blank lines are skipped.
int CountLines(const Options& options) {
  int status = app::kExitOk;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::vector<std::string> words{std::istream_iterator<std::string>(in), {}};
    if (words.empty()) continue;
    bool crib = options.crib;
    if (IsCribWord(words.back())) {
      crib = true;
      words.pop_back();
    }
    const match::CardList list = match::ParseCardList(words, scoring::kShowCards, kCardsWhat);
    if (list.error.empty()) {
      PrintShow(Score(list.cards, crib), options.json);
    } else {
      status = app::kExitSomeLinesFailed;
      const std::string text =
          options.json ? Json{{"error", list.error}}.dump() : "error: " + list.error;
      std::puts(text.c_str());
    }
    if (!options.json) std::puts("");
  }
  return status;
}

int UsageError(const std::string& message) {
  std::fprintf(stderr, "cribbage %s: %s\n", kName, message.c_str());
  return app::kExitUsage;
}

int RunCount(const std::vector<std::string>& args) {
  Options options;
  for (const std::string& arg : args) {
    if (arg == "--crib") {
      options.crib = true;
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg == "--distribution") {
      options.distribution = true;
    } else if (arg.rfind("--", 0) == 0) {
      return UsageError("unknown option '" + arg + "'; expected --crib, --json or --distribution");
    } else {
      options.words.push_back(arg);
    }
  }
  if (options.distribution) {
    if (!options.words.empty())
      return UsageError("--distribution counts every hand and takes no cards");
    return PrintDistribution(options.crib);
  }
  if (options.words.empty()) return CountLines(options);
  const match::CardList list = match::ParseCardList(options.words, scoring::kShowCards, kCardsWhat);
  if (!list.error.empty()) return UsageError(list.error);
  PrintShow(Score(list.cards, options.crib), options.json);
  return app::kExitOk;
}

const app::CommandRegistration kRegistration({
    kName,
    "[--crib] [--json] CARD CARD CARD CARD STARTER | [--crib] [--json] < hands | "
    "--distribution [--crib]",
    "scores a hand or crib with its starter, item by item",
    RunCount,
});

}  // namespace
