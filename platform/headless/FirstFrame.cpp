// The first frame drawn before its window opens.
#include "platform/headless/FirstFrame.h"

#include <cstddef>

#include "platform/DrawList.h"

namespace engine {
namespace {

// Draws every frame it runs into one DrawnFrame.
class DrawnFrameStage final : public FrameStage {
 public:
  explicit DrawnFrameStage(DrawnFrame& into) : into_(into) {}

  void Run(App& app) override {
    const DrawList list = BuildDrawList(app);
    into_.signature = Signature(list);
    into_.renderer->Render(list, into_.pixels);
  }

 private:
  DrawnFrame& into_;
};

}  // namespace

void HeldAudio::PlayInto(AudioDevice& device) {
  if (muted_) device.SetMuted(*muted_);
  for (const auto& [clip, volume] : held_)
    device.Play(clip, volume);
  held_.clear();
}

Image FrameCanvas(int width, int height) {
  constexpr size_t kPixelsPerPage = 4096 / sizeof(uint32_t);
  Image canvas;
  canvas.width = width;
  canvas.height = height;
  canvas.pixels.ResizeForOverwrite(static_cast<size_t>(width) * height);
  uint32_t* pixels = canvas.pixels.data();
  for (size_t i = 0; i < canvas.pixels.size(); i += kPixelsPerPage)
    pixels[i] = 0;
  return canvas;
}

std::unique_ptr<DrawnFrame> DrawFirstFrame(App& app, TextRasterizer* text, KeptCopies* kept,
                                           Image canvas) {
  // A game playing itself up to a saved point draws nothing; its frames are the window's.
  if (app.fastForward()) return nullptr;
  auto drawn = std::make_unique<DrawnFrame>();
  drawn->pixels = std::move(canvas);
  drawn->renderer = std::make_unique<SoftwareRenderer>(text);
  drawn->renderer->SetRoughMoves(true);
  drawn->renderer->SetKeptCopies(kept);
  DrawnFrameStage stage(*drawn);
  app.SetRenderStage(&stage);
  app.SetAudioDevice(&drawn->sounds);
  app.Frame(0, 0);
  app.SetRenderStage(nullptr);
  app.SetAudioDevice(nullptr);
  return drawn;
}

}  // namespace engine
