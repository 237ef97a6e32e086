// Pictures whose pixels the window keeps as textures: lent, freed after the upload, read back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/Render.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

using engine::Image;

constexpr int kWidth = 200;
constexpr int kHeight = 100;
// Taller than the rows converted at a time on the way to a straight-alpha texture.
constexpr int kSideX = 80;
constexpr int kSideY = 90;
constexpr char kPath[] = "Test/Picture";
constexpr int kFramesToEvict = 130;  // past the window's 120 unused frames

// An opaque picture with no two neighbours alike, so a shifted or wrong copy shows.
Image Pattern(int w, int h) {
  Image image;
  image.width = w;
  image.height = h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      image.pixels.push_back(0xff000000u | uint32_t(x * 3) << 16 | uint32_t(y * 2) << 8 | 0x40);
  }
  return image;
}

// What the pixel source gives when the picture is asked for again.
enum class Again { Whole, OtherSize, Short, Nothing };

std::optional<Image> Reread(Again again) {
  Image image = Pattern(kSideX, kSideY);
  switch (again) {
    case Again::Whole:
      return image;
    case Again::OtherSize:
      return Pattern(kSideX, kSideY / 2);
    case Again::Short:
      image.pixels.pop_back();
      return image;
    case Again::Nothing:
      return std::nullopt;
  }
  return std::nullopt;
}

// A window's renderer drawing into memory, over a scene of one picture from the resources.
struct Window {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  engine::App app{engine::AppConfig{1, kWidth, kHeight}};
  std::unique_ptr<sdl::SdlRenderer> stage = std::make_unique<sdl::SdlRenderer>(renderer, nullptr);
  std::weak_ptr<const Image> loaded;  // the pixels the picture source handed over
  int rereads = 0;
  Again again = Again::Whole;
  engine::SpriteRenderer* sprite = nullptr;

  explicit Window(bool lend) {
    engine::Resources& r = app.resources();
    r.SetPictureSource([this](std::string_view) {
      engine::PictureData data;
      data.image = std::make_shared<const Image>(Pattern(kSideX, kSideY));
      loaded = data.image;
      return std::optional<engine::PictureData>(data);
    });
    r.SetPixelSource([this](std::string_view path) {
      ++rereads;
      return path == kPath ? Reread(again) : std::nullopt;
    });
    if (lend) r.LendPixels();
    auto& camera = app.scenes().active().CreateObject("Camera").AddComponent<engine::Camera>();
    camera.orthographicSize = 0.5f;
    camera.background = {0, 0, 0, 1};
    engine::SceneObject& o = app.scenes().active().CreateObject("Picture");
    sprite = &o.AddComponent<engine::SpriteRenderer>(r.LoadSprite(kPath));
  }
  ~Window() {
    stage.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  Image Frame() {
    Image out;
    stage->CaptureNextFrame(&out);
    stage->Run(app);
    return out;
  }
  // Frames without the picture, each drawn, until its textures are let go.
  void DrawWithoutPicture() {
    sprite->visible = false;
    for (int i = 0; i < kFramesToEvict; ++i) {
      stage->Invalidate();
      stage->Run(app);
    }
    sprite->visible = true;
  }
};

TEST(LentPixelsTest, ResourcesThatDoNotLendKeepThePixelsInTheSprite) {
  Window w(false);
  EXPECT_TRUE(w.sprite->sprite->image->HasPixels());
  EXPECT_EQ(w.app.resources().TakePixels(w.sprite->sprite->image.get()), nullptr);
}

TEST(LentPixelsTest, PixelsAreFreedOnceTheWindowHasUploadedThem) {
  Window w(true);
  const Image& kept = *w.sprite->sprite->image;
  EXPECT_FALSE(kept.HasPixels());
  EXPECT_EQ(kept.width, kSideX);
  EXPECT_EQ(kept.height, kSideY);
  ASSERT_FALSE(w.loaded.expired());  // waiting in the resources to be uploaded
  const Image frame = w.Frame();
  EXPECT_TRUE(w.loaded.expired());
  EXPECT_EQ(w.rereads, 0);
  // Drawn pixel for pixel at the window's centre.
  const Image pattern = Pattern(kSideX, kSideY);
  const int left = (kWidth - kSideX) / 2, top = (kHeight - kSideY) / 2;
  for (int y = 0; y < kSideY; ++y) {
    for (int x = 0; x < kSideX; ++x)
      ASSERT_EQ(frame.At(left + x, top + y), pattern.At(x, y)) << x << "," << y;
  }
}

TEST(LentPixelsTest, AnEvictedPictureComesBackIdentical) {
  Window w(true);
  const Image before = w.Frame();
  w.DrawWithoutPicture();
  EXPECT_EQ(w.rereads, 0);
  const Image after = w.Frame();
  EXPECT_EQ(w.rereads, 1);
  EXPECT_EQ(after.pixels, before.pixels);
}

// Halved copies wanted after the pixels are gone are made from pixels read again, and match
// those of a picture kept whole.
TEST(LentPixelsTest, LentPicturesDrawAsKeptOnesAtEverySize) {
  for (float scale : {1.0f, 0.45f, 0.2f, 0.07f}) {
    Window lent(true), kept(false);
    lent.Frame();  // uploaded at its own size; the first pixels go
    for (Window* w : {&lent, &kept})
      w->sprite->size = {kSideX / 100.0f * scale, kSideY / 100.0f * scale};
    EXPECT_EQ(lent.Frame().pixels, kept.Frame().pixels) << "scale " << scale;
    EXPECT_EQ(lent.rereads, scale < 0.5f ? 1 : 0) << "scale " << scale;
  }
}

// Pixels that come back damaged or not at all are never shown: the picture is left out.
TEST(LentPixelsTest, PixelsThatComeBackWrongAreNotShown) {
  for (Again again : {Again::OtherSize, Again::Short, Again::Nothing}) {
    Window w(true);
    w.again = again;
    const Image shown = w.Frame();
    w.DrawWithoutPicture();
    const Image background = w.Frame();
    const Image later = w.Frame();
    EXPECT_NE(shown.At(kWidth / 2, kHeight / 2), background.At(kWidth / 2, kHeight / 2));
    EXPECT_EQ(background.At(kWidth / 2, kHeight / 2), 0xff000000u);
    EXPECT_EQ(later.pixels, background.pixels);
    EXPECT_EQ(w.rereads, 1) << "asked again once only";
  }
}

}  // namespace
