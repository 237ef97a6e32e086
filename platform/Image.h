// A picture in memory: what the art layer draws and what the renderers turn into textures.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/PixelBuffer.h"

namespace engine {

// Pixels are 32-bit premultiplied ARGB in native byte order, row after row without padding
// (the layout that Cairo's ARGB32 surfaces use), so art can be drawn straight into one.
struct Image {
  int width = 0;
  int height = 0;
  PixelBuffer pixels;

  bool Empty() const { return width <= 0 || height <= 0; }
  // False for a picture that keeps only its size (its pixels live elsewhere, in a texture).
  bool HasPixels() const {
    return !Empty() && pixels.size() == static_cast<size_t>(width) * height;
  }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace engine
