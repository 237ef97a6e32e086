// Whole games of the game scene, headless and undrawn, with the bot in the human's seat: how
// many a single core plays in a second.
#include <benchmark/benchmark.h>

#include <memory>

#include "bot/BotDriver.h"
#include "persist/FirstRun.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Scene.h"
#include "scenes/RunObjects.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"

namespace {

// One app for every game, as `cribbage autoplay` runs them: the scene is loaded again for each.
struct Table {
  engine::MemoryPreferenceStore store;
  std::unique_ptr<engine::App> app;

  Table() {
    app = std::make_unique<engine::App>();
    app->SetPreferenceStore(&store);
    persist::InitialiseFirstRun(store, app->wallClock());
    scenes::RegisterScenes(*app);
    scenes::CreateRunObjects(*app);
  }
  ~Table() { app.reset(); }
};

void BM_WholeHeadlessGame(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);  // no pictures are drawn here
  Table table;
  uint64_t seed = 0, frames = 0, finished = 0;
  for (auto _ : state) {
    ++seed;
    table.app->random().Seed(seed);
    table.app->scenes().LoadSceneImmediately(scenes::kIngame);
    bot::BotDriver driver(bot::StyleOfLevel(3, seed), {});
    driver.Run(*table.app);
    frames += driver.record().frames;
    if (driver.record().end == bot::GameEnd::Finished) ++finished;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["frames_per_game"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["finished"] =
      benchmark::Counter(static_cast<double>(finished), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeHeadlessGame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
