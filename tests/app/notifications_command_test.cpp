// `cribbage notifications` and `--open-notification ID`, run as the built program on a folder.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <cstdio>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/CliRun.h"
#include "tests/store/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using cli::Cribbage;

// The schedule's name inside the data folder; the tests write it there and look for it there.
constexpr char kFile[] = "notifications.jsonl";
// A reminder long due and one far ahead, as the game writes them.
constexpr char kTwo[] =
    R"({"next_id":8})"
    "\n"
    R"({"id":2,"fires_utc":"2020-05-01 09:30:00","title":"💎 Your Daily Reward is Ready! 💎","text":"Your daily reward has been replenished!","icon":"icon_0","channel":"default_channel","intent":""})"
    "\n"
    R"({"id":7,"fires_utc":"9000-01-02 03:04:05","title":"We missed you! Get 250💰 coins on us!","text":"Click the notification to receive your reward!","icon":"","channel":"default_channel","intent":"250"})"
    "\n";

// gtest builds a new fixture for each test, so each starts with its own folder. The time zone is
// set before the program is first run, and the runs inherit it.
struct NotificationsCommandTest : testing::Test {
  // Fire times are shown in local time; the tests read them in UTC.
  NotificationsCommandTest() { ::setenv("TZ", "UTC", 1); }
  // Replaces the whole schedule. The stream is a temporary that closes at the end of the
  // statement, so the content is on disk before the next run reads it.
  void Write(const std::string& content) const {
    std::ofstream(folder.path() / kFile, std::ios::binary) << content;
  }
  std::string Dir() const { return folder.path().string(); }
  // Starts the program anew on each call, so it shows the file as the last run left it.
  cli::Run List() const { return Cribbage({"notifications", "--data-dir", Dir()}); }

  testing_support::TempFolder folder;
};

// Compares the whole output, spacing included. The next_id line isn't listed as a notification. An
// intent of "250" adds the line saying what opening gives, and an empty one adds nothing. The
// years 2020 and 9000 keep the two states from depending on the day the test runs.
TEST_F(NotificationsCommandTest, ListsEachNotificationWithItsIdLocalTimeStateTitleAndText) {
  Write(kTwo);
  const cli::Run run = List();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const std::string file = (folder.path() / kFile).string();
  EXPECT_EQ(run.out,
            "2 notifications in " + file +
                " (fire times in local time):\n"
                "   id  fires                state      title, then text\n"
                "    2  2020-05-01 09:30:00  due        💎 Your Daily Reward is Ready! 💎\n"
                "                                       Your daily reward has been replenished!\n"
                "    7  9000-01-02 03:04:05  scheduled  We missed you! Get 250💰 coins on us!\n"
                "                                       Click the notification to receive your "
                "reward!\n"
                "                                       opening it gives: 250\n");
}

// A folder without a schedule is an ordinary empty list, but a folder that doesn't exist is a
// usage error, and listing must create neither the file nor the folder.
TEST_F(NotificationsCommandTest, AnEmptyOrMissingScheduleSaysSoAndAMissingFolderIsNotMade) {
  EXPECT_EQ(List().out, "no notifications in " + (folder.path() / kFile).string() + "\n");
  EXPECT_FALSE(fs::exists(folder.path() / kFile)) << "listing writes nothing";
  const fs::path none = folder.path() / "none";
  cli::ExpectUsageError({"notifications", "--data-dir", none.string()},
                        "there is no data folder " + none.string());
  EXPECT_FALSE(fs::exists(none));
  cli::ExpectUsageError({"notifications", "--data-dir"}, "--data-dir needs a folder");
  cli::ExpectUsageError({"notifications", "7"}, "unexpected '7'");
}

