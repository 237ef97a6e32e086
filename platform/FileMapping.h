// A file's bytes mapped into memory, read-only: read straight from the system's file cache.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

namespace engine {

// The whole of a file, mapped read-only: reading costs no copy and no fresh memory. The file must
// not be cut short while mapped (files replaced by a rename, as the game writes them, are safe).
class FileMapping {
 public:
  // Null when the file cannot be opened or mapped, or is empty. With `size` (not 0), also when
  // the file is not of that size, found before anything is read: a file grown by damage costs
  // nothing.
  static std::shared_ptr<FileMapping> Open(const std::filesystem::path& file, size_t size = 0);
  ~FileMapping();
  FileMapping(const FileMapping&) = delete;
  FileMapping& operator=(const FileMapping&) = delete;

  const unsigned char* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  FileMapping(unsigned char* data, size_t size) : data_(data), size_(size) {}
  unsigned char* data_;
  size_t size_;
};

}  // namespace engine
