// The draw list: what is drawn, in which order, and where on the window.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/DrawList.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "tests/render/FakeText.h"

namespace {

using engine::App;
using engine::AppConfig;
using engine::DrawLayer;
using engine::SceneObject;
using engine::SpriteRenderer;
using engine::Vec2;

constexpr float kTolerance = 1e-3f;

// A picture of w x h pixels at 100 pixels per unit, pivot in the centre.
std::shared_ptr<const engine::Sprite> Picture(int w, int h, engine::SliceBorder border = {}) {
  auto image = std::make_shared<engine::Image>();
  image->width = w;
  image->height = h;
  image->pixels.assign(static_cast<size_t>(w) * h, 0xffffffffu);
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->image = image;
  sprite->border = border;
  return sprite;
}

// A 1920 x 1080 app with a camera that shows 10.8 world units of height: 100 pixels per unit.
struct World {
  App app{AppConfig{1, 1920, 1080}};
  World() {
    SceneObject& cam = app.scenes().active().CreateObject("Camera");
    cam.AddComponent<engine::Camera>().orthographicSize = 5.4f;
  }
  SpriteRenderer& Sprite(const std::string& name, DrawLayer layer = DrawLayer::Default,
                         int order = 0, SceneObject* parent = nullptr) {
    SceneObject& o = parent ? parent->AddChild(name) : app.scenes().active().CreateObject(name);
    auto& sr = o.AddComponent<SpriteRenderer>(Picture(100, 100));
    sr.layer = layer;
    sr.order = order;
    return sr;
  }
};

std::vector<std::string> Order(const engine::DrawList& list) {
  std::vector<std::string> names;
  for (const auto& item : list.items)
    names.push_back(item.source->object().name());
  return names;
}

TEST(DrawOrderTest, LayerThenOrderThenTree) {
  World w;
  w.Sprite("popup", DrawLayer::PopUp, -5);
  w.Sprite("card9", DrawLayer::Card, 9);
  w.Sprite("card2", DrawLayer::Card, 2);
  w.Sprite("boardA", DrawLayer::Board, 0);
  w.Sprite("boardB", DrawLayer::Board, 0);
  w.Sprite("between", DrawLayer::Between, 0);
  w.Sprite("default", DrawLayer::Default, 100);
  EXPECT_EQ(Order(engine::BuildDrawList(w.app)),
            (std::vector<std::string>{"default", "card2", "card9", "boardA", "boardB", "between",
                                      "popup"}));
}

TEST(DrawOrderTest, CanvasesDrawOverTheWorldBySortingOrder) {
  World w;
  SceneObject& high = w.app.scenes().active().CreateObject("HighCanvas");
  high.AddComponent<engine::Canvas>().sortingOrder = 5;
  SceneObject& low = w.app.scenes().active().CreateObject("LowCanvas");
  low.AddComponent<engine::Canvas>().sortingOrder = -1;
  w.Sprite("onHigh", DrawLayer::Default, 0, &high);
  w.Sprite("onLow", DrawLayer::PopUp, 50, &low);
  w.Sprite("world", DrawLayer::PopUp, 1000);
  EXPECT_EQ(Order(engine::BuildDrawList(w.app)),
            (std::vector<std::string>{"world", "onLow", "onHigh"}));
}

TEST(DrawOrderTest, PersistentObjectsComeFirstInTreeOrder) {
  World w;
  w.Sprite("active");
  SceneObject& kept = w.app.scenes().active().CreateObject("kept");
  kept.AddComponent<SpriteRenderer>(Picture(10, 10));
  w.app.scenes().MakePersistent(kept);
  EXPECT_EQ(Order(engine::BuildDrawList(w.app)), (std::vector<std::string>{"kept", "active"}));
}

TEST(DrawListTest, SkipsHiddenInactiveAndEmpty) {
  World w;
  w.Sprite("shown");
  w.Sprite("invisible").visible = false;
  w.Sprite("disabled").enabled = false;
  w.Sprite("transparent").color.a = 0;
  SceneObject& parent = w.app.scenes().active().CreateObject("off");
  w.Sprite("underInactive", DrawLayer::Default, 0, &parent);
  parent.SetActive(false);
  w.Sprite("farAway").object().localPosition = {100, 0, 0};
  w.app.scenes().active().CreateObject("noPicture").AddComponent<SpriteRenderer>();
  EXPECT_EQ(Order(engine::BuildDrawList(w.app)), std::vector<std::string>{"shown"});
}

TEST(DrawListTest, WorldWithoutCameraDrawsNothing) {
  App app(AppConfig{1, 800, 600});
  app.scenes().active().CreateObject("s").AddComponent<SpriteRenderer>(Picture(10, 10));
  EXPECT_TRUE(engine::BuildDrawList(app).items.empty());
}

void ExpectCorner(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, kTolerance);
  EXPECT_NEAR(got.y, want.y, kTolerance);
}

