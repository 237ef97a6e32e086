// Benchmarks of the art library: the whole picture set, single pictures and the sounds.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "art/ArtLibrary.h"
#include "art/Sound.h"

namespace {

void BM_RenderEveryPicture(benchmark::State& state) {
  const auto paths = art::AllPicturePaths();
  for (auto _ : state) {
    for (const std::string& path : paths)
      benchmark::DoNotOptimize(art::RenderPicture(path));
  }
  state.counters["pictures"] = static_cast<double>(paths.size());
}
BENCHMARK(BM_RenderEveryPicture)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RenderPicture(benchmark::State& state, const char* path) {
  for (auto _ : state)
    benchmark::DoNotOptimize(art::RenderPicture(path));
}
BENCHMARK_CAPTURE(BM_RenderPicture, CardBack, "Cards/CardBacks/CardBack3")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderPicture, CardFace, "Cards/Face")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderPicture, Suit, "Cards/Types/Type5/Heart")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderPicture, FeltBackground, "Backgrounds/Background0")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderPicture, WoodBackground, "Backgrounds/Background6")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderPicture, Table, "Tables/table0")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderPicture, Pegboard, "Board/Pegboard")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderPicture, Avatar, "Avatars/avatar_0")->Unit(benchmark::kMillisecond);

// What the game scene needs before its first frame: backdrop, table, board, pegs, a card back,
// the face, the shadow and the four suits of the chosen style.
const std::vector<std::string> kFirstFrame = {"Backgrounds/Background0",
                                              "Tables/table0",
                                              "Board/Pegboard",
                                              "Board/PegYellow",
                                              "Board/PegRed",
                                              "Board/HoleMarker",
                                              "Cards/CardBacks/CardBack0",
                                              "Cards/Face",
                                              "Cards/Shadow",
                                              "Cards/Types/Type0/Club",
                                              "Cards/Types/Type0/Diamond",
                                              "Cards/Types/Type0/Heart",
                                              "Cards/Types/Type0/Spade"};

void BM_FirstFrameSet(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& path : kFirstFrame)
      benchmark::DoNotOptimize(art::RenderPicture(path));
  }
}
BENCHMARK(BM_FirstFrameSet)->Unit(benchmark::kMillisecond);

// The same set drawn into the cache on all cores, as start-up can do it.
void BM_FirstFrameSetWarmed(benchmark::State& state) {
  for (auto _ : state) {
    art::ClearPictureCache();
    art::WarmPictures(kFirstFrame);
  }
}
BENCHMARK(BM_FirstFrameSetWarmed)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CachedPictureHit(benchmark::State& state) {
  art::CachedPicture("Cards/CardBacks/CardBack3");
  for (auto _ : state)
    benchmark::DoNotOptimize(art::CachedPicture("Cards/CardBacks/Cardback3"));
}
BENCHMARK(BM_CachedPictureHit);

void BM_SynthesizeEverySound(benchmark::State& state) {
  const auto names = art::AllSoundNames();
  for (auto _ : state) {
    for (const std::string& name : names)
      benchmark::DoNotOptimize(art::SynthesizeSound(name));
  }
}
BENCHMARK(BM_SynthesizeEverySound)->Unit(benchmark::kMillisecond);

}  // namespace
