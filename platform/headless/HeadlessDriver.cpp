// The headless run loop.
#include "platform/headless/HeadlessDriver.h"

#include "platform/App.h"
#include "platform/headless/HeadlessRunner.h"

namespace engine {

HeadlessDriver::HeadlessDriver(const RunLimits& limits, TextRasterizer* text)
    : limits_(limits), renderer_(text) {}

void HeadlessDriver::Run(App& app) {
  app.SetRenderStage(&stage_);
  app.SetAudioDevice(&audio_);
  // The stage's count runs on across calls of Run, so only a change from this value shows that
  // this run drew.
  const int drawnBefore = stage_.framesDrawn();
  for (int frame = 1; !app.quitRequested(); ++frame) {
    // Frames count from 1, so a limit of 3 runs exactly three; zero or less means no limit.
    const bool last = limits_.quitAfterFrames > 0 && frame >= limits_.quitAfterFrames;
    // The request must come before Frame, since the stage draws nothing without one.
    if (last && limits_.capture) stage_.RequestFrame();
    app.Frame(HeadlessRunner::kStep);
    ++framesRun_;
    if (last) break;
  }
  if (limits_.capture) {
    if (stage_.framesDrawn() == drawnBefore) {  // the app quit before the last frame
      stage_.RequestFrame();
      stage_.Run(app);
    }
    *limits_.capture = stage_.image();
  }
  app.NotifyQuit();
  app.SetRenderStage(nullptr);
  app.SetAudioDevice(nullptr);
}

}  // namespace engine
