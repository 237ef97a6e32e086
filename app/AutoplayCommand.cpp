// `cribbage autoplay`: whole games in the game scene, headless and undrawn, with the bot in the
// human's seat; a line per game and a summary.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoplayReport.h"
#include "app/Bootstrap.h"
#include "app/Command.h"
#include "app/GameCommands.h"
#include "app/LineMode.h"
#include "bot/BotDriver.h"
#include "bot/MenuDriver.h"
#include "economy/BetRules.h"
#include "persist/FirstRun.h"
#include "persist/PrefKeys.h"
#include "persist/SaveLoad.h"
#include "platform/App.h"
#include "scenes/SceneNames.h"

namespace {

constexpr const char* kName = app::kAutoplayCommand.name;
constexpr uint64_t kMaxGames = 1000000;
constexpr int kHighestLevel = 3;
constexpr int kMaxPercent = 100;
constexpr uint64_t kLastPhase = 16;
// The stake of every game played past the menu: the least the bet screen takes.
constexpr int kDirectBet = economy::kMinimumBet;
// A run that has lasted this long reports its progress on standard error, this often.
constexpr double kQuietSeconds = 3.0;
constexpr double kProgressEverySeconds = 1.0;

struct CountMode {
  const char* word;
  int autoCount;
  int muggins;
};
constexpr CountMode kCountModes[] = {{"auto", 1, 0}, {"self", 0, 0}, {"muggins", 0, 1}};

struct Options {
  app::BootConfig boot;
  uint64_t games = 1;
  int difficulty = kHighestLevel;
  int bot = kHighestLevel;
  std::optional<int> missPercent;
  const CountMode* count = &kCountModes[0];
  bool fastCount = false;
  bool json = false;
  bool direct = false;  // past the menu straight into the game scene
  std::optional<int> bet;
  // Not in the help: the process kills itself once its saved game waits at this phase for the
  // n-th time, as a crash there would, to show that the next run takes the game up.
  std::optional<std::pair<int, int>> killAt;
  std::optional<int> dragPercent;  // not in the help either: how often the bot drags
};

// Reads the hidden `--kill-at PHASE,N`.
std::string TakeKillAt(std::vector<std::string>& args, Options* o) {
  std::string value;
  if (!app::TakeOption(args, "kill-at", &value)) return {};
  const size_t comma = value.find(',');
  const auto phase = app::ParseWhole(value.substr(0, comma), 0, kLastPhase);
  const auto nth = comma == std::string::npos
                       ? std::nullopt
                       : app::ParseWhole(value.substr(comma + 1), 1, kMaxGames);
  if (!phase || !nth) return "--kill-at must be PHASE,N, not '" + app::ShownWord(value) + "'";
  o->killAt = {{static_cast<int>(*phase), static_cast<int>(*nth)}};
  return {};
}

// Watches the saved game after every frame and kills the process at the asked waiting point.
std::function<void()> KillerAt(const std::filesystem::path& file, std::pair<int, int> at) {
  auto last = std::make_shared<std::string>();
  auto seen = std::make_shared<int>(0);
  return [file, at, last, seen] {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    if (text == *last) return;
    *last = text;
    const auto state = IngameSave::Read(text, nullptr);
    if (!state || state->table.phase != at.first || ++*seen != at.second) return;
    std::fflush(stdout);
    ::raise(SIGKILL);
  };
}

bool TakeFlag(std::vector<std::string>& args, const std::string& flag) {
  for (auto it = args.begin(); it != args.end(); ++it) {
    if (*it == flag) {
      args.erase(it);
      return true;
    }
  }
  return false;
}

std::string Refusal(const std::string& option, const std::string& expected,
                    const std::string& value) {
  return option + " must be " + expected + ", not '" + app::ShownWord(value) + "'";
}

// Reads `--name` as a whole number in min..max into `out`; gives what is wrong, or nothing.
std::string TakeWhole(std::vector<std::string>& args, const char* name, uint64_t min, uint64_t max,
                      const std::string& expected, std::optional<uint64_t>* out) {
  std::string value;
  if (!app::TakeOption(args, name, &value)) return {};
  *out = app::ParseWhole(value, min, max);
  return *out ? std::string() : Refusal(std::string("--") + name, expected, value);
}

std::string TakeCount(std::vector<std::string>& args, Options* o) {
  std::string value;
  if (!app::TakeOption(args, "count", &value)) return {};
  for (const CountMode& mode : kCountModes) {
    if (value == mode.word) {
      o->count = &mode;
      return {};
    }
  }
  return Refusal("--count", "auto, self or muggins", value);
}

std::string Parse(std::vector<std::string> args, Options* o) {
  o->fastCount = TakeFlag(args, "--fast-count");
  o->json = TakeFlag(args, "--json");
  o->direct = TakeFlag(args, "--direct");
  const std::string levels = "0 (Easy), 1 (Medium), 2 (Hard) or 3 (Expert)";
  std::optional<uint64_t> games, difficulty, level, miss, bet, drag;
  for (const std::string& error :
       {app::TakeSharedOptions(args, &o->boot.shared),
        TakeWhole(args, "games", 1, kMaxGames,
                  "a whole number from 1 to " + std::to_string(kMaxGames), &games),
        TakeWhole(args, "difficulty", 0, kHighestLevel, levels, &difficulty),
        TakeWhole(args, "bot", 0, kHighestLevel, levels, &level),
        TakeWhole(args, "miss", 0, kMaxPercent, "a percentage from 0 to 100", &miss),
        TakeWhole(args, "drag", 0, kMaxPercent, "a percentage from 0 to 100", &drag),
        TakeWhole(args, "bet", 1, economy::kMaximumBet,
                  "a whole number from 1 to " + std::to_string(economy::kMaximumBet), &bet),
        TakeCount(args, o), TakeKillAt(args, o)}) {
    if (!error.empty()) return error;
  }
  if (!args.empty()) {
    return "unexpected '" + app::ShownWord(args[0]) + "' (see cribbage autoplay --help)";
  }
  o->games = games.value_or(o->games);
  o->difficulty = static_cast<int>(difficulty.value_or(o->difficulty));
  o->bot = static_cast<int>(level.value_or(o->bot));
  if (miss) o->missPercent = static_cast<int>(*miss);
  if (drag) o->dragPercent = static_cast<int>(*drag);
  if (bet) o->bet = static_cast<int>(*bet);
  if (o->direct && o->bet) return "--bet goes through the bet screen, which --direct passes by";
  if (o->killAt && (!o->direct || o->boot.shared.dataDir.empty()))
    return "--kill-at needs --direct and --data-dir";
  // Without a folder the games are played on a profile in memory: nothing on disk is touched.
  o->boot.memoryProfile = o->boot.shared.dataDir.empty();
  return {};
}

// The player's own settings that the games change, put back when the run is over.
class SettingsKept {
 public:
  explicit SettingsKept(engine::PreferenceStore& prefs) : prefs_(prefs) {
    for (size_t i = 0; i < std::size(kKeys); ++i)
      values_[i] = persist::Get(prefs_, kKeys[i]);
  }
  ~SettingsKept() {
    for (size_t i = 0; i < std::size(kKeys); ++i)
      persist::Set(prefs_, kKeys[i], values_[i]);
  }
  SettingsKept(const SettingsKept&) = delete;
  SettingsKept& operator=(const SettingsKept&) = delete;

