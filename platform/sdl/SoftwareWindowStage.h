// The window's frame stage where SDL would draw in software: the game's own software renderer
// draws the frame, and the window shows it as one picture.
#pragma once

#include "platform/Image.h"
#include "platform/headless/SoftwareRenderer.h"
#include "platform/sdl/WindowStage.h"

struct SDL_Texture;

namespace sdl {

// SDL's software renderer cannot blend premultiplied pixels, so each picture would be converted
// on its way to a texture, and it draws every quad of every frame. The game's software renderer
// reads the pictures as they are, keeps what stays put composed and draws only what changed.
class SoftwareWindowStage final : public WindowStage {
 public:
  // Draws text through `text` (may be null: no text). The renderer is not owned.
  SoftwareWindowStage(SDL_Renderer* renderer, engine::TextRasterizer* text);
  ~SoftwareWindowStage() override;

  bool KeepsPictures() const override { return false; }
  void SetText(engine::TextRasterizer* text) override { software_.SetText(text); }

 private:
  void Draw(engine::App& app, const engine::DrawList& list) override;
  bool FitTexture();

  engine::SoftwareRenderer software_;
  engine::Image frame_;
  SDL_Texture* texture_ = nullptr;  // the frame on its way to the window, frame_'s size
  int textureWidth_ = 0, textureHeight_ = 0;
};

}  // namespace sdl
