// The log file: lines said before it was named reach it too, once; later lines follow them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Log.h"

namespace {

namespace fs = std::filesystem;

// Logs lines before and after naming two files in turn, then reads both back to see which lines
// reached which. The log is shared by the whole process, so the order of the calls decides the
// result.
std::string Text(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST(LogTest, LinesSaidBeforeTheFileIsNamedAreWrittenToItOnce) {
  const fs::path first = fs::temp_directory_path() / "log_test_first.log",
                 second = fs::temp_directory_path() / "log_test_second.log";
  // A file left by an earlier run could already hold the texts searched for below.
  fs::remove(first);
  fs::remove(second);
  engine::Log::Info("said before any file");
  engine::Log::SetFile(first.string());
  engine::Log::Info("said after");
  engine::Log::SetFile(second.string());
  engine::Log::Info("said last");
  engine::Log::SetFile("");
  const std::string a = Text(first), b = Text(second);
  const size_t early = a.find("said before any file"), after = a.find("said after");
  ASSERT_NE(early, std::string::npos) << a;
  ASSERT_NE(after, std::string::npos) << a;
  EXPECT_LT(early, after);
  // The waiting lines went to the first file, and naming another must not write them again.
  EXPECT_EQ(b.find("said before any file"), std::string::npos) << b;
  EXPECT_NE(b.find("said last"), std::string::npos) << b;
  fs::remove(first);
  fs::remove(second);
}

}  // namespace
