// Where the software renderer keeps its scaled copies of large pictures between runs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Image.h"

namespace engine {

// A store of the renderer's copies, each under a name that says everything its pixels come
// from: the picture's path and size, the mip level, the pose and colour, and the renderer's own
// version. A warm start reads a full-window picture's copy instead of resampling it again.
class KeptCopies {
 public:
  virtual ~KeptCopies() = default;
  // The copy kept under `name`, when it is whole and of this size; nothing for a copy that is
  // missing, stale or damaged, which is then drawn afresh and kept again.
  // Called on any thread, at once with other calls of Find and Keep.
  virtual std::optional<Image> Find(std::string_view name, int width, int height) = 0;
  // Keeps the copy, which stays unchanged: it may be written after the call returns.
  virtual void Keep(std::string_view name, std::shared_ptr<const Image> copy) = 0;
};

// The part of a kept copy's name that changes with the way copies are drawn: this renderer's
// sources and the version of the drawing library.
const std::string& CopyVersion();

}  // namespace engine