 private:
  static constexpr persist::IntKey kKeys[] = {persist::kAutoCount, persist::kMuggins,
                                              persist::kFastCount, persist::kDif,
                                              persist::kBet,       persist::kSkunkOn};
  engine::PreferenceStore& prefs_;
  int values_[std::size(kKeys)] = {};
};

// What the bet screen does before a game: the stake, the difficulty and whether the skunk rule
// is on (only when a second stake could be paid). Without the coins the minimum stake is
// played for nothing, as after a rewarded video.
void PlaceBet(engine::PreferenceStore& prefs, const Options& o) {
  const int coins = persist::Get(prefs, persist::kCoin);
  persist::Set(prefs, persist::kDif, o.difficulty);
  persist::Set(prefs, persist::kBet, kDirectBet);
  persist::Set(prefs, persist::kSkunkOn, coins / 2 >= kDirectBet ? 1 : 0);
  if (coins >= kDirectBet) persist::Set(prefs, persist::kCoin, coins - kDirectBet);
}

void SetCounting(engine::PreferenceStore& prefs, const Options& o) {
  persist::Set(prefs, persist::kAutoCount, o.count->autoCount);
  persist::Set(prefs, persist::kMuggins, o.count->muggins);
  persist::Set(prefs, persist::kFastCount, o.fastCount ? 1 : 0);
}

bot::BotStyle StyleFor(const Options& o, uint64_t seed) {
  bot::BotStyle style = bot::StyleOfLevel(o.bot, seed);
  if (o.missPercent) style.missPercent = *o.missPercent;
  if (o.dragPercent) style.dragPercent = *o.dragPercent;
  return style;
}

// A progress line on standard error once a run has taken a while: rewritten in place at a
// terminal, a line each time otherwise.
class Progress {
 public:
  explicit Progress(uint64_t games) : games_(games), terminal_(::isatty(STDERR_FILENO) != 0) {}

  void Played(uint64_t played) {
    const double seconds = Seconds();
    if (seconds < kQuietSeconds || seconds - shownAt_ < kProgressEverySeconds) return;
    shownAt_ = seconds;
    shown_ = true;
    std::fprintf(stderr, "%sautoplay: %llu of %llu games, %.1f a second%s", terminal_ ? "\r" : "",
                 static_cast<unsigned long long>(played), static_cast<unsigned long long>(games_),
                 static_cast<double>(played) / seconds, terminal_ ? "" : "\n");
  }
  void Done(uint64_t played) {
    if (!shown_) return;
    std::fprintf(stderr, "%sautoplay: %llu games in %.1f s, %.1f a second\n", terminal_ ? "\r" : "",
                 static_cast<unsigned long long>(played), Seconds(),
                 static_cast<double>(played) / Seconds());
  }

