// The picture folder: kept pictures are read back, and a damaged or stale file is never shown.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "art/ArtLibrary.h"
#include "art/PictureStore.h"
#include "art/ResourceBridge.h"
#include "art/Sound.h"
#include "platform/Resources.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPath = "Board/HoleMarker";
// Where the header keeps the art's version and the width, in bytes from the start.
constexpr size_t kVersionAt = 8;
constexpr size_t kWidthAt = 40;
constexpr size_t kHeaderBytes = 56;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class PictureStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        fs::temp_directory_path() / ("picture_store_test." + std::to_string(getpid()) + "." +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    ASSERT_EQ(art::UsePictureFolder(folder_), "");
    art::ClearPictureCache();
    real_ = *art::RenderPicture(kPath);
  }
  void TearDown() override {
    art::StopUsingPictureFolder();
    art::ClearPictureCache();
    fs::remove_all(folder_);
  }
  // A whole, valid file for the picture that holds other pixels: what a reader would show if it
  // took a file it should not.
  void KeepAForgery() {
    engine::Image forged = real_;
    for (uint32_t& p : forged.pixels)
      p = 0xff00ff00u;
    art::store::Write(kPath, forged);
  }
  fs::path File() const { return art::store::FileFor(kPath, real_.width, real_.height); }

  fs::path folder_;
  engine::Image real_;
};

TEST_F(PictureStoreTest, AKeptPictureIsReadInsteadOfDrawn) {
  ASSERT_EQ(art::CachedPicture(kPath)->pixels, real_.pixels);
  ASSERT_TRUE(fs::exists(File()));
  KeepAForgery();  // a valid file: the next start must take it as it is
  art::ClearPictureCache();
  EXPECT_EQ(art::CachedPicture(kPath)->pixels.front(), 0xff00ff00u);
}

struct Damage {
  std::string what;
  std::function<void(std::string&)> apply;
};

TEST_F(PictureStoreTest, ADamagedOrStaleFileIsDrawnAgainAndReplaced) {
  const std::vector<Damage> damages = {
      {"cut short", [](std::string& b) { b.resize(b.size() - 7); }},
      {"only the header", [](std::string& b) { b.resize(kHeaderBytes); }},
      {"empty", [](std::string& b) { b.clear(); }},
      {"longer than said", [](std::string& b) { b += "more"; }},
      {"a pixel changed", [](std::string& b) { b[kHeaderBytes + 13] ^= 0x40; }},
      {"another version of the art", [](std::string& b) { b[kVersionAt] ^= 0x01; }},
      {"another size", [](std::string& b) { b[kWidthAt] ^= 0x02; }},
      {"not a picture file", [](std::string& b) { b[0] = 'X'; }},
      {"the earlier file format", [](std::string& b) { b[6] = '1'; }},
      {"the last byte changed", [](std::string& b) { b.back() ^= 0x01; }},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    KeepAForgery();
    std::string bytes = ReadAll(File());
    d.apply(bytes);
    WriteAll(File(), bytes);
    art::ClearPictureCache();
    EXPECT_EQ(art::CachedPicture(kPath)->pixels, real_.pixels);
    const std::optional<engine::Image> rewritten =
        art::store::Read(kPath, real_.width, real_.height);
    ASSERT_TRUE(rewritten.has_value());
    EXPECT_EQ(rewritten->pixels, real_.pixels);
  }
}

// The checksum runs in lanes side by side; two pixels swapped in a picture of one colour, in one
// lane or across two, in one word or in the words left over at the end, must still show.
TEST_F(PictureStoreTest, AFileWithTwoPixelsSwappedIsRefused) {
  const size_t last = real_.pixels.size() - 1;  // 26 x 26: 42 blocks of 16 pixels, 4 left over
  const std::vector<std::pair<size_t, size_t>> swaps = {
      {0, 1}, {0, 2}, {0, 16}, {656, 658}, {3, last}, {last - 3, last - 1}};
  for (const auto& [a, b] : swaps) {
    SCOPED_TRACE(testing::Message() << "pixels " << a << " and " << b);
    engine::Image plain = real_;
    for (uint32_t& p : plain.pixels)
      p = 0xff336699u;
    plain.pixels[a] = 0xff000000u;
    plain.pixels[b] = 0xffffffffu;
    art::store::Write(kPath, plain);
    ASSERT_EQ(art::store::Read(kPath, real_.width, real_.height)->pixels, plain.pixels);
    std::string bytes = ReadAll(File());
    for (size_t i = 0; i < sizeof(uint32_t); ++i)
      std::swap(bytes[kHeaderBytes + a * 4 + i], bytes[kHeaderBytes + b * 4 + i]);
    WriteAll(File(), bytes);
    EXPECT_FALSE(art::store::Read(kPath, real_.width, real_.height).has_value());
  }
}

