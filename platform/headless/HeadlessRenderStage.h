// The headless frame stage: draws a frame with the software renderer when asked.
#pragma once

#include "platform/App.h"
#include "platform/Image.h"
#include "platform/headless/SoftwareRenderer.h"

namespace engine {

class HeadlessRenderStage final : public FrameStage {
 public:
  explicit HeadlessRenderStage(SoftwareRenderer& renderer) : renderer_(renderer) {}

  // The next frame is drawn into image().
  void RequestFrame() { requested_ = true; }
  // Every frame is drawn, not only requested ones.
  void SetRenderEveryFrame(bool every) { every_ = every; }

  void Run(App& app) override;

  const Image& image() const { return image_; }
  int framesDrawn() const { return framesDrawn_; }

 private:
  SoftwareRenderer& renderer_;
  Image image_;
  bool requested_ = false;
  bool every_ = false;
  int framesDrawn_ = 0;
};

}  // namespace engine