 private:
  double Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  uint64_t games_;
  bool terminal_;
  bool shown_ = false;
  double shownAt_ = 0;
};

// On a profile in memory the run's date is a fixed day that moves with the game's own time, so
// that what the date decides (the coin of an interstitial between rounds) replays with the seed.
class GameTimeClock final : public engine::WallClock {
 public:
  explicit GameTimeClock(const engine::Clock& clock) : clock_(clock) {}
  engine::DateTime LocalNow() const override {
    return kStart.AddSeconds(static_cast<int64_t>(clock_.unscaledTime()));
  }
  engine::DateTime LocalToUtc(engine::DateTime local) const override { return local; }
  engine::DateTime UtcToLocal(engine::DateTime utc) const override { return utc; }

 private:
  static inline const engine::DateTime kStart =
      engine::DateTime::FromCivil({2026, 1, 1, 12, 0, 0}).value();
  const engine::Clock& clock_;
};

// Puts a clock in the app for the run and the system's back after it.
class ClockInUse {
 public:
  ClockInUse(engine::App& app, const engine::WallClock* clock) : app_(app) {
    app_.SetWallClock(clock);
  }
  ~ClockInUse() { app_.SetWallClock(nullptr); }
  ClockInUse(const ClockInUse&) = delete;
  ClockInUse& operator=(const ClockInUse&) = delete;

 private:
  engine::App& app_;
};

// One game played past the menu, as autoplay did before the menu existed.
bot::MenuGame PlayDirect(const Options& o, app::Session& session, uint64_t seed) {
  engine::PreferenceStore& prefs = session.app().prefs();
  bot::MenuGame result;
  result.coinsBefore = persist::Get(prefs, persist::kCoin);
  const std::filesystem::path& folder = session.app().dataFolder();
  // A game taken up again was staked when it began, as the menu's Continue knows.
  const bool resumed = !folder.empty() && IngameSave::SaveLoad(folder).SaveExists();
  if (!resumed) PlaceBet(prefs, o);
  bot::BotDriver driver(StyleFor(o, seed), {});
  if (o.killAt) driver.afterFrame = KillerAt(IngameSave::SaveLoad(folder).Path(), *o.killAt);
  session.OpenScene(scenes::kIngame);
  session.Run(driver);
  result.started = true;
  result.stake = kDirectBet;
  result.game = driver.record();
  result.coinsAfter = persist::Get(prefs, persist::kCoin);
  return result;
}

// One game from the main menu, through the bet screen and back.
// The first game starts as the app does, in the first scene; the others at the menu it left.
bot::MenuGame PlayFromMenu(const Options& o, app::Session& session, uint64_t seed, bool first) {
  bot::MenuDriver driver(StyleFor(o, seed), {}, {o.difficulty, o.bet});
  session.OpenScene(first ? scenes::kFirst : scenes::kMain);
  session.Run(driver);
  return driver.result();
}

int Play(const Options& o, app::Session& session) {
  engine::App& game = session.app();
  engine::PreferenceStore& prefs = game.prefs();
  GameTimeClock gameTime(game.clock());
  const ClockInUse clockInUse(game, o.boot.memoryProfile ? &gameTime : nullptr);
  // A new profile starts as a new player's would; the session keeps it for the whole run.
  persist::InitialiseFirstRun(prefs, game.wallClock());
  SettingsKept kept(prefs);
  SetCounting(prefs, o);
  const uint64_t firstSeed = o.boot.shared.seed.value_or(o.boot.defaultSeed);
  app::Tally tally;
  Progress progress(o.games);
  for (uint64_t i = 0; i < o.games; ++i) {
    const uint64_t seed = firstSeed + i;
    game.random().Seed(seed);
    const bot::MenuGame played =
        o.direct ? PlayDirect(o, session, seed) : PlayFromMenu(o, session, seed, i == 0);
    if (!played.started) {
      std::printf("game %llu: not started, %s (%d coins)\n", static_cast<unsigned long long>(i + 1),
                  played.why.c_str(), played.coinsAfter);
      std::fflush(stdout);
      return app::kExitSomeLinesFailed;
    }
    const app::GameSetup setup{
        static_cast<int>(i + 1), seed,        o.difficulty, o.bot,
        o.count->word,           o.fastCount, played.stake, played.coinsBefore,
        played.coinsAfter};
    std::puts(app::GameLine(setup, played.game, o.json).c_str());
    tally.Add(played.game);
    // Output that cannot be written ends the run; main reports it.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) return app::kExitOutputFailed;
    progress.Played(i + 1);
  }
  progress.Done(o.games);
  std::puts(tally.SummaryLine(o.json).c_str());
  return tally.unfinished() > 0 ? app::kExitSomeLinesFailed : app::kExitOk;
}

int RunAutoplay(const std::vector<std::string>& args) {
  Options o;
  std::string error = Parse(args, &o);
  if (!error.empty()) return app::UsageError(kName, error);
  auto session = app::Session::Start(o.boot, &error);
  if (!session) return app::UsageError(kName, error);
  return Play(o, *session);
}

const app::CommandRegistration kRegistration(app::WithRun(app::kAutoplayCommand, RunAutoplay));

}  // namespace
