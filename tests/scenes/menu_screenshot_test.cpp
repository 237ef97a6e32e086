// The bet panel (skunk on and off), the daily countdown and the gift pop-up drawn to PNG at two
// window sizes, with every picture in place and the coloured parts where they belong.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "art/ResourceBridge.h"
#include "platform/headless/HeadlessRenderStage.h"
#include "platform/headless/Png.h"
#include "platform/headless/SoftwareRenderer.h"
#include "platform/text/TtfText.h"
#include "tests/scenes/MenuTable.h"

namespace {

using engine::Vec2;
using menu_test::At;

// The channels run from 0 to 255. Alpha is dropped, since the checks go by colour alone.
struct Rgb {
  int r, g, b;
};

// Red sits in bits 16 to 23, green in 8 to 15 and blue in the lowest eight: 0xFFC840 gives 255,
// 200, 64. The point has to lie inside the image; Count makes sure of that before it calls.
Rgb ColourAt(const engine::Image& image, int x, int y) {
  const uint32_t p = image.At(x, y);
  return {static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff),
          static_cast<int>(p & 0xff)};
}

// Each test runs once for each window size. The drawing parts belong to this class while the app
// comes from the base class, so the app outlives them and has to be detached from the stage in
// TearDown.
class MenuScreenshot : public menu_test::MenuTable, public testing::WithParamInterface<Vec2> {
 protected:
  // The app must exist by now. The same text object measures the labels for the layout and draws
  // them in the renderer, so both agree on the size of the letters.
  void Prepare() override {
    art::InstallResources(app->resources());
    app->SetFontMetrics(&text);
    app->SetRenderStage(&stage);
  }
  // The stage is destroyed before the app, which would otherwise keep a pointer to it. The app can
  // be missing when a test stopped before it opened a window.
  void TearDown() override {
    if (app) app->SetRenderStage(nullptr);
  }
  void OpenWindow() { Open(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y)); }

  // Draws a frame, writes it beside the tests and gives it.
  engine::Image Shoot(const std::string& name) {
    // The picture has to be asked for before the frame runs, and read after it.
    stage.RequestFrame();
    run->RunFrames(1);
    // A copy, so a later shot does not change it.
    engine::Image shot = stage.image();
    EXPECT_EQ(shot.width, static_cast<int>(GetParam().x));
    // Gives names such as bet_skunk_on_1920x1080.png; the size in the name keeps the two windows
    // from overwriting each other's pictures.
    const std::string path = std::string(SCENES_SHOT_DIR) + "/" + name + "_" +
                             std::to_string(shot.width) + "x" + std::to_string(shot.height) +
                             ".png";
    std::string error;
    EXPECT_TRUE(engine::WritePng(shot, path, &error)) << error;
    return shot;
  }

  // How many pixels of a box (in reference pixels) around the object's place match.
  int Count(const engine::Image& shot, const std::string& path, Vec2 box,
            const std::function<bool(Rgb)>& match) {
    const engine::SceneObject& object = Object(path);
    // The first part of the path names the canvas: BetCanvas/Panel/SkunkText gives BetCanvas. That
    // canvas then turns the object's place into window pixels.
    const Vec2 place =
        Canvas(path.substr(0, path.find('/'))).CanvasToScreen(object.WorldPosition().xy());
    const Vec2* centre = &place;
    // The box is given for 1920 x 1080 and shrinks by the smaller of the two ratios. For 1280 x
    // 800 these are 0.667 and 0.741, so a box of 460 x 76 covers about 307 x 51 pixels.
    const float s = std::min(GetParam().x / 1920, GetParam().y / 1080);
    int count = 0;
    for (int y = static_cast<int>(centre->y - box.y * s / 2); y < centre->y + box.y * s / 2; ++y) {
      for (int x = static_cast<int>(centre->x - box.x * s / 2); x < centre->x + box.x * s / 2;
           ++x) {
        // A box may reach past the window's edge; the bounds are tested first, so no pixel outside
        // the image is read.
        if (x >= 0 && y >= 0 && x < shot.width && y < shot.height && match(ColourAt(shot, x, y)))
          ++count;
      }
    }
    return count;
  }

  void ExpectEveryPictureFound() {
    std::vector<engine::SpriteRenderer*> sprites;
    for (engine::SceneObject* root : app->scenes().AllRoots())
      root->GetComponentsInChildren(sprites);
    for (const engine::SpriteRenderer* s : sprites)
      EXPECT_TRUE(s->sprite && s->sprite->image) << s->object().Path();
  }

  // The renderer uses the text and the stage uses the renderer, so this order of declaration
  // builds each before its user and destroys it after.
  text::TtfText text;
  engine::SoftwareRenderer renderer{&text};
  engine::HeadlessRenderStage stage{renderer};
};

// The low blue keeps white text out, and the high green keeps out an orange gold such as 255, 180,
// 60.
bool Yellow(Rgb c) {
  return c.r > 200 && c.g > 200 && c.b < 90;
}

