// The show as it is drawn, at a wide and a narrow screen: a score bubble, the self-count with
// raised cards and the round's table each show on screen. With CRIBBAGE_SHOT_DIR set, each
// drawn frame is also saved there as a PNG to look at.
#include <algorithm>
#include <cstdlib>

#include "ShowTable.h"
#include "art/ResourceBridge.h"
#include "platform/Render.h"
#include "platform/headless/HeadlessRenderStage.h"
#include "platform/headless/Png.h"
#include "platform/headless/SoftwareRenderer.h"
#include "platform/text/TtfText.h"

namespace show_test {
namespace {

constexpr int kLook = 6;

struct Screen {
  const char* name;
  int width, height;
};

class ShowScreensTest : public ShowTable, public ::testing::WithParamInterface<Screen> {
 protected:
  void BeforeScene(engine::App& a) override {
    ShowTable::BeforeScene(a);
    art::InstallResources(a.resources());
    a.SetFontMetrics(&Fonts());
    a.SetRenderStage(&stage_);
  }

  void SetUp() override {
    screenWidth = GetParam().width;
    screenHeight = GetParam().height;
  }

  static text::TtfText& Fonts() {
    static text::TtfText* fonts = new text::TtfText;
    return *fonts;
  }

  engine::Image Draw() {
    stage_.RequestFrame();
    run->RunFrames(1);
    return stage_.image();
  }

  // Draws the frame with and without `object`, saves the first, and tells whether the object
  // changes what is seen at its own place on screen.
  bool Seen(engine::SceneObject& object, const std::string& shot) {
    const engine::Image with = Draw();
    if (const char* dir = std::getenv("CRIBBAGE_SHOT_DIR")) {
      std::string error;
      const std::string path = std::string(dir) + "/" + shot + "_" + GetParam().name + ".png";
      EXPECT_TRUE(engine::WritePng(with, path, &error)) << error;
    }
    const engine::Vec2 at = app->mainCamera()->WorldToScreen(object.WorldPosition().xy());
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    if (x < 0 || y < 0 || x >= with.width || y >= with.height) return false;
    object.SetActive(false);
    const engine::Image without = Draw();
    object.SetActive(true);
    // A few pixels around its place, since a text's very centre may fall between two letters.
    for (int dy = -kLook; dy <= kLook; ++dy) {
      for (int dx = -kLook; dx <= kLook; ++dx) {
        const int px = std::clamp(x + dx, 0, with.width - 1);
        const int py = std::clamp(y + dy, 0, with.height - 1);
        if (with.At(px, py) != without.At(px, py)) return true;
      }
    }
    return false;
  }

  engine::SoftwareRenderer renderer_{&Fonts()};
  engine::HeadlessRenderStage stage_{renderer_};
};

TEST_P(ShowScreensTest, TheBubbleAndTheRoundsTableShowOnScreen) {
  Use(Counting::Auto);
  DealAndLayAway(false, kTwentyNine, "2D 9H");
  ASSERT_TRUE(PlayOut());
  ASSERT_TRUE(Record(kLongPatience, [this] { return awards.size() == 3; }));
  run->RunFrames(15);  // the bubble has popped up
  ASSERT_TRUE(gm->bubbleHum->activeSelf());
  EXPECT_TRUE(Seen(*gm->bubbleHum, "show_bubble"));
  ASSERT_TRUE(RecordUntil(phases::WAITSUBMIT));
  run->RunFrames(5);
  EXPECT_TRUE(Seen(gm->endTextHumTotal->object(), "round_end_table"));
}

TEST_P(ShowScreensTest, TheSelfCountShowsItsRaisedCardsAndButtons) {
  Use(Counting::Muggins);
  DealAndLayAway(false, kTwentyNine, "2D 9H");
  ASSERT_TRUE(PlayOut());
  ASSERT_TRUE(RecordUntil(phases::SELFCOUNTHAND));
  run->RunFrames(30);
  Raise("5C 5D 5H 5S");
  ASSERT_TRUE(ButtonLit());
  EXPECT_TRUE(Seen(muggins().getPointsButton->object(), "muggins_raised"));
  EXPECT_TRUE(Seen(gm->CardOf(*match::ParseCard("5S"))->object(), "muggins_raised"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShowScreensTest,
                         ::testing::Values(Screen{"1920x1080", 1920, 1080},
                                           Screen{"1024x768", 1024, 768}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace show_test
