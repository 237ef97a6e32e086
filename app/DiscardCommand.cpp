// `cribbage discard`: the two cards the Expert opponent lays away from six, with every keep's
// score.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/Command.h"
#include "match/CardCode.h"
#include "opponent/Discard.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kName = "discard";
constexpr const char* kCardsWhat = "the six dealt cards";
// Nine significant digits, trailing zeros kept, give back the exact 32-bit float.
constexpr const char* kScoreFormat = "%#.9g";

struct Decision {
  opponent::DealtHand hand{};
  opponent::KeepScores scores{};
  opponent::Discard discard{};
};

Decision Decide(const std::vector<match::CardCode>& cards) {
  Decision decision;
  std::copy(cards.begin(), cards.end(), decision.hand.begin());
  decision.scores = opponent::ScoreKeeps(decision.hand);
  decision.discard = opponent::BestDiscard(decision.scores);
  return decision;
}

std::string ScoreText(float score) {
  char text[32];
  std::snprintf(text, sizeof text, kScoreFormat, static_cast<double>(score));
  return text;
}

std::string CardsJson(const Decision& d) {
  return Json{match::FindCard(d.hand[d.discard[0]]), match::FindCard(d.hand[d.discard[1]])}.dump();
}

// Written by hand rather than by the JSON library, which would shorten the scores' digits.
std::string DecisionJson(const Decision& d) {
  std::string out = "{\"discard\":" + Json(d.discard).dump() + ",\"cards\":" + CardsJson(d);
  out += ",\"keeps\":[";
  for (int k = 0; k < opponent::kKeepCount; ++k) {
    if (k > 0) out += ',';
    out += "{\"keep\":" + Json(opponent::FourCombs()[k]).dump();
    out += ",\"score\":" + ScoreText(d.scores[k]) + "}";
  }
  return out + "]}";
}

void PrintDecision(const Decision& d, bool json) {
  if (json) {
    std::puts(DecisionJson(d).c_str());
    return;
  }
  std::printf("discard %d %d: %s %s\n", d.discard[0], d.discard[1],
              match::FindCard(d.hand[d.discard[0]]).c_str(),
              match::FindCard(d.hand[d.discard[1]]).c_str());
  for (int k = 0; k < opponent::kKeepCount; ++k) {
    const opponent::Keep& keep = opponent::FourCombs()[k];
    std::printf("keep %d %d %d %d  %s\n", keep[0], keep[1], keep[2], keep[3],
                ScoreText(d.scores[k]).c_str());
  }
}

// One deal of six card words per line; blank lines are skipped.
int DecideLines(bool json) {
  int status = app::kExitOk;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    const std::vector<std::string> words{std::istream_iterator<std::string>(in), {}};
    if (words.empty()) continue;
    const match::CardList list = match::ParseCardList(words, opponent::kDealtCards, kCardsWhat);
    if (list.error.empty()) {
      PrintDecision(Decide(list.cards), json);
    } else {
      status = app::kExitSomeLinesFailed;
      const std::string text = json ? Json{{"error", list.error}}.dump() : "error: " + list.error;
      std::puts(text.c_str());
    }
    if (!json) std::puts("");
  }
  return status;
}

int RunDiscard(const std::vector<std::string>& args) {
  bool json = false;
  std::vector<std::string> words;
  for (const std::string& arg : args) {
    if (arg == "--json") {
      json = true;
    } else if (arg.rfind("--", 0) == 0) {
      std::fprintf(stderr, "cribbage %s: unknown option '%s'; expected --json\n", kName,
                   arg.c_str());
      return app::kExitUsage;
    } else {
      words.push_back(arg);
    }
  }
  if (words.empty()) return DecideLines(json);
  const match::CardList list = match::ParseCardList(words, opponent::kDealtCards, kCardsWhat);
  if (!list.error.empty()) {
    std::fprintf(stderr, "cribbage %s: %s\n", kName, list.error.c_str());
    return app::kExitUsage;
  }
  PrintDecision(Decide(list.cards), json);
  return app::kExitOk;
}

const app::CommandRegistration kRegistration({
    kName,
    "[--json] CARD CARD CARD CARD CARD CARD | [--json] < deals",
    "shows the two cards the Expert opponent lays away, and every keep's score",
    RunDiscard,
});

}  // namespace