// The last condition asks for a clear gap between red and blue, so a pale tone such as 225, 180,
// 140 is refused although it meets the other limits.
bool Gold(Rgb c) {
  return c.r > 220 && c.g > 170 && c.b < 150 && c.r > c.b + 90;
}

// The richer profile chooses the hard game and shows the rule switched on; the poorer one stays on
// medium and opens the explanation.
TEST_P(MenuScreenshot, TheBetPanelShowsTheSkunkStateInYellowOnItsStrip) {
  ASSERT_TRUE(text.available());
  for (int coins : {1000, 150}) {
    Profile(coins);
    OpenWindow();
    ExpectEveryPictureFound();
    OpenBet();
    if (coins == 1000) Tap("BetCanvas/Panel/HardButton");
    // The cheaper screen shows the rule's explanation too.
    if (coins == 150) TapLink(*bet->skunkText, "skunk");
    EXPECT_EQ(bet->skunkPopup->activeSelf(), coins == 150);
    const engine::Image shot = Shoot(coins == 1000 ? "bet_skunk_on" : "bet_skunk_off");
    const std::string line = "BetCanvas/Panel/SkunkText";
    EXPECT_GT(Count(shot, line, {460, 76}, Yellow), 40) << coins;
    // The chosen difficulty is drawn gold; the stake field is white.
    const std::string chosen = coins == 1000 ? "HardButton" : "MediumButton";
    // At 1280 x 800 the box holds about 5300 pixels, so 1000 is roughly a fifth of it; at 1920 x
    // 1080 it is a twelfth.
    EXPECT_GT(Count(shot, "BetCanvas/Panel/" + chosen, {200, 60},
                    [](Rgb c) { return c.r > 200 && c.g > 140 && c.b < 90; }),
              1000);
  }
}

TEST_P(MenuScreenshot, TheDailyButtonCountsDownInItsTint) {
  ASSERT_TRUE(text.available());
  Profile(500);
  // The stored time and the clock are both set before the menu opens. From 10:00:00 to 12:34:56 is
  // 2:34:56, which leaves 21:25:04 of a day; the label is expected to read one second less.
  persist::Set(prefs, persist::kPlayDate, At(2024, 3, 10, 10, 0, 0).ToText());
  clock.Set(At(2024, 3, 10, 12, 34, 56));
  Open(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
  ASSERT_EQ(menu->dailyText->text, "21 : 25 : 03");
  const engine::Image shot = Shoot("daily_countdown");
  // The countdown's periwinkle on the badge's dark plate.
  EXPECT_GT(Count(shot, menu_test::kDailyPath, {240, 60},
                  [](Rgb c) { return c.b > 110 && c.b > c.r + 10 && c.r > 60; }),
            100);
}

TEST_P(MenuScreenshot, TheGiftPopUpShowsItsAmountOverGoldRays) {
  ASSERT_TRUE(text.available());
  Profile(500);
  OpenWindow();
  Tap(menu_test::kDailyPath);
  ASSERT_TRUE(menu->giftCanvas->activeSelf());
  // Lets the pop-up run for a while, so the shot does not show its very first frame.
  run->RunFrames(20);
  const engine::Image shot = Shoot("gift_popup");
  EXPECT_GT(Count(shot, "GiftCanvas/Amount", {300, 120}, Gold), 2000);
}

TEST_P(MenuScreenshot, AReadyVideoMakesTheWatchButtonBloomAndItsDialogOffersTheCoins) {
  ASSERT_TRUE(text.available());
  Profile(500, 6);
  OpenWindow();
  const std::string bloom = "MenuCanvas/Menu/Rewards/Bloom";
  auto warm = [](Rgb c) { return c.r > 150 && c.r > c.b + 60; };
  const Vec2 around{460, 300};
  // The surroundings may already hold warm pixels, so the test counts before and after the video
  // is ready and judges only the gain.
  const int waiting = Count(Shoot("watch_waiting"), bloom, around, warm);
  ads.rewardedReady = true;
  Settle();
  const int ready = Count(Shoot("watch_ready"), bloom, around, warm);
  // The button turns gold and the rays light up the felt around it.
  const float s = std::min(GetParam().x / 1920, GetParam().y / 1080);
  // The limit shrinks with the area, so it uses the square of the scale: 30000 at full size and
  // about 13333 at 1280 x 800.
  EXPECT_GT(ready - waiting, static_cast<int>(30000 * s * s)) << waiting << " " << ready;
  Tap(menu_test::kWatchPath);
  ASSERT_EQ(menu->watchAdText->text, "Would you like to see an ad\nand earn 150 coins?");
  Shoot("watch_dialog");
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuScreenshot,
                         testing::Values(Vec2{1920, 1080}, Vec2{1280, 800}),
                         [](const testing::TestParamInfo<Vec2>& info) {
                           // Names the runs 1920x1080 and 1280x800; GoogleTest accepts only
                           // letters, digits and underscores here.
                           return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                  std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
