// The renderer's copies in the picture folder: read back whole, never of another size, never a
// damaged one, and none without a folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "art/ArtLibrary.h"
#include "art/PictureStore.h"
#include "art/StoredCopies.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kName = "copy/Backgrounds/Background0/1920x1080/l0/p683_0_/v1";

// Pixels vary so that a shifted or partly read copy would not compare equal. The unsigned product
// wraps at 32 bits and the shift leaves 24, so alpha stays 0xff: i = 1 gives 0x9e3779b1 >> 8, the
// pixel 0xff9e3779.
engine::Image Copy() {
  engine::Image image;
  image.width = 30;
  image.height = 20;
  for (int i = 0; i < image.width * image.height; ++i)
    image.pixels.push_back(0xff000000u | static_cast<uint32_t>(i * 2654435761u >> 8));
  return image;
}

class StoredCopiesTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("stored_copies_test." + std::to_string(getpid()));
    // Tests in one process share this path, so leftovers must go before the folder is opened.
    fs::remove_all(folder_);
    ASSERT_EQ(art::UsePictureFolder(folder_), "");
  }
  void TearDown() override {
    art::StopUsingPictureFolder();
    fs::remove_all(folder_);
  }
  // Keeps the copy and waits until it is written.
  static void Keep(const engine::Image& copy) {
    // A separate object does the keeping, so copies_ is never handed the picture it is later asked
    // for.
    art::StoredCopies keeping;
    keeping.Keep(kName, std::make_shared<const engine::Image>(copy));
  }
  fs::path folder_;
  art::StoredCopies copies_;
};

TEST_F(StoredCopiesTest, AKeptCopyIsFoundWholeAndOnlyAtItsSize) {
  const engine::Image copy = Copy();
  // A miss first shows that the later hit comes from Keep.
  EXPECT_FALSE(copies_.Find(kName, copy.width, copy.height));
  Keep(copy);
  const auto found = copies_.Find(kName, copy.width, copy.height);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->pixels, copy.pixels);
  EXPECT_FALSE(copies_.Find(kName, copy.width + 1, copy.height));
  EXPECT_FALSE(copies_.Find("copy/another", copy.width, copy.height));
}

TEST_F(StoredCopiesTest, ADamagedCopyIsNotFound) {
  const engine::Image copy = Copy();
  Keep(copy);
  const fs::path file = art::store::FileFor(kName, copy.width, copy.height);
  {
    // Opening with in and out keeps the existing bytes; the inner scope closes the stream, so the
    // change is on disk before Find reads.
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekg(-5, std::ios::end);
    const char byte = static_cast<char>(f.get());
    // Reading moved the position on by one, so seek back to overwrite the same byte. XOR with a
    // nonzero value always changes it, while the file's length stays the same.
    f.seekp(-5, std::ios::end);
    f.put(static_cast<char>(byte ^ 0x5a));
  }
  EXPECT_FALSE(copies_.Find(kName, copy.width, copy.height));
}

TEST_F(StoredCopiesTest, WithoutAFolderNothingIsKept) {
  // SetUp opened a folder, so it is closed before Keep runs.
  art::StopUsingPictureFolder();
  const engine::Image copy = Copy();
  Keep(copy);
  EXPECT_FALSE(copies_.Find(kName, copy.width, copy.height));
}

}  // namespace
