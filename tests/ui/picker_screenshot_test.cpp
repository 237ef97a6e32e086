// A settings-like screen with two snap-scroller pickers, card backs and tables, stepped through
// touches and drawn to PNG: the centred item is drawn enlarged and in full colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "art/ResourceBridge.h"
#include "look/Counts.h"
#include "look/Pictures.h"
#include "platform/App.h"
#include "platform/DrawList.h"
#include "platform/Render.h"
#include "platform/Ui.h"
#include "platform/headless/HeadlessRenderStage.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/Png.h"
#include "platform/headless/SoftwareRenderer.h"
#include "platform/text/TtfText.h"
#include "ui/ScrollItem.h"
#include "ui/ScrollSnap.h"

namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr engine::Color kShown{1, 1, 1, 1};
// The tint of the items beside the centred one. It differs clearly from white, so the colour
// checks can tell a chosen item from its neighbours.
constexpr engine::Color kDimmed{0.6f, 0.62f, 0.68f, 1};
constexpr Vec2 kCardSize{200, 280};
constexpr Vec2 kThumbSize{260, 146};
constexpr float kBacksRow = 150;
// Heights count upwards from the middle of the canvas. The backs reach down to 150 - 140 = 10, and
// the title of the tables sits at -290 + 73 + 70 = -147, so the two rows stay apart.
constexpr float kTablesRow = -290;
// The strips are 1500 wide and end at 750 from the middle. An arrow, about 90 wide once scaled,
// begins near 845, so a tap on it does not land on the strip.
constexpr float kArrowX = 890;
// Less than the 200 width of a card, which works because the neighbours are drawn at 0.7, or 140
// wide: half of each is 100 + 70 = 170, which leaves a gap of 20.
constexpr float kBackDistance = 190;
// An upper bound on the wait, so a picker that never comes to rest fails the test instead of
// hanging it.
constexpr int kMostFrames = 600;

// One picker: a strip-shaped scroll view with its title, over the panel.
struct Strip {
  // The pointers in a strip refer to components owned by the scene, so they hold only as long as
  // the screen's app does.
  DLW::UI::ScrollSnap* snap = nullptr;
  std::vector<engine::SpriteRenderer*> sprites;
  engine::TextLabel* title = nullptr;
};

class PickerScreen {
 public:
  explicit PickerScreen(Vec2 window)
      : app({1, static_cast<int>(window.x), static_cast<int>(window.y)}) {
    // The pictures must be installed before the panel, strips and arrows are built, since those
    // load their sprites straight away.
    art::InstallResources(app.resources());
    app.SetFontMetrics(&text);
    app.SetRenderStage(&stage);
    auto& camera = app.scenes().active().CreateObject("Camera").AddComponent<engine::Camera>();
    camera.background = engine::Color::FromBytes(18, 52, 38);
    app.SetMainCamera(&camera);
    canvas = &app.scenes().active().CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    Panel();
    // The backs go round as a ring; the tables are a bounded, tight-packed row.
    backs = MakeStrip("Backs", kBacksRow, "Card back", look::kCardBackCount, kCardSize, false);
    backs.snap->isInfinity = true;
    // Replaces the spacing of 250 that MakeStrip derived from the card width, so the ring is
    // packed more closely.
    backs.snap->itemDistance = kBackDistance;
    tables = MakeStrip("Tables", kTablesRow, "Table", look::kTableCount, kThumbSize, true);
    for (bool left : {true, false})
      Arrow(left, *backs.snap);
  }
  ~PickerScreen() {
    // The app only borrows the stage and the font metrics, so both are taken back before the
    // members are destroyed.
    app.SetRenderStage(nullptr);
    app.SetFontMetrics(nullptr);
  }

  engine::Image Draw() {
    // The frame is asked for first and then run; the image read afterwards is the one drawn by
    // that run.
    stage.RequestFrame();
    run.RunFrames(1);
    return stage.image();
  }