// A large picture is summed in parts of a megabyte side by side: pixels swapped within a later
// part or across two parts, or two whole rows of parts swapped, must still show.
TEST_F(PictureStoreTest, ALargeFileWithPixelsSwappedAcrossItsPartsIsRefused) {
  constexpr int kSide = 720;  // 2 MB of pixels: two whole parts and a part of a third
  constexpr size_t kPartPixels = (size_t{1} << 20) / sizeof(uint32_t);
  engine::Image large;
  large.width = large.height = kSide;
  large.pixels.assign(static_cast<size_t>(kSide) * kSide, 0xff336699u);
  for (size_t i = 0; i < large.pixels.size(); i += 97)
    large.pixels[i] = 0xff000000u | static_cast<uint32_t>(i);
  const size_t last = large.pixels.size() - 1;
  const std::vector<std::pair<size_t, size_t>> swaps = {
      {kPartPixels - 1, kPartPixels}, {kPartPixels + 5, kPartPixels + 97}, {0, last}};
  for (const auto& [a, b] : swaps) {
    SCOPED_TRACE(testing::Message() << "pixels " << a << " and " << b);
    engine::Image plain = large;
    plain.pixels[a] = 0xff000000u;
    plain.pixels[b] = 0xffffffffu;
    art::store::Write(kPath, plain);
    ASSERT_EQ(art::store::Read(kPath, kSide, kSide)->pixels, plain.pixels);
    const fs::path file = art::store::FileFor(kPath, kSide, kSide);
    std::string bytes = ReadAll(file);
    for (size_t i = 0; i < sizeof(uint32_t); ++i)
      std::swap(bytes[kHeaderBytes + a * 4 + i], bytes[kHeaderBytes + b * 4 + i]);
    WriteAll(file, bytes);
    EXPECT_FALSE(art::store::Read(kPath, kSide, kSide).has_value());
  }
  art::store::Write(kPath, large);
  const fs::path file = art::store::FileFor(kPath, kSide, kSide);
  std::string bytes = ReadAll(file);
  const size_t partBytes = kPartPixels * sizeof(uint32_t);
  std::swap_ranges(bytes.begin() + kHeaderBytes, bytes.begin() + kHeaderBytes + partBytes,
                   bytes.begin() + kHeaderBytes + partBytes);
  WriteAll(file, bytes);
  EXPECT_FALSE(art::store::Read(kPath, kSide, kSide).has_value()) << "two parts swapped";
}

// A picture read back knows whether it is opaque, found as its file is summed: one see-through
// pixel anywhere, in a later part or as the odd last pixel, makes it not so.
TEST_F(PictureStoreTest, APictureReadBackKnowsWhetherItIsOpaque) {
  constexpr int kWidth = 601, kHeight = 601;  // an odd number of pixels, over one part
  const size_t count = static_cast<size_t>(kWidth) * kHeight;
  const std::vector<std::pair<const char*, size_t>> cases = {
      {"opaque", count}, {"first pixel", 0}, {"later part", 300000}, {"odd last", count - 1}};
  for (const auto& [name, seeThrough] : cases) {
    SCOPED_TRACE(name);
    engine::Image picture;
    picture.width = kWidth;
    picture.height = kHeight;
    picture.pixels.assign(count, 0xff204060u);
    if (seeThrough < count) picture.pixels[seeThrough] = 0x80102030u;
    art::store::Write(kPath, picture);
    const std::optional<engine::Image> read = art::store::Read(kPath, kWidth, kHeight);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->pixels.Mapped());
    EXPECT_EQ(read->pixels.Opaque(), seeThrough == count);
  }
}

TEST_F(PictureStoreTest, OtherVersionsOfTheArtAreRemovedWhenTheFolderOpens) {
  const fs::path old = folder_ / "art-0000000000000000";
  fs::create_directories(old);
  WriteAll(old / "board.holemarker-26x26.pic", "old");
  WriteAll(folder_ / "notes.txt", "not ours to remove");
  ASSERT_EQ(art::UsePictureFolder(folder_), "");
  EXPECT_FALSE(fs::exists(old));
  EXPECT_TRUE(fs::exists(folder_ / "notes.txt"));
}

