// The notification file: kept across runs, fire times in universal time, due ones cleared,
// opening one, damaged lines skipped and kept, and a file that cannot be replaced.
#include "platform/notifications/LocalNotifications.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Log.h"
#include "tests/services/ServiceFakes.h"
#include "tests/store/TempFolder.h"

namespace {

using engine::LocalNotification;
using engine::LocalNotifications;
using fake::At;

// Returns the file's bytes unchanged. A file that cannot be opened gives an empty string, the same
// as an empty file, so a failed read shows up only in the comparison that follows.
std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The reward goes into both the title and the intent data, so a test can tell from either one
// which version of a reminder was kept.
LocalNotification Reminder(const std::string& reward, engine::DateTime fires) {
  return {"We missed you! Get " + reward + "💰 coins on us!",
          "Click the notification to receive your reward!",
          "",
          fires,
          reward,
          "default_channel"};
}

// The console level belongs to the whole process, so the destructor sets it back to Warning for
// the tests that run next. Messages below Error still reach Log::Recent(), which the tests read.
struct LocalNotificationsTest : testing::Test {
  LocalNotificationsTest() { engine::Log::SetConsoleLevel(engine::LogLevel::Error); }
  ~LocalNotificationsTest() override { engine::Log::SetConsoleLevel(engine::LogLevel::Warning); }
  std::filesystem::path File() const { return folder.path() / LocalNotifications::kFileName; }
  // The stream is a temporary that closes at the end of the statement, so the content is on disk
  // before a LocalNotifications is built on it.
  void Write(const std::string& content) const {
    std::ofstream(File(), std::ios::binary) << content;
  }
  // Directory order is unspecified, so the result is only compared with a list of one name.
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      names.push_back(entry.path().filename().string());
    return names;
  }

  testing_support::TempFolder folder;
  // Notifications built on this clock follow it as it moves: Advance changes what is due without
  // reopening the file.
  engine::ManualClock clock{At(2024, 3, 10, 10, 0, 0)};
};

TEST_F(LocalNotificationsTest, TheScheduleIsKeptAcrossRunsAndIdsAreNeverHandedOutTwice) {
  int missed = 0, daily = 0;
  {
    // The inner scope ends this instance before the second one opens, so the file is all that
    // links the two runs.
    LocalNotifications first(folder.path(), clock);
    missed = first.Send(Reminder("250", At(2024, 3, 13, 10, 0, 0)));
    daily =
        first.Send({"💎 Your Daily Reward is Ready! 💎", "Your daily reward has been replenished!",
                    "icon_0", At(2024, 3, 11, 10, 0, 0), "", "default_channel"});
    EXPECT_TRUE(first.Replace(missed, Reminder("300", At(2024, 3, 13, 11, 0, 0))));
    // The id after the last one sent is unknown, and Replace must refuse it rather than add an
    // entry.
    EXPECT_FALSE(first.Replace(daily + 1, Reminder("1", At(2024, 3, 13, 11, 0, 0))));
    // Opening removes the entry with the highest id. Only the lower id stays in the file, so a
    // next id worked out from the remaining entries could repeat this one.
    EXPECT_TRUE(first.OpenFrom(daily));
  }
  EXPECT_EQ(FolderNames(), std::vector<std::string>{LocalNotifications::kFileName})
      << "no temporary file is left behind";
  LocalNotifications second(folder.path(), clock);
  const std::vector<engine::StoredNotification> all = second.All();
  ASSERT_EQ(all.size(), 1u);
  const engine::StoredNotification& kept = all[0];
  EXPECT_EQ(kept.id, missed);
  EXPECT_EQ(kept.notification.title, "We missed you! Get 300💰 coins on us!");
  EXPECT_EQ(kept.notification.text, "Click the notification to receive your reward!");
  EXPECT_EQ(kept.notification.intentData, "300");
  EXPECT_EQ(kept.notification.channel, "default_channel");
  EXPECT_EQ(kept.notification.fireTime, At(2024, 3, 13, 11, 0, 0));
  EXPECT_TRUE(second.IsScheduled(missed));
  EXPECT_FALSE(second.IsScheduled(daily));
  EXPECT_GT(second.Send(Reminder("1", At(2024, 3, 14, 0, 0, 0))), daily)
      << "the id of the opened notification is not handed out again";
  EXPECT_TRUE(second.problems().empty());
}

