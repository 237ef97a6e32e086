// The software renderer: a draw list into an ARGB picture with Cairo, filtered bilinearly.
#pragma once

#include <memory>

#include "platform/DrawList.h"
#include "platform/Image.h"

namespace engine {

class SoftwareRenderer {
 public:
  // Text is drawn through `text`; without one, text items are skipped.
  explicit SoftwareRenderer(TextRasterizer* text);
  ~SoftwareRenderer();
  SoftwareRenderer(const SoftwareRenderer&) = delete;
  SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

  // Draws the list into `target`, which takes the list's size.
  void Render(const DrawList& list, Image& target);

 private:
  struct Caches;
  TextRasterizer* text_;
  std::unique_ptr<Caches> caches_;
};

}  // namespace engine
