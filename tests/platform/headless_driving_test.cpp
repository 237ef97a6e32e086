// Driving an app without a window: tapping scene objects by path, and running it to the end.
#include <gtest/gtest.h>

#include <vector>

#include "platform/App.h"
#include "platform/Physics2D.h"
#include "platform/Render.h"
#include "platform/Ui.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/headless/HeadlessRunner.h"

namespace {

using engine::App;
using engine::SceneObject;
using engine::Vec2;

// Records what lies under the touch in the frame each tap begins.
class TapLog : public engine::Component {
 public:
  // The list is borrowed and written to in each tap's first frame, so it must outlive this
  // component.
  explicit TapLog(std::vector<const SceneObject*>* hits) : hits_(hits) {}
  void Update() override {
    const engine::Input& in = app().input();
    // The count is tested first because there is a touch to read only while it is above zero. Only
    // the beginning phase is logged, so a tap that lasts several frames still gives one entry.
    if (in.touchCount() == 0 || in.GetTouch().phase != engine::TouchPhase::Began) return;
    auto* hit = engine::Raycast(app(), app().mainCamera()->ScreenToWorld(in.GetTouch().position));
    // A tap that hits no collider is logged as null, so a miss makes the list differ instead of
    // going unnoticed.
    hits_->push_back(hit ? &hit->object() : nullptr);
  }

 private:
  std::vector<const SceneObject*>* hits_;
};

struct TapFixture : ::testing::Test {
  // Declared before the app, so it is destroyed after the app and the TapLog that points to it.
  std::vector<const SceneObject*> hits;
  App app{{1, 1280, 720}};
  engine::HeadlessRunner run{app};
  engine::Scene& scene = app.scenes().active();

  void SetUp() override {
    // TapLog reads the main camera without a null check, so each test in this fixture needs one in
    // the scene.
    scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
    scene.CreateObject("Table").AddComponent<TapLog>(&hits);
  }
  // A small collider off its object's centre, under a turned and scaled parent: a tap that
  // misses the collider's own centre misses the card.
  SceneObject& Card(SceneObject& parent, const char* name, float x) {
    SceneObject& card = parent.AddChild(name);
    card.localPosition = {x, 0, 0};
    card.AddComponent<engine::BoxCollider2D>(Vec2{0.3f, 0.3f}, Vec2{0.4f, 0});
    return card;
  }
};

TEST_F(TapFixture, TapsTheCentreOfAnObjectsCollider) {
  SceneObject& cards = scene.CreateObject("Cards");
  // C5's collider centre is at 1 + 0.4 = 1.4 in the parent's space and C6's at -1 + 0.4 = -0.6.
  // The scale of 2 puts each centre 0.8 from its object's own position, while the box reaches only
  // 0.3 from its centre, so a tap aimed at the object would log null.
  cards.localPosition = {3, 1, 0};
  cards.localEulerAngles = {0, 0, 90};
  cards.localScale = {2, 2, 1};
  SceneObject& five = Card(cards, "C5", 1);
  SceneObject& six = Card(cards, "C6", -1);
  ASSERT_TRUE(run.TapObject("Cards/C5"));
  ASSERT_TRUE(run.TapObject("Cards/C6"));
  EXPECT_EQ(hits, (std::vector<const SceneObject*>{&five, &six}));
}

TEST_F(TapFixture, TapsTheCentreOfAUiRectOnACanvas) {
  SceneObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  SceneObject& panel = canvas.AddChild("Panel");
  // With the panel's scale and offset, Play lies at (100 + 300 * 0.5, 50 - 200 * 0.5) = (250, -50)
  // on the canvas and is 20 wide, so using its local position alone would miss it.
  panel.localPosition = {100, 50, 0};
  panel.localScale = {0.5f, 0.5f, 1};
  SceneObject& play = panel.AddChild("Play");
  play.localPosition = {300, -200, 0};
  play.AddComponent<engine::UiRect>(Vec2{40, 40});
  int clicks = 0;
  play.AddComponent<engine::Button>().onClick.AddListener([&] { ++clicks; });
  ASSERT_TRUE(run.TapObject("Canvas/Panel/Play"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(TapFixture, NothingToTapRunsNoFrame) {
  SceneObject& cards = scene.CreateObject("Cards");
  Card(cards, "C5", 0).SetActive(false);
  cards.AddChild("Label");
  const uint64_t frames = app.clock().frameCount();
  // In turn: a child that does not exist, an inactive card, an active object with nothing to hit,
  // and a root that does not exist.
  for (const char* path : {"Cards/C9", "Cards/C5", "Cards/Label", "Nowhere/C5"})
    EXPECT_FALSE(run.TapObject(path)) << path;
  EXPECT_EQ(app.clock().frameCount(), frames);
  EXPECT_TRUE(hits.empty());
}

// Quits the app in its nth frame.
class QuitAt : public engine::Component {
 public:
  explicit QuitAt(int frame) : frame_(frame) {}
  void Update() override {
    // Counting before comparing makes the number start at 1: with 7, the seventh Update quits.
    if (++seen_ == frame_) app().Quit();
  }

 private:
  int frame_;
  int seen_ = 0;
};

TEST(HeadlessDriverTest, RunsToTheFrameLimitAndKeepsTheLastFrame) {
  App app({1, 64, 36});
  app.scenes().active().CreateObject("Main Camera").AddComponent<engine::Camera>().background =
      engine::Color::FromBytes(200, 30, 90);
  engine::Image shot;
  engine::HeadlessDriver driver({5, &shot}, nullptr);
  driver.Run(app);
  EXPECT_EQ(driver.framesRun(), 5);
  EXPECT_EQ(app.clock().frameCount(), 5u);
  ASSERT_EQ(shot.width, 64);
  ASSERT_EQ(shot.height, 36);
  // The bytes 200, 30, 90 are c8, 1e, 5a in hex, below an opaque alpha of ff.
  EXPECT_EQ(shot.At(10, 10), 0xffc81e5au);
}

TEST(HeadlessDriverTest, WithoutALimitRunsUntilTheAppQuitsAndStillKeepsItsLastState) {
  App app({1, 64, 36});
  app.scenes().active().CreateObject("Main Camera").AddComponent<engine::Camera>();
  app.scenes().active().CreateObject("Quitter").AddComponent<QuitAt>(7);
  engine::Image shot;
  // A limit of 0 means none, so Run returns here only because QuitAt ends the app.
  engine::HeadlessDriver driver({0, &shot}, nullptr);
  driver.Run(app);
  EXPECT_EQ(driver.framesRun(), 7);
  EXPECT_EQ(shot.width, 64);
}

}  // namespace
