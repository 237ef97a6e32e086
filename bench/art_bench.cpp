// Benchmarks of the art library: the whole picture set, single pictures, kept files and sounds.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "art/ArtLibrary.h"
#include "art/PictureStore.h"
#include "art/Sound.h"
#include "tests/store/TempFolder.h"

namespace {

// Times one pass over the whole picture set per iteration. The path list is fetched before the
// loop, so listing is not timed, and DoNotOptimize keeps the compiler from dropping a result
// nobody reads.
void BM_RenderEveryPicture(benchmark::State& state) {
  const auto paths = art::AllPicturePaths();
  for (auto _ : state) {
    for (const std::string& path : paths)
      benchmark::DoNotOptimize(art::RenderPicture(path));
  }
  // A plain counter, neither a rate nor divided by the iterations: dividing the reported time by
  // it gives the mean per picture.
  state.counters["pictures"] = static_cast<double>(paths.size());
}
// The count is fixed at three passes, so the library does not run the set repeatedly to search for
// a suitable number of iterations.
BENCHMARK(BM_RenderEveryPicture)->Unit(benchmark::kMillisecond)->Iterations(3);

// The body shared by the captures below: each binds its own path and is reported under its own
// label, such as BM_RenderPicture/CardBack, so one kind of picture can be picked out with a
// filter.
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

// Asks for the set one picture after another, the figure to hold the warmed variant below against.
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
    // Must stay inside the loop: otherwise every pass after the first would find the pictures of
    // the pass before it in the cache. Its own cost is therefore part of the time.
    art::ClearPictureCache();
    art::WarmPictures(kFirstFrame);
  }
}
// Wall-clock time, since the main thread's processor time would leave out what other threads draw
// while it waits.
BENCHMARK(BM_FirstFrameSetWarmed)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CachedPictureHit(benchmark::State& state) {
  art::CachedPicture("Cards/CardBacks/CardBack3");
  for (auto _ : state)
    benchmark::DoNotOptimize(art::CachedPicture("Cards/CardBacks/Cardback3"));
}
BENCHMARK(BM_CachedPictureHit);

// A kept picture read back from the system's file cache, its checksum checked: most of a warm
// start's pictures come this way.
void BM_ReadKeptPicture(benchmark::State& state, const char* path) {
  // Declared first so that it outlives every use of the folder below.
  testing_support::TempFolder folder;
  // An empty result means the folder was taken into use; anything else ends the benchmark with an
  // error.
  if (!art::UsePictureFolder(folder.path()).empty()) return state.SkipWithError("no folder");
  const engine::Image image = *art::RenderPicture(path);
  // Written explicitly, so the reads below do not depend on RenderPicture having kept a file.
  art::store::Write(path, image);
  for (auto _ : state) {
    // The size of the picture just written is passed as the expected one. A refused read ends the
    // run, so failures are not timed as reads.
    if (!art::store::Read(path, image.width, image.height)) return state.SkipWithError("refused");
  }
  // Called before the function returns, while the temporary folder still exists.
  art::StopUsingPictureFolder();
  // Counts pixel bytes, not the file's size: a 100 x 50 picture adds 5,000 x 4 = 20,000 bytes per
  // iteration.
  state.SetBytesProcessed(state.iterations() * image.pixels.size() * sizeof(uint32_t));
}
BENCHMARK_CAPTURE(BM_ReadKeptPicture, FeltBackground, "Backgrounds/Background0")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadKeptPicture, HoleMarker, "Board/HoleMarker")
    ->Unit(benchmark::kMicrosecond);

// One iteration makes the whole set of sounds, so the time is for all names together; the names
// are listed beforehand, untimed.
void BM_SynthesizeEverySound(benchmark::State& state) {
  const auto names = art::AllSoundNames();
  for (auto _ : state) {
    for (const std::string& name : names)
      benchmark::DoNotOptimize(art::SynthesizeSound(name));
  }
}
BENCHMARK(BM_SynthesizeEverySound)->Unit(benchmark::kMillisecond);

}  // namespace
