// The cost of one preference write to the SQLite store, and of a read beside it.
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
    if (!store_) return;
    for (const char* key : {"Level", "Coin", "NeededExp", "Bet", "Dif", "Volume", "AutoCount"}) {
      store_->SetInt(key, 1);
    }
    store_->SetString("PlayerName", "Player");
  }
  engine::SqlitePreferenceStore* get() { return store_.get(); }

 private:
  testing_support::TempFolder folder_;  // declared first, so the store closes before it goes
  std::unique_ptr<engine::SqlitePreferenceStore> store_;
};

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
