// The bounded log: whole lines from several threads, and rotation that keeps every new line.
#include "platform/analytics/AnalyticsLog.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/analytics/LogLines.h"
#include "tests/store/TempFolder.h"

namespace analytics_test {
namespace {

// Checks the bounded log by appending numbered lines and reading them back, the previous file
// before the current one. The running number in each line shows up losses, repeats and disorder.
// The tests cover rotation at a small bound, two threads sharing one log, reopening an existing
// file and a folder that does not exist.
constexpr uintmax_t kSmallBound = 1000;

// Gives members without braces, because Append puts the record around them: 3 gives
// "event":"n","i":3.
std::string Numbered(int i) {
  return "\"event\":\"n\",\"i\":" + std::to_string(i);
}

TEST(AnalyticsLogTest, RotationKeepsTheCurrentLinesAndLosesNoneUpToTheLastTwoFiles) {
  testing_support::TempFolder folder;
  engine::AnalyticsLog log(folder.path() / engine::AnalyticsLog::kFileName, kSmallBound);
  int written = 0;
  // The previous file appears at the first rotation, so the loop ends right after the append that
  // caused it, whatever the length of a line.
  while (!std::filesystem::exists(log.previousPath()))
    ASSERT_TRUE(log.Append("third", Numbered(written++)));
  // Just after the first rotation both files hold every line written, in order.
  std::vector<nlohmann::json> records = Records(log.path());
  ASSERT_EQ(records.size(), static_cast<size_t>(written));
  for (int i = 0; i < written; ++i)
    EXPECT_EQ(records[i]["i"], i);

  // Far more than two files can hold: if the first rotation came after 12 lines, this goes on to
  // 120, so the oldest lines must drop out.
  const int total = 10 * written;
  while (written < total)
    ASSERT_TRUE(log.Append("third", Numbered(written++)));
  records = Records(log.path());
  // The kept lines are the newest ones, with no gap, and each file keeps its bound.
  ASSERT_FALSE(records.empty());
  // Which line is the oldest kept depends on the line length, so the check counts on from whatever
  // number comes first.
  const int first = records.front()["i"];
  for (size_t k = 0; k < records.size(); ++k)
    EXPECT_EQ(records[k]["i"], first + static_cast<int>(k));
  EXPECT_EQ(records.back()["i"], written - 1);
  EXPECT_LE(std::filesystem::file_size(log.path()), kSmallBound);
  EXPECT_LE(std::filesystem::file_size(log.previousPath()), kSmallBound);
  EXPECT_GT(records.size(), Lines(log.path()).size()) << "the previous file is kept too";
}

TEST(AnalyticsLogTest, LinesFromTwoThreadsStayWholeAndInTheirOwnOrder) {
  testing_support::TempFolder folder;
  // Uses the default bound, since the final counts need all 1000 lines to be still in the two
  // files.
  engine::AnalyticsLog log(folder.path() / engine::AnalyticsLog::kFileName);
  constexpr int kEach = 500;
  auto writer = [&log](const char* service) {
    for (int i = 0; i < kEach; ++i)
      log.Append(service, Numbered(i));
  };
  std::thread other(writer, "primary");
  writer("second");
  other.join();
  // One expected number per thread: the threads may interleave in any way, but each must count 0,
  // 1, 2 and so on in its own lines.
  std::vector<int> next = {0, 0};
  for (const nlohmann::json& record : Records(log.path())) {
    const int side = record["service"] == "primary" ? 0 : 1;
    EXPECT_EQ(record["i"], next[side]++);
  }
  EXPECT_EQ(next, (std::vector<int>{kEach, kEach}));
}

TEST(AnalyticsLogTest, AnExistingLogIsContinuedAndAFolderThatIsMissingIsSaidOnce) {
  testing_support::TempFolder folder;
  const auto path = folder.path() / engine::AnalyticsLog::kFileName;
  {
    // The inner scope ends this log before the next one opens the same path.
    engine::AnalyticsLog log(path);
    log.Append("third", Numbered(0));
  }
  engine::AnalyticsLog again(path);
  again.Append("third", Numbered(1));
  EXPECT_EQ(Lines(path).size(), 2u);

  engine::AnalyticsLog nowhere(folder.path() / "missing" / engine::AnalyticsLog::kFileName);
  EXPECT_NE(nowhere.Open(), "");
  EXPECT_FALSE(nowhere.Append("third", Numbered(0)));
}

}  // namespace
}  // namespace analytics_test