TEST(DrawListTest, PlacesASpriteThroughTheCamera) {
  World w;
  auto& sr = w.Sprite("s");  // 1 x 1 unit, 100 x 100 pixels
  sr.object().localPosition = {2, 1, 0};
  sr.color = {1, 0.5f, 0, 0.5f};
  auto list = engine::BuildDrawList(w.app);
  ASSERT_EQ(list.items.size(), 1u);
  const auto& q = list.items[0].quads.at(0);
  // Window centre (960, 540) is the world origin; y runs downwards.
  ExpectCorner(q.corners[0], {1110, 390});
  ExpectCorner(q.corners[2], {1210, 490});
  EXPECT_TRUE(q.axisAligned);
  EXPECT_EQ(q.color, engine::Color(0.5f, 0.25f, 0, 0.5f));  // premultiplied
  EXPECT_EQ(list.background, w.app.mainCamera()->background);
  EXPECT_EQ(list.items[0].sprite, sr.sprite);  // its path names the picture
}

TEST(DrawListTest, PivotSizeAndMirroring) {
  World w;
  auto& sr = w.Sprite("s");
  auto sprite = std::make_shared<engine::Sprite>(*sr.sprite);
  sprite->pivot = {0, 0};  // bottom left
  sr.sprite = sprite;
  sr.size = {2, 1};
  sr.flipX = true;
  auto list = engine::BuildDrawList(w.app);
  const auto& q = list.items.at(0).quads.at(0);
  ExpectCorner(q.corners[3], {960, 540});  // bottom left on the origin
  ExpectCorner(q.corners[1], {1160, 440});
  EXPECT_FLOAT_EQ(q.srcX0, 100);  // mirrored: the picture's right edge shows on the left
  EXPECT_FLOAT_EQ(q.srcX1, 0);
}

TEST(DrawListTest, FillAmountKeepsTheLeftShare) {
  World w;
  auto& sr = w.Sprite("bar");
  sr.fillAmount = 0.25f;
  auto list = engine::BuildDrawList(w.app);
  const auto& q = list.items.at(0).quads.at(0);
  EXPECT_NEAR(q.corners[1].x - q.corners[0].x, 25, kTolerance);
  EXPECT_FLOAT_EQ(q.srcX1, 25);
}

// A card turned about the vertical axis narrows by the cosine of the angle; the rank text on it
// turns with it. Past 90 degrees the picture is seen from behind, mirrored.
TEST(FlipTest, TurningAboutYNarrowsTheQuad) {
  for (float angle : {0.0f, 30.0f, 60.0f, 89.0f, 120.0f, 180.0f}) {
    World w;
    auto& sr = w.Sprite("card");
    sr.object().localEulerAngles = {0, angle, 0};
    auto list = engine::BuildDrawList(w.app);
    float expected = 100 * std::cos(angle * 3.14159265f / 180);
    ASSERT_EQ(list.items.size(), 1u) << angle;
    const auto& q = list.items[0].quads[0];
    EXPECT_NEAR(q.corners[1].x - q.corners[0].x, expected, 0.01f) << angle;
    EXPECT_NEAR(q.corners[3].y - q.corners[0].y, 100, 0.01f) << angle;
  }
}

