// The frame drawn by the game's software renderer, its changed parts copied to the window.
#include "platform/sdl/SoftwareWindowStage.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/Log.h"
#include "platform/Parallel.h"

namespace sdl {
namespace {

// Rows of a large part go to every core: one core alone copies a whole frame slower than the
// memory allows.
constexpr int kBandRows = 64;

// Copies a part of the frame (opaque ARGB) onto the window's surface, converting the pixels
// when the surface keeps another format.
void CopyRows(SDL_Surface* surface, const engine::Image& frame, const SDL_Rect& r) {
  const auto* from = reinterpret_cast<const unsigned char*>(frame.pixels.data()) +
                     (static_cast<size_t>(r.y) * frame.width + r.x) * 4;
  auto* to = static_cast<unsigned char*>(surface->pixels) +
             static_cast<size_t>(r.y) * surface->pitch +
             static_cast<size_t>(r.x) * surface->format->BytesPerPixel;
  const Uint32 format = surface->format->format;
  if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) {
    for (int y = 0; y < r.h; ++y)
      std::memcpy(to + static_cast<size_t>(y) * surface->pitch,
                  from + static_cast<size_t>(y) * frame.width * 4, static_cast<size_t>(r.w) * 4);
    return;
  }
  SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_ARGB8888, from, frame.width * 4, format, to,
                    surface->pitch);
}

void CopyOnto(SDL_Surface* surface, const engine::Image& frame, const SDL_Rect& r) {
  engine::ForRowBands(r.y, r.y + r.h, r.w, kBandRows, [&](int first, int last) {
    CopyRows(surface, frame, SDL_Rect{r.x, first, r.w, last - first});
  });
}

}  // namespace

SoftwareWindowStage::SoftwareWindowStage(SDL_Window* window, engine::TextRasterizer* text)
    : window_(window), software_(std::make_unique<engine::SoftwareRenderer>(text)) {
  // The window draws every frame that differs from the last, one after another.
  software_->SetRoughMoves(true);
}

void SoftwareWindowStage::OutputSize(int* width, int* height) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  *width = surface ? surface->w : 0;
  *height = surface ? surface->h : 0;
}

void SoftwareWindowStage::Draw(engine::App&, const engine::DrawList& list, bool whole) {
  software_->Render(list, frame_);
  changed_.clear();
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) {
    engine::Log::Warning(std::string("the window has no surface to show the frame on: ") +
                         SDL_GetError());
    return;
  }
  const SDL_Rect all{0, 0, std::min(surface->w, frame_.width), std::min(surface->h, frame_.height)};
  if (whole) {
    changed_.push_back(all);
  } else {
    for (const engine::PixelRect& p : software_->Drawn()) {
      SDL_Rect r{p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0}, in{};
      if (SDL_IntersectRect(&r, &all, &in)) changed_.push_back(in);
    }
  }
  CopyChanged(surface);
}

// A frame drawn before the window opened, by a renderer that draws as this stage's does.
bool SoftwareWindowStage::Adopt(engine::DrawnFrame& frame) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || !frame.renderer || frame.pixels.width != surface->w ||
      frame.pixels.height != surface->h)
    return false;
  software_ = std::move(frame.renderer);
  frame_ = std::move(frame.pixels);  // its pixels stay where the renderer drew them
  changed_.assign(1, SDL_Rect{0, 0, frame_.width, frame_.height});
  CopyChanged(surface);
  return true;
}

void SoftwareWindowStage::CopyChanged(SDL_Surface* surface) {
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  for (const SDL_Rect& r : changed_)
    CopyOnto(surface, frame_, r);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

// Read from the window's surface, so that what reaches the window is what is checked.
void SoftwareWindowStage::ReadBack(engine::Image* out) {
  *out = {};
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)) {
    engine::Log::Warning(std::string("cannot read the window's pixels: ") + SDL_GetError());
    return;
  }
  out->width = surface->w;
  out->height = surface->h;
  out->pixels.ResizeForOverwrite(static_cast<size_t>(surface->w) * surface->h);
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                    surface->pitch, SDL_PIXELFORMAT_ARGB8888, out->pixels.data(), surface->w * 4);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

void SoftwareWindowStage::Present() {
  if (changed_.empty()) return;
  SDL_UpdateWindowSurfaceRects(window_, changed_.data(), static_cast<int>(changed_.size()));
}

}  // namespace sdl
