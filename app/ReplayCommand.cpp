// `cribbage replay`: the deals a game's seed fixes, dealt again round by round.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/Bootstrap.h"
#include "app/CardText.h"
#include "app/Command.h"
#include "app/GameHistory.h"
#include "app/LineMode.h"
#include "match/CardCode.h"
#include "match/Deck.h"

namespace {

using Json = nlohmann::ordered_json;
using match::CardCode;

// Deals a game's rounds again from its seed and, with --last, compares them with the record. Parse
// settles where the seed comes from: a word of the command line, or the last recorded game, which
// LastGame reads before any dealing starts. Deal then asks match::DealOfRound for each round and
// takes the first six cards as the human's, the next six as the computer's and the last as the
// starter. The number of rounds that differ goes back to RunReplay and decides the exit status.
constexpr const char* kName = "replay";
constexpr uint64_t kDefaultRounds = 15;
constexpr uint64_t kMaxRounds = 1000;
constexpr int kSix = 6;

struct Options {
  uint64_t seed = 0;
  // Stays empty when --rounds is absent, so that Deal can tell a request for 15 rounds from no
  // request and use the recorded game's length.
  std::optional<uint64_t> rounds;
  bool json = false;
  bool last = false;  // the seed and the deals of the last recorded game
  std::string dataDir;
};

// Removes one occurrence; a flag given twice leaves its second copy among the arguments, where
// Parse refuses it.
bool TakeFlag(std::vector<std::string>& args, const char* flag) {
  const auto at = std::find(args.begin(), args.end(), flag);
  if (at == args.end()) return false;
  args.erase(at);
  return true;
}

std::string Parse(std::vector<std::string> args, Options* o) {
  std::string value;
  if (app::TakeOption(args, "rounds", &value)) {
    const auto rounds = app::ParseWhole(value, 1, kMaxRounds);
    if (!rounds) {
      return "--rounds must be a whole number from 1 to " + std::to_string(kMaxRounds) + ", not '" +
             app::ShownWord(value) + "'";
    }
    o->rounds = rounds;
  }
  if (app::TakeOption(args, "data-dir", &o->dataDir) && o->dataDir.empty())
    return "--data-dir needs a folder";
  o->json = TakeFlag(args, "--json");
  o->last = TakeFlag(args, "--last");
  if (o->last) {
    return args.empty() ? std::string()
                        : "--last replays the last recorded game and takes no seed, not '" +
                              app::ShownWord(args[0]) + "'";
  }
  if (!o->dataDir.empty()) return "--data-dir goes with --last";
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

// No bounds are checked: from + count must not pass the end of the deal. The callers cut cards 0
// to 5 and 6 to 11, so they rely on at least twelve.
std::vector<CardCode> Part(const std::vector<CardCode>& deal, int from, int count) {
  return {deal.begin() + from, deal.begin() + from + count};
}

// Starting from an array keeps an empty list as [] in the output; a default Json would print null.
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

// The last sound game of the record file, or why there is none.
std::string LastGame(const std::filesystem::path& file, std::optional<app::RecordedGame>* last) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "no game is recorded in " + file.string() + " yet";
  long skipped = 0;
  // Each game overwrites the one before, so the last one handed over is what stays.
  app::ForEachGame(
      in, [last](const app::RecordedGame& game) { *last = game; }, &skipped);
  // Reaching the end of the file does not set bad; a broken read does, and then the game held may
  // not be the last one recorded.
  if (in.bad()) return "reading " + file.string() + " failed part way";
  return *last ? std::string() : "no whole game record in " + file.string();
}

// The recorded round, when there is one, and whether the deal agrees with it.
const app::RecordedRound* RecordedAt(const std::optional<app::RecordedGame>& game, int round) {
  // Rounds count from 1 and the record from 0, so round 1 is rounds[0]. With 9 recorded rounds,
  // round 10 has nothing to compare with and gives null. The pointer leads into the game itself
  // and is good only while that lives unchanged.
  if (!game || round > static_cast<int>(game->rounds.size())) return nullptr;
  return &game->rounds[static_cast<size_t>(round - 1)];
}

// The order of the cards counts, not just which they are. A recorded round without a starter is
// judged by its hands alone.
bool Agrees(const app::RecordedRound& r, const std::vector<CardCode>& deal) {
  return r.humanSix == Part(deal, 0, kSix) && r.compSix == Part(deal, kSix, kSix) &&
         (!r.starter || *r.starter == deal.back());
}

// Deals the rounds; gives how many of them disagree with the record.
int Deal(const Options& o, const std::optional<app::RecordedGame>& recorded) {
  // An explicit --rounds wins, then the length of the recorded game, then 15. A recorded game with
  // no rounds still gets one deal.
  const int count = static_cast<int>(o.rounds.value_or(
      recorded ? std::max<uint64_t>(recorded->rounds.size(), 1) : kDefaultRounds));
  if (!o.json) {
    std::printf("seed %llu: the first %d deals, each in the order dealt%s\n",
                static_cast<unsigned long long>(o.seed), count,
                recorded ? ", beside what the last recorded game was dealt" : "");
  }
  Json rounds = Json::array();
  int disagreements = 0;
  for (int round = 1; round <= count; ++round) {
    const std::vector<CardCode> deal = match::DealOfRound(o.seed, round);
    const auto human = Part(deal, 0, kSix), computer = Part(deal, kSix, kSix);
    const app::RecordedRound* r = RecordedAt(recorded, round);
    // A round past the end of the record counts as agreeing, so asking for 20 rounds of a 9-round
    // game does not by itself change the exit status.
    const bool agrees = !r || Agrees(*r, deal);
    disagreements += agrees ? 0 : 1;
    if (o.json) {
      // A brace list of pairs that each begin with a string becomes a JSON object, so "hands"
      // holds two named arrays; ordered_json keeps the keys in the order written here.
      Json one{{"round", round},
               {"hands", {{"human", Names(human)}, {"computer", Names(computer)}}},
               {"starter", match::FindCard(deal.back())}};
      if (r) one["asRecorded"] = agrees;
      rounds.push_back(one);
    } else {
      std::printf("round %2d  you: %-20s  computer: %-20s  starter: %-3s%s\n", round,
                  Texts(human).c_str(), Texts(computer).c_str(), app::CardText(deal.back()).c_str(),
                  !r       ? ""
                  : agrees ? "  as recorded"
                           : "  NOT as recorded");
    }
  }
  if (o.json) std::puts(Json{{"seed", o.seed}, {"rounds", rounds}}.dump().c_str());
  return disagreements;
}

int RunReplay(const std::vector<std::string>& args) {
  Options o;
  const std::string error = Parse(args, &o);
  if (!error.empty()) return app::UsageError(kName, error);
  std::optional<app::RecordedGame> recorded;
  if (o.last) {
    std::filesystem::path file;
    const std::string noFolder = app::FindRecordFile(o.dataDir, &file);
    if (!noFolder.empty()) return app::UsageError(kName, noFolder);
    const std::string none = LastGame(file, &recorded);
    if (!none.empty()) {
      std::fprintf(stderr, "cribbage %s: %s\n", kName, none.c_str());
      // The options were well formed and only the record is lacking, so this is not reported as a
      // usage error.
      return app::kExitSomeLinesFailed;
    }
    o.seed = recorded->seed;
  }
  return Deal(o, recorded) == 0 ? app::kExitOk : app::kExitSomeLinesFailed;
}

const app::CommandRegistration kRegistration({
    kName,
    "SEED [--rounds N] [--json] | --last [--data-dir DIR] [--rounds N] [--json]",
    "deals again the cards a game's seed fixed, round by round",
    RunReplay,
    "SEED is a game's seed as games.jsonl in the data folder records it. A game draws it\n"
    "before the first card is seen, and it alone fixes every deal: round k gives the same six\n"
    "cards to you, the same six to the computer and the same starter, however the play went.\n"
    "Who deals first is decided by the cut at the start of the game, and the deal then\n"
    "alternates; how many rounds a game lasts depends on the play, so the deals are shown for\n"
    "as many rounds as asked. (The --seed of play and autoplay is another number: it seeds\n"
    "everything else too, and each game draws its deal seed from it.)\n"
    "  --last          the last game recorded in the data folder: its seed, and each deal\n"
    "                  beside what the game was dealt (exit status 1 if any differs)\n"
    "  --data-dir DIR  with --last: the folder the game was played with\n"
    "  --rounds N      how many rounds to deal (1 to 1000; 15, or as many as the game had)\n"
    "  --json          one JSON object: the seed and each round's hands and starter, by the\n"
    "                  game's names (\"S5\"), with --last \"asRecorded\" for each round\n"
    "Your six are shown in the order dealt; the game shows them to you sorted.",
});

}  // namespace
