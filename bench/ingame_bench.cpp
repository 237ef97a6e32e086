// The game scene: one frame tick during the deal and during the play (no drawing), and drawn
// 1920x1080 frames against a full-screen copy measured in the same run.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "art/ArtLibrary.h"
#include "art/ResourceBridge.h"
#include "art/StoredCopies.h"
#include "bench/FrameStatistics.h"
#include "match/Card.h"
#include "match/GameManager.h"
#include "match/Human.h"
#include "platform/App.h"
#include "platform/DrawList.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessRenderStage.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/SoftwareRenderer.h"
#include "platform/text/TtfText.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"

namespace {

using match::phases;

constexpr int kPatience = 1200;
constexpr int kFrameRepetitions = 100;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kStartWidth = 1280;
constexpr int kStartHeight = 720;
constexpr int kFirstFrameRepetitions = 25;
constexpr int kFreshCopyRounds = 51;

// The game scene open in a headless app, its fan down and a card cut.
struct Game {
  engine::MemoryPreferenceStore store;
  std::unique_ptr<engine::App> app;
  std::unique_ptr<engine::HeadlessRunner> run;
  match::GameManager* gm = nullptr;

  explicit Game(engine::FrameStage* stage = nullptr, engine::FontMetrics* fonts = nullptr) {
    app = std::make_unique<engine::App>(engine::AppConfig{1, kWidth, kHeight});
    app->SetPreferenceStore(&store);
    app->SetFontMetrics(fonts);
    app->SetRenderStage(stage);
    if (stage) art::InstallResources(app->resources());
    scenes::RegisterScenes(*app);
    app->scenes().LoadSceneImmediately(scenes::kIngame);
    run = std::make_unique<engine::HeadlessRunner>(*app);
    run->RunFrames(1);
    gm = app->scenes().Find("GameManager")->GetComponent<match::GameManager>();
    run->RunUntil([this] { return gm->phase == phases::START; }, kPatience);
    const match::Card& card = *gm->CardOf(gm->startCards[51]);
    run->TapWorld(card.object().WorldPosition().xy());
  }
  bool Dealing() const { return gm->phase != phases::CRIB; }
  void UntilDeal() {
    run->RunUntil([this] { return gm->phase == phases::DEAL; }, kPatience);
  }
  // Lays the human's first two cards away and turns the starter.
  void UntilPlay() {
    run->RunUntil([this] { return gm->phase == phases::CRIB; }, kPatience);
    for (int i = 0; i < 2; ++i) {
      run->RunFrames(75);
      run->TapObject(gm->humanScript->hand.front()->object().Path());
    }
    run->RunFrames(30);
    run->TapObject("CribScreen/CribButton");
    run->RunUntil([this] { return gm->phase == phases::PEGGING; }, kPatience);
  }
  bool Playing() const { return gm->phase == phases::PEGGING || gm->phase == phases::WAIT; }
  // The human's turn with a card that fits: the first such card is tapped.
  bool HumanToLay() const {
    return gm->phase == phases::PEGGING && gm->humanTurn && gm->humanScript->CanPeg();
  }
  void LayHumanCard() {
    for (const match::Card* card : gm->humanScript->hand) {
      if (card->value + gm->peggingPoint <= match::kMaxCount) {
        run->TapObject(card->object().Path());
        return;
      }
    }
  }
  ~Game() {
    run.reset();
    app.reset();
  }
};

// Every frame from the deal's start until the crib phase, the game's busiest stretch: the
// sequences of both seats, the hand's slides and the computer's fading discards.
void BM_IngameTickDuringTheDeal(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);  // no pictures are drawn here
  auto game = std::make_unique<Game>();
  game->UntilDeal();
  for (auto _ : state) {
    if (!game->Dealing()) {
      state.PauseTiming();
      game = std::make_unique<Game>();
      game->UntilDeal();
      state.ResumeTiming();
    }
    game->app->Frame(engine::HeadlessRunner::kStep);
  }
}
BENCHMARK(BM_IngameTickDuringTheDeal)->Unit(benchmark::kMicrosecond);

// Every frame of the play from the starter to the show, the human's taps aside: the turns, the
// computer's thinking, the cards' slides, the score bubbles, the pegs and the row's clearing.
void BM_IngameTickDuringThePlay(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  auto game = std::make_unique<Game>();
  game->UntilPlay();
  int plays = 0;
  for (auto _ : state) {
    if (!game->Playing() || game->HumanToLay()) {
      state.PauseTiming();
      if (game->Playing()) {
        game->LayHumanCard();
      } else {
        ++plays;
        game = std::make_unique<Game>();
        game->UntilPlay();
      }
      state.ResumeTiming();
    }
    game->app->Frame(engine::HeadlessRunner::kStep);
  }
  // Frames per whole play: the play's length in frames.
  if (plays > 0)
    state.counters["frames_per_play"] = static_cast<double>(state.iterations()) / plays;
}
BENCHMARK(BM_IngameTickDuringThePlay)->Unit(benchmark::kMicrosecond);