TEST(FlipTest, ChildrenOfATurnedCardFollowIt) {
  World w;
  SceneObject& card = w.app.scenes().active().CreateObject("card");
  card.localEulerAngles = {0, 60, 0};
  auto& pip = w.Sprite("pip", DrawLayer::Default, 0, &card);
  pip.object().localPosition = {1, 0, 0};
  auto list = engine::BuildDrawList(w.app);
  const auto& q = list.items.at(0).quads.at(0);
  // The pip's centre sits cos(60) = 0.5 units right of the card's centre.
  EXPECT_NEAR((q.corners[0].x + q.corners[1].x) / 2, 960 + 50, 0.01f);
  EXPECT_NEAR(q.corners[1].x - q.corners[0].x, 50, 0.01f);
}

struct CanvasCase {
  int width, height;
  float scale;
};

// Test names and failure messages show the window size rather than the case's bytes.
void PrintTo(const CanvasCase& c, std::ostream* out) {
  *out << c.width << "x" << c.height;
}

class CanvasScaleTest : public testing::TestWithParam<CanvasCase> {};

// A canvas keeps its 1920 x 1080 reference whole on any window, centred, without stretching.
TEST_P(CanvasScaleTest, ScalesTheReferenceUniformlyAndCentres) {
  const CanvasCase c = GetParam();
  App app(AppConfig{1, c.width, c.height});
  SceneObject& root = app.scenes().active().CreateObject("Canvas");
  root.AddComponent<engine::Canvas>();
  SceneObject& corner = root.AddChild("corner");
  corner.localPosition = {960 - 50, 540 - 50, 0};  // a 100 x 100 element in the top-right corner
  corner.AddComponent<SpriteRenderer>(Picture(100, 100));
  auto list = engine::BuildDrawList(app);
  const auto& q = list.items.at(0).quads.at(0);
  float right = c.width / 2.0f + 960 * c.scale, top = c.height / 2.0f - 540 * c.scale;
  ExpectCorner(q.corners[1], {right, top});
  ExpectCorner(q.corners[3], {right - 100 * c.scale, top + 100 * c.scale});
}

INSTANTIATE_TEST_SUITE_P(Windows, CanvasScaleTest,
                         testing::Values(CanvasCase{1920, 1080, 1}, CanvasCase{1280, 720, 2.0f / 3},
                                         CanvasCase{1000, 1000, 1000.0f / 1920},
                                         CanvasCase{3000, 1080, 1}));

TEST(SliceTest, NineQuadsWithBordersKeptAtTheirSize) {
  World w;
  // A 100 x 100 picture with 10-pixel borders (0.1 units), stretched to 3 x 2 units.
  auto& sr = w.Sprite("panel");
  sr.sprite = Picture(100, 100, {10, 20, 30, 40});
  sr.drawMode = engine::SpriteDrawMode::Sliced;
  sr.size = {3, 2};
  auto list = engine::BuildDrawList(w.app);
  const auto& quads = list.items.at(0).quads;
  ASSERT_EQ(quads.size(), 9u);
  // Bottom-left piece: 10 x 20 window pixels, from the picture's bottom-left corner.
  const auto& bl = quads[0];
  EXPECT_NEAR(bl.corners[1].x - bl.corners[0].x, 10, kTolerance);
  EXPECT_NEAR(bl.corners[3].y - bl.corners[0].y, 20, kTolerance);
  EXPECT_FLOAT_EQ(bl.srcX0, 0);
  EXPECT_FLOAT_EQ(bl.srcY0, 80);
  EXPECT_FLOAT_EQ(bl.srcY1, 100);
  // The middle stretches to fill what the borders leave.
  const auto& mid = quads[4];
  EXPECT_NEAR(mid.corners[1].x - mid.corners[0].x, 300 - 10 - 30, kTolerance);
  EXPECT_NEAR(mid.corners[3].y - mid.corners[0].y, 200 - 20 - 40, kTolerance);
  EXPECT_FLOAT_EQ(mid.srcX0, 10);
  EXPECT_FLOAT_EQ(mid.srcX1, 70);
  // Top-right piece ends on the sprite's corner.
  const auto& tr = quads[8];
  ExpectCorner(tr.corners[1], {960 + 150, 540 - 100});
  EXPECT_FLOAT_EQ(tr.srcY0, 0);
  EXPECT_FLOAT_EQ(tr.srcX1, 100);
}

