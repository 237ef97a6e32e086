// The event table: what each happening sends to which service, with names, values and payloads.
#include "services/AnalyticsEvents.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "persist/PrefKeys.h"
#include "platform/Advertising.h"
#include "platform/App.h"
#include "platform/MemoryPreferenceStore.h"
#include "tests/services/AnalyticsRecorder.h"
#include "tests/services/ServiceFakes.h"

namespace {

namespace pk = persist;
using Lines = std::vector<std::string>;

// Calls the report functions on an app whose analytics services are all one recorder, then
// compares the lines it wrote. The fixture stores a level, a first-session flag, a player name and
// a coin balance, which the reports read back and put into their values. Most reports are checked
// through a table of rows; separate tests cover play after the first session, the escaping of free
// text, and the action names, which need no app.
struct EventsTest : testing::Test {
  // The recorder is installed before the controller is added, because the controller takes the
  // services the app has at that moment. No frame is run: the recorder answers the readiness check
  // at once, so primary events are expected straight after the report call.
  EventsTest() {
    app.SetPreferenceStore(&prefs);
    recorder.Install(app);
    fake::AddVantageController(app);
    // This level is the 4 that ends lines such as "LowCoin =4". The LevelUp row passes 5 instead,
    // which shows that its report uses the argument and not the stored level.
    pk::Set(prefs, pk::kLevel, 4);
    pk::Set(prefs, pk::kFirstSession, 1);
    pk::Set(prefs, pk::kPlayerName, "Ada");
    pk::Set(prefs, pk::kCoin, 750);
  }
  engine::App app;
  engine::MemoryPreferenceStore prefs;
  fake::AnalyticsRecorder recorder;
};

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
// The report is a plain function pointer, so a lambda in a row cannot capture anything.
struct Row {
  const char* name;
  void (*report)(engine::App&);
  Lines sent;
};

class EventRowTest : public EventsTest, public testing::WithParamInterface<Row> {};

// The whole list is compared, so a missing, extra or reordered line fails the row, including the
// order between services. Each row runs on a new fixture, so nothing recorded by another row is
// left over.
TEST_P(EventRowTest, ReachesEachServiceWithItsNamesAndValues) {
  GetParam().report(app);
  EXPECT_EQ(recorder.lines, GetParam().sent);
}

// Network, revenue, currency and ad space. It stands at namespace scope so that a row's lambda can
// use it without a capture.
const engine::AdImpression kShown{"house", 0.5, "USD", "zone-1"};

// Functions that need only the app are named directly; the others are wrapped in a lambda that
// fixes their arguments. The recorder puts text in quotes and leaves numbers bare, so a score sent
// as text would fail. As the first-session flag is set, game start, game over and surrender each
// expect an extra FirstSession path ahead of the Game path.
INSTANTIATE_TEST_SUITE_P(
    Table, EventRowTest,
    testing::Values(
        Row{"FirstOpen", services::ReportFirstOpen, {"second first_open"}},
        Row{"ConsentAccepted",
            services::ReportConsentAccepted,
            {"third LogEvent:Consent:Accept", "primary privacy_policy_accepted",
             "second privacy_policy_accepted"}},
        Row{"MainMenu",
            services::ReportMainMenuStarted,
            {"third LogScreen:Main Menu", "primary main_menu", "second main_menu"}},
        Row{"LowCoin",
            services::ReportLowOnCoins,
            {"third LogEvent:General:LowCoin =4", "primary low_on_coins", "second low_on_coins"}},
        Row{"TutorialOpened",
            services::ReportTutorialOpened,
            {"primary tutorial_begin", "second tutorial_start"}},
        Row{"MissedYouPostponed",
            services::ReportMissedYouNotificationPostponed,
            {"third LogEvent:Notification:MissedYouNotificationPostponed",
             "primary missed_you_notification_postponed",
             "second missed_you_notification_postponed"}},
        Row{"GameStartedFirstSession",
            [](engine::App& a) { services::ReportGameStarted(a, 2); },
            {"third LogEvent:FirstSession:GameStarted_FirstSession:Hard",
             "primary level_start level_name=\"Hard\"", "third LogEvent:Game:GameStarted:Hard =4",
             "second level_start {\"difficulty\":\"Hard\"}"}},
        Row{"GameScreen",
            [](engine::App& a) { services::ReportGameScreen(a, 7); },
            {"third LogScreen:Expert"}},
        Row{"RoundEnd",
            [](engine::App& a) { services::ReportRoundEnd(a, -7); },
            {"primary round_end score_diff=-7", "second round_end {\"score_diff\":-7}"}},
        Row{"GameOverFirstSession",
            [](engine::App& a) { services::ReportGameOver(a, 1, false, -40); },
            {"third LogEvent:FirstSession:MediumGameCompleted_FirstSession:Lose =-40",
             "third LogEvent:Game:MediumGameCompleted:Lose =-40",
             "primary level_end level_name=\"MediumGameCompleted\" success=\"Lose\" score=-40",
             "second level_end {\"action\":\"MediumGameCompleted\",\"winlose\":\"Lose\", "
             "\"score\":-40}"}},
        Row{"SurrenderAtEasy",
            [](engine::App& a) { services::ReportSurrender(a, 0, -31); },
            {"third LogEvent:FirstSession:EasyGameSurrendered_FirstSession =-31",
             "third LogEvent:Game:EasyGameSurrendered =-31",
             "primary level_exit action=\"EasyGameSurrendered\"",
             "second level_exit {\"action\":\"EasyGameSurrendered\"}"}},
        Row{"CardStyleBought",
            [](engine::App& a) {
              // Item 5 goes into the path, whose value is the stored balance of 750, not the
              // price. The price of 250 goes to the primary service as a number and into the
              // second one's payload as quoted text.
              services::ReportCosmeticBought(a, economy::Cosmetic::CardType, 5, 250);
            },
            {"third LogEvent:Shop:SuitStyleBought:5 =750",
             "primary spend_virtual_currency item_name=\"suit_style\" "
             "virtual_currency_name=\"coin\" value=250",
             "second money_spent {\"type\":\"suit_style\", \"currency\":\"coin\", "
             "\"cost\":\"250\"}"}},
        Row{"LevelUp",
            [](engine::App& a) { services::ReportLevelUp(a, 5); },
            {"primary level_up character=\"Ada\" level=5", "second level_up"}},
        Row{"InterstitialNotLoaded",
            services::ReportInterstitialNotLoaded,
            {"third LogEvent:Ads:InterstitialAdDidNotLoad =4",
             "primary ad_impression ad_platform=\"house_ads_fallback\" "
             "ad_format=\"interstitial_ad_did_not_load\"",
             "second interstitial_ad_did_not_load"}},
        Row{"RewardGranted",
            services::ReportRewardGranted,
            {"third LogEvent:Ads:RewardedAdWatched =4"}},
        Row{"RewardedImpression",
            [](engine::App& a) { services::ReportRewardedImpression(a, kShown); },
            {"third ad rewarded house zone-1",
             "primary ad_impression ad_platform=\"house_ads\" ad_format=\"Rewarded\" "
             "ad_source=\"house\" currency=\"USD\" value=0.5",
             "second rewarded_ad_shown", "second revenue 0.5 USD rewarded house"}},
        Row{"Dolphin",
            [](engine::App& a) { services::ReportRevenueTier(a, 2); },
            {"third LogEvent:Monetizer:Dolphin", "primary dolphin", "second dolphin"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each report now sends three lines instead of four, because the FirstSession path drops out. The
// surrender fills indexes 0 to 2, so the game over starts at 3 and the total is 6.
TEST_F(EventsTest, OutsideTheFirstSessionOnlyTheGamePathsGo) {
  pk::Set(prefs, pk::kFirstSession, 0);
  services::ReportSurrender(app, 3, 10);
  services::ReportGameOver(app, 2, true, 86);
  EXPECT_EQ(recorder.lines[0], "third LogEvent:Game:ExpertGameSurrendered =10");
  EXPECT_EQ(recorder.lines[3], "third LogEvent:Game:HardGameCompleted:Win =86");
  EXPECT_EQ(recorder.lines.size(), 6u);
}

TEST_F(EventsTest, FeedbackWithQuotesAndControlsMakesValidJson) {
  // Mixes the characters JSON must escape (quote, backslash, newline, tab and a control character)
  // with a letter outside ASCII. The space after \x01 is needed to end the hex escape.
  const std::string text = "The \"go\" came late\\ \n\ttwice \x01 é";
  services::ReportFeedback(app, text);
  // These two checks stop the test before the indexing and the substr below could go out of range.
  ASSERT_EQ(recorder.lines.size(), 3u);
  const std::string prefix = "second feedback ";
  ASSERT_EQ(recorder.lines[2].rfind(prefix, 0), 0u);
  // The parser throws on malformed JSON, which fails the test. Comparing parsed values rather than
  // raw text accepts any valid spelling of an escape.
  const auto payload = nlohmann::json::parse(recorder.lines[2].substr(prefix.size()));
  EXPECT_EQ(payload, (nlohmann::json{{"feedback_text", text}}));
  // The primary service gets the text unescaped; the outer quotes are added by the recorder.
  EXPECT_EQ(recorder.lines[1], "primary feedback feedback_text=\"" + text + "\"");
}

TEST(EventNamesTest, ActionsAreNamedByDifficultyAndAnyOtherIsExpert) {
  Lines names;
  // 0 to 3 are the four difficulties in order, and 7 lies past the end and falls back to Expert.
  for (int dif : {0, 1, 2, 3, 7})
    names.push_back(services::CompletedName(dif));
  EXPECT_EQ(names, (Lines{"EasyGameCompleted", "MediumGameCompleted", "HardGameCompleted",
                          "ExpertGameCompleted", "ExpertGameCompleted"}));
  EXPECT_EQ(services::SurrenderedName(0), "EasyGameSurrendered");
  // A negative difficulty takes the same fallback, so the names are total over int and need no
  // range check by the caller.
  EXPECT_EQ(services::SurrenderedName(-1), "ExpertGameSurrendered");
}

}  // namespace
