// `cribbage history`: the luck of both sides' deals over every recorded game, with intervals.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Bootstrap.h"
#include "app/Command.h"
#include "app/GameHistory.h"
#include "app/LineMode.h"
#include "match/DealRecord.h"

namespace {

using Json = nlohmann::ordered_json;

// Reports the recorded games as a table or as one JSON object. RunHistory takes the options, gets
// the path from FindRecordFile, lets ReadHistory fill a History and hands it to PrintText or
// PrintJson. Both printers walk kMeasures and compare the sides through Between, so the two
// outputs rest on the same figures. Nothing is printed to standard output until the whole file has
// been read.
constexpr const char* kName = "history";
constexpr double kPercent = 100;

struct Measure {
  const char* key;   // in JSON
  const char* text;  // in the table
  // A pointer to member, so that one row picks the same Sample out of either side, as in
  // h.human.*m.sample.
  app::Sample app::SideHistory::*sample;
};

// The order here is the order of the table's rows and of the JSON members, since ordered_json
// keeps insertion order. Changing a key changes the JSON that scripts may read.
constexpr Measure kMeasures[] = {
    {"pointsDealing", "points per deal, dealing", &app::SideHistory::pointsDealing},
    {"pointsNotDealing", "points per deal, not dealing", &app::SideHistory::pointsNotDealing},
    {"bestKeep", "best keep of the six dealt", &app::SideHistory::bestKeep},
    {"crib", "own crib, over every starter", &app::SideHistory::crib},
};

// Below this many samples on a side an interval says nothing.
constexpr long kFewestSamples = 2;

// The difference of two means and the half-width of its 95 % interval.
struct Difference {
  double mean;
  double half95;
  bool known;  // both sides have enough samples
  // True when the interval around the difference takes in zero, its edge included: -0.50 +- 0.80
  // is chance, 1.20 +- 0.80 is not. It means something only when `known` is set, because Half95
  // gives 0 for a side with fewer than two samples.
  bool chance() const { return std::fabs(mean) <= half95; }
};

Difference Between(const app::Sample& a, const app::Sample& b) {
  // Half-widths of independent means combine as the root of their squares: 0.3 and 0.4 give 0.5,
  // not 0.7.
  return {a.Mean() - b.Mean(), std::hypot(a.Half95(), b.Half95()),
          a.count >= kFewestSamples && b.count >= kFewestSamples};
}

std::string DifferenceText(const Difference& d) {
  if (!d.known) return "too few deals to tell";
  char text[64];
  std::snprintf(text, sizeof text, "%+.2f +- %.2f, %s", d.mean, d.half95,
                d.chance() ? "within chance" : "beyond chance");
  return text;
}

// Rebuilds the wins as samples of 100 and 0, so that Mean is a percentage and Half95 works as for
// the other measures. Three wins in four games give 75.00 +- 49.00. The order of the values does
// not matter, since a Sample keeps only sums.
app::Sample WinSample(long wins, long finished) {
  app::Sample s;
  for (long i = 0; i < finished; ++i)
    s.Add(i < wins ? kPercent : 0);
  return s;
}

std::string Interval(const app::Sample& s) {
  // Without samples Mean gives 0, which would read as a measured zero. A single sample is shown
  // with +- 0.00, and its count of 1 tells why.
  if (s.count == 0) return "-";
  char text[64];
  std::snprintf(text, sizeof text, "%.2f +- %.2f (%ld)", s.Mean(), s.Half95(), s.count);
  return text;
}

std::string SkippedLine(long skipped) {
  return std::to_string(skipped) + (skipped == 1 ? " line" : " lines") +
         " skipped (torn, or not a game record)";
}

void PrintText(const app::History& h, const std::string& file) {
  std::printf("%ld %s recorded in %s (%ld finished, %ld deals); %s\n", h.games,
              h.games == 1 ? "game" : "games", file.c_str(), h.finished, h.deals,
              SkippedLine(h.skipped).c_str());
  // Tested after the first line is out, so that the path and the number of skipped lines are seen
  // even when no game could be used.
  if (h.games == 0) {
    std::puts("Each game played with this data folder is recorded when it ends.");
    return;
  }
  std::puts(
      "Each figure is a mean +- the half-width of its 95 % interval, with the number of\n"
      "samples; a difference inside its interval is what chance alone gives.");
  std::printf("%-30s %-26s %-26s %s\n", "", "you", "computer", "you - computer");
  // This row has no difference: a finished game won by one side is lost by the other, so the two
  // samples are not independent as Between's formula needs.
  std::printf("%-30s %-26s %-26s\n", "wins (% of finished games)",
              Interval(WinSample(h.human.wins, h.finished)).c_str(),
              Interval(WinSample(h.computer.wins, h.finished)).c_str());
  for (const Measure& m : kMeasures) {
    const app::Sample& you = h.human.*m.sample;
    const app::Sample& computer = h.computer.*m.sample;
    const Difference d = Between(you, computer);
    std::printf("%-30s %-26s %-26s %s\n", m.text, Interval(you).c_str(), Interval(computer).c_str(),
                DifferenceText(d).c_str());
  }
  std::puts(
      "best keep: the show the Expert opponent's keep of those six cards can expect over the 46\n"
      "starters; own crib: the crib a side owned, averaged over the 40 starters left after the\n"
      "deal. Points per deal leave out each game's last deal, which the game's end cut short.");
}

Json SampleJson(const app::Sample& s) {
  // An empty sample is written as mean 0 and half95 0, so a reader of the JSON has to look at
  // count first.
  return {{"mean", s.Mean()}, {"half95", s.Half95()}, {"count", s.count}};
}

Json SideJson(const app::SideHistory& side, long finished) {
  Json out{{"wins", side.wins}, {"winPercent", SampleJson(WinSample(side.wins, finished))}};
  for (const Measure& m : kMeasures)
    out[m.key] = SampleJson(side.*m.sample);
  return out;
}

void PrintJson(const app::History& h, const std::string& file) {
  Json differences = Json::object();
  for (const Measure& m : kMeasures) {
    const Difference d = Between(h.human.*m.sample, h.computer.*m.sample);
    // With too few samples withinChance is null rather than true or false; mean and half95 are
    // written all the same.
    differences[m.key] = {{"mean", d.mean},
                          {"half95", d.half95},
                          {"withinChance", d.known ? Json(d.chance()) : Json(nullptr)}};
  }
  const Json out{{"file", file},
                 {"games", h.games},
                 {"finished", h.finished},
                 {"deals", h.deals},
                 {"skipped", h.skipped},
                 {"human", SideJson(h.human, h.finished)},
                 {"computer", SideJson(h.computer, h.finished)},
                 {"differences", differences}};
  // A path may hold bytes that are not valid UTF-8, on which dump would throw by default; here
  // they are replaced. The indent of -1 keeps the object on one line.
  std::puts(out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "cribbage %s: %s\n", kName, message.c_str());
  return app::kExitSomeLinesFailed;
}

int RunHistory(const std::vector<std::string>& args) {
  std::vector<std::string> rest = args;
  std::string dataDir;
  // An empty value is refused here because FindRecordFile takes an empty name as the usual data
  // folder, and the games of another folder would be shown without a word.
  if (app::TakeOption(rest, "data-dir", &dataDir) && dataDir.empty())
    return app::UsageError(kName, "--data-dir needs a folder");
  bool json = false;
  // Only --json may be left by now, so --data-dir has to be taken out of `rest` before this loop.
  // Repeating --json does no harm.
  for (const std::string& arg : rest) {
    if (arg != "--json")
      return app::UsageError(
          kName, "unexpected '" + app::ShownWord(arg) + "'; expected --json or --data-dir DIR");
    json = true;
  }
  std::filesystem::path file;
  const std::string noFolder = app::FindRecordFile(dataDir, &file);
  if (!noFolder.empty()) return app::UsageError(kName, noFolder);
  std::error_code ec;
  app::History history;
  // A file that does not exist leaves the history empty, which is printed as zero games with a
  // successful exit status.
  if (std::filesystem::exists(file, ec)) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail("cannot read " + file.string() + ": " + std::strerror(errno));
    history = app::ReadHistory(in);
    // ForEachGame sets badbit when a read fails; the plain end of the file does not. Without this
    // test, totals over a part of the file would be printed as if they were whole.
    if (in.bad()) return Fail("reading " + file.string() + " failed part way");
  }
  if (json) {
    PrintJson(history, file.string());
  } else {
    PrintText(history, file.string());
  }
  return app::kExitOk;
}

// The help text repeats the options, the exit statuses, the record's file name and its contents by
// hand, so a change to any of these has to be made here too.
const app::CommandRegistration kRegistration({
    kName,
    "[--json] [--data-dir DIR]",
    "shows over every recorded game whether either side was dealt better cards",
    RunHistory,
    "Every game played with a data folder adds one line to games.jsonl there: its seed, its\n"
    "difficulty and, for each deal, the dealer, both hands of six, both discards, the starter,\n"
    "every card played with its points, the show's items and the totals. For each side this\n"
    "command gives the games won and, over every deal, the points per deal dealing and not\n"
    "dealing, and the luck of the cards alone: the expected show of the keep the Expert\n"
    "opponent would make from the six dealt, and the side's own crib averaged over every\n"
    "starter. Each figure comes with its 95 % interval and the difference between the sides\n"
    "with its own, so that a difference within chance can be told from one beyond it.\n"
    "  --json          the same as one JSON object\n"
    "  --data-dir DIR  the folder the games were played with (else the usual data folder)\n"
    "A line that is torn (a write cut short) or is not a game record is skipped and counted.\n"
    "Exit status: 0; 1 when the file cannot be read; 2 for a wrong option or folder.",
});

}  // namespace
