// The software renderer's copies kept between runs, and the background left unfilled under a
// picture that hides it: frames look exactly as drawn afresh.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/App.h"
#include "platform/DrawList.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "platform/headless/KeptCopies.h"
#include "platform/headless/SoftwareRenderer.h"

namespace {

using engine::Image;

// Copies kept in memory, as a picture folder would keep them from one run to the next.
class MemoryCopies : public engine::KeptCopies {
 public:
  std::optional<Image> Find(std::string_view name, int width, int height) override {
    ++finds;
    const auto it = copies.find(std::string(name));
    if (it == copies.end() || it->second.width != width || it->second.height != height) {
      return std::nullopt;
    }
    ++found;
    return it->second;
  }
  void Keep(std::string_view name, std::shared_ptr<const Image> copy) override {
    copies[std::string(name)] = *copy;
  }

  std::map<std::string, Image> copies;
  int finds = 0, found = 0;
};

// A picture with a pattern a scaled copy shows, opaque or with a see-through border.
std::shared_ptr<const engine::Sprite> Pattern(const std::string& path, int w, int h,
                                              bool clearBorder = false) {
  auto image = std::make_shared<Image>();
  image->width = w;
  image->height = h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool border = clearBorder && (x < 8 || y < 8 || x >= w - 8 || y >= h - 8);
      const auto v = static_cast<uint32_t>((x * 7 + y * 3) & 0xff);
      image->pixels.push_back(border ? 0u : 0xff000000u | v << 16 | (255 - v) << 8 | 40u);
    }
  }
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->path = path;
  sprite->image = image;
  return sprite;
}

// A window of width x height over a red background, a picture scaled over all of it and a card
// drawn smaller than its picture, turned a little.
struct Table {
  engine::App app;
  engine::SpriteRenderer* back = nullptr;
  engine::SpriteRenderer* card = nullptr;

  Table(int width, int height, bool clearBorder = false)
      : app(engine::AppConfig{1, width, height}) {
    auto& cam = app.scenes().active().CreateObject("Camera").AddComponent<engine::Camera>();
    cam.orthographicSize = 0.5f;
    cam.background = {1, 0, 0, 1};
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    back = &Add(Pattern("Backgrounds/Test", 300, 200, clearBorder), -10);
    back->size = {aspect, 1};
    card = &Add(Pattern("Cards/Test", 160, 200), 1);
    card->size = {0.3f, 0.375f};
    card->object().localEulerAngles.z = 4;
  }
  engine::SpriteRenderer& Add(std::shared_ptr<const engine::Sprite> sprite, int order) {
    auto& sr = app.scenes().active().CreateObject("s").AddComponent<engine::SpriteRenderer>(
        std::move(sprite));
    sr.order = order;
    return sr;
  }
  // The first frame of a new renderer, keeping copies in `kept` (may be null).
  Image FirstFrame(engine::KeptCopies* kept) {
    engine::SoftwareRenderer renderer(nullptr);
    renderer.SetKeptCopies(kept);
    Image out;
    renderer.Render(engine::BuildDrawList(app), out);
    return out;
  }
};

TEST(KeptCopiesTest, AWarmStartDrawsFromKeptCopiesExactlyAsAfresh) {
  Table t(240, 160);
  const Image fresh = t.FirstFrame(nullptr);
  MemoryCopies kept;
  EXPECT_EQ(t.FirstFrame(&kept).pixels, fresh.pixels);
  EXPECT_EQ(kept.copies.size(), 2u);  // the background's and the card's
  EXPECT_EQ(kept.found, 0);
  EXPECT_EQ(t.FirstFrame(&kept).pixels, fresh.pixels);
  EXPECT_EQ(kept.found, 2);
}

// A copy kept for another size, pose or colour is never shown: its name differs, so the picture
// is drawn afresh (and its copy kept beside the old one); what did not change is still found.
TEST(KeptCopiesTest, ACopyOfAnotherSizePoseOrColourIsNotUsed) {
  MemoryCopies kept;
  Table(240, 160).FirstFrame(&kept);
  struct Change {
    const char* what;
    int width, height;
    float turn;
    engine::Color tint;
    int found;  // of the two copies
  };
  const Change changes[] = {{"window size", 300, 200, 4, engine::kWhite, 0},
                            {"card's turn", 240, 160, 9, engine::kWhite, 1},
                            {"tint", 240, 160, 4, {0.5f, 1, 1, 1}, 0}};
  for (const Change& c : changes) {
    Table t(c.width, c.height);
    t.card->object().localEulerAngles.z = c.turn;
    t.card->color = c.tint;
    t.back->color = c.tint;
    const Image fresh = t.FirstFrame(nullptr);
    kept.found = 0;
    EXPECT_EQ(t.FirstFrame(&kept).pixels, fresh.pixels) << c.what;
    EXPECT_EQ(kept.found, c.found) << c.what;
  }
}

// A picture no sprite path names, and frames after the first, keep nothing: only a start's
// first frame is worth a file, and moving pictures would make one every frame.
TEST(KeptCopiesTest, OnlyNamedPicturesOfTheFirstFrameAreKept) {
  Table t(240, 160);
  auto unnamed = std::make_shared<engine::Sprite>(*t.card->sprite);
  unnamed->path.clear();
  t.card->sprite = unnamed;
  MemoryCopies kept;
  engine::SoftwareRenderer renderer(nullptr);
  renderer.SetKeptCopies(&kept);
  Image out;
  renderer.Render(engine::BuildDrawList(t.app), out);
  EXPECT_EQ(kept.copies.size(), 1u);  // the background's alone
  const int finds = kept.finds;
  t.back->size = {1.2f, 0.9f};
  renderer.Render(engine::BuildDrawList(t.app), out);
  EXPECT_EQ(kept.copies.size(), 1u);
  EXPECT_EQ(kept.finds, finds);
}

// A picture over the whole window hides the background only where it is opaque: drawn scaled,
// its see-through border shows the background, as it does drawn pixel for pixel.
TEST(KeptCopiesTest, APictureOverTheWindowShowsTheBackgroundThroughItsClearPixels) {
  struct Window {
    const char* what;
    int width, height;
  };
  for (const Window& w : {Window{"scaled", 240, 160}, Window{"pixel for pixel", 300, 200}}) {
    Table t(w.width, w.height, true);
    const Image out = t.FirstFrame(nullptr);
    EXPECT_EQ(out.At(1, 1), 0xffff0000u) << w.what;
    EXPECT_EQ(out.At(w.width - 2, w.height - 2), 0xffff0000u) << w.what;
    EXPECT_NE(out.At(w.width / 2, 15), 0xffff0000u) << w.what;
  }
}

}  // namespace