TEST_F(LocalNotificationsTest, FireTimesAreKeptInUniversalTimeAndShownInTheZoneOfTheReader) {
  // Ten o'clock at two hours ahead is 08:00 universal time, and so is 03:00 at five hours behind
  // below: both clocks show the same instant. The fire time at 10:00 local is therefore stored as
  // 08:00 and read back as 03:00.
  const engine::ManualClock plusTwo(At(2024, 3, 10, 10, 0, 0), 2 * 3600);
  const int id =
      LocalNotifications(folder.path(), plusTwo).Send(Reminder("200", At(2024, 3, 13, 10, 0, 0)));
  EXPECT_NE(Read(File()).find("\"fires_utc\":\"2024-03-13 08:00:00\""), std::string::npos)
      << Read(File());
  const engine::ManualClock minusFive(At(2024, 3, 10, 3, 0, 0), -5 * 3600);
  const LocalNotifications elsewhere(folder.path(), minusFive);
  ASSERT_EQ(elsewhere.All().size(), 1u);
  EXPECT_EQ(elsewhere.All()[0].id, id);
  EXPECT_EQ(elsewhere.All()[0].notification.fireTime, At(2024, 3, 13, 3, 0, 0));
}

TEST_F(LocalNotificationsTest, ANotificationIsScheduledUntilItsTimeThenShownUntilTheTrayIsCleared) {
  LocalNotifications n(folder.path(), clock);
  const int soon = n.Send(Reminder("200", At(2024, 3, 10, 10, 0, 1)));
  const int later = n.Send(Reminder("250", At(2024, 3, 13, 10, 0, 0)));
  // Nothing is due yet, so this call must leave both entries alone.
  n.ClearShown();
  EXPECT_TRUE(n.IsScheduled(soon));
  // The clock now equals the fire time exactly, which already counts as due. The entry stays in
  // All() until ClearShown drops it.
  clock.Advance(1);
  EXPECT_FALSE(n.IsScheduled(soon)) << "its time has come";
  EXPECT_TRUE(n.All()[0].due);
  EXPECT_TRUE(n.IsScheduled(later));
  n.ClearShown();
  ASSERT_EQ(n.All().size(), 1u);
  EXPECT_EQ(n.All()[0].id, later);
  EXPECT_EQ(LocalNotifications(folder.path(), clock).All().size(), 1u) << "and on disk";
}

TEST_F(LocalNotificationsTest, OpeningANotificationTakesItOutAndGivesItsIntentOnce) {
  LocalNotifications n(folder.path(), clock);
  const int id = n.Send(Reminder("250", At(2024, 3, 13, 10, 0, 0)));
  const std::string before = Read(File());
  EXPECT_FALSE(n.OpenFrom(id + 1));
  EXPECT_FALSE(n.LaunchedFrom());
  EXPECT_EQ(Read(File()), before) << "an unknown id changes nothing";
  ASSERT_TRUE(n.OpenFrom(id));
  ASSERT_TRUE(n.LaunchedFrom());
  EXPECT_EQ(n.LaunchedFrom()->id, id);
  EXPECT_EQ(n.LaunchedFrom()->intentData, "250");
  EXPECT_FALSE(n.IsScheduled(id));
  // A fresh instance is used because the removal must have reached the file, not just the memory
  // of the first.
  EXPECT_FALSE(LocalNotifications(folder.path(), clock).OpenFrom(id)) << "a second open";
}

