// The primary analytics front: events held until the readiness answer, which may come from a
// worker thread while the game goes on sending.
#include "services/VantageController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/App.h"
#include "platform/Log.h"
#include "tests/services/AnalyticsRecorder.h"
#include "tests/services/ServiceFakes.h"

namespace {

using services::CurrencyUsed;
using services::ItemTypes;
using services::kNoDouble;
using services::kNoInt;
using Lines = std::vector<std::string>;

struct VantageTest : testing::Test {
  VantageTest() {
    // The unanswered reply is put in before the recorder is installed and the controller added, so
    // the readiness check stays open until a test finishes it.
    recorder.pending = std::make_shared<engine::ServiceReply>();
    recorder.Install(*app);
    vantage = &fake::AddVantageController(*app);
  }
  // Answers the readiness check from a thread of its own, as the service does.
  void AnswerFromWorker(std::string error = {}) {
    // The thread holds its own copies of the shared reply and the text. Because it is joined
    // before returning, the answer has been fully delivered when the caller goes on, and the test
    // can read the recorder without a lock.
    std::thread worker([reply = recorder.pending, error] { reply->Finish(error); });
    worker.join();
  }

  fake::AnalyticsRecorder recorder;
  // Held by pointer so that a test can destroy the app, and the controller with it, while the
  // recorder lives on.
  std::unique_ptr<engine::App> app = std::make_unique<engine::App>();
  // Points to a controller that lives in the app, so it must not be used once app has been reset.
  services::VantageController* vantage = nullptr;
};

TEST_F(VantageTest, HeldEventsArriveByKindInTheOrderSentOnceTheWorkerAnswers) {
  // The kinds are mixed on purpose. On release they come out grouped: custom events, level up,
  // level start, level end, spending, ad impression, tutorial. Within the custom kind main_menu
  // still precedes round_end. The tutorial start is sent twice but arrives once.
  vantage->SendTutorialStartEvent();
  vantage->SendLevelEndEvent(3, "EasyGameCompleted", "Win", 86);
  vantage->SendCustomEvent("main_menu");
  vantage->SendAdImpressionEvent(2, "fallback", "rewarded_ad_not_shown", {}, {}, {}, kNoDouble);
  vantage->SendMoneySpendEvent(3, ItemTypes::card_back, CurrencyUsed::coin, 250);
  vantage->SendLevelStartEvent(1, "Easy");
  vantage->SendTutorialStartEvent();
  vantage->SendCustomEvent("round_end", "score_diff", {}, kNoDouble, -4);
  vantage->SendLevelUpEvent(2, "Ada", 3);
  vantage->SendTutorialEndEvent();
  // Exceptions are not held like events: this one is sent before the answer and appears nowhere in
  // the lines below.
  vantage->SendException("dropped: the reporter is not ready");
  EXPECT_TRUE(recorder.lines.empty());
  EXPECT_FALSE(vantage->ready());

  AnswerFromWorker();
  EXPECT_TRUE(vantage->ready());
  EXPECT_EQ(recorder.lines,
            (Lines{"primary main_menu", "primary round_end score_diff=-4",
                   "primary level_up character=\"Ada\" level=3",
                   "primary level_start level_name=\"Easy\"",
                   // A held level end has no score.
                   "primary level_end level_name=\"EasyGameCompleted\" success=\"Win\"",
                   "primary spend_virtual_currency item_name=\"card_back\" "
                   "virtual_currency_name=\"coin\" value=250",
                   "primary ad_impression ad_platform=\"fallback\" "
                   "ad_format=\"rewarded_ad_not_shown\"",
                   "primary tutorial_begin", "primary tutorial_complete"}));

  // With the controller ready, each call goes straight through. The level end now carries its
  // score, -12, which the held one above lost along with its 86, and crash reports get out as
  // well.
  recorder.lines.clear();
  vantage->SendLevelEndEvent(3, "EasyGameCompleted", "Lose", -12);
  vantage->SendException("a start failed");
  vantage->SetMishapLog("after the start");
  EXPECT_EQ(recorder.lines,
            (Lines{"primary level_end level_name=\"EasyGameCompleted\" success=\"Lose\" score=-12",
                   "crash a start failed", "crash breadcrumb after the start"}));
}

TEST_F(VantageTest, EventsSentWhileTheWorkerAnswersAreNeitherLostNorReordered) {
  // The first 50 events are certain to be held. The other 350 are sent while the worker may be
  // answering, so some may be held, some may go directly, and the switch can fall between any two
  // of them. All are custom events, so the grouping by kind cannot disturb the order.
  constexpr int kEvents = 400;
  constexpr int kBeforeAnswer = 50;
  for (int i = 0; i < kBeforeAnswer; ++i)
    vantage->SendCustomEvent("n", "i", {}, kNoDouble, i);
  std::thread worker([reply = recorder.pending] { reply->Finish(); });
  for (int i = kBeforeAnswer; i < kEvents; ++i)
    vantage->SendCustomEvent("n", "i", {}, kNoDouble, i);
  // After the join no other thread touches the recorder, so all 400 lines can be compared,
  // numbered 0 to 399 in order.
  worker.join();
  Lines expected;
  for (int i = 0; i < kEvents; ++i)
    expected.push_back("primary n i=" + std::to_string(i));
  EXPECT_EQ(recorder.lines, expected);
}

TEST_F(VantageTest, AFailedCheckIsLoggedOnceAndKeepsHoldingWithoutCrashReports) {
  engine::Log::ClearRecent();
  vantage->SendCustomEvent("main_menu");
  AnswerFromWorker("unavailable");
  // Sent after the failure, this event is held as the earlier one was: a failed check neither
  // releases nor reports anything.
  vantage->SendCustomEvent("open_profile");
  vantage->SendException("never reported");
  EXPECT_FALSE(vantage->ready());
  EXPECT_TRUE(recorder.lines.empty());
  EXPECT_NE(engine::Log::Recent().find("not available (unavailable)"), std::string::npos);
}

TEST_F(VantageTest, AnAnswerAfterTheControllerIsGoneCallsNothing) {
  vantage->SendCustomEvent("main_menu");
  // The recorder still holds the reply, so it outlives the app and can be answered with the
  // controller gone. The held main_menu must then not be sent.
  app.reset();
  AnswerFromWorker();
  EXPECT_TRUE(recorder.lines.empty());
}

struct Custom {
  const char* name;
  const char* param;
  // The three values stand in order of precedence: text, then real, then whole. An empty text,
  // kNoDouble and kNoInt each mean that the value is not given.
  const char* text;
  double real;
  int whole;
  Lines sent;
};

class CustomEventTest : public VantageTest, public testing::WithParamInterface<Custom> {};

TEST_P(CustomEventTest, TheParameterTakesTheFirstValueGiven) {
  const Custom& c = GetParam();
  // Answered first, so the event goes out directly and the lines show only how its parameter was
  // chosen.
  AnswerFromWorker();
  vantage->SendCustomEvent("e", c.param, c.text, c.real, c.whole);
  EXPECT_EQ(recorder.lines, c.sent);
}

// Without a parameter name the event goes out bare, whatever values came with it. With a name, "x"
// wins over 1.5 and 2, then 1.5 over 2, then 2 is used. A name with no value at all sends nothing,
// not even the bare event.
INSTANTIATE_TEST_SUITE_P(Values, CustomEventTest,
                         testing::Values(Custom{"NoParameter", "", "x", 1.5, 2, {"primary e"}},
                                         Custom{"Text", "p", "x", 1.5, 2, {"primary e p=\"x\""}},
                                         Custom{"Real", "p", "", 1.5, 2, {"primary e p=1.5"}},
                                         Custom{"Whole", "p", "", kNoDouble, 2, {"primary e p=2"}},
                                         Custom{"NoValue", "p", "", kNoDouble, kNoInt, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Predefined {
  const char* name;
  // A plain function pointer is enough because the lambdas below capture nothing; their auto
  // parameter becomes VantageController.
  void (*send)(services::VantageController&);
  const char* sent;
};

class PredefinedEventTest : public VantageTest, public testing::WithParamInterface<Predefined> {};

TEST_P(PredefinedEventTest, ACountOfZeroSendsItBareAndAMissingParameterIsLeftOut) {
  AnswerFromWorker();
  GetParam().send(*vantage);
  EXPECT_EQ(recorder.lines, Lines{GetParam().sent});
}

// The first number in the level-up, spend and impression calls is a parameter count. With 0 the
// level up goes out bare although a name and a level are given; with 2 and an empty name only the
// level is sent. A level-end score of 0 is left out as if absent, while other scores are sent.
INSTANTIATE_TEST_SUITE_P(
    Events, PredefinedEventTest,
    testing::Values(
        Predefined{"LevelUpWithoutName", [](auto& v) { v.SendLevelUpEvent(2, "", 5); },
                   "primary level_up level=5"},
        Predefined{"LevelUpBare", [](auto& v) { v.SendLevelUpEvent(0, "Ada", 5); },
                   "primary level_up"},
        Predefined{"LevelEndWithoutScore",
                   [](auto& v) { v.SendLevelEndEvent(3, "HardGameCompleted", "Win", 0); },
                   "primary level_end level_name=\"HardGameCompleted\" success=\"Win\""},
        Predefined{"SpendWithoutItem",
                   [](auto& v) {
                     // The count says 3, yet ItemTypes::none and kNoDouble are both left out, so
                     // only the currency remains. The empty text in the impression call below is
                     // dropped in the same way.
                     v.SendMoneySpendEvent(3, ItemTypes::none, CurrencyUsed::coin, kNoDouble);
                   },
                   "primary spend_virtual_currency virtual_currency_name=\"coin\""},
        Predefined{
            "Impression",
            [](auto& v) { v.SendAdImpressionEvent(6, "p", "Rewarded", "n", "", "USD", 0.25); },
            "primary ad_impression ad_platform=\"p\" ad_format=\"Rewarded\" ad_source=\"n\" "
            "currency=\"USD\" value=0.25"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
