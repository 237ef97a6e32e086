// Drawing benchmarks: one 1920x1080 frame of a full table with the software renderer, and the
// time from start to the first drawn frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "art/ArtLibrary.h"
#include "art/ResourceBridge.h"
#include "bench/FrameStatistics.h"
#include "match/Card.h"
#include "match/CardCode.h"
#include "match/CardTemplate.h"
#include "platform/App.h"
#include "platform/DrawList.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessRenderStage.h"
#include "platform/headless/SoftwareRenderer.h"
#include "platform/text/TtfText.h"
#include "scenes/Layout.h"
#include "scenes/Scenes.h"

namespace {

using engine::SceneObject;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kWorldLabels = 20;
constexpr int kCanvasLabels = 20;
constexpr int kFrameRepetitions = 300;

// The pictures of the table's first frame, drawn side by side at start as the game does.
const std::vector<std::string> kFirstFrame = {"Backgrounds/Background0",
                                              "Tables/table0",
                                              "Board/Pegboard",
                                              "Cards/CardBacks/CardBack0",
                                              "Cards/Face",
                                              "Cards/Shadow",
                                              "Cards/Types/Type0/Club",
                                              "Cards/Types/Type0/Diamond",
                                              "Cards/Types/Type0/Heart",
                                              "Cards/Types/Type0/Spade"};

SceneObject& Picture(engine::Scene& scene, const std::string& path, engine::Vec3 at,
                     engine::Vec2 size, int order) {
  SceneObject& o = scene.CreateObject(path);
  o.localPosition = at;
  auto& sprite = o.AddComponent<engine::SpriteRenderer>(o.app().resources().LoadSprite(path));
  sprite.size = size;
  sprite.order = order;
  return o;
}

// The whole deck face up in four overlapping fans, as many cards as the show ever lays out.
void Deck(engine::Scene& scene) {
  SceneObject& deck = scene.CreateObject("Cards");
  for (int code = 0; code < 52; ++code) {
    SceneObject* card = deck.app().resources().Instantiate(match::kCardTemplate, deck);
    auto suit = static_cast<match::cardType>(code / 13);
    auto* c = card->GetComponent<match::Card>();
    c->SetCard(suit, code % 13 + 1, match::SuitWord(suit), code, 0, 0);
    c->setOrder(2 * code);
    c->FlipForeFast();
    card->localPosition = {-16.0f + (code % 13) * 2.4f, 9.0f - (code / 13) * 4.2f, 0};
    card->localEulerAngles = {0, 0, (code % 5 - 2) * 3.0f};
  }
}

// Score texts on the board and button captions on a canvas.
void Labels(engine::Scene& scene) {
  for (int i = 0; i < kWorldLabels; ++i) {
    SceneObject& o = scene.CreateObject("Score");
    o.localPosition = {-24.0f + (i % 10) * 5.2f, i < 10 ? -6.5f : -13.0f, 0};
    auto& label = o.AddComponent<engine::TextLabel>(std::to_string(i * 6) + " P", 0.7f);
    label.bold = true;
    label.layer = engine::DrawLayer::Board;
    label.outlineColor = {0, 0, 0, 0.6f};
    label.outlineWidth = 0.05f;
  }
  SceneObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  for (int i = 0; i < kCanvasLabels; ++i) {
    SceneObject& o = canvas.AddChild("Caption");
    o.localPosition = {-860.0f + (i % 5) * 400, 500.0f - (i / 5) * 60, 0};
    auto& label = o.AddComponent<engine::TextLabel>("Caption number " + std::to_string(i), 34);
    label.richText = i % 4 == 0;
    if (label.richText)
      label.text = "<u>Link</u> and <color=#ffd040>gold</color> " + std::to_string(i);
  }
}

void BuildTable(engine::Scene& scene) {
  SceneObject& camera = scene.CreateObject("Main Camera");
  camera.localPosition = {0, 0, -10};
  camera.AddComponent<engine::Camera>().orthographicSize = scenes::kCameraHalfHeight;
  const float w = 2 * scenes::kCameraHalfWidth, h = 2 * scenes::kCameraHalfHeight;
  Picture(scene, "Backgrounds/Background0", {0, 0, 10}, {w, h}, -1000);
  Picture(scene, "Tables/table0", {0, 1, 5}, {w * 0.8f, h * 0.8f}, -900);
  Picture(scene, "Board/Pegboard", {0, -10, 0}, {40, 8.5f}, 0);
  Deck(scene);
  Labels(scene);
}

// An app with everything a frame needs, drawn by the software renderer.
struct Table {
  engine::MemoryPreferenceStore store;
  text::TtfText fonts;
  engine::SoftwareRenderer renderer{&fonts};
  engine::HeadlessRenderStage stage{renderer};
  std::unique_ptr<engine::App> app;

