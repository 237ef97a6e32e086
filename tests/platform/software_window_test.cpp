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
#include "platform/headless/SoftwareRenderer.h"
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

TEST(SoftwareWindowStageTest, TheWindowShowsEveryFrameAsIfDrawnWhole) {
  DummyDisplay display;
  ASSERT_TRUE(display.ok) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    sdl::SoftwareWindowStage stage(window, nullptr);
    engine::App app{engine::AppConfig{1, kWidth, kHeight}};
    engine::Scene& scene = app.scenes().active();
    auto& camera = scene.CreateObject("Camera").AddComponent<engine::Camera>();
    camera.orthographicSize = 0.5f;
    camera.background = {0, 0, 0, 1};
    scene.CreateObject("Back").AddComponent<engine::SpriteRenderer>(Picture(120, 80, false));
    engine::SceneObject& mover = scene.CreateObject("Mover");
    mover.AddComponent<engine::SpriteRenderer>(Picture(30, 30, true)).order = 1;
    Image shown;
    // The mover crosses the window and stops: every frame leaves its old place to be drawn again.
    for (int frame = 0; frame <= 40; ++frame) {
      mover.localPosition = {-0.8f + 0.04f * std::min(frame, 30), 0.1f, 0};
      if (frame == 40) stage.CaptureNextFrame(&shown);
      stage.Run(app);
    }
    engine::SoftwareRenderer whole(nullptr);
    Image expected;
    whole.Render(engine::BuildDrawList(app), expected);
    for (uint32_t& p : expected.pixels)
      p |= 0xff000000u;
    ASSERT_EQ(shown.width, kWidth);
    ASSERT_EQ(shown.height, kHeight);
    EXPECT_EQ(shown.pixels, expected.pixels);
    EXPECT_EQ(stage.framesDrawn(), 32);  // the last frames looked like the 31st and were skipped
  }
  SDL_DestroyWindow(window);
}

}  // namespace
