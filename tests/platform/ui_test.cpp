// Widgets driven through scripted touches: clicks, drags, sliders, text fields, scroll views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/Render.h"
#include "platform/Ui.h"
#include "platform/headless/HeadlessRunner.h"

namespace {

using engine::App;
using engine::HeadlessRunner;
using engine::SceneObject;
using engine::Vec2;

// A 1920x1080 window, so canvas units and window pixels differ only in origin and direction.
struct UiFixture : ::testing::Test {
  App app{{1, 1920, 1080}};
  HeadlessRunner run{app};
  SceneObject& canvasObject = app.scenes().active().CreateObject("Canvas");
  engine::Canvas& canvas = canvasObject.AddComponent<engine::Canvas>();

  // Adds a child with a rectangle to the given parent, or to the canvas when there is none. The
  // position is relative to that parent and marks the rectangle's centre: size 200 x 80 at (0, 0)
  // spans x -100..100 and y -40..40. The object belongs to the scene tree; callers just keep the
  // reference.
  SceneObject& Element(const char* name, Vec2 at, Vec2 size, SceneObject* parent = nullptr) {
    SceneObject& o = (parent ? *parent : canvasObject).AddChild(name);
    o.localPosition = {at.x, at.y, 0};
    o.AddComponent<engine::UiRect>(size);
    return o;
  }
  // Touches are scripted in window pixels, while the tests think in canvas units, so points pass
  // through here first.
  Vec2 Screen(Vec2 canvasPoint) const { return canvas.CanvasToScreen(canvasPoint); }
};

TEST_F(UiFixture, ButtonClicksOnlyWhenReleasedOverIt) {
  auto& button = Element("Play", {0, 0}, {200, 80}).AddComponent<engine::Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  run.Tap(Screen({50, 10}));
  EXPECT_EQ(clicks, 1);
  // The press lands on the button, but the release at y 300 is far above its top edge at 40.
  run.Drag({Screen({0, 0}), Screen({0, 300})});  // dragged off before release
  EXPECT_EQ(clicks, 1);
  button.interactable = false;
  run.Tap(Screen({0, 0}));
  EXPECT_EQ(clicks, 1);
  run.Tap(Screen({500, 0}));  // beside it
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, TopmostElementTakesTheTouchAndHigherCanvasesWin) {
  auto& under = Element("Under", {0, 0}, {400, 400}).AddComponent<engine::Button>();
  // Overlaps the middle of the first button and was added after it, so it lies on top where both
  // are hit.
  auto& over = Element("Over", {0, 0}, {100, 100}).AddComponent<engine::Button>();
  SceneObject& popupObject = app.scenes().active().CreateObject("PopUp");
  // Lifts this canvas above the fixture's one, which keeps its default sorting order.
  popupObject.AddComponent<engine::Canvas>().sortingOrder = 5;
  SceneObject& dialog = popupObject.AddChild("Dialog");
  dialog.localPosition = {300, 0, 0};
  // Centred at x 300, this spans x 150..450 and so covers the right edge of the first button,
  // which ends at 200. It has no click handler, yet it must still stop touches.
  dialog.AddComponent<engine::UiRect>(Vec2{300, 300});
  std::vector<std::string> log;
  under.onClick.AddListener([&] { log.push_back("under"); });
  over.onClick.AddListener([&] { log.push_back("over"); });
  run.Tap(Screen({0, 0}));
  // Outside the small button's -50..50 but inside the large one's -200..200.
  run.Tap(Screen({-150, 0}));
  run.Tap(Screen({190, 0}));  // the dialog blocks the button beneath it
  EXPECT_EQ(log, (std::vector<std::string>{"over", "under"}));
  EXPECT_EQ(app.ui().HitTest(app, Screen({190, 0}))->object().name(), "Dialog");
}

TEST_F(UiFixture, SliderFollowsTheTouchInWholeNumbers) {
  SceneObject& o = Element("Stake", {0, 0}, {1000, 40});
  auto& slider = o.AddComponent<engine::Slider>();
  // A range of 1000 over a track 1000 units wide makes one unit of x one step of value: x -500 is
  // 100, x 0 is 600, x 500 is 1100.
  slider.minValue = 100;
  slider.maxValue = 1100;
  slider.wholeNumbers = true;
  slider.handle = &o.AddChild("Handle");
  std::vector<float> seen;
  slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  // x 0.3 stands for 600.3, which whole numbers turn into 600. The handle is expected at 0 rather
  // than 0.3, so it follows the rounded value and not the finger.
  run.Tap(Screen({0.3f, 0}));
  EXPECT_EQ(slider.value(), 600);
  EXPECT_NEAR(slider.handle->localPosition.x, 0, 1e-3);
  run.Drag({Screen({0, 0}), Screen({250, 0}), Screen({900, 0})});
  EXPECT_EQ(slider.value(), 1100);  // clamped at the end
  // Stops the test here if nothing was reported, because back() on an empty vector is undefined.
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), 1100);
  // Setting the value from code is clamped as well: 50 lies below the minimum of 100.
  slider.SetValueWithoutNotify(50);
  EXPECT_EQ(slider.value(), 100);
}