TEST_F(PictureStoreTest, AnUnusableFolderIsOneLineAndPicturesAreStillDrawn) {
  const fs::path file = folder_ / "a-file";
  WriteAll(file, "x");
  const std::string why = art::UsePictureFolder(file / "pictures");  // under a file: never a folder
  EXPECT_NE(why, "");
  EXPECT_EQ(why.find('\n'), std::string::npos);
  EXPECT_NE(why.find((file / "pictures").string()), std::string::npos);
  EXPECT_FALSE(art::store::IsOpen());
  art::ClearPictureCache();
  EXPECT_EQ(art::CachedPicture(kPath)->pixels, real_.pixels);
}

constexpr const char* kSound = "PegUp";
constexpr size_t kSoundHeightAt = 44;  // the number of samples

TEST_F(PictureStoreTest, AKeptSoundIsReadInsteadOfSynthesized) {
  const art::Pcm real = *art::SynthesizeSound(kSound);
  EXPECT_EQ(art::KeptOrSynthesizedSound("pegup")->samples, real.samples);
  ASSERT_TRUE(fs::exists(art::store::SoundFileFor(kSound)));
  const std::vector<int16_t> forged(real.samples.size(), 1234);
  art::store::WriteSamples(kSound, real.sampleRate, forged);
  EXPECT_EQ(art::KeptOrSynthesizedSound(kSound)->samples, forged);
  EXPECT_FALSE(art::KeptOrSynthesizedSound("NoSuchSound").has_value());
}

TEST_F(PictureStoreTest, ADamagedOrStaleSoundIsSynthesizedAgainAndReplaced) {
  const art::Pcm real = *art::SynthesizeSound(kSound);
  const std::vector<Damage> damages = {
      {"cut short", [](std::string& b) { b.resize(b.size() - 3); }},
      {"only the header", [](std::string& b) { b.resize(kHeaderBytes); }},
      {"longer than said", [](std::string& b) { b += "more"; }},
      {"a sample changed", [](std::string& b) { b[kHeaderBytes + 101] ^= 0x10; }},
      {"another version of the art", [](std::string& b) { b[kVersionAt] ^= 0x01; }},
      {"another sample rate", [](std::string& b) { b[kWidthAt] ^= 0x02; }},
      {"a huge length", [](std::string& b) { b[kSoundHeightAt + 3] = 0x7f; }},
      {"a picture file", [](std::string& b) { b[3] = 'P'; }},
  };
  const fs::path file = art::store::SoundFileFor(kSound);
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    art::store::WriteSamples(kSound, real.sampleRate, std::vector<int16_t>(real.samples.size()));
    std::string bytes = ReadAll(file);
    d.apply(bytes);
    WriteAll(file, bytes);
    EXPECT_EQ(art::KeptOrSynthesizedSound(kSound)->samples, real.samples);
    EXPECT_EQ(art::store::ReadSamples(kSound, real.sampleRate), real.samples);
  }
}

// A window's resources take pictures out of the memory cache, so their pixels go once used, and
// read them back from the folder, a damaged file drawn afresh.
TEST_F(PictureStoreTest, LentPicturesLeaveTheMemoryCacheAndComeBackWhole) {
  std::weak_ptr<const engine::Image> warmed = art::CachedPicture(kPath);
  engine::Resources resources;
  art::InstallResources(resources);
  resources.LendPixels();
  const std::shared_ptr<const engine::Sprite> sprite = resources.LoadSprite(kPath);
  ASSERT_NE(sprite, nullptr);
  EXPECT_FALSE(sprite->image->HasPixels());
  std::shared_ptr<const engine::Image> first = resources.TakePixels(sprite->image.get());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, warmed.lock());
  first.reset();
  EXPECT_TRUE(warmed.expired());
  for (bool damaged : {false, true}) {
    if (damaged) WriteAll(File(), ReadAll(File()).substr(0, kHeaderBytes + 8));
    const std::shared_ptr<const engine::Image> again = resources.TakePixels(sprite->image.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->pixels, real_.pixels) << (damaged ? "damaged file" : "whole file");
  }
  EXPECT_EQ(art::KeptPicture("no/such/picture"), std::nullopt);
  EXPECT_EQ(art::TakePicture("no/such/picture"), nullptr);
}

TEST_F(PictureStoreTest, TheFirstPicturesOfASceneAreKeptByName) {
  EXPECT_TRUE(art::FirstPictures("Ingame").empty());
  art::KeepFirstPictures("Ingame", {"Tables/table0", "Cards/Face"});
  EXPECT_EQ(art::FirstPictures("Ingame"),
            (std::vector<std::string>{"Tables/table0", "Cards/Face"}));
  EXPECT_TRUE(art::FirstPictures("main").empty());
}

}  // namespace
