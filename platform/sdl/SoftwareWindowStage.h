// The window's frame stage where SDL would draw in software: the game's own software renderer
// draws the frame, and what changed is copied onto the window's surface.
#pragma once

#include <memory>
#include <vector>

#include "platform/Image.h"
#include "platform/headless/SoftwareRenderer.h"
#include "platform/sdl/WindowStage.h"

struct SDL_Window;
struct SDL_Rect;
struct SDL_Surface;

namespace sdl {

// SDL's software renderer cannot blend premultiplied pixels, so each picture would be converted
// on its way to a texture, and it draws every quad of every frame. The game's software renderer
// reads the pictures as they are, keeps what stays put composed and draws only what changed,
// which alone is copied to the window and sent to the display.
class SoftwareWindowStage final : public WindowStage {
 public:
  // Draws text through `text` (may be null: no text). The window is not owned; it must have no
  // renderer.
  SoftwareWindowStage(SDL_Window* window, engine::TextRasterizer* text);

  bool KeepsPictures() const override { return false; }
  void SetText(engine::TextRasterizer* text) override { software_->SetText(text); }
  void OutputSize(int* width, int* height) override;

 private:
  void Draw(engine::App& app, const engine::DrawList& list, bool whole) override;
  bool Adopt(engine::DrawnFrame& frame) override;
  // Copies what changed_ names of the frame onto the window's surface.
  void CopyChanged(SDL_Surface* surface);
  void ReadBack(engine::Image* out) override;
  void Present() override;

  SDL_Window* window_;
  std::unique_ptr<engine::SoftwareRenderer> software_;
  engine::Image frame_;
  std::vector<SDL_Rect> changed_;  // of the window, drawn since the last present
};

}  // namespace sdl