TEST_F(UiFixture, DigitsOnlyFieldKeepsDigitsWithinItsLimitAndReportsTheEndOfEdit) {
  auto& field = Element("Bet", {0, 0}, {300, 60}).AddComponent<engine::TextInput>();
  field.digitsOnly = true;
  field.characterLimit = 6;
  std::vector<std::string> ended;
  field.onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
  run.Tap(Screen({0, 0}));
  ASSERT_TRUE(field.focused());
  // The letter, the dash and the line break are dropped, and the break does not end the edit. Of
  // the digits 1 to 9 the first six fit the limit.
  app.input().TextTyped("12a3-4\n56789");
  run.RunFrames(1);
  EXPECT_EQ(field.text, "123456");
  // Both keys fall in the same frame and must act in this order: the backspace takes the 6 away,
  // then Enter reports 12345 and drops the focus.
  app.input().BackspaceKey();
  app.input().EnterKey();
  run.RunFrames(1);
  EXPECT_EQ(ended, std::vector<std::string>{"12345"});
  EXPECT_FALSE(field.focused());
  // Enter ended the first edit, so the field needs the focus again before a touch elsewhere can
  // end a second one.
  run.Tap(Screen({0, 0}));
  run.Tap(Screen({700, 300}));  // a touch elsewhere ends the edit too
  EXPECT_EQ(ended.size(), 2u);
}

TEST_F(UiFixture, NameFieldCountsCharactersNotBytes) {
  auto& field = Element("Name", {0, 0}, {300, 60}).AddComponent<engine::TextInput>();
  field.characterLimit = 3;
  field.Focus();
  // The ë takes two bytes in UTF-8, so the kept text is three characters but four bytes. A limit
  // counted in bytes would cut it short.
  field.Type("Zoë!x");
  EXPECT_EQ(field.text, "Zoë");
  // Must remove both bytes of the ë, or a broken sequence would stay behind.
  field.Backspace();
  EXPECT_EQ(field.text, "Zo");
}

TEST_F(UiFixture, ScrollViewMovesItsContentAndReportsTheDrag) {
  SceneObject& view = Element("Scroll View", {0, 0}, {800, 300});
  auto& scroll = view.AddComponent<engine::ScrollView>();
  scroll.content = &view.AddChild("Content");
  scroll.vertical = false;
  // Without limits the content may follow the finger to -200; no contentMin or contentMax is set
  // here.
  scroll.movement = engine::ScrollView::Movement::Unrestricted;
  // With no glide after the release, the final position can be compared with the finger's.
  scroll.inertia = false;
  auto& item = Element("Item", {0, 0}, {100, 100}, scroll.content).AddComponent<engine::Button>();
  int clicks = 0, begins = 0, drags = 0, ends = 0;
  item.onClick.AddListener([&] { ++clicks; });
  scroll.onBeginDrag.AddListener([&](const engine::PointerEvent&) { ++begins; });
  scroll.onDrag.AddListener([&](const engine::PointerEvent&) { ++drags; });
  scroll.onEndDrag.AddListener([&](const engine::PointerEvent&) { ++ends; });
  // The path starts on the button and opens with a small step of 5 units. The content still ends a
  // full 200 to the left, so no distance is lost before the drag is recognised.
  run.Drag({Screen({0, 0}), Screen({-5, 0}), Screen({-100, 40}), Screen({-200, 40})});
  EXPECT_EQ(begins, 1);
  EXPECT_GE(drags, 2);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(clicks, 0);  // a drag over a button is not a click
  EXPECT_NEAR(scroll.content->localPosition.x, -200, 1e-3);
  EXPECT_EQ(scroll.content->localPosition.y, 0);  // horizontal only
  run.Tap(Screen({-200, 0}));                     // the item travelled with the content
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, ClampedScrollViewStaysInRangeAndGlidesWithInertia) {
  SceneObject& view = Element("List", {0, 0}, {400, 800});
  auto& scroll = view.AddComponent<engine::ScrollView>();
  scroll.content = &view.AddChild("Content");
  scroll.horizontal = false;
  // These bound the content's own position, not its size: y may run from 0 to 500.
  scroll.contentMin = {0, 0};
  scroll.contentMax = {0, 500};
  run.Drag({Screen({0, 0}), Screen({0, -30}), Screen({0, -60})});  // down: below the range
  // Gives the content time to settle, since the next drag counts on it starting from exactly 0.
  run.RunFrames(30);
  EXPECT_EQ(scroll.content->localPosition.y, 0);
  run.Drag({Screen({0, 0}), Screen({0, 40}), Screen({0, 80})});
  // Read right after the release, to compare with the position 30 frames later.
  float released = scroll.content->localPosition.y;
  EXPECT_GE(released, 80);  // the finger took it 80 up; the glide has begun
  run.RunFrames(30);
  EXPECT_GT(scroll.content->localPosition.y, released);  // it glides on
  EXPECT_LE(scroll.content->localPosition.y, 500);
}

}  // namespace
