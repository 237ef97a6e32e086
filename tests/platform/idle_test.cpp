// When an app can go without frames, and how time slept on purpose still counts in full.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/Component.h"
#include "platform/headless/HeadlessRunner.h"

namespace {

using engine::App;
using engine::HeadlessRunner;
using engine::Sequence;

// Checks how long an app may go without a frame and how its clock counts the time afterwards. The
// fixture runs one frame so that its host has started; tests then add sequences, tweens or touches
// and read IdleSeconds, which is zero for work due in the next frame, a number of seconds for a
// timed wait and kForever when nothing is due. The clock cases pass a frame's real length together
// with the part slept on purpose, and expect only the remainder to be capped.
class Host : public engine::Component {};

Sequence WaitThenMark(double seconds, bool* done) {
  co_await engine::Wait(seconds);
  *done = true;
}

// This never finishes by itself, so a test has to stop it through the handle that StartSequence
// returns.
Sequence EveryFrame() {
  for (;;)
    co_await engine::NextFrame();
}

// Nothing announces a change of the flag, so the condition has to be asked again in each frame.
Sequence UntilSet(const bool* flag) {
  co_await engine::WaitUntil([flag] { return *flag; });
}

struct IdleFixture : ::testing::Test {
  bool done = false, flag = false;  // before the app: its sequences point here
  App app;
  HeadlessRunner run{app};
  Host& host = app.scenes().active().CreateObject("host").AddComponent<Host>();

  void SetUp() override { run.RunFrames(1); }  // the host starts
};

TEST_F(IdleFixture, NothingToDoWaitsForInputAlone) {
  EXPECT_EQ(app.IdleSeconds(), App::kForever);
}

TEST_F(IdleFixture, AComponentNotStartedYetNeedsTheNextFrame) {
  app.scenes().active().CreateObject("late").AddComponent<Host>();
  EXPECT_EQ(app.IdleSeconds(), 0);
  run.RunFrames(1);
  EXPECT_EQ(app.IdleSeconds(), App::kForever);
}

TEST_F(IdleFixture, ATimedWaitIsDueInWallClockSeconds) {
  host.StartSequence(WaitThenMark(2.0, &done));
  EXPECT_DOUBLE_EQ(app.IdleSeconds(), 2.0);
  // Two seconds of game time at half speed take 2.0 / 0.5 = 4 seconds on the wall.
  app.clock().timeScale = 0.5f;
  EXPECT_DOUBLE_EQ(app.IdleSeconds(), 4.0);
  app.clock().timeScale = 0;
  EXPECT_EQ(app.IdleSeconds(), App::kForever) << "a paused wait never comes due";
}

TEST_F(IdleFixture, FrameWaitsConditionsTweensAndTouchesNeedEveryFrame) {
  auto& frames = app.scenes().active().CreateObject("frames").AddComponent<Host>();
  run.RunFrames(1);
  auto stop = frames.StartSequence(EveryFrame());
  EXPECT_EQ(app.IdleSeconds(), 0);
  stop.Stop();
  auto until = host.StartSequence(UntilSet(&flag));
  EXPECT_EQ(app.IdleSeconds(), 0);
  until.Stop();
  // Both sequences must be gone by now, or the zero expected next could come from them instead of
  // the tween.
  ASSERT_EQ(app.IdleSeconds(), App::kForever);

  app.tweens().MoveBy(host.object(), {1, 0, 0}, 1.0f);
  EXPECT_EQ(app.IdleSeconds(), 0);
  app.clock().timeScale = 0;
  EXPECT_EQ(app.IdleSeconds(), App::kForever) << "a paused tween does not move";
  app.clock().timeScale = 1;
  // Enough frames to carry the one-second tween past its end.
  run.RunFrames(61);
  ASSERT_EQ(app.IdleSeconds(), App::kForever);

  app.input().PointerDown({10, 10});
  run.RunFrames(2);
  EXPECT_EQ(app.IdleSeconds(), 0) << "a held touch";
  app.input().PointerUp({10, 10});
  run.RunFrames(1);
  EXPECT_EQ(app.IdleSeconds(), 0) << "the touch ends in the next frame";
  run.RunFrames(1);
  EXPECT_EQ(app.IdleSeconds(), App::kForever);
}

TEST_F(IdleFixture, AWaitSleptThroughEndsInTheFrameAfterTheSleep) {
  host.StartSequence(WaitThenMark(2.0, &done));
  const double idle = app.IdleSeconds();
  // The first argument is the whole frame, sleep included, and the second the part slept; without
  // the second, the length would be open to the cap on stalls.
  app.Frame(idle + HeadlessRunner::kStep, idle);
  EXPECT_TRUE(done);
}

// The time counted is the sleep, at most the frame itself, plus the remainder up to the cap. A 5
// second frame with 4 slept counts 4 plus the cap, a sleep of 3 in a frame of 1 counts 1, and a
// negative frame counts 0.
struct ClockCase {
  const char* name;
  double real, idle, counted;
};

// ctest lists the case by its name.
void PrintTo(const ClockCase& c, std::ostream* os) {
  *os << c.name;
}

class ClockIdleTest : public testing::TestWithParam<ClockCase> {};

TEST_P(ClockIdleTest, OnlyAStallIsCut) {
  const ClockCase& c = GetParam();
  engine::Clock clock;
  clock.timeScale = 2;
  clock.Advance(c.real, c.idle);
  EXPECT_DOUBLE_EQ(clock.unscaledTime(), c.counted);
  // The cap applies before the time scale, so scaled time may grow by twice the cap.
  EXPECT_DOUBLE_EQ(clock.time(), 2 * c.counted);
}

// Each case's name becomes part of a test name, so names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Frames, ClockIdleTest,
    testing::Values(ClockCase{"ordinary", 0.02, 0, 0.02},
                    ClockCase{"stall", 5, 0, engine::Clock::kMaxFrameSeconds},
                    ClockCase{"sleptOnPurpose", 5, 4.99, 5},
                    ClockCase{"longFrameAfterASleep", 5, 4, 4 + engine::Clock::kMaxFrameSeconds},
                    ClockCase{"idleBeyondTheFrame", 1, 3, 1}, ClockCase{"backwards", -1, 0.5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
