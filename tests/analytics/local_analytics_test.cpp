// The local services: what each report writes, and the readiness answered on a worker thread.
#include "platform/analytics/LocalAnalytics.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/App.h"
#include "platform/Log.h"
#include "services/VantageController.h"
#include "tests/analytics/LogLines.h"
#include "tests/store/TempFolder.h"

namespace analytics_test {
namespace {

using nlohmann::json;

struct LocalAnalyticsTest : testing::Test {
  LocalAnalyticsTest() { app.SetDataFolder(folder.path()); }
  std::filesystem::path LogPath() const { return folder.path() / engine::AnalyticsLog::kFileName; }
  // What each line says besides its time.
  std::vector<json> Written() const {
    std::vector<json> records = Records(LogPath());
    for (json& record : records) {
      EXPECT_TRUE(record["time"].is_string());
      record.erase("time");
    }
    return records;
  }

  testing_support::TempFolder folder;
  std::unique_ptr<engine::LocalAnalytics> local;  // outlives the app, as in the game
  engine::App app;
};

TEST_F(LocalAnalyticsTest, EachReportIsOneLineNamingItsServiceAndKeepingThePayloadText) {
  local = engine::InstallLocalAnalytics(app);
  ASSERT_TRUE(local);
  const std::string payload = R"({"action":"EasyGameCompleted","winlose":"Win", "score":86})";
  engine::Services& s = app.services();
  s.primaryAnalytics().LogEvent(
      "level_end",
      {{"level_name", std::string("Easy \"x\"")}, {"score", int64_t{86}}, {"value", 0.1}});
  s.eventAnalytics().LogEvent("level_end", payload);
  s.eventAnalytics().LogAdRevenue(0.25, "USD", engine::AdFormat::Rewarded, "house");
  s.pathAnalytics().LogPath("LogEvent:Game:EasyGameCompleted:Win", 86.0f);
  s.pathAnalytics().LogAdShown(engine::AdFormat::Interstitial, "house", "zone-1");
  s.crashReporter().ReportNonFatal("start failed");
  const std::vector<json> expected = {
      {{"service", "primary"},
       {"event", "level_end"},
       {"parameters", {{"level_name", "Easy \"x\""}, {"score", 86}, {"value", 0.1}}}},
      {{"service", "second"}, {"event", "level_end"}, {"payload", payload}},
      {{"service", "second"},
       {"event", "ad_revenue"},
       {"revenue", 0.25},
       {"currency", "USD"},
       {"ad_type", "rewarded"},
       {"network", "house"}},
      {{"service", "third"}, {"path", "LogEvent:Game:EasyGameCompleted:Win"}, {"value", 86}},
      {{"service", "third"},
       {"event", "ad_show"},
       {"ad_type", "interstitial"},
       {"network", "house"},
       {"ad_space", "zone-1"}},
      {{"service", "crash"}, {"non_fatal", "start failed"}}};
  EXPECT_EQ(Written(), expected);
  // The parameters keep the order they were given in.
  EXPECT_NE(Lines(LogPath())[0].find(R"({"level_name":"Easy \"x\"","score":86,"value":0.1})"),
            std::string::npos);
}

TEST_F(LocalAnalyticsTest, EventsHeldBeforeTheWorkersAnswerAreWrittenAfterItInOrder) {
  local = engine::InstallLocalAnalytics(app);
  auto& vantage = app.scenes()
                      .persistent()
                      .CreateObject("VantageController")
                      .AddComponent<services::VantageController>();
  vantage.SendLevelStartEvent(1, "Easy");
  vantage.SendCustomEvent("main_menu");
  vantage.SendLevelEndEvent(3, "EasyGameCompleted", "Win", 86);
  // The answer comes on the service's own thread; the test waits for it, however it falls.
  while (!vantage.ready())
    std::this_thread::yield();
  vantage.SendLevelEndEvent(3, "EasyGameCompleted", "Lose", -9);
  std::vector<std::string> events;
  for (const json& record : Written()) {
    std::string text = record["event"];
    if (record.contains("parameters")) text += " " + record["parameters"].dump();
    events.push_back(text);
  }
  // When the worker answers among the first three sends is up to the scheduler: held,
  // they come out by kind and the held level end without its score; sent after the answer, they
  // come out as sent. The one sent after the answer is last either way, score and all.
  const std::vector<std::string> held{
      "main_menu", R"(level_start {"level_name":"Easy"})",
      R"(level_end {"level_name":"EasyGameCompleted","success":"Win"})",
      R"(level_end {"level_name":"EasyGameCompleted","score":-9,"success":"Lose"})"};
  const std::vector<std::string> direct{
      R"(level_start {"level_name":"Easy"})", "main_menu",
      R"(level_end {"level_name":"EasyGameCompleted","score":86,"success":"Win"})",
      R"(level_end {"level_name":"EasyGameCompleted","score":-9,"success":"Lose"})"};
  // With the answer between the second and the third, the two held ones come out by kind.
  const std::vector<std::string> twoHeld{direct[1], direct[0], direct[2], direct[3]};
  EXPECT_TRUE(events == held || events == direct || events == twoHeld)
      << testing::PrintToString(events);
}

TEST_F(LocalAnalyticsTest, ALogThatCannotBeOpenedLeavesThePrimaryServiceNotReady) {
  engine::LocalAnalytics missing(folder.path() / "missing" / engine::AnalyticsLog::kFileName);
  std::shared_ptr<const engine::ServiceReply> reply = missing.CheckReady();
  while (!reply->done())
    std::this_thread::yield();
  EXPECT_FALSE(reply->ok());
  EXPECT_NE(reply->error().find("cannot open"), std::string::npos);
}

TEST(InstallLocalAnalyticsTest, AnAppWithoutADataFolderKeepsItsQuietServices) {
  engine::App app;
  EXPECT_EQ(engine::InstallLocalAnalytics(app), nullptr);
}

}  // namespace
}  // namespace analytics_test
