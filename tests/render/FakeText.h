// Test fonts: fixed-width metrics, and a rasterizer that draws each run as a solid block.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/DrawList.h"
#include "platform/TextLayout.h"

namespace fake {

// Every byte is half an em wide (0.6 em in bold); ascent 0.8 em, descent 0.2 em, lines 1.25 em.
class Metrics : public engine::TextRasterizer {
 public:
  float Width(std::string_view utf8, engine::FontFace face, float px) override {
    ++widthCalls;
    return static_cast<float>(utf8.size()) * px * (face.bold ? 0.6f : 0.5f);
  }
  engine::LineMetrics Line(engine::FontFace, float px) override {
    return {0.8f * px, 0.2f * px, 1.25f * px};
  }
  // A white block as wide as the run and as tall as the line, its baseline at 0.8 em.
  Raster Rasterize(std::string_view utf8, engine::FontFace face, float px, float outline) override {
    auto image = std::make_shared<engine::Image>();
    int pad = static_cast<int>(outline);
    image->width = static_cast<int>(Width(utf8, face, px)) + 2 * pad;
    image->height = static_cast<int>(px) + 2 * pad;
    image->pixels.assign(static_cast<size_t>(image->width) * image->height, 0xffffffffu);
    lastPixelSize = px;
    return {image, {static_cast<float>(pad), 0.8f * px + pad}};
  }
  int widthCalls = 0;
  float lastPixelSize = 0;
};

}  // namespace fake
