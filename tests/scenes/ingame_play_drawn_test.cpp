// The play drawn: go calls and a 31 on their bubbles, and the show's layout, on a wide and a 4:3
// screen. With CRIBBAGE_SHOT_DIR set, the frames are kept there as PNG files.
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

  // Plays on until the log shows this; a quarter of a second later the bubble stands full size.
  void ShownOnItsBubble(const std::string& shown, const std::string& name,
                        const engine::SceneObject& bubble) {
    ASSERT_TRUE(PlayUntil(kKingQueenJackTen, [&] { return log.back() == shown; })) << shown;
    run->RunFrames(15);
    ExpectBubbleDrawn(Draw(name), bubble);
  }

  text::TtfText fonts;
  engine::SoftwareRenderer renderer{&fonts};
  engine::HeadlessRenderStage stage{renderer};
};

TEST_P(PlayDrawnTest, TheHumansGoAt27AndTheComputersGo) {
  OpenDrawn();
  DealStacked(kGoAt27Deal);
  ShownOnItsBubble("H GO", "play_go", *gm->bubbleHum);
  // The computer cannot lay either and says go under its hand.
  ShownOnItsBubble("C GO", "play_go_computer", *gm->bubbleComp);
}

TEST_P(PlayDrawnTest, TheComputersThirtyOneThenTheShow) {
  OpenDrawn();
  DealStacked(kGoAt28Deal);
  ShownOnItsBubble("C Thirty One 2P", "play_31", *gm->bubbleComp);
  PlayOut(kKingQueenJackTen);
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
