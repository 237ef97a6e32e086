// Renderer copies read and written through the picture store.
#include "art/StoredCopies.h"

#include "art/PictureStore.h"

namespace art {

std::optional<engine::Image> StoredCopies::Find(std::string_view name, int width, int height) {
  return store::Read(name, width, height);
}

void StoredCopies::Keep(std::string_view name, const engine::Image& copy) {
  store::Write(name, copy);
}

}  // namespace art
