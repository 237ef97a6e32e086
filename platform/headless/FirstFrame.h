// The app's first frame, drawn and heard before the window that shows it is open.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/Image.h"
#include "platform/headless/KeptCopies.h"
#include "platform/headless/SoftwareRenderer.h"

namespace engine {

// Sounds asked for while no device is open yet, played on the one that opens.
class HeldAudio final : public AudioDevice {
 public:
  void Play(const std::shared_ptr<const AudioClip>& clip, float volume) override {
    held_.emplace_back(clip, volume);
  }
  void SetMuted(bool muted) override { muted_ = muted; }
  // Mutes `device` as was asked last, if it was, and plays what was held on it.
  void PlayInto(AudioDevice& device);

 private:
  std::vector<std::pair<std::shared_ptr<const AudioClip>, float>> held_;
  std::optional<bool> muted_;
};

// A frame drawn by the software renderer, with the renderer that drew it: what that keeps (the
// composed layer, the copies, the frame's items) serves the frames after it.
struct DrawnFrame {
  std::unique_ptr<SoftwareRenderer> renderer;
  Image pixels;
  uint64_t signature = 0;  // of the draw list drawn
  HeldAudio sounds;        // asked for during the frame
};

// Memory for a frame of `width` x `height` whose pages are touched already, so that drawing into
// it does not wait for the system to make them: made on a spare core while a start does more.
Image FrameCanvas(int width, int height);

// Runs the app's first frame with no window: drawn at the app's screen size by a renderer that
// draws frames one after another, as a window does, through `text` (not owned), its sounds held.
// Its scaled copies of large pictures come from `kept` (not owned, may be null) when an earlier
// start kept them there. The frame is drawn into `canvas` (see FrameCanvas) if it has the room.
// The window that opens meanwhile shows it, so neither waits for the other. Null, with no frame
// run, while the app fast-forwards a saved game.
std::unique_ptr<DrawnFrame> DrawFirstFrame(App& app, TextRasterizer* text, KeptCopies* kept,
                                           Image canvas = {});

}  // namespace engine
