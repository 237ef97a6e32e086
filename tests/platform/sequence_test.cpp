// Sequences: when their steps run, how waits follow game time, and who stops them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/Component.h"
#include "platform/headless/HeadlessRunner.h"

namespace {

using engine::App;
using engine::Component;
using engine::HeadlessRunner;
using engine::NextFrame;
using engine::Sequence;
using engine::Wait;

// Starts coroutines on components and runs frames to see when their steps go on and what ends
// them. StartSequence runs a sequence up to its first wait; frames resume it from there until it
// returns, is stopped, or its component is destroyed. The coroutines report through pointers kept
// in their frames, so what these point at has to live as long as the sequence.
class Host : public Component {};

// Counts the destruction of a coroutine's locals.
struct Guard {
  int* destroyed;
  // Counts once per object, so a Guard must be built in place and not copied; a copy would count a
  // second time.
  ~Guard() { ++*destroyed; }
};

Sequence Steps(std::vector<std::string>* log) {
  log->push_back("first");
  co_await NextFrame();
  log->push_back("second");
}

Sequence WaitThenMark(double seconds, bool* done) {
  co_await Wait(seconds);
  *done = true;
}

Sequence Forever(int* ticks, int* destroyed) {
  Guard guard{destroyed};
  for (;;) {
    // Ticking comes before the wait: the start call gives the first tick, so n frames make n + 1.
    ++*ticks;
    co_await NextFrame();
  }
}

struct Fixture : ::testing::Test {
  // Declared before the app: endless sequences still point here while the app shuts down.
  int mineTicks = 0, otherTicks = 0, destroyed = 0;
  App app;
  HeadlessRunner run{app};
  Host& host = app.scenes().active().CreateObject("host").AddComponent<Host>();
};

TEST_F(Fixture, FirstStepRunsInsideTheStartCall) {
  std::vector<std::string> log;
  host.StartSequence(Steps(&log));
  EXPECT_EQ(log, std::vector<std::string>{"first"});
  run.RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Fixture, WaitFollowsGameTime) {
  bool done = false;
  host.StartSequence(WaitThenMark(0.3, &done));
  run.RunFrames(17);  // 17/60 s < 0.3 s
  EXPECT_FALSE(done);
  run.RunFrames(1);  // exactly 0.3 s of game time
  EXPECT_TRUE(done);
}

TEST_F(Fixture, WaitNeverEndsWhileTimeStandsStill) {
  app.clock().timeScale = 0;
  bool done = false;
  host.StartSequence(WaitThenMark(0.3, &done));
  run.RunFrames(600);
  EXPECT_FALSE(done);
  app.clock().timeScale = 1;
  // The halted frames added nothing, so the whole 0.3 s is still ahead: 18 frames of 1/60 s.
  run.RunFrames(18);
  EXPECT_TRUE(done);
}

TEST_F(Fixture, StoppingOneComponentLeavesAnothersRunning) {
  Host& other = app.scenes().active().CreateObject("other").AddComponent<Host>();
  host.StartSequence(Forever(&mineTicks, &destroyed));
  other.StartSequence(Forever(&otherTicks, &destroyed));
  run.RunFrames(3);
  host.StopAllSequences();
  EXPECT_EQ(destroyed, 1);  // the stopped frame is gone, with its locals
  run.RunFrames(3);
  // One tick in the start call and three in the frames before the stop; the other sequence gets
  // three more, 1 + 3 + 3 = 7.
  EXPECT_EQ(mineTicks, 4);
  EXPECT_EQ(otherTicks, 7);
  EXPECT_EQ(app.sequences().RunningCount(), 1u);
}

TEST_F(Fixture, SequencesDieWithTheirComponent) {
  engine::SceneObject& doomed = app.scenes().active().CreateObject("doomed");
  doomed.AddComponent<Host>().StartSequence(Forever(&mineTicks, &destroyed));
  doomed.Destroy();
  run.RunFrames(1);  // destroyed at the end of this frame
  EXPECT_EQ(destroyed, 1);
  // Read after the destroying frame, so the check does not depend on whether the sequence still
  // ticked in it.
  int before = mineTicks;
  run.RunFrames(3);
  EXPECT_EQ(mineTicks, before);
}

Sequence Child(std::vector<std::string>* log, uint64_t* endFrame, App* app) {
  log->push_back("child starts");
  co_await Wait(0.1);
  log->push_back("child ends");
  *endFrame = app->clock().frameCount();
}

Sequence Parent(std::vector<std::string>* log, uint64_t* endFrame, uint64_t* resumeFrame,
                App* app) {
  log->push_back("parent starts");
  co_await Child(log, endFrame, app);
  *resumeFrame = app->clock().frameCount();
  log->push_back("parent resumes");
}

TEST_F(Fixture, AwaitingParentResumesInTheFrameAfterTheChildEnds) {
  std::vector<std::string> log;
  uint64_t endFrame = 0, resumeFrame = 0;
  host.StartSequence(Parent(&log, &endFrame, &resumeFrame, &app));
  EXPECT_EQ(log, (std::vector<std::string>{"parent starts", "child starts"}));
  run.RunFrames(30);
  ASSERT_NE(endFrame, 0u);
  EXPECT_EQ(resumeFrame, endFrame + 1);
  EXPECT_EQ(log.back(), "parent resumes");
}

Sequence WaitForOther(engine::SequenceHandle other, uint64_t* resumeFrame, App* app) {
  co_await engine::WaitFor(other);
  *resumeFrame = app->clock().frameCount();
}

TEST_F(Fixture, WaitForASequenceOfAnotherComponent) {
  Host& other = app.scenes().active().CreateObject("other").AddComponent<Host>();
  bool done = false;
  uint64_t resumeFrame = 0;
  auto target = other.StartSequence(WaitThenMark(0.05, &done));
  host.StartSequence(WaitForOther(target, &resumeFrame, &app));
  run.RunUntil([&] { return done; }, 60);
  uint64_t endFrame = app.clock().frameCount();
  // The waiter has not gone on in the frame its target ended; it does so in the next one.
  EXPECT_EQ(resumeFrame, 0u);
  run.RunFrames(1);
  EXPECT_EQ(resumeFrame, endFrame + 1);
}

Sequence StopsItself(Host* host, int* after) {
  host->StopAllSequences();
  ++*after;  // the rest of this step still runs; the frame goes at its next wait
  co_await NextFrame();
  ++*after;
}

TEST_F(Fixture, ASequenceMayStopItsOwnComponent) {
  int after = 0;
  host.StartSequence(StopsItself(&host, &after));
  run.RunFrames(3);
  // The one count comes from the start call; the second increment lies behind the wait at which
  // the frame was dropped.
  EXPECT_EQ(after, 1);
  EXPECT_EQ(app.sequences().RunningCount(), 0u);
}

// Records, into a log that outlives them, when a coroutine's local and a component go.
struct Note {
  std::vector<std::string>* log;
  std::string text;
  ~Note() { log->push_back(text); }
};

struct Noted : Component {
  // Speaks from the component's destructor, not from OnDestroy, so the log gives the order in
  // which the objects are freed.
  Note note;
  // The braces build the note in place; copying a finished Note would log its text once more when
  // the original went.
  explicit Noted(std::vector<std::string>* log, std::string text) : note{log, std::move(text)} {}
};

Sequence HoldsNote(std::vector<std::string>* log) {
  Note local{log, "sequence local"};
  for (;;)
    co_await NextFrame();
}

TEST_F(Fixture, SequencesStopBeforeAnyComponentOfTheSubtreeGoes) {
  std::vector<std::string> log;
  engine::SceneObject& doomed = app.scenes().active().CreateObject("doomed");
  doomed.AddComponent<Noted>(&log, "first component").StartSequence(HoldsNote(&log));
  doomed.AddComponent<Noted>(&log, "second component");
  doomed.AddChild("child").AddComponent<Noted>(&log, "child component");
  doomed.Destroy();
  run.RunFrames(1);
  // The coroutine's frame goes first, while the components it may refer to still exist. Then come
  // the children, then the object's own components in reverse order of adding.
  EXPECT_EQ(log, (std::vector<std::string>{"sequence local", "child component", "second component",
                                           "first component"}));
}

// Each level awaits the one below; the lowest waits for a condition that never holds and counts
// how often it is asked. Each frame notes when its locals go.
Sequence Nested(int level, std::vector<std::string>* log, int* checks) {
  Note local{log, "level " + std::to_string(level)};
  // Level 2 awaits level 1, which awaits level 0, so one start call makes three running sequences.
  if (level > 0)
    co_await Nested(level - 1, log, checks);
  else
    co_await engine::WaitUntil([checks] { return ++*checks < 0; });
}

TEST_F(Fixture, StoppingAParentStopsTheChildrenItAwaitsDeepestFirst) {
  std::vector<std::string> log;
  int checks = 0;
  engine::SequenceHandle parent = host.StartSequence(Nested(2, &log, &checks));
  run.RunFrames(2);
  EXPECT_EQ(app.sequences().RunningCount(), 3u);
  parent.Stop();
  // Stop works at once, without a frame. A child's locals go before those of the parent that
  // awaits it.
  EXPECT_EQ(log, (std::vector<std::string>{"level 0", "level 1", "level 2"}));
  EXPECT_EQ(app.sequences().RunningCount(), 0u);
  int before = checks;
  run.RunFrames(3);
  EXPECT_EQ(checks, before);
}

TEST_F(Fixture, StoppingAWaiterLeavesTheSequenceItWaitsForRunning) {
  Host& other = app.scenes().active().CreateObject("other").AddComponent<Host>();
  uint64_t resumeFrame = 0;
  auto target = other.StartSequence(Forever(&otherTicks, &destroyed));
  host.StartSequence(WaitForOther(target, &resumeFrame, &app));
  // Unlike a directly awaited child, a sequence named through WaitFor is not stopped with its
  // waiter.
  host.StopAllSequences();
  run.RunFrames(2);
  EXPECT_TRUE(target.IsRunning());
  EXPECT_EQ(otherTicks, 3);
  EXPECT_EQ(destroyed, 0);
}

Sequence UntilThenMark(const bool* flag, int* checks, uint64_t* resumeFrame, App* app) {
  co_await engine::WaitUntil([flag, checks] {
    ++*checks;
    return *flag;
  });
  *resumeFrame = app->clock().frameCount();
}

// Sets the flag from its Update in a chosen frame.
struct Raiser : Component {
  bool* flag;
  uint64_t frame;
  Raiser(bool* f, uint64_t at) : flag(f), frame(at) {}
  // Once raised the flag stays up; without the first operand it would fall again in the next
  // frame, and a flag set from the start would be lost.
  void Update() override { *flag = *flag || app().clock().frameCount() == frame; }
};

TEST_F(Fixture, WaitUntilChecksOncePerFrameAndResumesInTheFrameItHolds) {
  struct Case {
    const char* name;
    bool flagAtStart;
    uint64_t expectedResume;  // 0: the wait passes inside the start call
    int expectedChecks;
  };
  // The second case takes one check in the start call and one in each of frames 1 to 4, five in
  // all. Resuming in frame 4 means the check follows the Update that raises the flag.
  for (const Case& c : {Case{"holds at once", true, 0, 1}, Case{"holds in frame 4", false, 4, 5}}) {
    SCOPED_TRACE(c.name);
    App local;
    HeadlessRunner steps(local);
    bool flag = c.flagAtStart;
    int checks = 0;
    uint64_t resumeFrame = 0;
    engine::SceneObject& o = local.scenes().active().CreateObject("o");
    o.AddComponent<Raiser>(&flag, 4);
    auto h =
        o.AddComponent<Host>().StartSequence(UntilThenMark(&flag, &checks, &resumeFrame, &local));
    steps.RunFrames(8);
    EXPECT_EQ(resumeFrame, c.expectedResume);
    EXPECT_EQ(checks, c.expectedChecks);
    // In the first case the expected frame equals the initial value, so this is what shows that
    // the wait passed.
    EXPECT_FALSE(h.IsRunning());
  }
}

Sequence Throws() {
  // Puts the throw into a later frame, outside the StartSequence call.
  co_await NextFrame();
  throw std::runtime_error("the deck ran out");
}

TEST(SequenceDeathTest, AnEscapingExceptionIsLoggedWithTheOwnersPath) {
  // This style starts the test binary anew for the child process instead of going on from a fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        App app;
        HeadlessRunner run(app);
        engine::SceneObject& box =
            app.scenes().active().CreateObject("Scaler2").AddChild("PeggingBox");
        box.AddComponent<Host>().StartSequence(Throws());
        run.RunFrames(2);
      },
      "a sequence on Scaler2/PeggingBox raised: the deck ran out");
}

}  // namespace