TEST(SliceTest, BordersShrinkWhenTheSpriteIsSmaller) {
  World w;
  auto& sr = w.Sprite("tiny");
  sr.sprite = Picture(100, 100, {40, 40, 40, 40});
  sr.drawMode = engine::SpriteDrawMode::Sliced;
  sr.size = {0.4f, 1};  // 40 pixels wide: the 40 + 40 pixel borders halve, no middle column
  auto list = engine::BuildDrawList(w.app);
  const auto& quads = list.items.at(0).quads;
  ASSERT_EQ(quads.size(), 6u);
  EXPECT_NEAR(quads[0].corners[1].x - quads[0].corners[0].x, 20, kTolerance);
}

TEST(SliceTest, SimpleModeIgnoresBorders) {
  World w;
  auto& sr = w.Sprite("plain");
  sr.sprite = Picture(100, 100, {10, 10, 10, 10});
  EXPECT_EQ(engine::BuildDrawList(w.app).items.at(0).quads.size(), 1u);
}

TEST(TextItemTest, LaysOutAtTheScreenSize) {
  World w;
  fake::Metrics metrics;
  w.app.SetFontMetrics(&metrics);
  SceneObject& o = w.app.scenes().active().CreateObject("label");
  o.localScale = {2, 2, 1};
  auto& label = o.AddComponent<engine::TextLabel>("hi", 0.3f);
  label.layer = DrawLayer::Card;
  auto list = engine::BuildDrawList(w.app);
  ASSERT_EQ(list.items.size(), 1u);
  const auto& item = list.items[0];
  EXPECT_EQ(item.kind, engine::DrawItemKind::Text);
  // 0.3 units at scale 2 through 100 pixels per unit: 60-pixel text.
  EXPECT_FLOAT_EQ(item.text.layout.pixelSize, 60);

  std::vector<engine::DrawQuad> quads;
  engine::AppendTextQuads(item.text, metrics, quads);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(metrics.lastPixelSize, 60);
  // Centred on the origin: 60 pixels of width, pixel for pixel.
  EXPECT_NEAR(quads[0].corners[0].x, 960 - 30, kTolerance);
  EXPECT_NEAR(quads[0].corners[1].x - quads[0].corners[0].x, 60, kTolerance);
}

TEST(TextItemTest, OutlineUnderlineAndRunColours) {
  World w;
  fake::Metrics metrics;
  w.app.SetFontMetrics(&metrics);
  SceneObject& o = w.app.scenes().active().CreateObject("label");
  auto& label = o.AddComponent<engine::TextLabel>("a<u><color=#ff0000>b</color></u>", 0.2f);
  label.richText = true;
  label.color = {0, 0, 1, 0.5f};
  label.outlineColor = {0, 0, 0, 1};
  label.outlineWidth = 0.02f;
  std::vector<engine::DrawQuad> quads;
  engine::AppendTextQuads(engine::BuildDrawList(w.app).items.at(0).text, metrics, quads);
  // Two outlines, then "a" in the label's colour, "b" in red and its underline.
  ASSERT_EQ(quads.size(), 5u);
  EXPECT_EQ(quads[0].color, engine::Color(0, 0, 0, 0.5f));
  EXPECT_EQ(quads[2].color, engine::Color(0, 0, 0.5f, 0.5f));
  EXPECT_EQ(quads[3].color, engine::Color(0.5f, 0, 0, 0.5f));
  EXPECT_EQ(quads[4].image, nullptr);
  EXPECT_EQ(quads[4].color, quads[3].color);
  // Outlines are 2 pixels wider on each side, and land 2 pixels further out.
  EXPECT_NEAR(quads[0].corners[0].x, quads[2].corners[0].x - 2, kTolerance);
}

TEST(TextItemTest, NoMetricsNoText) {
  World w;
  w.app.scenes().active().CreateObject("label").AddComponent<engine::TextLabel>("x");
  EXPECT_TRUE(engine::BuildDrawList(w.app).items.empty());
}

