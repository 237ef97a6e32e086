// The window's frame stage: what both ways of drawing the window share.
#pragma once

#include <cstdint>

#include "platform/App.h"
#include "platform/DrawList.h"
#include "platform/Image.h"

struct SDL_Renderer;

namespace sdl {

// Builds each frame's draw list, skips a frame that would look like the one on the window, has
// the list drawn onto the renderer, reads it back when asked and presents it.
class WindowStage : public engine::FrameStage {
 public:
  explicit WindowStage(SDL_Renderer* renderer) : renderer_(renderer) {}
  WindowStage(const WindowStage&) = delete;
  WindowStage& operator=(const WindowStage&) = delete;

  void Run(engine::App& app) final;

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

 protected:
  // Draws the frame's list onto the renderer, whose target the caller has not cleared.
  virtual void Draw(engine::App& app, const engine::DrawList& list) = 0;
  // After the frame is on the window: a chance to let go of what went unused.
  virtual void Shown() {}
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  void ReadBack(engine::Image* out);

  SDL_Renderer* renderer_;
  bool hidden_ = false;
  engine::Image* capture_ = nullptr;
  bool valid_ = false;
  uint64_t shown_ = 0;  // the signature of the frame on the window
  int framesDrawn_ = 0;
};

}  // namespace sdl
