// The picture and sound files: a header with the art's version, the size and a checksum, then
// the pixels or samples.
#include "art/PictureStore.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/FileMapping.h"
#include "platform/Log.h"
#include "platform/Parallel.h"

namespace art::store {
namespace {

#ifndef CRIBBAGE_ART_VERSION
#define CRIBBAGE_ART_VERSION "unversioned"
#endif
constexpr std::string_view kVersion = CRIBBAGE_ART_VERSION;
// The digit is the file format's: files of another are simply made again.
constexpr char kMagic[8] = {'C', 'R', 'B', 'P', 'I', 'C', '3', '\n'};
constexpr char kSoundMagic[8] = {'C', 'R', 'B', 'S', 'N', 'D', '3', '\n'};
constexpr char kVersionPrefix[] = "art-";
constexpr char kPictureSuffix[] = ".pic";
constexpr char kListSuffix[] = ".list";
constexpr char kSoundSuffix[] = ".snd";
constexpr char kProbeName[] = ".write-check";
constexpr size_t kVersionBytes = 32;
// No synthesized sound is longer; a file saying otherwise is damaged.
constexpr int32_t kMaxSoundSamples = 60 * 48000;

// The fixed start of every file: for a picture its width and height, for a sound its sample
// rate and number of samples.
struct Header {
  char magic[8];
  char version[kVersionBytes];  // the art's version, padded with zeros
  int32_t width;
  int32_t height;
  uint64_t checksum;
};
// Pixels follow the header, so its size keeps them on their own boundary in a mapped file.
static_assert(sizeof(Header) % alignof(uint32_t) == 0);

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

constexpr uint64_t kChecksumSeed = 0x9e3779b97f4a7c15ull;
constexpr uint64_t kChecksumMultiplier = 0xff51afd7ed558ccdull;
// Words mixed side by side in this many lanes, each a chain of its own, so that the processor
// works on all of them at once: a single chain waits for every multiply before the next.
constexpr size_t kChecksumLanes = 8;
constexpr size_t kChecksumBlock = kChecksumLanes * sizeof(uint64_t);
// Files are summed in parts of this many bytes, each on a core of its own.
constexpr size_t kChecksumPartBytes = size_t{1} << 20;
// A few cores, not all: pictures are read while the start goes on beside them.
constexpr unsigned kSumThreads = 4;

// One mixing step; for a given state every word leads to a different next state, so a changed
// word always changes the lane's end.
uint64_t Mix(uint64_t h, uint64_t word) {
  h = (h ^ word) * kChecksumMultiplier;
  return h ^ (h >> 29);
}

uint64_t WordAt(const unsigned char* p) {
  uint64_t word = 0;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// What a file's bytes sum to, and whether, read as pixels, every one is opaque: found in the
// one pass that reads them, so a picture read at start is not looked over a second time.
struct Sum {
  uint64_t checksum = 0;
  bool opaque = true;
};

// The pixels' alpha bytes, two pixels to a word (pixels lie in the file as the machine keeps them).
static_assert(std::endian::native == std::endian::little);
constexpr uint64_t kAlphaBytes = 0xff000000ff000000ull;

// One part of a file. Quick enough for the megabytes of a start, and any changed byte shows. The
// lanes start apart and are mixed into the end one after another, so words swapped between lanes
// show too.
Sum SumPart(const unsigned char* p, size_t bytes, uint64_t seed) {
  uint64_t lanes[kChecksumLanes];
  for (size_t l = 0; l < kChecksumLanes; ++l)
    lanes[l] = Mix(seed ^ bytes, l);
  uint64_t alpha = kAlphaBytes;
  size_t i = 0;
  for (; i + kChecksumBlock <= bytes; i += kChecksumBlock) {
    for (size_t l = 0; l < kChecksumLanes; ++l) {
      const uint64_t word = WordAt(p + i + l * sizeof(uint64_t));
      lanes[l] = Mix(lanes[l], word);
      alpha &= word;
    }
  }
  uint64_t h = kChecksumSeed;
  for (uint64_t lane : lanes)
    h = Mix(h, lane);
  for (; i + sizeof(uint64_t) <= bytes; i += sizeof(uint64_t)) {
    const uint64_t word = WordAt(p + i);
    h = Mix(h, word);
    alpha &= word;
  }
  bool opaque = (alpha & kAlphaBytes) == kAlphaBytes;
  if (i + sizeof(uint32_t) <= bytes) opaque = opaque && p[i + 3] == 0xff;  // an odd last pixel
  for (; i < bytes; ++i)
    h = Mix(h, p[i]);
  return {h, opaque};
}

// A large file is summed in parts side by side on the cores, and the parts' sums are mixed in
// their order, so parts swapped show too; the sum does not depend on how many cores helped.
Sum SumOf(const void* data, size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  const size_t parts = std::max<size_t>(1, (bytes + kChecksumPartBytes - 1) / kChecksumPartBytes);
  std::vector<Sum> sums(parts);
  engine::OnAllCores(
      parts,
      [&](size_t part) {
        const size_t at = part * kChecksumPartBytes;
        sums[part] =
            SumPart(p + at, std::min(kChecksumPartBytes, bytes - at), kChecksumSeed ^ part);
      },
      kSumThreads);
  Sum whole{Mix(kChecksumSeed ^ bytes, parts), true};
  for (const Sum& s : sums) {
    whole.checksum = Mix(whole.checksum, s.checksum);
    whole.opaque = whole.opaque && s.opaque;
  }
  return whole;
}

uint64_t Checksum(const void* data, size_t bytes) {
  return SumOf(data, bytes).checksum;
}

Header HeaderFor(const char (&magic)[8], int32_t width, int32_t height) {
  Header h{};
  std::memcpy(h.magic, magic, sizeof h.magic);
  std::memcpy(h.version, kVersion.data(), std::min(kVersion.size(), kVersionBytes));
  h.width = width;
  h.height = height;
  return h;
}

// The header is of a file of this kind and version of the art.
bool Matches(const Header& h, const char (&magic)[8]) {
  const Header want = HeaderFor(magic, 0, 0);
  return std::memcmp(h.magic, want.magic, sizeof h.magic) == 0 &&
         std::memcmp(h.version, want.version, kVersionBytes) == 0;
}

// The header of a file of this kind and version of the art; nothing for any other.
std::optional<Header> ReadHeader(std::ifstream& in, const char (&magic)[8]) {
  Header h{};
  if (!in.read(reinterpret_cast<char*>(&h), sizeof h) || !Matches(h, magic)) return std::nullopt;
  return h;
}

// The rest of the file into `data`: exactly `bytes` long and matching the header's checksum.
bool ReadBody(std::ifstream& in, const Header& h, void* data, size_t bytes) {
  if (!in.read(static_cast<char*>(data), static_cast<std::streamsize>(bytes))) return false;
  if (in.peek() != std::ifstream::traits_type::eof()) return false;  // longer than said
  return Checksum(data, bytes) == h.checksum;
}

std::string Packed(Header h, const void* data, size_t bytes) {
  h.checksum = Checksum(data, bytes);
  std::string packed(reinterpret_cast<const char*>(&h), sizeof h);
  packed.append(static_cast<const char*>(data), bytes);
  return packed;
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
  engine::Log::Warning("cannot keep drawn pictures and sounds in " + file.parent_path().string() +
                       "; they are made again on the next start");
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

// The pixels stay in the file's mapping: a start reads its pictures from the system's file
// cache without copying them into fresh memory, which costs far more than the reading.
std::optional<engine::Image> Read(std::string_view path, int width, int height) {
  const std::filesystem::path file = FileFor(path, width, height);
  if (file.empty() || width <= 0 || height <= 0) return std::nullopt;
  const size_t count = static_cast<size_t>(width) * height, bytes = count * sizeof(uint32_t);
  std::shared_ptr<engine::FileMapping> mapped =
      engine::FileMapping::Open(file, sizeof(Header) + bytes);
  if (!mapped) return std::nullopt;
  Header h{};
  std::memcpy(&h, mapped->data(), sizeof h);
  if (!Matches(h, kMagic) || h.width != width || h.height != height) return std::nullopt;
  const auto* first = reinterpret_cast<const uint32_t*>(mapped->data() + sizeof h);
  const Sum sum = SumOf(first, bytes);
  if (sum.checksum != h.checksum) return std::nullopt;
  engine::Image image;
  image.width = width;
  image.height = height;
  image.pixels = engine::PixelBuffer(std::move(mapped), first, count, sum.opaque);
  return image;
}

void Write(std::string_view path, const engine::Image& image) {
  const std::filesystem::path file = FileFor(path, image.width, image.height);
  if (file.empty() || image.Empty()) return;
  const std::string bytes = Packed(HeaderFor(kMagic, image.width, image.height),
                                   image.pixels.data(), image.pixels.size() * sizeof(uint32_t));
  if (!WriteWhole(file, bytes)) ReportWriteFailure(file);
}

std::filesystem::path SoundFileFor(std::string_view name) {
  const std::filesystem::path folder = Folder();
  if (folder.empty()) return {};
  return folder / (FileStem(name) + kSoundSuffix);
}

std::optional<std::vector<int16_t>> ReadSamples(std::string_view name, int sampleRate) {
  const std::filesystem::path file = SoundFileFor(name);
  if (file.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  const std::optional<Header> h = ReadHeader(in, kSoundMagic);
  if (!h || h->width != sampleRate || h->height <= 0 || h->height > kMaxSoundSamples)
    return std::nullopt;
  std::vector<int16_t> samples(static_cast<size_t>(h->height));
  if (!ReadBody(in, *h, samples.data(), samples.size() * sizeof(int16_t))) return std::nullopt;
  return samples;
}

void WriteSamples(std::string_view name, int sampleRate, const std::vector<int16_t>& samples) {
  const std::filesystem::path file = SoundFileFor(name);
  if (file.empty() || samples.empty() || samples.size() > size_t{kMaxSoundSamples}) return;
  const std::string bytes =
      Packed(HeaderFor(kSoundMagic, sampleRate, static_cast<int32_t>(samples.size())),
             samples.data(), samples.size() * sizeof(int16_t));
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
