// Writing PNG files: a failed write leaves whatever the path named as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/Png.h"

namespace {

namespace fs = std::filesystem;

// Writes a small picture to paths that are links, devices, folders or missing places, and checks
// both the reported error and what is left on disk. Each test starts from a fresh folder with a
// regular file and a link to it, so a result is judged by the link, its target's content and the
// names in the folder. A lowered file size limit makes a write fail after it has begun, while the
// path check is tried on its own without a picture.
constexpr const char* kOldContent = "the picture that was there before";
// The hex escape ends at 89 because P is not a hex digit.
constexpr const char* kPngSignature = "\x89PNG";
constexpr rlim_t kTinyFileLimit = 64;  // bytes; any picture is larger
constexpr mode_t kOwnerOnly = 0600;

// The unsigned product wraps, and the shift by 8 clears the top byte, so every pixel stays opaque:
// i = 1 gives 0xff9e3779.
engine::Image Picture() {
  engine::Image image{64, 36, {}};
  for (int i = 0; i < image.width * image.height; ++i)
    image.pixels.push_back(0xff000000u | static_cast<uint32_t>(i * 2654435761u >> 8));
  return image;
}

// A file that cannot be opened reads as an empty string, which fails the comparisons with the old
// content.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A fresh folder holding `real.png` with old content and `link.png` leading to it.
class PngFileTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(testing::TempDir()) / ("png_test_" + std::to_string(::getpid()));
    // A folder left by an earlier run under the same process number would make create_symlink
    // throw.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(real()) << kOldContent;
    fs::permissions(real(), static_cast<fs::perms>(kOwnerOnly));
    // The target is relative to the link's own folder, and read_symlink returns this very text.
    fs::create_symlink("real.png", link());
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path real() const { return dir_ / "real.png"; }
  fs::path link() const { return dir_ / "link.png"; }

  // The folder still holds just these names: no unfinished file is left behind.
  void ExpectOnly(std::initializer_list<const char*> names) const {
    size_t count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) {
      ++count;
      EXPECT_NE(std::find_if(names.begin(), names.end(),
                             [&entry](const char* n) { return entry.path().filename() == n; }),
                names.end())
          << entry.path();
    }
    // Names in a folder are distinct, so an equal count with every entry listed means that none is
    // missing either.
    EXPECT_EQ(count, names.size());
  }

  // A failed ASSERT leaves only this helper; the calling test goes on.
  void ExpectLinkAndTargetUntouched() const {
    ASSERT_TRUE(fs::is_symlink(link()));
    EXPECT_EQ(fs::read_symlink(link()), "real.png");
    EXPECT_EQ(Read(real()), kOldContent);
  }

  fs::path dir_;
};

// Files may grow to only a few bytes while it lives, so a write fails part way.
class FileSizeLimit {
 public:
  FileSizeLimit() {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // By default SIGXFSZ ends the process; ignored, it lets the write past the limit fail with an
    // error instead. It has to be ignored before the limit drops.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered: without privileges a lowered hard limit could not be raised
    // again by the destructor.
    rlimit tiny{kTinyFileLimit, saved_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &tiny);
  }
  // Undone in reverse, so the signal is never deadly while the limit is still tiny.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = nullptr;
};

TEST_F(PngFileTest, AWriteThatFailsPartWayLeavesALinkAndItsTargetAsTheyWere) {
  std::string error;
  bool written = true;
  {
    // The limit holds for the whole process, so the block ends it before the checks below read or
    // report anything.
    FileSizeLimit limit;
    written = engine::WritePng(Picture(), link().string(), &error);
  }
  EXPECT_FALSE(written);
  // The message names the path as given, the link, and not the file it leads to.
  EXPECT_EQ(error.rfind("cannot write " + link().string() + ": ", 0), 0u) << error;
  ExpectLinkAndTargetUntouched();
  ExpectOnly({"real.png", "link.png"});
}

TEST_F(PngFileTest, AWriteThroughALinkReplacesItsTargetAndKeepsTheLinkAndMode) {
  std::string error;
  ASSERT_TRUE(engine::WritePng(Picture(), link().string(), &error)) << error;
  ASSERT_TRUE(fs::is_symlink(link()));
  EXPECT_EQ(fs::read_symlink(link()), "real.png");
  EXPECT_EQ(Read(real()).rfind(kPngSignature, 0), 0u);
  // Owner-only access is narrower than the usual default for new files, so a replacement that did
  // not take over the old mode would show.
  EXPECT_EQ(fs::status(real()).permissions(), static_cast<fs::perms>(kOwnerOnly));
  ExpectOnly({"real.png", "link.png"});
}

TEST_F(PngFileTest, ALinkToADeviceIsRefusedBeforeAndAtTheWrite) {
  const fs::path toDevice = dir_ / "full.png";
  fs::create_symlink("/dev/full", toDevice);
  std::string error;
  EXPECT_FALSE(engine::WritePng(Picture(), toDevice.string(), &error));
  // Writing to /dev/full fails for lack of space, so this wording shows that the kind of file was
  // the reason.
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  EXPECT_NE(engine::CheckPngPath(toDevice.string()).find("not a regular file"), std::string::npos);
  ASSERT_TRUE(fs::is_symlink(toDevice));
  EXPECT_EQ(fs::read_symlink(toDevice), "/dev/full");
  ExpectOnly({"real.png", "link.png", "full.png"});
}

// Only root can make a device node, and only root could have removed one.
TEST_F(PngFileTest, ADeviceNodeIsLeftAlone) {
  const fs::path node = dir_ / "node.png";
  const dev_t full = makedev(1, 7);
  if (::geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
  // Even root may be denied this, as in some containers, so a failure skips the test.
  if (::mknod(node.c_str(), S_IFCHR | 0666, full) != 0) GTEST_SKIP() << "mknod is not allowed here";
  std::string error;
  EXPECT_FALSE(engine::WritePng(Picture(), node.string(), &error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  EXPECT_NE(engine::CheckPngPath(node.string()), "");
  struct stat st {};
  // lstat does not follow links, so a link put in the node's place would not pass for the device.
  ASSERT_EQ(::lstat(node.c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_EQ(st.st_rdev, full);
  ExpectOnly({"real.png", "link.png", "node.png"});
}

TEST_F(PngFileTest, ThePathIsCheckedWithoutLeavingAnything) {
  // An accepted new name must not exist afterwards, which the folder listing below confirms.
  EXPECT_EQ(engine::CheckPngPath((dir_ / "new.png").string()), "");
  EXPECT_EQ(engine::CheckPngPath(link().string()), "");
  ExpectLinkAndTargetUntouched();
  ExpectOnly({"real.png", "link.png"});
  // Made only after that listing, which would otherwise count it as a stray name.
  fs::create_symlink("nowhere.png", dir_ / "dangling.png");
  const struct {
    fs::path path;
    const char* says;
  } bad[] = {
      {dir_ / "missing" / "x.png", "No such file or directory"},
      {real() / "x.png", "Not a directory"},
      {dir_, "it is a folder"},
      {dir_ / "dangling.png", "a link that leads nowhere"},
  };
  for (const auto& b : bad) {
    const std::string error = engine::CheckPngPath(b.path.string());
    EXPECT_EQ(error.rfind("cannot write " + b.path.string() + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(b.says), std::string::npos) << error;
  }
  ExpectLinkAndTargetUntouched();
}

}  // namespace
