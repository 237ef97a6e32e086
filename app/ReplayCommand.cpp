// `cribbage replay`: the deals a game's seed fixes, dealt again round by round.
#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Bootstrap.h"
#include "app/CardText.h"
#include "app/Command.h"
#include "app/LineMode.h"
#include "match/CardCode.h"
#include "match/Deck.h"

namespace {

using Json = nlohmann::ordered_json;
using match::CardCode;

constexpr const char* kName = "replay";
constexpr uint64_t kDefaultRounds = 15;
constexpr uint64_t kMaxRounds = 1000;
constexpr int kSix = 6;

struct Options {
  uint64_t seed = 0;
  uint64_t rounds = kDefaultRounds;
  bool json = false;
};

std::string Parse(std::vector<std::string> args, Options* o) {
  std::string value;
  if (app::TakeOption(args, "rounds", &value)) {
    const auto rounds = app::ParseWhole(value, 1, kMaxRounds);
    if (!rounds) {
      return "--rounds must be a whole number from 1 to " + std::to_string(kMaxRounds) + ", not '" +
             app::ShownWord(value) + "'";
    }
    o->rounds = *rounds;
  }
  const auto json = std::find(args.begin(), args.end(), "--json");
  o->json = json != args.end();
  if (o->json) args.erase(json);
  if (args.size() != 1) {
    return args.empty() ? "give the game's seed, as games.jsonl records it"
                        : "expected one seed, not '" + app::ShownWord(args[1]) + "'";
  }
  const auto seed = app::ParseWhole(args[0], 0, match::kMaxDealSeed);
  if (!seed) {
    return "the seed must be a whole number from 0 to " + std::to_string(match::kMaxDealSeed) +
           ", as games.jsonl records it, not '" + app::ShownWord(args[0]) + "'";
  }
  o->seed = *seed;
  return {};
}

std::vector<CardCode> Part(const std::vector<CardCode>& deal, int from, int count) {
  return {deal.begin() + from, deal.begin() + from + count};
}

Json Names(const std::vector<CardCode>& cards) {
  Json names = Json::array();
  for (CardCode card : cards)
    names.push_back(match::FindCard(card));
  return names;
}

std::string Texts(const std::vector<CardCode>& cards) {
  std::string text;
  for (CardCode card : cards)
    text += (text.empty() ? "" : " ") + app::CardText(card);
  return text;
}

int RunReplay(const std::vector<std::string>& args) {
  Options o;
  const std::string error = Parse(args, &o);
  if (!error.empty()) return app::UsageError(kName, error);
  Json rounds = Json::array();
  if (!o.json) {
    std::printf("seed %llu: the first %llu deals, each in the order dealt\n",
                static_cast<unsigned long long>(o.seed), static_cast<unsigned long long>(o.rounds));
  }
  for (int round = 1; round <= static_cast<int>(o.rounds); ++round) {
    const std::vector<CardCode> deal = match::DealOfRound(o.seed, round);
    const auto human = Part(deal, 0, kSix), computer = Part(deal, kSix, kSix);
    if (o.json) {
      rounds.push_back({{"round", round},
                        {"hands", {{"human", Names(human)}, {"computer", Names(computer)}}},
                        {"starter", match::FindCard(deal.back())}});
    } else {
      std::printf("round %2d  you: %-20s  computer: %-20s  starter: %s\n", round,
                  Texts(human).c_str(), Texts(computer).c_str(),
                  app::CardText(deal.back()).c_str());
    }
  }
  if (o.json) std::puts(Json{{"seed", o.seed}, {"rounds", rounds}}.dump().c_str());
  return app::kExitOk;
}

const app::CommandRegistration kRegistration({
    kName,
    "SEED [--rounds N] [--json]",
    "deals again the cards a game's seed fixed, round by round",
    RunReplay,
    "SEED is a game's seed as games.jsonl in the data folder records it. A game draws it\n"
    "before the first card is seen, and it alone fixes every deal: round k gives the same six\n"
    "cards to you, the same six to the computer and the same starter, however the play went.\n"
    "Who deals first is decided by the cut at the start of the game, and the deal then\n"
    "alternates; how many rounds a game lasts depends on the play, so the deals are shown for\n"
    "as many rounds as asked.\n"
    "  --rounds N  how many rounds to deal (1 to 1000; 15)\n"
    "  --json      one JSON object: the seed and each round's hands and starter, by the game's\n"
    "              names (\"S5\")\n"
    "Your six are shown in the order dealt; the game shows them to you sorted.",
});

}  // namespace
