// The window's frame stage: what both ways of drawing the window share.
#pragma once

#include <cstdint>

#include "platform/App.h"
#include "platform/DrawList.h"
#include "platform/Image.h"
#include "platform/headless/FirstFrame.h"

namespace sdl {

// Builds each frame's draw list, skips a frame that would look like the one on the window, has
// the list drawn, reads it back when asked and shows it.
class WindowStage : public engine::FrameStage {
 public:
  WindowStage() = default;
  WindowStage(const WindowStage&) = delete;
  WindowStage& operator=(const WindowStage&) = delete;

  void Run(engine::App& app) final;
  // Shows a frame drawn before the window opened as the window's first, when this stage can take
  // it over with the renderer that drew it; false leaves it unused, for Run to draw the next.
  bool ShowDrawn(engine::DrawnFrame& frame);

  // While hidden (minimised) frames are not drawn.
  void SetHidden(bool hidden) { hidden_ = hidden; }
  // The window lost what it showed (uncovered, resized): the next frame is drawn even if the
  // scene has not changed. Otherwise a frame that would look like the last one is skipped.
  void Invalidate() { valid_ = false; }
  int framesDrawn() const { return framesDrawn_; }
  // The next frame drawn is also read back into `out` before it is shown.
  void CaptureNextFrame(engine::Image* out) { capture_ = out; }
  // True when the pictures live on as the window's textures once drawn, so the resources may
  // give up their pixels; false when every frame is drawn from the pixels themselves.
  virtual bool KeepsPictures() const = 0;
  // Text from now on is drawn through `text` (not owned; null: no text).
  virtual void SetText(engine::TextRasterizer* text) = 0;
  // The size in pixels of what the window shows.
  virtual void OutputSize(int* width, int* height) = 0;

 protected:
  // Draws the frame's list; `whole`: the window lost what it showed, every pixel is shown again.
  virtual void Draw(engine::App& app, const engine::DrawList& list, bool whole) = 0;
  // The drawn frame as the window will show it into `out` (empty if it cannot be had); the
  // caller makes it opaque.
  virtual void ReadBack(engine::Image* out) = 0;
  // Takes `frame` and its renderer over as if this stage had drawn it, when it fits the window.
  virtual bool Adopt(engine::DrawnFrame&) { return false; }
  // Puts the drawn frame on the window.
  virtual void Present() = 0;
  // After the frame is on the window: a chance to let go of what went unused.
  virtual void Shown() {}

 private:
  void Show(uint64_t signature);

  bool hidden_ = false;
  engine::Image* capture_ = nullptr;
  bool valid_ = false;
  uint64_t shown_ = 0;  // the signature of the frame on the window
  int framesDrawn_ = 0;
};

}  // namespace sdl
