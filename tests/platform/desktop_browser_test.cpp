// The desktop browser hands a checked address to xdg-open as one argument, with no shell between.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/sdl/DesktopBrowser.h"
#include "tests/store/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Puts a stand-in xdg-open first on PATH that adds its arguments, one a line, to a log and then
// marks that it has run.
class FakeOpener : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder.path().empty());
    const fs::path script = folder.path() / "xdg-open";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> \"$OPENED.log\"\n"
                             "touch \"$OPENED\"\n";
    fs::permissions(script, fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    oldPath = path ? path : "";
    setenv("PATH", (folder.path().string() + ":" + oldPath).c_str(), 1);
    setenv("OPENED", opened.c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", oldPath.c_str(), 1);
    unsetenv("OPENED");
  }
  // The opener runs detached: wait for its mark, then read every run's arguments.
  std::string WhatOpened() {
    constexpr int kTries = 500;
    for (int i = 0; i < kTries && !fs::exists(opened); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(opened + ".log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  testing_support::TempFolder folder;
  std::string opened = (folder.path() / "opened").string();
  std::string oldPath;
};

TEST_F(FakeOpener, TheAddressIsOneArgumentAndNoChildIsLeft) {
  sdl::DesktopBrowser browser;
  // Shell syntax that a shell would act on; here it is only text.
  const std::string address = "https://example.org/a?b=$(id)&c=';reboot;'|`x`";
  ASSERT_TRUE(browser.Open(address));
  EXPECT_EQ(WhatOpened(), "1\n" + address + "\n");
  EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "a child to reap is left behind";
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(FakeOpener, ARefusedAddressNeverReachesTheOpener) {
  sdl::DesktopBrowser browser;
  for (const char* address : {"file:///etc/passwd", "--help", "javascript:alert(1)", ""})
    EXPECT_FALSE(browser.Open(address)) << address;
  ASSERT_TRUE(browser.Open("https://example.org/"));  // the marker that the opener has run
  EXPECT_EQ(WhatOpened(), "1\nhttps://example.org/\n");
}

}  // namespace
