// The picture files: a header with the art's version, the size and a checksum, then the pixels.
#include "art/PictureStore.h"

#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>

#include "platform/Log.h"

namespace art::store {
namespace {

#ifndef CRIBBAGE_ART_VERSION
#define CRIBBAGE_ART_VERSION "unversioned"
#endif
constexpr std::string_view kVersion = CRIBBAGE_ART_VERSION;
constexpr char kMagic[8] = {'C', 'R', 'B', 'P', 'I', 'C', '1', '\n'};
constexpr char kVersionPrefix[] = "art-";
constexpr char kPictureSuffix[] = ".pic";
constexpr char kListSuffix[] = ".list";
constexpr char kProbeName[] = ".write-check";
constexpr size_t kVersionBytes = 32;

// The fixed start of every picture file.
struct Header {
  char magic[8];
  char version[kVersionBytes];  // the art's version, padded with zeros
  int32_t width;
  int32_t height;
  uint64_t checksum;
};

struct State {
  std::mutex mutex;
  std::filesystem::path folder;  // empty: no cache
  std::atomic<bool> writeFailed{false};
};

State& TheState() {
  static State state;
  return state;
}

std::filesystem::path Folder() {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.folder;
}

// 64-bit words mixed one by one: quick enough for megabytes, and any changed pixel shows.
uint64_t Checksum(const std::vector<uint32_t>& pixels) {
  uint64_t h = 0x9e3779b97f4a7c15ull ^ pixels.size();
  size_t i = 0;
  for (; i + 1 < pixels.size(); i += 2) {
    const uint64_t word = uint64_t(pixels[i]) | uint64_t(pixels[i + 1]) << 32;
    h = (h ^ word) * 0x100000001b3ull;
    h ^= h >> 29;
  }
  if (i < pixels.size()) h = (h ^ pixels[i]) * 0x100000001b3ull;
  return h;
}

// A file name from a picture path: letters, digits, '-' and '_' kept, the rest turned to '.'.
std::string FileStem(std::string_view path) {
  std::string stem;
  for (char c : path) {
    const auto u = static_cast<unsigned char>(c);
    const bool plain = std::isalnum(u) || c == '-' || c == '_';
    stem += plain ? static_cast<char>(std::tolower(u)) : '.';
  }
  return stem;
}

// Writes `bytes` to a fresh file beside `file`, then puts it in place in one step, so a reader
// never sees half a file and two writers never mix theirs.
bool WriteWhole(const std::filesystem::path& file, const std::string& bytes) {
  std::ostringstream suffix;
  suffix << ".tmp" << ::getpid() << '-' << std::hash<std::thread::id>{}(std::this_thread::get_id());
  std::filesystem::path temp = file;
  temp += suffix.str();
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) std::filesystem::remove(temp, ec);
  return !ec;
}

void ReportWriteFailure(const std::filesystem::path& file) {
  if (TheState().writeFailed.exchange(true)) return;
  engine::Log::Warning("cannot keep drawn pictures in " + file.parent_path().string() +
                       "; they are drawn again on the next start");
}

std::string Probe(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return "it cannot be created (" + ec.message() + ")";
  const std::filesystem::path probe = folder / kProbeName;
  if (!WriteWhole(probe, "ok")) return "a file cannot be written in it";
  std::filesystem::remove(probe, ec);
  return {};
}

// Pictures of other versions of the art will never be read again; they go.
void RemoveOtherVersions(const std::filesystem::path& folder, const std::filesystem::path& kept) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (entry.path() != kept && name.rfind(kVersionPrefix, 0) == 0 && entry.is_directory(ec))
      std::filesystem::remove_all(entry.path(), ec);
  }
}

}  // namespace

std::string Open(const std::filesystem::path& folder) {
  const std::filesystem::path versioned = folder / (kVersionPrefix + std::string(kVersion));
  const std::string why = Probe(versioned);
  if (why.empty()) RemoveOtherVersions(folder, versioned);
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.writeFailed = false;
  s.folder = why.empty() ? versioned : std::filesystem::path();
  if (why.empty()) return {};
  return "no picture cache in " + versioned.string() + ": " + why +
         "; pictures are drawn at every start";
}

void Close() {
  State& s = TheState();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.folder.clear();
}

bool IsOpen() {
  return !Folder().empty();
}

std::filesystem::path FileFor(std::string_view path, int width, int height) {
  const std::filesystem::path folder = Folder();
  if (folder.empty()) return {};
  return folder / (FileStem(path) + "-" + std::to_string(width) + "x" + std::to_string(height) +
                   kPictureSuffix);
}

std::optional<engine::Image> Read(std::string_view path, int width, int height) {
  const std::filesystem::path file = FileFor(path, width, height);
  if (file.empty() || width <= 0 || height <= 0) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  Header h{};
  if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return std::nullopt;
  char version[kVersionBytes] = {};
  std::memcpy(version, kVersion.data(), std::min(kVersion.size(), kVersionBytes));
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 ||
      std::memcmp(h.version, version, kVersionBytes) != 0 || h.width != width || h.height != height)
    return std::nullopt;
  engine::Image image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<size_t>(width) * height);
  const auto bytes = static_cast<std::streamsize>(image.pixels.size() * sizeof(uint32_t));
  if (!in.read(reinterpret_cast<char*>(image.pixels.data()), bytes)) return std::nullopt;
  if (in.peek() != std::ifstream::traits_type::eof()) return std::nullopt;  // longer than said
  if (Checksum(image.pixels) != h.checksum) return std::nullopt;
  return image;
}

void Write(std::string_view path, const engine::Image& image) {
  const std::filesystem::path file = FileFor(path, image.width, image.height);
  if (file.empty() || image.Empty()) return;
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  std::memcpy(h.version, kVersion.data(), std::min(kVersion.size(), kVersionBytes));
  h.width = image.width;
  h.height = image.height;
  h.checksum = Checksum(image.pixels);
  std::string bytes(reinterpret_cast<const char*>(&h), sizeof h);
  bytes.append(reinterpret_cast<const char*>(image.pixels.data()),
               image.pixels.size() * sizeof(uint32_t));
  if (!WriteWhole(file, bytes)) ReportWriteFailure(file);
}

std::vector<std::string> ReadList(std::string_view name) {
  const std::filesystem::path folder = Folder();
  std::vector<std::string> paths;
  if (folder.empty()) return paths;
  std::ifstream in(folder / (FileStem(name) + kListSuffix));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) paths.push_back(line);
  }
  return paths;
}

void WriteList(std::string_view name, const std::vector<std::string>& paths) {
  const std::filesystem::path folder = Folder();
  if (folder.empty()) return;
  std::string text;
  for (const std::string& p : paths)
    text += p + "\n";
  const std::filesystem::path file = folder / (FileStem(name) + kListSuffix);
  if (!WriteWhole(file, text)) ReportWriteFailure(file);
}

std::string_view Version() {
  return kVersion;
}

}  // namespace art::store
