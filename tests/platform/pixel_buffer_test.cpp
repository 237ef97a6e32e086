// Pixels that lie in a mapped file: read in place, copied out before anything may change them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/FileMapping.h"
#include "platform/PixelBuffer.h"

namespace {

namespace fs = std::filesystem;
using engine::FileMapping;
using engine::PixelBuffer;

constexpr size_t kLead = 8;  // bytes before the pixels, as a file's header would be

fs::path Temp(const std::string& name) {
  return fs::temp_directory_path() / ("pixel_buffer_test_" + name);
}

std::vector<uint32_t> Pixels() {
  std::vector<uint32_t> p;
  for (uint32_t i = 0; i < 1000; ++i)
    p.push_back(0xff000000u | i * 2654435761u >> 8);
  return p;
}

// A file of kLead bytes and then the pixels.
fs::path WriteFile(const std::string& name, const std::vector<uint32_t>& pixels) {
  const fs::path file = Temp(name);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << std::string(kLead, 'h');
  out.write(reinterpret_cast<const char*>(pixels.data()),
            static_cast<std::streamsize>(pixels.size() * sizeof(uint32_t)));
  return file;
}

PixelBuffer MappedBuffer(const fs::path& file, size_t count) {
  std::shared_ptr<FileMapping> mapped = FileMapping::Open(file);
  EXPECT_NE(mapped, nullptr);
  const auto* first = reinterpret_cast<const uint32_t*>(mapped->data() + kLead);
  return PixelBuffer(std::move(mapped), first, count);
}

std::vector<uint32_t> FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  in.ignore(kLead);
  std::vector<uint32_t> p(Pixels().size());
  in.read(reinterpret_cast<char*>(p.data()), static_cast<std::streamsize>(p.size() * 4));
  return p;
}

TEST(FileMappingTest, MapsAWholeFileAndNothingElse) {
  const fs::path file = WriteFile("whole", Pixels());
  auto mapped = FileMapping::Open(file);
  ASSERT_NE(mapped, nullptr);
  EXPECT_EQ(mapped->size(), kLead + Pixels().size() * sizeof(uint32_t));
  const std::vector<uint32_t> pixels = Pixels();
  EXPECT_EQ(std::memcmp(mapped->data() + kLead, pixels.data(), pixels.size() * sizeof(uint32_t)),
            0);
  const fs::path empty = Temp("empty"), folder = Temp("folder");
  std::ofstream{empty};
  fs::create_directories(folder);
  for (const fs::path& p : {Temp("missing"), empty, folder})
    EXPECT_EQ(FileMapping::Open(p), nullptr) << p;
  // Of another size than asked for: refused before it is mapped.
  EXPECT_EQ(FileMapping::Open(file, mapped->size() + 1), nullptr);
  EXPECT_NE(FileMapping::Open(file, mapped->size()), nullptr);
  fs::remove(file);
  fs::remove(empty);
  fs::remove(folder);
}

TEST(PixelBufferTest, ReadsInPlaceAndCopiesOutBeforeAChange) {
  const std::vector<uint32_t> pixels = Pixels();
  const fs::path file = WriteFile("read", pixels);
  PixelBuffer buffer = MappedBuffer(file, pixels.size());
  const PixelBuffer& reading = buffer;
  ASSERT_TRUE(buffer.Mapped());
  EXPECT_EQ(reading.size(), pixels.size());
  EXPECT_EQ(reading[17], pixels[17]);
  EXPECT_EQ(reading.back(), pixels.back());
  EXPECT_EQ(reading, PixelBuffer(std::vector<uint32_t>(pixels)));
  EXPECT_TRUE(buffer.Mapped()) << "reading must not copy";

  // A copy is of its own; a move takes the mapping along.
  PixelBuffer copy = buffer;
  EXPECT_FALSE(copy.Mapped());
  EXPECT_EQ(copy, buffer);
  PixelBuffer moved = std::move(buffer);
  EXPECT_TRUE(moved.Mapped());
  EXPECT_TRUE(buffer.empty());

  // Writing goes to memory of the buffer's own; the file keeps its bytes.
  moved[3] = 0x12345678u;
  EXPECT_FALSE(moved.Mapped());
  EXPECT_EQ(moved[3], 0x12345678u);
  EXPECT_EQ(moved[4], pixels[4]);
  EXPECT_EQ(FileBytes(file), pixels);
  fs::remove(file);
}

TEST(PixelBufferTest, ChangesOfSizeStartFromTheFilesPixels) {
  const std::vector<uint32_t> pixels = Pixels();
  const fs::path file = WriteFile("sizes", pixels);
  struct Case {
    const char* what;
    void (*change)(PixelBuffer&);
    size_t size;
    bool keepsFirst;
  };
  for (const Case& c : {
           Case{"grown", [](PixelBuffer& b) { b.resize(b.size() + 5); }, 1005, true},
           Case{"push_back", [](PixelBuffer& b) { b.push_back(7); }, 1001, true},
           Case{"pop_back", [](PixelBuffer& b) { b.pop_back(); }, 999, true},
           Case{"assign", [](PixelBuffer& b) { b.assign(4, 9); }, 4, false},
           Case{"clear", [](PixelBuffer& b) { b.clear(); }, 0, false},
       }) {
    PixelBuffer buffer = MappedBuffer(file, pixels.size());
    c.change(buffer);
    EXPECT_FALSE(buffer.Mapped()) << c.what;
    EXPECT_EQ(buffer.size(), c.size) << c.what;
    if (c.keepsFirst) {
      EXPECT_EQ(buffer[0], pixels[0]) << c.what;
    }
  }
  EXPECT_EQ(FileBytes(file), pixels);
  fs::remove(file);
}

// Opacity is found once and kept while the pixels are only read; anything that may write forgets
// it, so a pixel made transparent is seen.
TEST(PixelBufferTest, OpacityIsKnownUntilThePixelsMayChange) {
  PixelBuffer buffer(4, 0xff102030u);
  const PixelBuffer& reading = buffer;
  EXPECT_TRUE(reading.Opaque());
  buffer[2] = 0x80000000u;
  EXPECT_FALSE(reading.Opaque());
  buffer.assign(3, 0xffffffffu);
  EXPECT_TRUE(reading.Opaque());
  buffer.push_back(0);
  EXPECT_FALSE(reading.Opaque());
  *buffer.begin() = 0;
  buffer.pop_back();
  EXPECT_FALSE(reading.Opaque());
  PixelBuffer copy = buffer;
  EXPECT_FALSE(copy.Opaque());
  copy.front() = 0xff000000u;
  EXPECT_TRUE(std::as_const(copy).Opaque());
  EXPECT_FALSE(reading.Opaque());
}

}  // namespace
