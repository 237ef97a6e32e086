// Renderer copies read and written through the picture store.
#include "art/StoredCopies.h"

#include <string>
#include <utility>

#include "art/PictureStore.h"

namespace art {

StoredCopies::~StoredCopies() {
  std::lock_guard<std::mutex> lock(mutex_);
  // The writers never take mutex_, so joining under the lock cannot deadlock; destroying a thread
  // unjoined would terminate the program.
  for (std::thread& writer : writers_)
    writer.join();
}

std::optional<engine::Image> StoredCopies::Find(std::string_view name, int width, int height) {
  return store::Read(name, width, height);
}

void StoredCopies::Keep(std::string_view name, std::shared_ptr<const engine::Image> copy) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The thread owns a string because the view's characters may be gone after Keep returns; its
  // shared_ptr keeps the image alive until written.
  writers_.emplace_back(
      [](std::string name, std::shared_ptr<const engine::Image> copy) {
        store::Write(name, *copy);
      },
      std::string(name), std::move(copy));
}

}  // namespace art