TEST_F(LocalNotificationsTest, DamagedLinesAreSkippedOneLogLineEachAndKeptWhenTheFileIsWritten) {
  // This line has no channel and the other good one no intent, yet both must load: those fields
  // are optional.
  const std::string good1 =
      R"({"id":3,"fires_utc":"2024-03-13 10:00:00","title":"T3","text":"X3","intent":"250"})";
  const std::string good2 =
      R"({"id":8,"fires_utc":"2024-03-14 10:00:00","title":"T8","text":"X8","icon":"icon_0","channel":"default_channel"})";
  // Each entry breaks one rule or more. The line that repeats id 3 is bad only because the good
  // line with that id comes first, and 99999999999 does not fit a 32-bit int.
  const std::vector<std::string> bad = {
      "not json at all",
      "[1,2,3]",
      R"({"fires_utc":"2024-03-13 10:00:00","title":"T","text":"X"})",
      R"({"id":0,"fires_utc":"2024-03-13 10:00:00","title":"T","text":"X"})",
      R"({"id":99999999999,"fires_utc":"2024-03-13 10:00:00","title":"T","text":"X"})",
      R"({"id":3,"fires_utc":"2024-03-13 10:00:00","title":"again","text":"X"})",
      R"({"id":5,"fires_utc":"2024-03-13 10:00:00","title":7,"text":"X"})",
      R"({"id":6,"fires_utc":"13/03/2024","title":"T","text":"X"})",
      R"({"id":7,"fires_utc":"2024-03-13 10:00:00","text":"X"})",
      R"({"next_id":"many"})",
      std::string(500, 'x'),
      "{\"id\":9,\"title\":\"\xff\xfe\"}",
  };
  std::string content = good1 + "\n";
  for (const std::string& line : bad)
    content += line + "\n";
  // The extra line break leaves an empty last line, which must not count as a problem.
  content += good2 + "\n\n";
  Write(content);
  engine::Log::ClearRecent();
  LocalNotifications n(folder.path(), clock);
  ASSERT_EQ(n.All().size(), 2u);
  EXPECT_EQ(n.All()[0].notification.intentData, "250");
  EXPECT_EQ(n.All()[1].notification.smallIcon, "icon_0");
  ASSERT_EQ(n.problems().size(), bad.size());
  for (size_t i = 0; i < bad.size(); ++i) {
    const std::string where = " line " + std::to_string(i + 2) + " skipped (";
    EXPECT_NE(n.problems()[i].find(where), std::string::npos) << n.problems()[i];
    EXPECT_NE(engine::Log::Recent().find(n.problems()[i]), std::string::npos);
  }
  EXPECT_LT(n.problems()[bad.size() - 2].size(), 200u) << "a long line is cut in the log";
  EXPECT_NE(n.problems().back().find(R"({"id":9,"title":"??"})"), std::string::npos)
      << "bytes that are not text are not passed to the log";
  // The new id must pass 8, the highest id loaded, even though the next_id line is damaged.
  const int id = n.Send(Reminder("200", At(2024, 3, 13, 10, 0, 0)));
  EXPECT_GT(id, 8);
  const std::string written = Read(File());
  for (const std::string& line : bad)
    EXPECT_NE(written.find(line + "\n"), std::string::npos) << "kept as it was: " << line;
  // Two good entries and the new one; the damaged lines written back are skipped again on this
  // load.
  EXPECT_EQ(LocalNotifications(folder.path(), clock).All().size(), 3u);
}

TEST_F(LocalNotificationsTest,
       AFileThatCannotBeReadIsReportedNeverWrittenOverAndTheScheduleLivesOn) {
  // A folder in the file's place makes reading fail whatever the user's permissions. The file
  // inside it shows afterwards that nothing was removed or replaced.
  std::filesystem::create_directory(File());
  std::ofstream(File() / "kept").flush();
  engine::Log::ClearRecent();
  LocalNotifications n(folder.path(), clock);
  ASSERT_EQ(n.problems().size(), 1u);
  EXPECT_NE(n.problems()[0].find("cannot read"), std::string::npos) << n.problems()[0];
  // Send still hands out an id when saving fails, and the entry lives in memory for this run.
  const int id = n.Send(Reminder("200", At(2024, 3, 13, 10, 0, 0)));
  EXPECT_TRUE(n.IsScheduled(id));
  EXPECT_NE(engine::Log::Recent().find("cannot save the notifications in"), std::string::npos)
      << engine::Log::Recent();
  EXPECT_TRUE(std::filesystem::exists(File() / "kept"));
  EXPECT_EQ(FolderNames(), std::vector<std::string>{LocalNotifications::kFileName})
      << "no temporary file is left";
}

TEST_F(LocalNotificationsTest, AFailedReplaceLeavesTheOldFileAndNoTemporaryOne) {
  LocalNotifications n(folder.path(), clock);
  const int id = n.Send(Reminder("200", At(2024, 3, 13, 10, 0, 0)));
  const std::string before = Read(File());
  // A folder where the temporary file would go makes its creation fail.
  const std::filesystem::path part =
      folder.path() /
      ("." + std::string(LocalNotifications::kFileName) + "." + std::to_string(::getpid()));
  // The name must match the temporary name the class builds, with the process id at its end, or
  // the save would succeed and the test would prove nothing.
  std::filesystem::create_directory(part);
  engine::Log::ClearRecent();
  // True means the id was found and changed in memory; a failed save is reported only in the log.
  EXPECT_TRUE(n.Replace(id, Reminder("300", At(2024, 3, 13, 11, 0, 0))));
  EXPECT_NE(engine::Log::Recent().find("cannot save the notifications in"), std::string::npos);
  EXPECT_EQ(Read(File()), before);
  // The blocking folder has to go before the next Send, which then writes the whole schedule,
  // including the entry from before.
  std::filesystem::remove(part);
  n.Send(Reminder("1", At(2024, 3, 14, 0, 0, 0)));
  EXPECT_EQ(LocalNotifications(folder.path(), clock).All().size(), 2u) << "the next write saves";
}

}  // namespace
