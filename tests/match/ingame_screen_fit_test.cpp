// The board fitted to the screen: the camera's height and the two scalers' stretch.
#include "IngameTable.h"

namespace ingame_test {
namespace {

struct Screen {
  const char* name;
  int width, height;
  float cameraHalfHeight;
  float h, g;
};

// Every corner of the card lies inside the window.
class OnScreenTable : public IngameTable {
 protected:
  bool OnScreen(const Card& card) const {
    const engine::Camera& camera = *app->mainCamera();
    for (float x : {-1.25f, 1.25f}) {
      for (float y : {-1.75f, 1.75f}) {
        const engine::Vec2 p =
            camera.WorldToScreen(card.object().WorldMatrix().Apply({x, y, 0}).xy());
        if (p.x < 0 || p.y < 0 || p.x > app->screenWidth() || p.y > app->screenHeight())
          return false;
      }
    }
    return true;
  }
};

class ScreenFitTest : public OnScreenTable, public ::testing::WithParamInterface<Screen> {};

TEST_P(ScreenFitTest, TheCameraAndTheScalersFollowTheScreen) {
  const Screen& s = GetParam();
  Open(1, s.width, s.height);
  EXPECT_NEAR(app->mainCamera()->orthographicSize, s.cameraHalfHeight, 1e-4);
  for (engine::SceneObject* scaler : {gm->scaler1, gm->scaler2}) {
    EXPECT_NEAR(scaler->localScale.x, s.h, 1e-5);
    EXPECT_NEAR(scaler->localScale.y, s.g, 1e-5);
    EXPECT_EQ(scaler->localScale.z, 1);
  }
}

// 16:9 exactly uses the smaller stretch; a taller screen the larger, a wider one the smaller.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenFitTest,
    ::testing::Values(
        Screen{"FullHd", 1920, 1080, 13.96733f, 1, 1},
        Screen{"Tablet", 2048, 1536, 13.96733f * 1536 / 1080, 2048.0f / 1920, 1536.0f / 1080},
        Screen{"Window", 1280, 720, 13.96733f * 720 / 1080, 1280.0f / 1920, 720.0f / 1080},
        Screen{"SixteenTen", 1280, 800, 13.96733f * 800 / 1080, 1280.0f / 1920, 800.0f / 1080},
        Screen{"UltraWide", 2560, 1080, 13.96733f, 2560.0f / 1920, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever the screen's shape, the fan, the hands and the crib area lie inside the view.
TEST_P(ScreenFitTest, EverythingThePlayerTouchesIsOnScreen) {
  const Screen& s = GetParam();
  Open(1, s.width, s.height);
  auto onScreen = [this](const Card& card) { return OnScreen(card); };
  ASSERT_TRUE(RunUntilPhase(phases::START));
  for (int code : gm->startCards)
    EXPECT_TRUE(onScreen(*gm->CardOf(code))) << "fan card " << code;
  Cut();
  ASSERT_TRUE(RunUntilPhase(phases::CRIB));
  Settle();
  for (const Card* card : human().hand)
    EXPECT_TRUE(onScreen(*card)) << "hand card " << card->cardCode;
  for (const Card* card : computer().hand)
    EXPECT_TRUE(onScreen(*card)) << "computer card " << card->cardCode;
  FillCrib();
  EXPECT_TRUE(onScreen(*gm->crib[2]));
  EXPECT_TRUE(onScreen(*gm->crib[3]));
  const engine::Vec2 button = app->mainCamera()->WorldToScreen(Centre(gm->cribButton->object()));
  EXPECT_TRUE(button.x > 0 && button.x < s.width && button.y > 0 && button.y < s.height);
}

// A window resized after the scene started still shows the whole layout.
TEST_F(OnScreenTable, AResizedWindowKeepsTheWholeFanInView) {
  for (const auto& [width, height] :
       {std::pair{1024, 768}, std::pair{1920, 720}, std::pair{800, 800}}) {
    Open(1, 1280, 720);
    app->SetScreenSize(width, height);
    ASSERT_TRUE(RunUntilPhase(phases::START));
    for (int code : gm->startCards)
      EXPECT_TRUE(OnScreen(*gm->CardOf(code))) << width << "x" << height << " card " << code;
  }
}

}  // namespace
}  // namespace ingame_test
