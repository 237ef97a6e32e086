// Files mapped with mmap, whole and read-only.
#include "platform/FileMapping.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

std::shared_ptr<FileMapping> FileMapping::Open(const std::filesystem::path& file, size_t size) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  void* data = MAP_FAILED;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
      (size == 0 || static_cast<size_t>(st.st_size) == size)) {
    // The pages come in as they are first read, not all in the call: filling them in holds the
    // process's memory map for as long, and every other thread that maps or frees memory then
    // (a start has many) waits for it.
    data = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  }
  ::close(fd);  // the mapping keeps the file's bytes
  if (data == MAP_FAILED) return nullptr;
  return std::shared_ptr<FileMapping>(
      new FileMapping(static_cast<unsigned char*>(data), static_cast<size_t>(st.st_size)));
}

FileMapping::~FileMapping() {
  ::munmap(data_, size_);
}

}  // namespace engine
