// `cribbage discard`: the two cards the Expert opponent lays away from six, with every keep's
// score.
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "app/Bootstrap.h"
#include "app/CardText.h"
#include "app/Command.h"
#include "app/ExactDiscardOutput.h"
#include "app/JsonText.h"
#include "app/LineMode.h"
#include "match/CardCode.h"
#include "opponent/Discard.h"

namespace {

// Picks the two cards to lay away from six, either by the opponent's own estimate or, with
// --exact, by exact expected worth. Parse refuses option sets that contradict each other before
// any card is read. DecideLine then chooses the method, and serves both the cards given as
// arguments and each line of standard input. The deciding functions share one convention: an empty
// string means the result was appended to the output, anything else is the reason it was not.
constexpr const char* kName = "discard";
constexpr const char* kCardsWhat = "the six dealt cards";
constexpr const char* kLinesWhat = "deals of six cards";
// The 46 starters are the 52 cards less the six dealt. The note goes into the text output only;
// JSON output does not carry it.
constexpr const char* kScoreNote =
    "score: the opponent's estimate of a keep over the 46 possible starters, not the exact "
    "expected value";

// The discard holds positions in the hand, counted from 0, and not cards; the writers look the
// cards up through the hand.
struct Decision {
  opponent::DealtHand hand{};
  opponent::KeepScores scores{};
  opponent::Discard discard{};
};

// std::copy does not make room in its destination, so more than six cards would write past the
// hand. DecideWords returns on a reading error before it gets here. The discard is chosen from the
// same scores that are printed, so the two cannot disagree.
Decision Decide(const std::vector<match::CardCode>& cards) {
  Decision decision;
  std::copy(cards.begin(), cards.end(), decision.hand.begin());
  decision.scores = opponent::ScoreKeeps(decision.hand);
  decision.discard = opponent::BestDiscard(decision.scores);
  return decision;
}

// The keeps from the best score down; equal scores keep their order, so the first is the keep
// the opponent chooses.
std::vector<int> RankedKeeps(const opponent::KeepScores& scores) {
  std::vector<int> keeps(opponent::kKeepCount);
  std::iota(keeps.begin(), keeps.end(), 0);
  // Both the strict comparison and the stable sort are needed for ties: scores 7, 9, 9 give the
  // order 1, 2, 0, with keep 1 ahead of its equal.
  std::stable_sort(keeps.begin(), keeps.end(),
                   [&scores](int a, int b) { return scores[a] > scores[b]; });
  return keeps;
}

// Text output counts positions from 1, as a player counts the cards in a hand.
void AppendDecisionText(std::string& out, const Decision& d) {
  char line[128];
  // Positions 0 and 4 are printed as cards 1 and 5. The temporary strings behind c_str() live
  // until the call ends, so passing them straight in is fine.
  std::snprintf(line, sizeof line, "lays away cards %d and %d: %s %s\n", d.discard[0] + 1,
                d.discard[1] + 1, app::CardText(d.hand[d.discard[0]]).c_str(),
                app::CardText(d.hand[d.discard[1]]).c_str());
  out.append(line).append(kScoreNote).append("\n");
  // The widths repeat those of the rows below and must change with them: four one-digit positions
  // with spaces take 7 characters, and four tens such as "10S 10H 10D 10C" take 15.
  std::snprintf(line, sizeof line, "%4s  %-7s  %-15s  %s\n", "rank", "keep", "cards", "score");
  out += line;
  int rank = 0;
  for (int k : RankedKeeps(d.scores)) {
    // The number k indexes the scores and the card combinations alike, so both must list the keeps
    // in the same order.
    const opponent::Keep& keep = opponent::FourCombs()[k];
    std::string cards;
    for (int position : keep)
      cards += (cards.empty() ? "" : " ") + app::CardText(d.hand[position]);
    std::snprintf(line, sizeof line, "%4d  %d %d %d %d  %-15s  %s\n", ++rank, keep[0] + 1,
                  keep[1] + 1, keep[2] + 1, keep[3] + 1, cards.c_str(),
                  app::ScoreText(d.scores[k]).c_str());
    out += line;
  }
}

// Decides one deal and appends it to `out`; gives why the words are not a deal instead.
std::string DecideWords(const app::Words& words, bool json, std::string& out) {
  const match::CardList list = app::ReadCardWords(words, opponent::kDealtCards, kCardsWhat);
  if (!list.error.empty()) return list.error;
  const Decision d = Decide(list.cards);
  if (!json) {
    AppendDecisionText(out, d);
    return {};
  }
  app::AppendDecisionJson(out, d.hand, d.discard, d.scores);
  out += '\n';
  return {};
}

// Two flags for the side, not one, so that Parse can tell a side left out from one chosen, and
// notice when both are given.
struct Options {
  bool json = false;
  bool exact = false;
  bool dealer = false;
  bool pone = false;
  std::vector<std::string> words;
};

// Stops at the first unknown option, leaving the rest unread. After the loop, --exact alone fails
// for want of a side, and --dealer alone fails for want of --exact. What passes is either none of
// the three, or --exact with exactly one side.
std::string Parse(const std::vector<std::string>& args, Options* o) {
  for (const std::string& arg : args) {
    if (arg == "--json") {
      o->json = true;
    } else if (arg == "--exact") {
      o->exact = true;
    } else if (arg == "--dealer") {
      o->dealer = true;
    } else if (arg == "--pone") {
      o->pone = true;
    } else if (arg.rfind("--", 0) == 0) {
      return "unknown option '" + app::ShownWord(arg) +
             "'; expected --json, --exact, --dealer or --pone";
    } else {
      o->words.push_back(arg);
    }
  }
  if (o->dealer && o->pone) return "--dealer and --pone cannot both hold: the crib is one side's";
  if (o->exact && !o->dealer && !o->pone) {
    return "--exact needs --dealer (the crib is yours) or --pone (it is the other side's)";
  }
  if (!o->exact && (o->dealer || o->pone)) {
    return "--dealer and --pone go with --exact; the opponent's own estimate ignores the crib";
  }
  return {};
}

// Passing the dealer flag alone is enough: Parse has made sure that with --exact, a false value
// means --pone was given.
std::string DecideLine(const app::Words& words, const Options& o, std::string& out) {
  return o.exact ? app::DecideExact(words, o.dealer, o.json, out) : DecideWords(words, o.json, out);
}

int RunDiscard(const std::vector<std::string>& args) {
  Options o;
  const std::string wrong = Parse(args, &o);
  if (!wrong.empty()) return app::UsageError(kName, wrong);
  // Without cards, the line loop reports bad deals and sets the exit status; with cards, a bad
  // deal ends as a usage error and nothing goes to standard output.
  if (o.words.empty()) {
    return app::RunLines(
        {kName, kLinesWhat, o.json},
        [&o](const app::Words& line, std::string& out) { return DecideLine(line, o, out); });
  }
  std::string out;
  const std::string error = DecideLine(app::Words(o.words.begin(), o.words.end()), o, out);
  if (!error.empty()) return app::UsageError(kName, error);
  std::fputs(out.c_str(), stdout);
  return app::kExitOk;
}

// Joined at run time because the middle part is a pointer defined in another file, which cannot be
// merged like neighbouring literals.
std::string Details() {
  return std::string(
             "  --json          one JSON object per deal: the discard's positions (counted from\n"
             "                  0), its cards by the game's names (\"S5\") and the score of each\n"
             "                  of the 15 keeps (with --exact: the keeps ranked, with their\n"
             "                  values)\n") +
         app::kExactModelHelp +
         "Text output counts positions from 1 and ranks the keeps from the best down. Without\n"
         "--exact the score is the opponent's own estimate of a keep, not the exact expected\n"
         "value.\n"
         "With no cards it reads one deal per line from standard input; a bad line is reported\n"
         "with its number, the other lines are still decided, and the exit status is 1.\n"
         "Cards: C1..S13 (suit letter and number) or rank and suit (AC, 10D, TD, JS, qh).";
}

// Must stay above the registration, since objects in one file are initialized in order and the
// registration takes its c_str(). It must also last as long as the program, because Command keeps
// only the raw pointer.
const std::string kDetails = Details();

const app::CommandRegistration kRegistration({
    kName,
    "[--exact --dealer|--pone] [--json] CARD CARD CARD CARD CARD CARD | ... < deals",
    "shows the two cards the Expert opponent lays away, and every keep's score; --exact ranks "
    "the keeps by their exact expected worth",
    RunDiscard,
    kDetails.c_str(),
});

}  // namespace