// The software renderer and its stage for the drawn benchmarks, made once.
struct Drawing {
  text::TtfText fonts;
  engine::SoftwareRenderer renderer{&fonts};
  engine::HeadlessRenderStage stage{renderer};
};

Drawing& TheDrawing() {
  static Drawing* drawing = new Drawing;
  return *drawing;
}

// The reference, measured once in this run.
double CopySeconds() {
  static const double copy = bench::FullScreenCopySeconds(kWidth, kHeight);
  return copy;
}

double Since(double start) {
  return bench::ThreadSeconds() - start;
}

// The second reference: the software renderer drawing one opaque full-screen picture pixel for
// pixel, every pixel, as a frame that is one picture would cost. The median of 51, in seconds.
double PictureFrameSeconds() {
  static const double seconds = [] {
    auto picture = std::make_shared<engine::Image>();
    picture->width = kWidth;
    picture->height = kHeight;
    picture->pixels.assign(static_cast<size_t>(kWidth) * kHeight, 0xff306040u);
    engine::DrawList list;
    list.width = kWidth;
    list.height = kHeight;
    engine::DrawItem item;
    engine::DrawQuad q;
    q.image = picture;
    q.corners[0] = {0, 0};
    q.corners[1] = {kWidth, 0};
    q.corners[2] = {kWidth, kHeight};
    q.corners[3] = {0, kHeight};
    q.srcX1 = kWidth;
    q.srcY1 = kHeight;
    q.color = engine::kWhite;
    q.axisAligned = true;
    item.quads.push_back(q);
    list.items.push_back(item);
    engine::SoftwareRenderer renderer(nullptr);
    engine::Image target;
    std::vector<double> times;
    for (int i = 0; i < 51; ++i) {
      const double start = bench::ThreadSeconds();
      renderer.Invalidate();
      renderer.Render(list, target);
      times.push_back(Since(start));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
  }();
  return seconds;
}

// Seconds of a frame as a count of full-screen copies.
double InScreenCopies(double frameSeconds) {
  return frameSeconds / CopySeconds();
}

// One frame, drawn, of the table in the crib phase: both hands, the crib area, the board. With
// `whole`, every pixel is drawn, as after the window was uncovered; otherwise only what changed.
void IngameCribFrame(benchmark::State& state, bool whole) {
  Drawing& d = TheDrawing();
  static Game* game = [&d] {
    auto* g = new Game(&d.stage, &d.fonts);
    g->run->RunUntil([g] { return !g->Dealing(); }, kPatience);
    g->run->RunFrames(120);
    d.stage.RequestFrame();
    g->app->Frame(engine::HeadlessRunner::kStep);  // fills every picture cache once
    return g;
  }();
  double seconds = 0;
  for (auto _ : state) {
    const double start = bench::ThreadSeconds();
    if (whole) d.renderer.Invalidate();
    d.stage.RequestFrame();
    game->app->Frame(engine::HeadlessRunner::kStep);
    benchmark::DoNotOptimize(d.stage.image().pixels.data());
    seconds += Since(start);
  }
  state.counters["screen_copies"] = InScreenCopies(seconds / state.iterations());
}
BENCHMARK_CAPTURE(IngameCribFrame, Changes1920x1080, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(kFrameRepetitions)
    ->ComputeStatistics("p99", bench::Percentile99)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(IngameCribFrame, Whole1920x1080, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(kFrameRepetitions)
    ->ComputeStatistics("p99", bench::Percentile99)
    ->ReportAggregatesOnly(true);

// Every frame of the play drawn, from the starter to the show, as the window draws them, moving
// pictures roughly until they stop: the game's tick and the software frame together. Counters:
// the mean and the slowest frame in full-screen copies, and the copy itself (ms), all from this
// run.
void BM_IngamePlayFramesDrawn1920x1080(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  Drawing& d = TheDrawing();
  d.stage.SetRenderEveryFrame(true);
  d.renderer.SetRoughMoves(true);
  auto game = std::make_unique<Game>(&d.stage, &d.fonts);
  game->UntilPlay();
  std::vector<double> frames;
  for (auto _ : state) {
    if (!game->Playing() || game->HumanToLay()) {
      state.PauseTiming();
      if (game->Playing()) {
        game->LayHumanCard();
      } else {
        game = std::make_unique<Game>(&d.stage, &d.fonts);
        game->UntilPlay();
      }
      state.ResumeTiming();
    }
    const double start = bench::ThreadSeconds();
    game->app->Frame(engine::HeadlessRunner::kStep);
    benchmark::DoNotOptimize(d.stage.image().pixels.data());
    frames.push_back(Since(start));
  }
  d.stage.SetRenderEveryFrame(false);
  d.renderer.SetRoughMoves(false);
  double sum = 0;
  for (double f : frames)
    sum += f;
  state.counters["copy_ms"] = CopySeconds() * 1e3;
  state.counters["picture_frame_ms"] = PictureFrameSeconds() * 1e3;
  state.counters["mean_in_copies"] = InScreenCopies(sum / static_cast<double>(frames.size()));
  state.counters["p99_in_copies"] = InScreenCopies(bench::Percentile99(frames));
}
BENCHMARK(BM_IngamePlayFramesDrawn1920x1080)->Unit(benchmark::kMillisecond);

// The reference, alone: one full-screen picture copied into another.
void BM_FullScreenCopy1920x1080(benchmark::State& state) {
  for (auto _ : state)
    state.SetIterationTime(bench::FullScreenCopySeconds(kWidth, kHeight, 1));
}
BENCHMARK(BM_FullScreenCopy1920x1080)->Unit(benchmark::kMillisecond)->UseManualTime();

// Wall-clock seconds: a first frame spreads work over the cores, and its wait is what counts.
double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The reference of a first frame: one width x height frame copied into memory that has never been
// touched, as the first frame's own target is. The median of kFreshCopyRounds, in seconds.
double FreshCopySeconds(int width, int height) {
  const size_t bytes = static_cast<size_t>(width) * height * sizeof(uint32_t);
  std::vector<uint32_t> from(bytes / sizeof(uint32_t), 0xff204030u);
  std::vector<double> times;
  for (int i = 0; i < kFreshCopyRounds; ++i) {
    void* to = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (to == MAP_FAILED) return 0;
    const double start = WallSeconds();
    std::memcpy(to, from.data(), bytes);
    benchmark::DoNotOptimize(to);
    benchmark::ClobberMemory();
    times.push_back(WallSeconds() - start);
    munmap(to, bytes);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// The game scene just opened at 1280x720, its first tick run: what a start draws first.
struct Opened {
  engine::MemoryPreferenceStore store;
  text::TtfText fonts;
  std::unique_ptr<engine::App> app;
  engine::DrawList list;

  Opened() {
    app = std::make_unique<engine::App>(engine::AppConfig{1, kStartWidth, kStartHeight});
    app->SetPreferenceStore(&store);
    app->SetFontMetrics(&fonts);
    art::InstallResources(app->resources());
    scenes::RegisterScenes(*app);
    app->scenes().LoadSceneImmediately(scenes::kIngame);
    app->Frame(engine::HeadlessRunner::kStep);
    list = engine::BuildDrawList(*app);
  }
};

// Removes the renderer's copies from the picture folder, leaving the pictures.
void RemoveKeptCopies(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> copies;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().filename().string().rfind("copy.", 0) == 0) copies.push_back(entry.path());
  }
  for (const auto& file : copies)
    std::filesystem::remove(file);
}

// How a first frame finds the renderer's copies.
enum class Copies { Kept, ToKeep, None };

// The first frame of a warm start: the game scene at 1280x720 drawn by a new software renderer
// into a new target, its pictures read from a kept picture folder, in copies of one frame into
// fresh memory. The renderer's copies are read from the folder (Kept), made and kept there
// (ToKeep, as on the first start of a new version) or made and not kept (None). Large blocks are
// taken fresh from the system each time, as at a start.
void IngameFirstFrame(benchmark::State& state, Copies copying) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("ingame_bench_" + std::to_string(getpid()));
  art::UsePictureFolder(folder);
  art::ClearPictureCache();
  {
    // The cold run before a warm start fills the folder (its copies written by the block's end).
    art::StoredCopies written;
    Opened cold;
    engine::SoftwareRenderer renderer(&cold.fonts);
    renderer.SetKeptCopies(&written);
    engine::Image target;
    renderer.Render(cold.list, target);
  }
  std::vector<double> frames;
  for (auto _ : state) {
    state.PauseTiming();
    art::ClearPictureCache();
    if (copying == Copies::ToKeep) RemoveKeptCopies(folder);
    auto opened = std::make_unique<Opened>();
    auto fonts = std::make_unique<text::TtfText>();
    state.ResumeTiming();
    const double start = WallSeconds();
    auto copies = std::make_unique<art::StoredCopies>();
    engine::SoftwareRenderer renderer(fonts.get());
    if (copying != Copies::None) renderer.SetKeptCopies(copies.get());
    engine::Image target;
    renderer.Render(opened->list, target);
    benchmark::DoNotOptimize(target.pixels.data());
    frames.push_back(WallSeconds() - start);
    state.PauseTiming();
    copies.reset();  // the copies written
    state.ResumeTiming();
  }
  art::StopUsingPictureFolder();
  art::ClearPictureCache();
  std::filesystem::remove_all(folder);
  std::sort(frames.begin(), frames.end());
  const double copy = FreshCopySeconds(kStartWidth, kStartHeight);
  state.counters["fresh_copy_ms"] = copy * 1e3;
  state.counters["median_ms"] = frames[frames.size() / 2] * 1e3;
  state.counters["median_in_copies"] = frames[frames.size() / 2] / copy;
}
BENCHMARK_CAPTURE(IngameFirstFrame, KeptCopies1280x720, Copies::Kept)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kFirstFrameRepetitions);
BENCHMARK_CAPTURE(IngameFirstFrame, CopiesToKeep1280x720, Copies::ToKeep)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kFirstFrameRepetitions);
BENCHMARK_CAPTURE(IngameFirstFrame, NoKeptCopies1280x720, Copies::None)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kFirstFrameRepetitions);

}  // namespace
