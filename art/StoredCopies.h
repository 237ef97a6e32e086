// The software renderer's kept copies of large pictures, in the picture folder.
#pragma once

#include <optional>
#include <string_view>

#include "platform/Image.h"
#include "platform/headless/KeptCopies.h"

namespace art {

// Keeps the renderer's copies as pictures of the folder the art uses (UsePictureFolder): checked
// like them, under the art's version, and gone with it. Without a folder nothing is kept.
class StoredCopies final : public engine::KeptCopies {
 public:
  std::optional<engine::Image> Find(std::string_view name, int width, int height) override;
  void Keep(std::string_view name, const engine::Image& copy) override;
};

}  // namespace art