  Table() {
    app = std::make_unique<engine::App>(engine::AppConfig{1, kWidth, kHeight});
    app->SetPreferenceStore(&store);
    app->SetFontMetrics(&fonts);
    app->SetRenderStage(&stage);
    art::InstallResources(app->resources());
    scenes::RegisterScenes(*app);
    art::WarmPictures(kFirstFrame);
    BuildTable(app->scenes().active());
  }
  ~Table() { app.reset(); }
};

// Each repetition is one frame, so the median and the 99th percentile are those of frames.
void BM_DrawTableFrame(benchmark::State& state) {
  static Table* table = [] {
    auto* t = new Table;
    t->stage.RequestFrame();
    t->app->Frame(1.0 / 60);  // starts the components and fills every cache once
    return t;
  }();
  // One target for every repetition, as a window keeps its frame: a fresh one would cost an
  // allocation and a clear of 8 MB that no real frame pays.
  static engine::Image target;
  size_t items = 0;
  double seconds = 0;
  for (auto _ : state) {
    const double start = bench::ThreadSeconds();
    engine::DrawList list = engine::BuildDrawList(*table->app);
    items = list.items.size();
    // Nothing moves here, so every frame is drawn whole, as after the window was uncovered.
    table->renderer.Invalidate();
    table->renderer.Render(list, target);
    benchmark::DoNotOptimize(target.pixels.data());
    seconds += bench::ThreadSeconds() - start;
  }
  state.counters["items"] = static_cast<double>(items);
  static const double copy = bench::FullScreenCopySeconds(kWidth, kHeight);
  state.counters["screen_copies"] = seconds / static_cast<double>(state.iterations()) / copy;
}
BENCHMARK(BM_DrawTableFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(kFrameRepetitions)
    ->ComputeStatistics("p99", bench::Percentile99)
    ->ReportAggregatesOnly(true);

// The walk of the scene alone, without drawing.
void BM_BuildTableDrawList(benchmark::State& state) {
  Table table;
  table.app->Frame(1.0 / 60);
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::BuildDrawList(*table.app));
}
BENCHMARK(BM_BuildTableDrawList)->Unit(benchmark::kMicrosecond);

// The reference the frames are measured by: one full-screen picture copied into another.
void BM_FullScreenCopy1920x1080(benchmark::State& state) {
  for (auto _ : state)
    state.SetIterationTime(bench::FullScreenCopySeconds(kWidth, kHeight, 1));
}
BENCHMARK(BM_FullScreenCopy1920x1080)->Unit(benchmark::kMillisecond)->UseManualTime();

// From nothing to the first drawn frame: the app, the fonts, the resources, the pictures of
// the table drawn from scratch, the scene built and one frame drawn.
void BM_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    art::ClearPictureCache();
    Table table;
    table.stage.RequestFrame();
    table.app->Frame(1.0 / 60);
    benchmark::DoNotOptimize(table.stage.image().pixels.data());
  }
}
BENCHMARK(BM_StartToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
