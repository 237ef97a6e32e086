// A window drawn by the game's software renderer shows each frame as it would be drawn whole,
// though only what changed is copied to it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/App.h"
#include "platform/DrawList.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "platform/headless/FirstFrame.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/SoftwareRenderer.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SoftwareWindowStage.h"

namespace {

using engine::Image;

constexpr int kWidth = 200;
constexpr int kHeight = 100;

std::shared_ptr<const engine::Sprite> Picture(int w, int h, bool stripes) {
  auto image = std::make_shared<Image>();
  image->width = w;
  image->height = h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      image->pixels.push_back(stripes ? 0xff000000u | uint32_t(x * 9 % 256) << 8 | 0x30
                                      : 0xff203040u + uint32_t(y));
  }
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->image = image;
  return sprite;
}

// SDL's dummy display, for the time of a test.
struct DummyDisplay {
  DummyDisplay() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ok = SDL_Init(SDL_INIT_VIDEO) == 0;
  }
  ~DummyDisplay() { SDL_Quit(); }
  bool ok = false;
};

// A picture on a black window and a striped square that moves over it.
struct MovingScene {
  explicit MovingScene(int width = kWidth, int height = kHeight)
      : app(engine::AppConfig{1, width, height}) {
    engine::Scene& scene = app.scenes().active();
    auto& camera = scene.CreateObject("Camera").AddComponent<engine::Camera>();
    camera.orthographicSize = 0.5f;
    camera.background = {0, 0, 0, 1};
    scene.CreateObject("Back").AddComponent<engine::SpriteRenderer>(Picture(120, 80, false));
    mover = &scene.CreateObject("Mover");
    mover->AddComponent<engine::SpriteRenderer>(Picture(30, 30, true)).order = 1;
  }
  // The mover crosses the window and stops: every frame leaves its old place to be drawn again.
  void Place(int frame) { mover->localPosition = {-0.8f + 0.04f * std::min(frame, 30), 0.1f, 0}; }
  // The frame as a renderer drawing it whole gives it, opaque as the window shows it.
  Image Whole() {
    engine::SoftwareRenderer whole(nullptr);
    Image expected;
    whole.Render(engine::BuildDrawList(app), expected);
    for (uint32_t& p : expected.pixels)
      p |= 0xff000000u;
    return expected;
  }

  engine::App app;
  engine::SceneObject* mover = nullptr;
};

// A hidden window of the test's size on SDL's dummy display.
class SoftwareWindowStageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display_.ok) << SDL_GetError();
    window = SDL_CreateWindow("test", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    if (window) SDL_DestroyWindow(window);
  }

  SDL_Window* window = nullptr;

 private:
  DummyDisplay display_;
};

// Draws the app's first frame as a start does while its window opens and has `stage` show it:
// what the window then shows, empty when it did not take the frame.
Image ShowFirstFrame(sdl::WindowStage& stage, engine::App& app) {
  std::unique_ptr<engine::DrawnFrame> first = engine::DrawFirstFrame(app, nullptr, nullptr);
  Image shown;
  if (!first) return shown;
  stage.CaptureNextFrame(&shown);
  if (!stage.ShowDrawn(*first)) stage.CaptureNextFrame(nullptr);
  return shown;
}

TEST_F(SoftwareWindowStageTest, TheWindowShowsEveryFrameAsIfDrawnWhole) {
  sdl::SoftwareWindowStage stage(window, nullptr);
  MovingScene moving;
  Image shown;
  for (int frame = 0; frame <= 40; ++frame) {
    moving.Place(frame);
    if (frame == 40) stage.CaptureNextFrame(&shown);
    stage.Run(moving.app);
  }
  ASSERT_EQ(shown.width, kWidth);
  ASSERT_EQ(shown.height, kHeight);
  EXPECT_EQ(shown.pixels, moving.Whole().pixels);
  EXPECT_EQ(stage.framesDrawn(), 32);  // the last frames looked like the 31st and were skipped
}

// The first frame is drawn while the window opens; the window shows it as its own and draws the
// frames after it with the renderer that drew it, only what changed.
TEST_F(SoftwareWindowStageTest, AFrameDrawnBeforeTheWindowOpenedIsShownFirstAndDrawingGoesOn) {
  sdl::SoftwareWindowStage stage(window, nullptr);
  MovingScene moving;
  moving.Place(0);
  Image shown = ShowFirstFrame(stage, moving.app);
  EXPECT_EQ(shown.pixels, moving.Whole().pixels);
  EXPECT_EQ(stage.framesDrawn(), 1);
  stage.Run(moving.app);  // looks like the first: skipped
  EXPECT_EQ(stage.framesDrawn(), 1);
  for (int frame = 1; frame <= 31; ++frame) {
    moving.Place(frame);
    if (frame == 31) stage.CaptureNextFrame(&shown);
    stage.Run(moving.app);
  }
  EXPECT_EQ(shown.pixels, moving.Whole().pixels);
  EXPECT_EQ(stage.framesDrawn(), 32);
}

TEST_F(SoftwareWindowStageTest, AFrameOfAnotherSizeIsLeftForTheWindowToDrawItsOwn) {
  sdl::SoftwareWindowStage stage(window, nullptr);
  MovingScene smaller(kWidth / 2, kHeight);
  EXPECT_TRUE(ShowFirstFrame(stage, smaller.app).pixels.empty());
  EXPECT_EQ(stage.framesDrawn(), 0);
  MovingScene moving;
  Image shown;
  stage.CaptureNextFrame(&shown);
  stage.Run(moving.app);
  EXPECT_EQ(shown.pixels, moving.Whole().pixels);
}

// A window that draws textures shows the frame drawn before it opened as one picture.
TEST_F(SoftwareWindowStageTest, AWindowDrawingTexturesShowsTheFrameDrawnBeforeItOpened) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  {
    sdl::SdlRenderer stage(renderer, nullptr);
    MovingScene moving;
    moving.Place(12);
    EXPECT_EQ(ShowFirstFrame(stage, moving.app).pixels, moving.Whole().pixels);
  }
  SDL_DestroyRenderer(renderer);
}

TEST(FirstFrameTest, AGameFastForwardingToASavedPointDrawsNoFirstFrame) {
  MovingScene moving;
  moving.app.SetFastForward(true);
  EXPECT_EQ(engine::DrawFirstFrame(moving.app, nullptr, nullptr), nullptr);
}

// Sounds asked for before the window's device opened are played on it, muted as was asked.
TEST(FirstFrameTest, HeldSoundsArePlayedOnTheDeviceThatOpens) {
  auto clip = [](const char* path) {
    auto c = std::make_shared<engine::AudioClip>();
    c->path = path;
    return c;
  };
  engine::HeldAudio held;
  held.Play(clip("deal"), 0.5f);
  held.Play(clip("peg"), 1.0f);
  engine::HeadlessAudio device;
  held.PlayInto(device);
  EXPECT_EQ(device.plays(), 2);
  EXPECT_EQ(device.lastPath(), "peg");
  EXPECT_FLOAT_EQ(device.lastVolume(), 1.0f);
  held.PlayInto(device);  // what was held is played once
  EXPECT_EQ(device.plays(), 2);

  engine::HeldAudio muted;
  muted.SetMuted(true);
  muted.Play(clip("deal"), 1.0f);
  engine::HeadlessAudio quiet;
  muted.PlayInto(quiet);
  EXPECT_TRUE(quiet.muted());
  EXPECT_EQ(quiet.plays(), 0);
  EXPECT_EQ(quiet.mutedPlays(), 1);
}

}  // namespace