  // The drawn width of a sprite in window pixels.
  float DrawnWidth(const engine::SpriteRenderer* sprite) {
    for (const engine::DrawItem& item : engine::BuildDrawList(app).items) {
      // An entry without quads has no corners to measure. A sprite that is not drawn at all gives
      // 0, which fails the width checks.
      if (item.source != sprite || item.quads.empty()) continue;
      const engine::DrawQuad& q = item.quads.front();
      return (q.corners[1] - q.corners[0]).Length();
    }
    return 0;
  }

  bool Settled() const { return !backs.snap->gliding() && !tables.snap->gliding(); }

  // The order of these members matters: the renderer takes the text, the stage takes the renderer
  // and the runner takes the app. Members are built from top to bottom and destroyed in reverse.
  text::TtfText text;
  engine::SoftwareRenderer renderer{&text};
  engine::HeadlessRenderStage stage{renderer};
  engine::App app;
  engine::HeadlessRunner run{app};
  SceneObject* canvas = nullptr;
  Strip backs, tables;

 private:
  void Panel() {
    SceneObject& panel = canvas->AddChild("Panel");
    auto& sprite =
        panel.AddComponent<engine::SpriteRenderer>(app.resources().LoadSprite("UI/PanelDark"));
    sprite.drawMode = engine::SpriteDrawMode::Sliced;
    sprite.size = {1860, 980};
  }

  // The last argument chooses the pictures as well as the packing: true means table thumbnails in
  // a tight row, false means card backs.
  Strip MakeStrip(const char* name, float y, const char* title, int count, Vec2 size, bool tight) {
    Strip strip;
    SceneObject& view = canvas->AddChild(name);
    view.localPosition = {0, y, 0};
    view.AddComponent<engine::UiRect>(Vec2{1500, size.y + 60});
    auto& scroll = view.AddComponent<engine::ScrollView>();
    scroll.content = &view.AddChild("Content");
    strip.snap = &view.AddComponent<DLW::UI::ScrollSnap>();
    strip.snap->itemDistance = size.x + 50;
    strip.snap->tightPack = tight;
    strip.snap->selectedItemColor = kShown;
    strip.snap->defaultItemColor = kDimmed;
    // The items are added after the picker component exists. The test starts the picker with
    // InitializeScroll once all of them are in place.
    for (int i = 0; i < count; ++i) {
      SceneObject& item = scroll.content->AddChild(name + std::to_string(i));
      item.AddComponent<engine::UiRect>(size);
      const std::string picture = tight ? look::TableThumbnailPicture(i) : look::CardBackPicture(i);
      auto& sprite = item.AddComponent<engine::SpriteRenderer>(app.resources().LoadSprite(picture));
      sprite.size = size;
      item.AddComponent<DLW::UI::ScrollItem>().images = {&sprite};
      strip.sprites.push_back(&sprite);
    }
    SceneObject& heading = canvas->AddChild(std::string(name) + "Title");
    heading.localPosition = {0, y + size.y * 0.5f + 70, 0};
    strip.title = &heading.AddComponent<engine::TextLabel>(title, 44);
    strip.title->bold = true;
    // The owner follows the picker through its event, as the settings screen does; a ring's
    // count goes on past its ends, so it names the item modulo the count.
    strip.snap->ScrollIndexChanged.AddListener([label = strip.title, title, count](int index) {
      // The remainder of a negative number is negative in C++, so the count is added before the
      // second remainder. With 8 items, -1 gives -1, then 7, shown as 8 of 8; index 8 gives 0,
      // shown as 1 of 8.
      const int item = (index % count + count) % count;
      label->text =
          std::string(title) + "  " + std::to_string(item + 1) + " of " + std::to_string(count);
    });
    // The strip is returned by value. The listener above copied the label pointer rather than
    // referring to this local, so it remains usable afterwards.
    return strip;
  }

