// Speed of whole `cribbage` processes: start-up, --help, one hand, the distribution and a batch
// of hands as JSON, each as the child's own processor time (user and system).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "match/CardCode.h"
#include "match/Deck.h"
#include "platform/Random.h"
#include "scoring/ShowTotals.h"

extern char** environ;

namespace {

constexpr int kBatchHands = 1000000;
constexpr const char* kNoInput = "/dev/null";

double ChildSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_CHILDREN, &usage);
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs `program args` with standard input from `input` and standard output to /dev/null;
// gives the processor time it took, or a negative time when it did not exit with 0.
double RunProcess(const std::string& program, const std::vector<std::string>& args,
                  const std::string& input) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words)
    argv.push_back(word.data());
  argv.push_back(nullptr);
  const double before = ChildSeconds();
  pid_t pid = 0;
  int status = -1;
  const bool ran =
      posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0 &&
      ::waitpid(pid, &status, 0) == pid;
  posix_spawn_file_actions_destroy(&actions);
  const bool ok = ran && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return ok ? ChildSeconds() - before : -1;
}

void TimeProcess(benchmark::State& state, const std::string& program,
                 const std::vector<std::string>& args, const std::string& input = kNoInput) {
  for (auto _ : state) {
    const double seconds = RunProcess(program, args, input);
    if (seconds < 0) {
      state.SkipWithError("the process failed");
      return;
    }
    state.SetIterationTime(seconds);
  }
}

// The reference: a process that does nothing but start.
void BM_ProcessTrue(benchmark::State& state) {
  TimeProcess(state, "/bin/true", {});
}
BENCHMARK(BM_ProcessTrue)->UseManualTime()->Unit(benchmark::kMillisecond);

// The reference for the commands: the tool's own start-up, with nothing to compute.
void BM_ProcessVersion(benchmark::State& state) {
  TimeProcess(state, CRIBBAGE_EXE, {"--version"});
}
BENCHMARK(BM_ProcessVersion)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ProcessHelp(benchmark::State& state) {
  TimeProcess(state, CRIBBAGE_EXE, {"--help"});
}
BENCHMARK(BM_ProcessHelp)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ProcessOneHand(benchmark::State& state) {
  TimeProcess(state, CRIBBAGE_EXE, {"count", "5C", "5D", "5H", "JS", "5S"});
}
BENCHMARK(BM_ProcessOneHand)->UseManualTime()->Unit(benchmark::kMillisecond);

// The game's executable loading its window, sound and font libraries, for comparison.
void BM_GameProcessVersion(benchmark::State& state) {
  TimeProcess(state, CRIBBAGE_GAME_EXE, {"--version"});
}
BENCHMARK(BM_GameProcessVersion)->UseManualTime()->Unit(benchmark::kMillisecond);

// The other reference of the distribution: building the rank table in this process.
void BM_RankTableBuild(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(scoring::BuildRankTable());
}
BENCHMARK(BM_RankTableBuild)->Unit(benchmark::kMillisecond);

void BM_ProcessDistribution(benchmark::State& state) {
  TimeProcess(state, CRIBBAGE_EXE, {"count", "--distribution"});
}
BENCHMARK(BM_ProcessDistribution)->UseManualTime()->Unit(benchmark::kMillisecond);

// A million random hands, a tenth of them cribs, written once.
std::string BatchFile() {
  static const std::string path = [] {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "cribbage_batch_hands";
    std::ofstream out(file);
    engine::Random random(3);
    for (int i = 0; i < kBatchHands; ++i) {
      for (match::CardCode card : match::ChooseCards(scoring::kShowCards, random))
        out << match::FindCard(card) << ' ';
      out << (i % 10 == 0 ? "crib\n" : "\n");
    }
    return file.string();
  }();
  return path;
}

void BM_ProcessBatchCountJson(benchmark::State& state) {
  const std::string input = BatchFile();
  TimeProcess(state, CRIBBAGE_EXE, {"count", "--json"}, input);
  state.SetItemsProcessed(state.iterations() * kBatchHands);
}
BENCHMARK(BM_ProcessBatchCountJson)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