TEST_F(NotificationsCommandTest, ADamagedLineIsNamedAndSkippedAndTheRestIsListed) {
  Write(std::string(kTwo) + "{\"id\":9,\"title\n");
  const cli::Run run = List();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(cli::Lines(run.err).size(), 1u) << run.err;
  EXPECT_NE(run.err.find("line 4 skipped (not a JSON object)"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("2 notifications"), std::string::npos) << run.out;
}

// The coins before and after the one game of an autoplay run ("coins 500 -> 400").
std::pair<int, int> CoinsOf(const std::string& out) {
  int before = -1, after = -1;
  // The search for the coins starts at "stake", so an earlier mention of coins isn't taken. If
  // "stake" is missing, this search finds nothing either and the result is {-1, -1}.
  const size_t at = out.find("coins ", out.find("stake"));
  if (at == std::string::npos) return {-1, -1};
  // Both numbers must be read; one alone counts as not found.
  if (std::sscanf(out.c_str() + at, "coins %d -> %d", &before, &after) != 2) return {-1, -1};
  return {before, after};
}

// Three runs share one data folder. The first game leaves notification 1 in the schedule. The
// second opens it, so its coins before the game are 200 above where the first ended: after 400 it
// would start at 600. The third names the same id, which is gone by now, and starts exactly where
// the second ended.
TEST_F(NotificationsCommandTest, OpeningFromTheReminderPaysItOnceAndAnUnknownIdStartsAsUsual) {
  const std::vector<std::string> game = {"autoplay", "--data-dir", Dir(), "--games", "1"};
  std::vector<std::string> open = game;
  open.insert(open.end(), {"--open-notification", "1"});
  const cli::Run start = Cribbage(game);
  const auto [before, after] = CoinsOf(start.out);
  EXPECT_EQ(before, 500) << start.out;
  EXPECT_NE(List().out.find("opening it gives: 200\n"), std::string::npos) << List().out;

  const cli::Run first = Cribbage(open);
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.err.find("no notification"), std::string::npos) << first.err;
  const auto [paidBefore, paidAfter] = CoinsOf(first.out);
  EXPECT_EQ(paidBefore, after + 200) << "the 200 reward first\n" << first.out;
  // The line break and the padding tie the search to the id column, so a 1 in a time or a text
  // isn't taken for the id.
  EXPECT_EQ(List().out.find("\n    1  "), std::string::npos) << "opened, it left the file";

  const cli::Run again = Cribbage(open);
  // An id that isn't there only earns a message; the game is still played and the status stays 0.
  EXPECT_EQ(again.status, 0);
  EXPECT_NE(again.err.find("there is no notification 1 in"), std::string::npos) << again.err;
  EXPECT_NE(again.err.find("the game starts as usual"), std::string::npos) << again.err;
  EXPECT_EQ(CoinsOf(again.out).first, paidAfter) << "nothing paid\n" << again.out;
}

// 2147483647 is the largest 32-bit signed integer, so 2147483648 is the first id past the end, and
// the long row of nines wouldn't fit 64 bits either. A sign, a fraction, an empty value or text
// after the number is refused as well.
TEST_F(NotificationsCommandTest, ABadIdIsRefusedBeforeAnythingStarts) {
  const std::string needs =
      "--open-notification needs a notification's id, a whole number from "
      "1 to 2147483647";
  for (const char* id : {"abc", "0", "-4", "2147483648", "99999999999999999999999", "1.5", "+3", "",
                         "7 7", "\x1b[31m"}) {
    cli::ExpectUsageError({"screenshot", "--scene", "main", "--out", Dir() + "/x.png", "--data-dir",
                           Dir(), "--open-notification", id},
                          needs);
  }
  // The option comes last with no value behind it and must give the same message as a bad value.
  cli::ExpectUsageError({"screenshot", "--scene", "main", "--out", Dir() + "/x.png", "--data-dir",
                         Dir(), "--open-notification"},
                        needs);
  // The id is fine here, but without a data folder the option is refused.
  cli::ExpectUsageError({"autoplay", "--open-notification", "7"}, "give --data-dir DIR");
  // None of the refused screenshot runs may have got as far as writing its picture.
  EXPECT_FALSE(fs::exists(folder.path() / "x.png"));
}

}  // namespace
