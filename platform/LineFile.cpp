// Appending whole lines with one write each.
#include "platform/LineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Opens the file, looks at its last byte, builds the whole text in memory, writes it and closes.
// Each failure is turned into text right after the call that failed, while errno still belongs to
// it.
constexpr mode_t kFileMode = 0644;

std::string Failure(const std::filesystem::path& path, const char* what) {
  return std::string("cannot ") + what + " " + path.string() + ": " + std::strerror(errno);
}

// True when the file is empty or ends with a line end.
bool EndsWithLineEnd(int fd) {
  struct stat info {};
  // A size or byte that can't be read counts as a finished line, so no extra line end is added.
  if (::fstat(fd, &info) != 0 || info.st_size == 0) return true;
  char last = '\n';
  return ::pread(fd, &last, 1, info.st_size - 1) != 1 || last == '\n';
}

ssize_t WriteOnce(int fd, const std::string& text) {
  ssize_t written;
  do {
    // Repeated only when a signal stopped it before any byte went out; a short count is returned,
    // not continued.
    written = ::write(fd, text.data(), text.size());
  } while (written < 0 && errno == EINTR);
  return written;
}

}  // namespace

std::string AppendLine(const std::filesystem::path& path, std::string_view line) {
  // Read access is needed too, for the check of the last byte.
  const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, kFileMode);
  if (fd < 0) return Failure(path, "open");
  std::string text = EndsWithLineEnd(fd) ? std::string() : std::string("\n");
  text.append(line);
  text.push_back('\n');
  const ssize_t written = WriteOnce(fd, text);
  std::string error;
  if (written < 0) {
    error = Failure(path, "write to");
  } else if (static_cast<size_t>(written) < text.size()) {
    error = "only part of a line could be written to " + path.string() + " (is the disk full?)";
  }
  if (::close(fd) != 0 && error.empty()) error = Failure(path, "close");
  return error;
}

}  // namespace engine
