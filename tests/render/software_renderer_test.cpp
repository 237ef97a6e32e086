// The software renderer and the headless stage: pixels of a drawn frame, PNG files, audio counts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/App.h"
#include "platform/DrawList.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessRenderStage.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/Png.h"
#include "platform/headless/SoftwareRenderer.h"
#include "platform/text/TtfText.h"
#include "tests/render/FakeText.h"

namespace {

using engine::App;
using engine::AppConfig;
using engine::Image;
using engine::SceneObject;
using engine::SpriteRenderer;

uint32_t Argb(int a, int r, int g, int b) {
  return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

int Channel(uint32_t p, int shift) {
  return static_cast<int>((p >> shift) & 0xff);
}

// A picture of one premultiplied colour.
std::shared_ptr<const engine::Sprite> Solid(int w, int h, uint32_t argb) {
  auto image = std::make_shared<Image>();
  image->width = w;
  image->height = h;
  image->pixels.assign(static_cast<size_t>(w) * h, argb);
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->image = image;
  return sprite;
}

// A picture of one-pixel upright stripes, yellow and red by turns.
std::shared_ptr<const engine::Sprite> Stripes(int w, int h) {
  auto image = std::make_shared<Image>();
  image->width = w;
  image->height = h;
  for (int i = 0; i < w * h; ++i)
    image->pixels.push_back(i % 2 ? Argb(255, 255, 255, 0) : Argb(255, 200, 0, 0));
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->image = image;
  return sprite;
}

// A 200 x 100 window over a camera of 100 pixels per unit with a black background.
struct Scene {
  App app{AppConfig{1, 200, 100}};
  Scene() {
    auto& cam = app.scenes().active().CreateObject("Camera").AddComponent<engine::Camera>();
    cam.orthographicSize = 0.5f;
    cam.background = {0, 0, 0, 1};
  }
  SpriteRenderer& Add(std::shared_ptr<const engine::Sprite> sprite, engine::Vec3 at,
                      int order = 0) {
    SceneObject& o = app.scenes().active().CreateObject("s");
    o.localPosition = at;
    auto& sr = o.AddComponent<SpriteRenderer>(std::move(sprite));
    sr.order = order;
    return sr;
  }
  Image Render(engine::TextRasterizer* text = nullptr) {
    engine::SoftwareRenderer renderer(text);
    Image out;
    renderer.Render(engine::BuildDrawList(app), out);
    return out;
  }
};

TEST(SoftwareRendererTest, DrawsPicturesInOrderOverTheBackground) {
  Scene s;
  s.Add(Solid(40, 40, Argb(255, 255, 0, 0)), {0, 0, 0}, 1);       // red, centred, on top
  s.Add(Solid(100, 100, Argb(255, 0, 0, 255)), {0.3f, 0, 0}, 0);  // blue, partly under it
  Image out = s.Render();
  ASSERT_EQ(out.width, 200);
  ASSERT_EQ(out.height, 100);
  EXPECT_EQ(out.At(5, 50), Argb(255, 0, 0, 0));      // background
  EXPECT_EQ(out.At(100, 50), Argb(255, 255, 0, 0));  // red over blue
  EXPECT_EQ(out.At(150, 50), Argb(255, 0, 0, 255));  // blue beside it
  EXPECT_EQ(out.At(195, 50), Argb(255, 0, 0, 0));    // past the blue
}

TEST(SoftwareRendererTest, BlendsPremultipliedAlphaAndTints) {
  Scene s;
  s.Add(Solid(200, 100, Argb(255, 0, 0, 255)), {0, 0, 0}, 0);
  // A half-transparent white picture (premultiplied 128,128,128,128) over blue.
  s.Add(Solid(50, 100, Argb(128, 128, 128, 128)), {-0.5f, 0, 0}, 1);
  // An opaque white picture tinted green at half alpha.
  auto& tinted = s.Add(Solid(50, 100, Argb(255, 255, 255, 255)), {0.5f, 0, 0}, 1);
  tinted.color = {0, 1, 0, 0.5f};
  Image out = s.Render();
  uint32_t half = out.At(50, 50);
  EXPECT_NEAR(Channel(half, 16), 128, 2);
  EXPECT_NEAR(Channel(half, 0), 255, 2);  // 128 + 255 * (1 - 0.5)
  uint32_t green = out.At(150, 50);
  EXPECT_NEAR(Channel(green, 8), 128, 2);
  EXPECT_NEAR(Channel(green, 16), 0, 2);
  EXPECT_NEAR(Channel(green, 0), 128, 2);
}

TEST(SoftwareRendererTest, ScalesWithBilinearFiltering) {
  Scene s;
  // A 2 x 1 picture, black then white, stretched to 200 x 100: a smooth ramp in the middle.
  auto image = std::make_shared<Image>();
  image->width = 2;
  image->height = 1;
  image->pixels = {Argb(255, 0, 0, 0), Argb(255, 255, 255, 255)};
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->image = image;
  s.Add(sprite, {0, 0, 0}).size = {2, 1};
  Image out = s.Render();
  EXPECT_LT(Channel(out.At(20, 50), 0), 10);
  EXPECT_GT(Channel(out.At(180, 50), 0), 245);
  EXPECT_NEAR(Channel(out.At(100, 50), 0), 128, 12);
}

TEST(SoftwareRendererTest, TurnedCardIsNarrower) {
  Scene s;
  auto& card = s.Add(Solid(100, 100, Argb(255, 255, 255, 255)), {0, 0, 0});
  card.object().localEulerAngles = {0, 60, 0};
  Image out = s.Render();
  int lit = 0;
  for (int x = 0; x < out.width; ++x)
    lit += Channel(out.At(x, 50), 0) > 128;
  EXPECT_NEAR(lit, 50, 1);
}

TEST(SoftwareRendererTest, DrawsTextWithTheRealFonts) {
  text::TtfText fonts;
  if (!fonts.available()) GTEST_SKIP() << "no fonts on this machine";
  Scene s;
  s.app.SetFontMetrics(&fonts);
  auto& label =
      s.app.scenes().active().CreateObject("t").AddComponent<engine::TextLabel>("H", 0.8f);
  label.color = {1, 0, 0, 1};
  Image out = s.Render(&fonts);
  // The H's left stem crosses the middle row: solid red pixels with sharp edges.
  int red = 0, partial = 0;
  for (int x = 60; x < 140; ++x) {
    uint32_t p = out.At(x, 50);
    if (Channel(p, 16) > 240 && Channel(p, 0) < 10)
      ++red;
    else if (Channel(p, 16) > 20 && Channel(p, 16) < 235)
      ++partial;
  }
  EXPECT_GT(red, 10);
  EXPECT_LE(partial, 6);
}

// The largest difference of any channel of any pixel between two pictures of one size.
int LargestDifference(const Image& x, const Image& y) {
  int most = 0;
  for (size_t i = 0; i < x.pixels.size(); ++i) {
    for (int shift = 0; shift < 32; shift += 8)
      most = std::max(most, std::abs(Channel(x.pixels[i], shift) - Channel(y.pixels[i], shift)));
  }
  return most;
}

// The share of pixels of two pictures of one size that differ by more than 1 in some channel.
double ShareDiffering(const Image& x, const Image& y) {
  size_t differing = 0;
  for (size_t i = 0; i < x.pixels.size(); ++i) {
    for (int shift = 0; shift < 32; shift += 8) {
      if (std::abs(Channel(x.pixels[i], shift) - Channel(y.pixels[i], shift)) > 1) {
        ++differing;
        break;
      }
    }
  }
  return static_cast<double>(differing) / static_cast<double>(x.pixels.size());
}

// A picture on the move is drawn roughly, from a copy in nearly its pose on whole pixels: its
// edges a fraction of a pixel off, so differing by up to about half the step across them, on a
// few pixels only; once it stands still a frame, the frame must look exactly like a fresh
// renderer's drawing.
constexpr int kMovingEdgeDifference = 128;
constexpr double kMovingEdgeShare = 0.02;

// One renderer drawing frame after frame into one picture redraws only what changed and keeps
// the settled items in a composed layer; each frame must look like a fresh renderer's drawing.
// Drawing moving pictures roughly, each frame may differ a little where they are, and every
// third frame is drawn twice, as the scene stands still for a frame: the second drawing must
// look like a fresh renderer's.
void RedrawOnlyTheChanges(bool roughMoves) {
  Scene s;
  auto& back = s.Add(Solid(210, 110, Argb(255, 30, 90, 40)), {0, 0, 0}, -10);  // over the window
  s.Add(Solid(60, 40, Argb(255, 200, 180, 20)), {-0.55f, 0.2f, 0}, -5);        // settles
  auto& moving = s.Add(Solid(30, 30, Argb(200, 200, 0, 0)), {-0.8f, 0, 0}, 1);
  auto& turning = s.Add(Solid(20, 40, Argb(255, 255, 255, 255)), {0.6f, -0.1f, 0}, 2);
  auto& fading = s.Add(Solid(40, 20, Argb(255, 0, 0, 255)), {0.1f, 0.3f, 0}, 0);
  engine::SoftwareRenderer renderer(nullptr);
  renderer.SetRoughMoves(roughMoves);
  const int movingDifference = roughMoves ? kMovingEdgeDifference : 1;
  const double movingShare = roughMoves ? kMovingEdgeShare : 0;
  Image kept;
  for (int frame = 0; frame < 80; ++frame) {
    moving.object().localPosition.x = -0.8f + frame * 0.0173f;
    turning.object().localEulerAngles.z = frame * 7.0f;
    fading.color.a = frame % 20 < 10 ? 1.0f : 0.5f;
    fading.visible = frame % 33 != 0;
    moving.order = frame < 50 ? 1 : -1;             // under the fading one from then on
    if (frame == 60) back.color = {0.8f, 1, 1, 1};  // a settled item changes
    renderer.Render(engine::BuildDrawList(s.app), kept);
    const Image fresh = s.Render();
    ASSERT_LE(LargestDifference(kept, fresh), movingDifference) << "frame " << frame;
    ASSERT_LE(ShareDiffering(kept, fresh), movingShare) << "frame " << frame;
    if (frame % 3 != 2) continue;
    renderer.Render(engine::BuildDrawList(s.app), kept);
    ASSERT_LE(LargestDifference(kept, fresh), 1) << "frame " << frame << " standing still";
  }
}

TEST(SoftwareRendererTest, RedrawingOnlyTheChangesLooksLikeDrawingAfresh) {
  RedrawOnlyTheChanges(false);
}

TEST(SoftwareRendererTest, RedrawingOnlyTheChangesWithRoughMovesLooksLikeDrawingAfreshWhenStill) {
  RedrawOnlyTheChanges(true);
}

// A picture seen for the first time is drawn exactly at once, wherever it stands; one that moves
// on from where it was is drawn roughly, and exactly again when it stops: one that turns as it
// goes, and one that only slides, from where its edges fall on whole pixels to where they do not.
TEST(SoftwareRendererTest, AMovingPictureIsDrawnExactlyWhereItStops) {
  struct Motion {
    const char* what;
    float turn, turnStep;
    engine::Vec3 step;
  };
  const Motion motions[] = {{"turning", 20, 3, {0.0137f, 0, 0}},
                            {"sliding", 0, 0, {0.0137f, 0.0043f, 0}}};
  for (const Motion& m : motions) {
    Scene s;
    s.Add(Solid(200, 100, Argb(255, 0, 0, 255)), {0, 0, 0}, 0);
    // Drawn smaller than it is, the exact copy's filter shows in the stripes.
    auto& card = s.Add(Stripes(60, 80), {-0.3037f, 0.1f, 0}, 1);
    card.size = {0.3f, 0.4f};
    card.object().localEulerAngles.z = m.turn;
    engine::SoftwareRenderer renderer(nullptr);
    renderer.SetRoughMoves(true);
    Image kept;
    renderer.Render(engine::BuildDrawList(s.app), kept);
    EXPECT_EQ(kept.pixels, s.Render().pixels) << m.what << ", first seen";
    for (int step = 1; step <= 3; ++step) {
      card.object().localPosition = card.object().localPosition + m.step;
      card.object().localEulerAngles.z += m.turnStep;
      renderer.Render(engine::BuildDrawList(s.app), kept);
    }
    const Image fresh = s.Render();
    EXPECT_NE(kept.pixels, fresh.pixels) << m.what << ", on the move";
    EXPECT_LE(LargestDifference(kept, fresh), kMovingEdgeDifference) << m.what;
    renderer.Render(engine::BuildDrawList(s.app), kept);
    EXPECT_EQ(kept.pixels, fresh.pixels) << m.what << ", stopped";
  }
}

// A picture drawn somewhere else starts from nothing, and one changed behind the renderer's back
// is drawn whole after Invalidate.
TEST(SoftwareRendererTest, DrawsEveryPixelOfAnotherTargetOrAfterInvalidate) {
  Scene s;
  s.Add(Solid(40, 40, Argb(255, 255, 0, 0)), {0, 0, 0});
  engine::SoftwareRenderer renderer(nullptr);
  Image first, second;
  renderer.Render(engine::BuildDrawList(s.app), first);
  renderer.Render(engine::BuildDrawList(s.app), second);
  EXPECT_EQ(second.pixels, first.pixels);
  std::fill(second.pixels.begin(), second.pixels.end(), Argb(255, 9, 9, 9));
  renderer.Invalidate();
  renderer.Render(engine::BuildDrawList(s.app), second);
  EXPECT_EQ(second.pixels, first.pixels);
}

TEST(HeadlessStageTest, DrawsOnlyWhenAsked) {
  Scene s;
  s.Add(Solid(10, 10, Argb(255, 255, 255, 255)), {0, 0, 0});
  engine::SoftwareRenderer renderer(nullptr);
  engine::HeadlessRenderStage stage(renderer);
  s.app.SetRenderStage(&stage);
  engine::HeadlessRunner run(s.app);
  run.RunFrames(3);
  EXPECT_EQ(stage.framesDrawn(), 0);
  stage.RequestFrame();
  run.RunFrames(2);
  EXPECT_EQ(stage.framesDrawn(), 1);
  EXPECT_EQ(stage.image().At(100, 50), Argb(255, 255, 255, 255));
  stage.SetRenderEveryFrame(true);
  run.RunFrames(2);
  EXPECT_EQ(stage.framesDrawn(), 3);
}

TEST(PngTest, WritesAPngFileOrSaysWhyNot) {
  Image image;
  image.width = 3;
  image.height = 2;
  image.pixels.assign(6, Argb(255, 10, 20, 30));
  std::filesystem::path path = std::filesystem::path(testing::TempDir()) /
                               ("render_png_test_" + std::to_string(::getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(engine::WritePng(image, path.string(), &error)) << error;
  std::ifstream in(path, std::ios::binary);
  char head[24] = {};
  in.read(head, sizeof head);
  EXPECT_EQ(std::string(head + 1, 3), "PNG");
  EXPECT_EQ(static_cast<unsigned char>(head[19]), 3u);  // width in the header chunk
  EXPECT_EQ(static_cast<unsigned char>(head[23]), 2u);  // height
  std::filesystem::remove(path);

  EXPECT_FALSE(engine::WritePng(image, "/nonexistent-folder/x.png", &error));
  EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos);
  EXPECT_NE(error.find("No such file"), std::string::npos);
  EXPECT_FALSE(engine::WritePng(Image{}, path.string(), &error));
}

TEST(HeadlessAudioTest, CountsPlaysAndHonoursMute) {
  App app;
  engine::HeadlessAudio audio;
  app.SetAudioDevice(&audio);
  auto& source = app.scenes().active().CreateObject("a").AddComponent<engine::AudioSource>();
  auto clip = std::make_shared<engine::AudioClip>();
  clip->path = "Sounds/Click";
  source.PlayOneShot(clip, 0.5f);
  source.PlayOneShot(nullptr);
  EXPECT_EQ(audio.plays(), 1);
  EXPECT_EQ(audio.lastPath(), "Sounds/Click");
  EXPECT_FLOAT_EQ(audio.lastVolume(), 0.5f);
  audio.SetMuted(true);
  source.PlayOneShot(clip);
  EXPECT_EQ(audio.plays(), 1);
  EXPECT_EQ(audio.mutedPlays(), 1);
}

}  // namespace
