// `cribbage analytics`: the recorded events newest last, damaged lines skipped and counted, and
// a whole game's rows as the autoplay run records them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/CliRun.h"
#include "tests/store/TempFolder.h"

namespace {

using Json = nlohmann::json;

// Runs the built program's analytics command and checks its exit status, its text and JSON output
// and its error lines. The log it reads is either written by hand through Record and Write, which
// gives exact control over good and damaged lines, or recorded by an autoplay run into the same
// data folder. Tests that need a log use a temporary folder of their own, so they share no rows.
constexpr const char* kLog = "analytics.jsonl";

// Replaces what the file held, and binary mode keeps the line ends as given. The temporary stream
// closes at the end of the statement, so the text is written out before the program is run.
void Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// `members` is JSON text pasted in as it stands, so callers pass whole key and value pairs,
// already escaped. The fixed time lets the tests compare complete output lines.
std::string Record(const std::string& service, const std::string& members) {
  return R"({"time":"2026-12-24T01:00:00.000Z","service":")" + service + "\"," + members + "}";
}

TEST(AnalyticsCommandTest, AFolderWithoutALogSaysNothingIsRecordedYet) {
  testing_support::TempFolder folder;
  const cli::Run run = cli::Cribbage({"analytics", "--data-dir", folder.path().string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("nothing recorded yet"), std::string::npos) << run.out;
  // An existing folder without a log is a normal state with status 0, while a folder that does not
  // exist is a usage error.
  const std::string none = (folder.path() / "none").string();
  cli::ExpectUsageError({"analytics", "--data-dir", none}, "there is no data folder " + none);
  // The argument carries an escape character that would begin a terminal control sequence. The
  // expected part stops just before it, so the check does not depend on how that character is
  // shown.
  cli::ExpectUsageError({"analytics", "--dat\x1b[2J"}, "unknown argument '--dat");
}

TEST(AnalyticsCommandTest, PrintsThePreviousFileFirstAndSkipsAndCountsADamagedLine) {
  testing_support::TempFolder folder;
  const std::string older = Record("third", R"("path":"LogScreen:Main Menu")");
  const std::string newer =
      Record("primary", R"("event":"level_start","parameters":{"level_name":"Easy"})");
  // The payload is itself JSON text inside a JSON string, so its inner quotes are escaped twice.
  // The text output takes one level away, which leaves "a \"b\"" in the row expected below.
  const std::string payload =
      Record("second", R"("event":"feedback","payload":"{\"feedback_text\":\"a \\\"b\\\"\"}")");
  Write(folder.path() / (std::string(kLog) + ".1"), older + "\n");
  Write(folder.path() / kLog, newer + "\n{\"time\":\"cut short\n" + payload + "\n");

  const cli::Run text = cli::Cribbage({"analytics", "--data-dir", folder.path().string()});
  // A skipped line makes the status 1 even though the good records are still printed.
  EXPECT_EQ(text.status, 1);
  EXPECT_EQ(
      cli::Lines(text.out),
      (std::vector<std::string>{
          "2026-12-24T01:00:00.000Z  third  LogScreen:Main Menu",
          "2026-12-24T01:00:00.000Z  primary  level_start  level_name=\"Easy\"",
          R"(2026-12-24T01:00:00.000Z  second  feedback  payload={"feedback_text":"a \"b\""})"}));
  const std::vector<std::string> errors = cli::Lines(text.err);
  ASSERT_EQ(errors.size(), 2u) << text.err;
  EXPECT_NE(errors[0].find("analytics.jsonl line 2 is not an analytics record"), std::string::npos);
  EXPECT_NE(errors[1].find("1 line skipped"), std::string::npos);

  const cli::Run json =
      cli::Cribbage({"analytics", "--json", "--data-dir", folder.path().string()});
  // With --json the good records come back exactly as they stand in the files, again without the
  // damaged line.
  EXPECT_EQ(cli::Lines(json.out), (std::vector<std::string>{older, newer, payload}));
}

TEST(AnalyticsCommandTest, AnUnknownArgumentIsRefused) {
  const cli::Run run = cli::Cribbage({"analytics", "--jsn"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("unknown argument '--jsn'"), std::string::npos) << run.err;
}

// The rows a game leaves in the log, from the menu to the end, in the order they happened.
TEST(AnalyticsCommandTest, AnAutoplayGameRecordsItsRowsInOrder) {
  testing_support::TempFolder folder;
  const std::string dir = folder.path().string();
  // The game writes its log into the folder that the analytics command reads next. Difficulty 0
  // appears as Easy in the rows below.
  const cli::Run play = cli::Cribbage(
      {"autoplay", "--games", "1", "--seed", "5", "--difficulty", "0", "--data-dir", dir});
  ASSERT_EQ(play.status, 0) << play.err;
  const cli::Run run = cli::Cribbage({"analytics", "--json", "--data-dir", dir});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> rows;
  for (const std::string& line : cli::Lines(run.out)) {
    const Json record = Json::parse(line);
    // A record names what happened under either "path" or "event", so both kinds are brought to
    // one form, such as "third LogScreen:Easy".
    const std::string what = record.contains("path") ? record["path"] : record["event"];
    const std::string row = record["service"].get<std::string>() + " " + what;
    // Compares with the row just before only: A, A, B, A becomes A, B, A.
    if (rows.empty() || rows.back() != row) rows.push_back(row);  // one row per round is enough
  }
  // A first launch: the consent scene is accepted before the menu opens.
  const std::vector<std::string> start = {
      "third start", "second first_open", "third LogEvent:Consent:Accept",
      "primary privacy_policy_accepted", "second privacy_policy_accepted",
      "third LogScreen:Main Menu", "primary main_menu", "second main_menu",
      // A game start schedules the missed-you reminder, now that notifications are allowed.
      "third LogEvent:Notification:MissedYouNotificationSet", "primary missed_you_notification_set",
      "second missed_you_notification_set",
      "third LogEvent:FirstSession:GameStarted_FirstSession:Easy", "primary level_start",
      "third LogEvent:Game:GameStarted:Easy", "second level_start", "third LogScreen:Easy",
      "primary round_start", "second round_start", "primary round_end", "second round_end"};
  // Stops the test when there are too few rows, because the range built next would otherwise run
  // past the end.
  ASSERT_GE(rows.size(), start.size());
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + start.size()), start);
  const auto end = std::find(rows.begin(), rows.end(), "primary level_end");
  // The neighbouring rows are reached through this iterator, so the test cannot go on without it.
  ASSERT_NE(end, rows.end()) << run.out;
  // The winner is taken from what the game printed, so the check holds for either result: "human
  // wins" expects the row to end in Win, and its absence expects Lose.
  EXPECT_EQ(*(end - 1),
            "third LogEvent:Game:EasyGameCompleted:" +
                std::string(play.out.find("human wins") != std::string::npos ? "Win" : "Lose"));
  EXPECT_EQ(*(end + 1), "second level_end");
  EXPECT_EQ(rows.back(), "second main_menu") << "the menu again after the end screen";
}

}  // namespace