  void Arrow(bool left, DLW::UI::ScrollSnap& snap) {
    SceneObject& arrow = canvas->AddChild(left ? "BackLeft" : "BackRight");
    arrow.localPosition = {left ? -kArrowX : kArrowX, kBacksRow, 0};
    arrow.localScale = {0.7f, 0.7f, 1};
    arrow.AddComponent<engine::UiRect>(Vec2{128, 128});
    arrow.AddComponent<engine::SpriteRenderer>(app.resources().LoadSprite("UI/ButtonRound"));
    arrow.AddComponent<engine::Button>().onClick.AddListener(
        [&snap, left] { snap.ArrowPressed(left); });
    SceneObject& icon = arrow.AddChild("Icon");
    auto& sprite =
        icon.AddComponent<engine::SpriteRenderer>(app.resources().LoadSprite("Icons/Back"));
    // Both arrows share one picture, mirrored for the right-hand one.
    sprite.flipX = !left;
  }
};

class PickerScreenshotTest : public testing::TestWithParam<Vec2> {};

TEST_P(PickerScreenshotTest, DrawsTheCentredItemEnlarged) {
  const Vec2 window = GetParam();
  PickerScreen screen(window);
  ASSERT_TRUE(screen.text.available());
  screen.backs.snap->InitializeScroll(2);
  screen.tables.snap->InitializeScroll(3);
  // One arrow step on the backs, one quick swipe on the tables.
  ASSERT_TRUE(screen.run.TapObject("Canvas/BackRight"));
  const std::optional<Vec2> tables = screen.run.ScreenCentre("Canvas/Tables");
  ASSERT_TRUE(tables.has_value());
  // The swipe is given in units of a 1080-high window. At a height of 800 the factor is about
  // 0.74, so the full 120 units become some 89 pixels.
  const float s = window.y / 1080.0f;
  screen.run.Drag({*tables, *tables + Vec2{-60 * s, 0}, *tables + Vec2{-120 * s, 0}});
  ASSERT_TRUE(screen.run.RunUntil([&] { return screen.Settled(); }, kMostFrames));

  // The right arrow takes the backs from 2 to 3, and the swipe to the left takes the tables from 3
  // to 4. The title counts from one, hence 4 of 8.
  EXPECT_EQ(screen.backs.snap->currentScreen(), 3);
  EXPECT_EQ(screen.tables.snap->currentScreen(), 4);
  EXPECT_EQ(screen.backs.title->text, "Card back  4 of 8");
  // The tighter side of the window sets the scale. 1280x800 gives the smaller of 0.667 and 0.741,
  // so a card 200 wide is drawn about 133 pixels wide and its neighbours at 0.7 about 93.
  const float scale = std::min(window.x / 1920.0f, window.y / 1080.0f);
  EXPECT_NEAR(screen.DrawnWidth(screen.backs.sprites[3]), kCardSize.x * scale, 1);
  for (int beside : {2, 4})
    EXPECT_NEAR(screen.DrawnWidth(screen.backs.sprites[beside]), kCardSize.x * 0.7f * scale, 1);
  EXPECT_NEAR(screen.DrawnWidth(screen.tables.sprites[4]), kThumbSize.x * scale, 1);
  EXPECT_NEAR(screen.DrawnWidth(screen.tables.sprites[5]), kThumbSize.x * 0.7f * scale, 1);
  EXPECT_EQ(screen.backs.sprites[3]->color, kShown);
  EXPECT_EQ(screen.backs.sprites[4]->color, kDimmed);

  const engine::Image shot = screen.Draw();
  ASSERT_EQ(shot.width, static_cast<int>(window.x));
  const std::string path = std::string(UI_SHOT_DIR) + "/picker_strip_" +
                           std::to_string(shot.width) + "x" + std::to_string(shot.height) + ".png";
  std::string error;
  ASSERT_TRUE(engine::WritePng(shot, path, &error)) << error;
  EXPECT_TRUE(std::filesystem::exists(path));
}

INSTANTIATE_TEST_SUITE_P(Windows, PickerScreenshotTest,
                         testing::Values(Vec2{1920, 1080}, Vec2{1280, 800}),
                         [](const testing::TestParamInfo<Vec2>& info) {
                           // The sizes are cast to whole numbers because a decimal point is not
                           // allowed in a test name.
                           return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                  std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
