// The play drawn: a go call and a 31 on their bubbles, at a wide and a 4:3 screen.
#include <cstdlib>
#include <string>

#include "art/ResourceBridge.h"
#include "platform/headless/HeadlessRenderStage.h"
#include "platform/headless/Png.h"
#include "platform/headless/SoftwareRenderer.h"
#include "platform/text/TtfText.h"
#include "tests/match/PlayTable.h"

namespace ingame_test {
namespace {

struct Screen {
  int width, height;
};

// Points of a bubble, in its own units, clear of its two lines of text.
constexpr engine::Vec2 kBubbleClear[] = {{-1.1f, -0.35f}, {1.1f, -0.35f}};
constexpr int kChannelTolerance = 12;

int Channel(uint32_t pixel, int shift) {
  return static_cast<int>((pixel >> shift) & 0xFF);
}

class PlayDrawnTest : public PlayTable, public ::testing::WithParamInterface<Screen> {
 protected:
  void BeforeScene(engine::App& a) override {
    art::InstallResources(a.resources());
    a.SetFontMetrics(&fonts);
    a.SetRenderStage(&stage);
  }
  ~PlayDrawnTest() override {
    run.reset();
    app.reset();  // before the drawing it was given
  }
  void OpenDrawn() { OpenAtExpert(true, GetParam().width, GetParam().height); }
  // Draws the next frame; with CRIBBAGE_SHOT_DIR set, keeps it there as a PNG file.
  const engine::Image& Draw(const std::string& name) {
    stage.RequestFrame();
    run->RunFrames(1);
    if (const char* dir = std::getenv("CRIBBAGE_SHOT_DIR")) {
      std::string error;
      const std::string path = std::string(dir) + "/" + name + "_" +
                               std::to_string(GetParam().width) + "x" +
                               std::to_string(GetParam().height) + ".png";
      EXPECT_TRUE(engine::WritePng(stage.image(), path, &error)) << error;
    }
    return stage.image();
  }

  // The frame shows the bubble's own picture at points of the bubble: it is drawn on top of
  // everything there, where it was put, at its full size.
  void ExpectBubbleDrawn(const engine::Image& frame, const engine::SceneObject& bubble) {
    const auto& sprite = *bubble.GetComponent<engine::SpriteRenderer>();
    const engine::Image& picture = *sprite.sprite->image;
    for (engine::Vec2 at : kBubbleClear) {
      const engine::Vec2 world = bubble.WorldMatrix().Apply({at.x, at.y, 0}).xy();
      const engine::Vec2 screen = app->mainCamera()->WorldToScreen(world);
      const uint32_t drawn = frame.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
      const uint32_t own =
          picture.At(static_cast<int>((0.5f + at.x / sprite.size.x) * picture.width),
                     static_cast<int>((0.5f - at.y / sprite.size.y) * picture.height));
      for (int shift : {0, 8, 16})
        EXPECT_NEAR(Channel(drawn, shift), Channel(own, shift), kChannelTolerance)
            << bubble.name() << " at " << at.x << ", " << at.y;
    }
  }

  text::TtfText fonts;
  engine::SoftwareRenderer renderer{&fonts};
  engine::HeadlessRenderStage stage{renderer};
};

TEST_P(PlayDrawnTest, TheHumansGoAt27) {
  OpenDrawn();
  DealStacked({{"H13", "S12", "D11", "C10", "H2", "S3"},
               {"C5", "D2", "H9", "S8", "C12", "D13"},
               "D7",
               {"H2", "S3"},
               true});
  ASSERT_TRUE(PlayUntil({"H13", "S12", "D11", "C10"}, [this] { return log.back() == "H GO"; }));
  run->RunFrames(15);
  ExpectBubbleDrawn(Draw("play_go"), *gm->bubbleHum);
  // The computer cannot lay either and says go under its hand.
  ASSERT_TRUE(PlayUntil({}, [this] { return log.back() == "C GO"; }));
  run->RunFrames(15);
  ExpectBubbleDrawn(Draw("play_go_computer"), *gm->bubbleComp);
}

TEST_P(PlayDrawnTest, TheComputersThirtyOne) {
  OpenDrawn();
  DealStacked({{"H13", "S12", "D11", "C10", "H2", "S9"},
               {"C6", "D2", "H3", "S4", "C12", "D9"},
               "D7",
               {"H2", "S9"},
               true});
  ASSERT_TRUE(
      PlayUntil({"H13", "S12", "D11", "C10"}, [this] { return log.back() == "C Thirty One 2P"; }));
  run->RunFrames(15);
  ExpectBubbleDrawn(Draw("play_31"), *gm->bubbleComp);
  // The rest of the play, and the hands laid out for the show.
  PlayOut({"D11", "C10"});
  Draw("play_show");
}

INSTANTIATE_TEST_SUITE_P(Screens, PlayDrawnTest,
                         ::testing::Values(Screen{1920, 1080}, Screen{1024, 768}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace ingame_test