TEST(LinkAtTest, FindsLinksOnACanvasAtAnyWindowSize) {
  for (int height : {1080, 540}) {
    App app(AppConfig{1, height * 16 / 9, height});
    fake::Metrics metrics;
    app.SetFontMetrics(&metrics);
    SceneObject& root = app.scenes().active().CreateObject("Canvas");
    root.AddComponent<engine::Canvas>();
    SceneObject& o = root.AddChild("terms");
    auto& label = o.AddComponent<engine::TextLabel>("read <link=\"policy\">this</link>", 40);
    label.richText = true;
    label.align = engine::TextAlign::Left;
    // "read " spans canvas x 0..100 and "this" 100..180, the line y 0..40 above the anchor.
    label.verticalAlign = engine::TextVAlign::Bottom;
    float s = height / 1080.0f;
    auto at = [&](float x, float y) {
      return Vec2{app.screenWidth() / 2.0f + x * s, height / 2.0f - y * s};
    };
    EXPECT_EQ(engine::LinkAt(app, label, at(140, 10)), "policy") << height;
    EXPECT_EQ(engine::LinkAt(app, label, at(50, 10)), "") << height;
    EXPECT_EQ(engine::LinkAt(app, label, at(140, 60)), "") << height;
  }
}

TEST(LinkAtTest, FindsLinksOnARotatedWorldLabel) {
  World w;
  fake::Metrics metrics;
  w.app.SetFontMetrics(&metrics);
  SceneObject& o = w.app.scenes().active().CreateObject("sign");
  o.localEulerAngles = {0, 0, 90};  // reads upwards
  auto& label = o.AddComponent<engine::TextLabel>("<link=up>abcd</link>", 1);
  label.richText = true;
  // The 2-unit line runs from world y -1 to 1 along x = 0 (plus or minus half a line).
  EXPECT_EQ(engine::LinkAt(w.app, label, {960, 540 - 80}), "up");
  EXPECT_EQ(engine::LinkAt(w.app, label, {960 + 150, 540}), "");
}

}  // namespace

namespace {

TEST(SignatureTest, ChangesWithWhatIsDrawnOnly) {
  World w;
  fake::Metrics metrics;
  w.app.SetFontMetrics(&metrics);
  auto& sr = w.Sprite("s");
  auto& label =
      w.app.scenes().active().CreateObject("t").AddComponent<engine::TextLabel>("a", 0.5f);
  const uint64_t first = engine::Signature(engine::BuildDrawList(w.app));
  EXPECT_EQ(engine::Signature(engine::BuildDrawList(w.app)), first);
  sr.object().localPosition.x += 0.01f;
  const uint64_t moved = engine::Signature(engine::BuildDrawList(w.app));
  EXPECT_NE(moved, first);
  label.text = "b";
  EXPECT_NE(engine::Signature(engine::BuildDrawList(w.app)), moved);
  label.text = "a";
  sr.color.a = 0.5f;
  EXPECT_NE(engine::Signature(engine::BuildDrawList(w.app)), moved);
}

// A renderer marked still says so in its item, and draws the same: the list's signature stays.
TEST(SignatureTest, TheStillHintIsCarriedAndChangesNothingDrawn) {
  World w;
  auto& backdrop = w.Sprite("backdrop");
  w.Sprite("card");
  const uint64_t before = engine::Signature(engine::BuildDrawList(w.app));
  backdrop.still = true;
  const engine::DrawList list = engine::BuildDrawList(w.app);
  ASSERT_EQ(list.items.size(), 2u);
  EXPECT_TRUE(list.items[0].still);
  EXPECT_FALSE(list.items[1].still);
  EXPECT_EQ(engine::Signature(list), before);
}

}  // namespace

// Each halved pixel is the mean of four, every channel rounded to nearest; an odd picture's last
// column (or row) is its own neighbour.
TEST(MipTest, HalfSizeTakesTheRoundedMeanOfFourPixels) {
  engine::Image image;
  image.width = 3;
  image.height = 2;
  image.pixels = {0xff000000u, 0x01020304u, 0xfffefdfcu, 0x03030303u, 0xffffffffu, 0x00000001u};
  const engine::Image half = engine::HalfSize(image);
  ASSERT_EQ(half.width, 2);
  ASSERT_EQ(half.height, 1);
  EXPECT_EQ(half.At(0, 0), 0x81414142u);
  EXPECT_EQ(half.At(1, 0), 0x807f7f7fu);
}
