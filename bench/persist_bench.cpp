// The cost of opening the SQLite store, of one preference write to it, and of a read beside it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/MemoryPreferenceStore.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "tests/store/TempFolder.h"

namespace {

// A store in a fresh temporary folder with the ordinary profile keys in it.
class BenchStore {
 public:
  BenchStore() {
    std::string error;
    store_ = engine::SqlitePreferenceStore::Open(folder_.path(), error);
    Fill(store_.get());
  }
  static void Fill(engine::SqlitePreferenceStore* store) {
    if (!store) return;
    for (const char* key : {"Level", "Coin", "NeededExp", "Bet", "Dif", "Volume", "AutoCount"}) {
      store->SetInt(key, 1);
    }
    store->SetString("PlayerName", "Player");
  }
  engine::SqlitePreferenceStore* get() { return store_.get(); }

 private:
  testing_support::TempFolder folder_;  // declared first, so the store closes before it goes
  std::unique_ptr<engine::SqlitePreferenceStore> store_;
};

// A start that makes the store: nothing in the data folder yet.
void BM_SqliteOpenFresh(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto folder = std::make_unique<testing_support::TempFolder>();
    state.ResumeTiming();
    std::string error;
    auto store = engine::SqlitePreferenceStore::Open(folder->path(), error);
    state.PauseTiming();
    if (!store) return state.SkipWithError(error.c_str());
    store.reset();
    folder.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SqliteOpenFresh)->Unit(benchmark::kMicrosecond);

// A start that finds the store the last run closed.
void BM_SqliteOpenKept(benchmark::State& state) {
  testing_support::TempFolder folder;
  std::string error;
  BenchStore::Fill(engine::SqlitePreferenceStore::Open(folder.path(), error).get());
  for (auto _ : state) {
    auto store = engine::SqlitePreferenceStore::Open(folder.path(), error);
    state.PauseTiming();
    if (!store) return state.SkipWithError(error.c_str());
    store.reset();  // the close folds the log back in, as at the end of a run
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SqliteOpenKept)->Unit(benchmark::kMicrosecond);

void BM_SqliteSetInt(benchmark::State& state) {
  BenchStore store;
  if (!store.get()) return state.SkipWithError("the store could not be opened");
  int32_t coin = 0;
  for (auto _ : state) {
    store.get()->SetInt("Coin", ++coin);
  }
}
BENCHMARK(BM_SqliteSetInt)->Unit(benchmark::kMicrosecond);

void BM_SqliteSetString(benchmark::State& state) {
  BenchStore store;
  if (!store.get()) return state.SkipWithError("the store could not be opened");
  for (auto _ : state) {
    store.get()->SetString("PlayDate", "2022-01-01 00:00:00");
  }
}
BENCHMARK(BM_SqliteSetString)->Unit(benchmark::kMicrosecond);

void BM_SqliteGetInt(benchmark::State& state) {
  BenchStore store;
  if (!store.get()) return state.SkipWithError("the store could not be opened");
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.get()->GetInt("Coin"));
  }
}
BENCHMARK(BM_SqliteGetInt);

void BM_MemorySetInt(benchmark::State& state) {
  engine::MemoryPreferenceStore store;
  int32_t coin = 0;
  for (auto _ : state) {
    store.SetInt("Coin", ++coin);
  }
}
BENCHMARK(BM_MemorySetInt);

}  // namespace
