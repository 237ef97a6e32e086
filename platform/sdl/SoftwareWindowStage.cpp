// The frame drawn by the game's software renderer, shown through one streaming texture.
#include "platform/sdl/SoftwareWindowStage.h"

#include <SDL.h>

#include <string>

#include "platform/Log.h"

namespace sdl {

SoftwareWindowStage::SoftwareWindowStage(SDL_Renderer* renderer, engine::TextRasterizer* text)
    : WindowStage(renderer), software_(text) {}

SoftwareWindowStage::~SoftwareWindowStage() {
  if (texture_) SDL_DestroyTexture(texture_);
}

// A texture the frame's size; false (said once per size) when none can be had.
bool SoftwareWindowStage::FitTexture() {
  if (textureWidth_ == frame_.width && textureHeight_ == frame_.height) return texture_ != nullptr;
  if (texture_) SDL_DestroyTexture(texture_);
  textureWidth_ = frame_.width;
  textureHeight_ = frame_.height;
  texture_ = SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               frame_.width, frame_.height);
  if (!texture_) {
    engine::Log::Warning(std::string("the frame cannot be shown: ") + SDL_GetError());
    return false;
  }
  // The frame is opaque: copied, not blended.
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  return true;
}

void SoftwareWindowStage::Draw(engine::App&, const engine::DrawList& list) {
  software_.Render(list, frame_);
  if (!FitTexture()) return;
  SDL_UpdateTexture(texture_, nullptr, frame_.pixels.data(), frame_.width * 4);
  SDL_RenderCopy(renderer(), texture_, nullptr, nullptr);
}

}  // namespace sdl
