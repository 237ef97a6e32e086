// The window's frame stage: the unchanged frame skipped, the read-back and the present.
#include "platform/sdl/WindowStage.h"

#include <SDL.h>

#include <string>

#include "platform/Log.h"

namespace sdl {

void WindowStage::ReadBack(engine::Image* out) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  out->width = w;
  out->height = h;
  out->pixels.assign(static_cast<size_t>(w) * h, 0);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels.data(),
                           w * 4) != 0) {
    engine::Log::Warning(std::string("cannot read the window's pixels: ") + SDL_GetError());
    *out = {};
    return;
  }
  for (uint32_t& p : out->pixels)
    p |= 0xff000000u;  // the window is opaque whatever the back buffer keeps in alpha
}

void WindowStage::Run(engine::App& app) {
  if (hidden_) return;
  engine::DrawList list = engine::BuildDrawList(app);
  // An unchanged frame is not drawn again, so a game waiting for the player costs next to
  // nothing; the picture on the window stays as it is.
  const uint64_t signature = engine::Signature(list);
  if (valid_ && signature == shown_ && !capture_) return;
  ++framesDrawn_;
  Draw(app, list);
  if (capture_) {
    ReadBack(capture_);
    capture_ = nullptr;
  }
  SDL_RenderPresent(renderer_);
  valid_ = true;
  shown_ = signature;
  Shown();
}

}  // namespace sdl
