// Touch phases from pointer events, and ray casts that find the topmost tagged collider.
#include <gtest/gtest.h>

#include "platform/App.h"
#include "platform/Physics2D.h"
#include "platform/Render.h"
#include "platform/headless/HeadlessRunner.h"

namespace {

using engine::App;
using engine::TouchPhase;
using engine::Vec2;

// Feeds pointer and key events to the input and reads the state that each BeginFrame makes of
// them, then casts rays at overlapping colliders and finally taps through a camera. Events wait
// for the next BeginFrame, so a check has to follow one. A press and release that arrive together
// are spread over two frames, so code that looks once per frame sees both.
TEST(InputTest, ATapInOneBatchStillBeginsAndEndsInSeparateFrames) {
  engine::Input input;
  input.PointerDown({10, 10});
  input.PointerUp({10, 10});
  input.BeginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch().phase, TouchPhase::Began);
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch().phase, TouchPhase::Ended);
  input.BeginFrame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST(InputTest, DragGivesMovedThenStationaryWithDeltas) {
  engine::Input input;
  input.PointerDown({0, 0});
  input.BeginFrame();
  input.PointerMove({5, 0});
  input.PointerMove({8, 4});  // moves within a frame fold into one
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch().phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch().position, (Vec2{8, 4}));
  // The delta runs from the last frame's position, (0, 0), and not from the move to (5, 0) in
  // between, which would give (3, 4).
  EXPECT_EQ(input.GetTouch().deltaPosition, (Vec2{8, 4}));
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch().phase, TouchPhase::Stationary);
  // The release carries its own position, and the ended touch must report that one rather than the
  // last move's.
  input.PointerUp({9, 4});
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch().phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch().position, (Vec2{9, 4}));
  input.PointerMove({50, 50});  // hovering without a press is no touch
  input.BeginFrame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST(InputTest, BackKeyLastsOneFrame) {
  engine::Input input;
  input.BackKey();
  input.BeginFrame();
  EXPECT_TRUE(input.backPressed());
  // No release of the key is sent: the next frame clears the press by itself.
  input.BeginFrame();
  EXPECT_FALSE(input.backPressed());
}

struct RayFixture : ::testing::Test {
  App app;
  // The collider sits on the object and the sprite on a child, so a ray cast has to look below the
  // collider's object for its draw order.
  engine::SceneObject& Card(const char* name, Vec2 at, int order, const char* tag = "Card") {
    engine::SceneObject& o = app.scenes().active().CreateObject(name);
    o.SetTag(tag);
    o.localPosition = {at.x, at.y, 0};
    o.AddComponent<engine::BoxCollider2D>(Vec2{2, 3});
    auto& body = o.AddChild("body").AddComponent<engine::SpriteRenderer>();
    body.layer = engine::DrawLayer::Card;
    body.order = order;
    return o;
  }
};

TEST_F(RayFixture, TopmostByDrawOrderWins) {
  // At x = 0.6 the ray lies in all three boxes, which span -1 to 1, -0.5 to 1.5 and 0 to 2. The
  // winner is made second, so neither the first nor the last one made can pass by luck.
  Card("C1", {0, 0}, 30);
  engine::SceneObject& top = Card("C2", {0.5f, 0}, 33);
  Card("C3", {1, 0}, 31);
  auto* hit = engine::Raycast(app, {0.6f, 0.2f});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(&hit->object(), &top);
  EXPECT_EQ(hit->object().tag(), "Card");
  EXPECT_EQ(engine::RaycastAll(app, {0.6f, 0.2f}).size(), 3u);
  EXPECT_EQ(engine::Raycast(app, {5, 5}), nullptr);
}

TEST_F(RayFixture, HigherLayerBeatsHigherOrderAndHiddenObjectsAreSkipped) {
  // Order 300 loses to order 0 because the layer is compared first.
  Card("C1", {0, 0}, 300);
  engine::SceneObject& button = Card("Crib", {0, 0}, 0, "Submit");
  button.GetComponentInChildren<engine::SpriteRenderer>()->layer = engine::DrawLayer::PopUp;
  EXPECT_EQ(engine::Raycast(app, {0, 0})->object().tag(), "Submit");
  button.SetActive(false);
  EXPECT_EQ(engine::Raycast(app, {0, 0})->object().tag(), "Card");
}

TEST_F(RayFixture, CollidersTurnWithTheirObject) {
  engine::SceneObject& c = Card("C1", {0, 0}, 1);
  // The box is 3 high and reaches y = 1.5, so 1.4 hits. After the quarter turn it reaches only 1
  // upwards but 1.5 sideways.
  EXPECT_EQ(engine::Raycast(app, {0, 1.4f}), &*c.GetComponent<engine::BoxCollider2D>());
  c.localEulerAngles = {0, 0, 90};  // now 3 wide and 2 high
  EXPECT_EQ(engine::Raycast(app, {0, 1.4f}), nullptr);
  EXPECT_NE(engine::Raycast(app, {1.4f, 0}), nullptr);
}

TEST(HeadlessRunnerTest, TapsReachTheWorldThroughTheCamera) {
  App app({1, 1280, 720});
  engine::HeadlessRunner run(app);
  // The size is half the view's height: 720 pixels show 10.8 units, about 66.7 pixels each. The
  // point (2, -1) is thus near (773.3, 426.7) on screen, where y grows downwards.
  app.scenes()
      .active()
      .CreateObject("Main Camera")
      .AddComponent<engine::Camera>()
      .orthographicSize = 5.4f;
  engine::Camera* cam = app.mainCamera();
  ASSERT_NE(cam, nullptr);
  Vec2 screen = cam->WorldToScreen({2, -1});
  Vec2 back = cam->ScreenToWorld(screen);
  EXPECT_NEAR(back.x, 2, 1e-4);
  EXPECT_NEAR(back.y, -1, 1e-4);
  EXPECT_NEAR(cam->ScreenToWorld({640, 0}).y, 5.4f, 1e-4);
  run.TapWorld({2, -1});
  // TapWorld returns after the frame in which the touch ended, before another frame clears it.
  EXPECT_EQ(app.input().GetTouch().phase, TouchPhase::Ended);
  EXPECT_NEAR(app.input().GetTouch().position.x, screen.x, 1e-3);
}

}  // namespace
