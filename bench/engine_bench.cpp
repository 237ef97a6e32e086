// Engine benchmarks: one frame of a busy scene, and the parts a frame is made of.
#include <benchmark/benchmark.h>

#include "platform/App.h"
#include "platform/Component.h"
#include "platform/Render.h"

namespace {

class Spinner : public engine::Component {
 public:
  void Update() override { object().localEulerAngles.z += 1; }
};

engine::Sequence Pulse(engine::SceneObject* target) {
  for (;;) {
    target->localScale.x = 1.05f;
    co_await engine::NextFrame();
    target->localScale.x = 1.0f;
    co_await engine::Wait(0.05);
  }
}

// 500 objects in groups of ten under 50 parents, each with a sprite and a ticking component,
// and 50 sequences that wait a frame or a few.
void FrameOfBusyScene(benchmark::State& state) {
  engine::App app;
  engine::Scene& scene = app.scenes().active();
  constexpr int kParents = 50, kChildren = 9;
  for (int p = 0; p < kParents; ++p) {
    engine::SceneObject& parent = scene.CreateObject("Group" + std::to_string(p));
    parent.AddComponent<Spinner>();
    parent.AddComponent<engine::SpriteRenderer>();
    for (int c = 0; c < kChildren; ++c) {
      engine::SceneObject& child = parent.AddChild("Item" + std::to_string(c));
      child.AddComponent<engine::SpriteRenderer>();
      child.AddComponent<Spinner>();
    }
    parent.GetComponent<Spinner>()->StartSequence(Pulse(&parent));
  }
  for (auto _ : state)
    app.Frame(1.0 / 60.0);
  state.counters["sequences"] = static_cast<double>(app.sequences().RunningCount());
}
BENCHMARK(FrameOfBusyScene);

}  // namespace
