// The game scene: one frame tick during the deal and during the play (no drawing), and one drawn
// 1920x1080 frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "art/ResourceBridge.h"
#include "bench/FrameStatistics.h"
#include "match/Card.h"
#include "match/GameManager.h"
#include "match/Human.h"
#include "platform/App.h"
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

// The game scene open in a headless app, its fan down and a card cut.
struct Game {
  engine::MemoryPreferenceStore store;
  std::unique_ptr<engine::App> app;
  std::unique_ptr<engine::HeadlessRunner> run;
  match::GameManager* gm = nullptr;

  explicit Game(engine::FrameStage* stage = nullptr, engine::FontMetrics* fonts = nullptr) {
    app = std::make_unique<engine::App>(engine::AppConfig{1, 1920, 1080});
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

// One whole frame, drawn, of the table in the crib phase: both hands, the crib area, the board.
void BM_IngameDrawnFrame1920x1080(benchmark::State& state) {
  static text::TtfText* fonts = new text::TtfText;
  static engine::SoftwareRenderer* renderer = new engine::SoftwareRenderer(fonts);
  static engine::HeadlessRenderStage* stage = new engine::HeadlessRenderStage(*renderer);
  static Game* game = [] {
    auto* g = new Game(stage, fonts);
    g->run->RunUntil([g] { return !g->Dealing(); }, kPatience);
    g->run->RunFrames(120);
    stage->RequestFrame();
    g->app->Frame(engine::HeadlessRunner::kStep);  // fills every picture cache once
    return g;
  }();
  for (auto _ : state) {
    stage->RequestFrame();
    game->app->Frame(engine::HeadlessRunner::kStep);
    benchmark::DoNotOptimize(stage->image().pixels.data());
  }
}
BENCHMARK(BM_IngameDrawnFrame1920x1080)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(kFrameRepetitions)
    ->ComputeStatistics("p99", bench::Percentile99)
    ->ReportAggregatesOnly(true);

}  // namespace
