// Runs an app to the end without a window, the way the window does: screenshots, tests, self-play.
#pragma once

#include "platform/Driver.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessRenderStage.h"
#include "platform/headless/SoftwareRenderer.h"

namespace engine {

class HeadlessDriver final : public Driver {
 public:
  // Text is drawn through `text` (not owned, may be null: no text).
  HeadlessDriver(const RunLimits& limits, TextRasterizer* text);

  // Fixed steps of HeadlessRunner::kStep, no sleeping. Only the frame that `capture` keeps is
  // drawn: the last one of the limit, or the app's final state when it quits first.
  void Run(App& app) override;

  // Frames run by every Run so far.
  int framesRun() const { return framesRun_; }
  const HeadlessAudio& audio() const { return audio_; }

 private:
  RunLimits limits_;
  SoftwareRenderer renderer_;
  HeadlessRenderStage stage_{renderer_};
  HeadlessAudio audio_;
  int framesRun_ = 0;
};

}  // namespace engine
