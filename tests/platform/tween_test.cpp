// Tweens: exact end values, easing, loops, game time and completion.
#include <gtest/gtest.h>

#include "platform/App.h"
#include "platform/headless/HeadlessRunner.h"

namespace {

using engine::App;
using engine::Ease;
using engine::HeadlessRunner;
using engine::LoopType;
using engine::Vec3;

// Runs tweens on one scene object in a headless app and checks where the object ends up and
// whether the tween's handle is still active. A test starts a tween through app.tweens(), lets
// game time pass with RunFrames, then reads the card's transform. Frame counts rest on 60 frames
// to a second at time scale 1, so 0.5 s is 30 frames. gtest builds a new fixture for each test, so
// a changed clock or a running tween does not carry over.
struct TweenFixture : ::testing::Test {
  App app;
  HeadlessRunner run{app};
  engine::SceneObject& card = app.scenes().active().CreateObject("card");
};

TEST_F(TweenFixture, EveryKindReachesItsExactEndValue) {
  card.localPosition = {0.1f, 0.2f, 0};
  // 0.37 s is 22.2 frames, so the end falls between two frames; the exact comparison below fails
  // if the last step overshoots or stops short.
  auto move = app.tweens().MoveTo(card, {3.3f, -1.7f, 0.05f}, 0.37f, Ease::OutCubic);
  run.RunFrames(30);
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(card.localPosition, (Vec3{3.3f, -1.7f, 0.05f}));

  app.tweens().RotateBy(card, {0, 180, 0}, 0.25f, Ease::Linear);
  // Runs alongside the rotation on the same card: 12 and 15 frames, both done within the 20.
  app.tweens().ScaleTo(card, {1.15f, 1.15f, 1}, 0.2f);
  run.RunFrames(20);
  EXPECT_EQ(card.localEulerAngles, (Vec3{0, 180, 0}));
  EXPECT_EQ(card.localScale, (Vec3{1.15f, 1.15f, 1}));

  // MoveBy counts from where the card stands now, so z keeps its 0.05.
  app.tweens().MoveBy(card, {1, 1, 0}, 0.1f);
  run.RunFrames(10);
  EXPECT_EQ(card.localPosition, (Vec3{3.3f + 1, -1.7f + 1, 0.05f}));
}

TEST_F(TweenFixture, EasesShapeTheWayButNotTheEnds) {
  for (Ease e : {Ease::Linear, Ease::Default, Ease::OutCubic}) {
    EXPECT_EQ(engine::Evaluate(e, 0), 0);
    EXPECT_EQ(engine::Evaluate(e, 1), 1);
  }
  EXPECT_FLOAT_EQ(engine::Evaluate(Ease::Linear, 0.5f), 0.5f);
  // Fits 1 - (1 - t)^2 at t = 0.5; OutCubic below fits the same form with a cube.
  EXPECT_FLOAT_EQ(engine::Evaluate(Ease::Default, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(engine::Evaluate(Ease::OutCubic, 0.5f), 0.875f);
}

TEST_F(TweenFixture, PingPongReturnsAndRestartJumpsBack) {
  card.localPosition = {0, 0, 0};
  // One direction counts as one loop, so two loops of 0.5 s go out and back in 60 frames.
  app.tweens().MoveTo(card, {1, 0, 0}, 0.5f, Ease::Linear).SetLoops(2, LoopType::PingPong);
  run.RunFrames(30);  // the forward half
  EXPECT_NEAR(card.localPosition.x, 1, 1e-4);
  run.RunFrames(15);  // half way back
  EXPECT_NEAR(card.localPosition.x, 0.5f, 1e-4);
  run.RunFrames(15);
  EXPECT_EQ(card.localPosition.x, 0);

  auto restart =
      app.tweens().MoveTo(card, {2, 0, 0}, 0.5f, Ease::Linear).SetLoops(3, LoopType::Restart);
  run.RunFrames(45);  // 1.5 loops: half way through the second
  EXPECT_NEAR(card.localPosition.x, 1, 1e-4);
  run.RunFrames(45);
  EXPECT_FALSE(restart.IsActive());
  EXPECT_EQ(card.localPosition.x, 2);
}

TEST_F(TweenFixture, EndlessLoopsRunUntilKilled) {
  auto spin =
      app.tweens().RotateBy(card, {0, 0, 90}, 0.1f, Ease::Linear).SetLoops(-1, LoopType::Restart);
  // 2 s is twenty loops of 0.1 s.
  run.RunFrames(120);
  EXPECT_TRUE(spin.IsActive());
  // Passing true puts the card on the loop's end value at once, without another frame; the turns
  // already made do not add up beyond 90.
  spin.Kill(true);
  EXPECT_EQ(card.localEulerAngles.z, 90);
  EXPECT_FALSE(spin.IsActive());
}

TEST_F(TweenFixture, TweensFollowGameTimeAndCompleteOnce) {
  int completions = 0;
  app.tweens().MoveTo(card, {1, 0, 0}, 0.2f).OnComplete([&] { ++completions; });
  app.clock().timeScale = 0;
  run.RunFrames(100);
  EXPECT_EQ(card.localPosition.x, 0);
  app.clock().timeScale = 2;  // twice as fast: 0.2 s in 6 frames
  run.RunFrames(6);
  EXPECT_EQ(card.localPosition.x, 1);
  // Extra frames after the end would expose a second completion call.
  run.RunFrames(5);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenFixture, DestroyingTheTargetKillsItsTweens) {
  auto move = app.tweens().MoveTo(card, {1, 0, 0}, 1.0f);
  card.Destroy();
  // Two frames are far short of the 1 s duration, so only the destroyed target can have ended the
  // tween. The card reference must not be used from here on.
  run.RunFrames(2);
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(app.tweens().ActiveCount(), 0u);
}

}  // namespace
