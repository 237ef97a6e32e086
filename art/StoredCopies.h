// The software renderer's kept copies of large pictures, in the picture folder.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/Image.h"
#include "platform/headless/KeptCopies.h"

namespace art {

// Keeps the renderer's copies as pictures of the folder the art uses (UsePictureFolder): checked
// like them, under the art's version, and gone with it. Without a folder nothing is kept. Copies
// are written on threads of their own, so the frame that made them does not wait for the disk.
class StoredCopies final : public engine::KeptCopies {
 public:
  StoredCopies() = default;
  // Waits for the copies still being written.
  ~StoredCopies() override;
  StoredCopies(const StoredCopies&) = delete;
  StoredCopies& operator=(const StoredCopies&) = delete;

  std::optional<engine::Image> Find(std::string_view name, int width, int height) override;
  void Keep(std::string_view name, std::shared_ptr<const engine::Image> copy) override;

 private:
  std::mutex mutex_;  // copies are kept from more than one thread
  std::vector<std::thread> writers_;
};

}  // namespace art
