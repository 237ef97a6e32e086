// PNG files through Cairo's writer, put in place by renaming a finished file over the target.
#include "platform/headless/Png.h"

#include <cairo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

constexpr const char* kPartMark = ".part-";
constexpr int kPartTries = 100;
constexpr mode_t kNewFileMode = 0666;  // less the user's umask, as any new file
constexpr mode_t kPermissionBits = 07777;

// The file a write replaces.
struct Target {
  std::string path;
  bool exists = false;
  mode_t mode = 0;  // its permissions, which the new file takes over
};

bool Fail(const std::string& path, const std::string& why, std::string* error) {
  *error = "cannot write " + path + ": " + why;
  return false;
}

// A symbolic link is followed to its final target, so that the link itself stays. Anything that
// is there and not a regular file (a folder, a device, a pipe) is refused, never replaced.
bool FindTarget(const std::string& path, Target* target, std::string* error) {
  target->path = path;
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) {
      return Fail(path,
                  std::string("it is a link that leads nowhere (") + std::strerror(errno) + ")",
                  error);
    }
    target->path = real;
    std::free(real);
  }
  if (::stat(target->path.c_str(), &st) != 0) {
    return errno == ENOENT ? true : Fail(path, std::strerror(errno), error);
  }
  if (S_ISDIR(st.st_mode)) return Fail(path, "it is a folder", error);
  if (!S_ISREG(st.st_mode)) return Fail(path, "it is not a regular file", error);
  target->exists = true;
  target->mode = st.st_mode & kPermissionBits;
  return true;
}

// A new file beside the target, removed again unless it is renamed into place.
class PartFile {
 public:
  PartFile() = default;
  PartFile(const PartFile&) = delete;
  PartFile& operator=(const PartFile&) = delete;
  ~PartFile() {
    if (file_) std::fclose(file_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }

  bool Create(const std::string& shownPath, const Target& target, std::string* error) {
    const std::filesystem::path where(target.path);
    const std::string stem = (where.parent_path() / ("." + where.filename().string())).string() +
                             kPartMark + std::to_string(::getpid()) + "-";
    int fd = -1;
    for (int i = 0; i < kPartTries && fd < 0; ++i) {
      path_ = stem + std::to_string(i);
      fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
      if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
      const std::string why = std::strerror(errno);
      path_.clear();
      return Fail(shownPath, why, error);
    }
    if (target.exists) ::fchmod(fd, target.mode);
    file_ = ::fdopen(fd, "wb");
    if (!file_) ::close(fd);
    return file_ ? true : Fail(shownPath, std::strerror(errno), error);
  }

  std::FILE* file() { return file_; }

  // Flushes the file to disk, closes it and renames it over the target.
  bool PutInPlace(const std::string& shownPath, const Target& target, std::string* error) {
    const bool written = std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
    const int writeError = errno;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!written || !closed)
      return Fail(shownPath, std::strerror(written ? errno : writeError), error);
    if (::rename(path_.c_str(), target.path.c_str()) != 0) {
      return Fail(shownPath, std::strerror(errno), error);
    }
    path_.clear();
    return true;
  }

 private:
  std::string path_;
  std::FILE* file_ = nullptr;
};

cairo_status_t WriteChunk(void* closure, const unsigned char* data, unsigned int length) {
  return std::fwrite(data, 1, length, static_cast<std::FILE*>(closure)) == length
             ? CAIRO_STATUS_SUCCESS
             : CAIRO_STATUS_WRITE_ERROR;
}

// Encodes the picture into `file`; false with errno or Cairo's reason in `why`.
bool Encode(const Image& image, std::FILE* file, std::string* why) {
  // Cairo only reads the picture to encode it.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.pixels.data()));
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      data, CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4);
  errno = 0;
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface, WriteChunk, file);
  const int writeError = errno;
  cairo_surface_destroy(surface);
  if (status == CAIRO_STATUS_SUCCESS) return true;
  *why = status == CAIRO_STATUS_WRITE_ERROR && writeError != 0 ? std::strerror(writeError)
                                                               : cairo_status_to_string(status);
  return false;
}

}  // namespace

std::string CheckPngPath(const std::string& path) {
  std::string error;
  Target target;
  PartFile trial;
  if (!FindTarget(path, &target, &error)) return error;
  trial.Create(path, target, &error);
  return error;
}

bool WritePng(const Image& image, const std::string& path, std::string* error) {
  if (image.Empty()) {
    *error = "there is no picture to write to " + path;
    return false;
  }
  Target target;
  PartFile part;
  std::string why;
  if (!FindTarget(path, &target, error) || !part.Create(path, target, error)) return false;
  if (!Encode(image, part.file(), &why)) return Fail(path, why, error);
  return part.PutInPlace(path, target, error);
}

}  // namespace engine
