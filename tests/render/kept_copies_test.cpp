// The software renderer's copies kept between runs, the composed layer of still items kept with
// them, and the background left unfilled under a picture that hides it: frames look exactly as
// drawn afresh.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/App.h"
#include "platform/DrawList.h"
#include "platform/FileMapping.h"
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
    std::lock_guard<std::mutex> lock(mutex);
    ++finds;
    const auto it = copies.find(std::string(name));
    if (it == copies.end() || it->second.width != width || it->second.height != height) {
      return std::nullopt;
    }
    ++found;
    foundNames.emplace_back(name);
    return it->second;
  }
  void Keep(std::string_view name, std::shared_ptr<const Image> copy) override {
    std::lock_guard<std::mutex> lock(mutex);
    copies[std::string(name)] = *copy;
  }

  // How many kept copies are layers, and how many of the copies found were.
  int Layers(const std::vector<std::string>& names) const {
    int layers = 0;
    for (const std::string& name : names)
      layers += name.rfind(kLayerPrefix, 0) == 0;
    return layers;
  }
  int KeptLayers() const {
    std::vector<std::string> names;
    for (const auto& [name, copy] : copies)
      names.push_back(name);
    return Layers(names);
  }
  int FoundLayers() const { return Layers(foundNames); }

  static constexpr char kLayerPrefix[] = "copy/layer/";
  std::mutex mutex;  // the renderer looks for copies on more than one thread
  std::map<std::string, Image> copies;
  std::vector<std::string> foundNames;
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

// The table with its backdrop and a sliced panel marked still, the card in front of them not.
struct Backdrop : Table {
  engine::SpriteRenderer* panel = nullptr;

  explicit Backdrop(int width = 240, int height = 160) : Table(width, height) {
    auto sliced = std::make_shared<engine::Sprite>(*Pattern("UI/Panel", 64, 48, true));
    sliced->border = {12, 12, 12, 12};
    panel = &Add(sliced, -5);
    panel->drawMode = engine::SpriteDrawMode::Sliced;
    panel->size = {0.6f, 0.4f};
    panel->object().localPosition = {-0.2f, 0.1f, 0};
    back->still = true;
    panel->still = true;
  }
  // The frame as drawn afresh, nothing marked still and nothing kept.
  Image Afresh() {
    back->still = panel->still = false;
    const Image out = FirstFrame(nullptr);
    back->still = panel->still = true;
    return out;
  }
};

// The layer of the still items is kept by the first start and shown by the next instead of its
// items: of the pictures, only the card's copy is looked for then.
TEST(KeptLayerTest, AWarmStartShowsTheKeptLayerExactlyAsDrawn) {
  Backdrop b;
  const Image fresh = b.Afresh();
  MemoryCopies kept;
  EXPECT_EQ(b.FirstFrame(&kept).pixels, fresh.pixels);
  EXPECT_EQ(kept.KeptLayers(), 1);
  EXPECT_EQ(kept.FoundLayers(), 0);
  kept.finds = 0;
  EXPECT_EQ(b.FirstFrame(&kept).pixels, fresh.pixels);
  EXPECT_EQ(kept.FoundLayers(), 1);
  EXPECT_EQ(kept.finds, 2);  // the layer and the card
}

// A layer kept for another window, colour, pose or picture is never shown: its name differs.
TEST(KeptLayerTest, ALayerOfOtherItemsIsNotUsed) {
  struct Change {
    const char* what;
    int width, height;
    void (*apply)(Backdrop&);
  };
  const Change changes[] = {
      {"window size", 300, 200, [](Backdrop&) {}},
      {"background", 240, 160,
       [](Backdrop& b) {
         b.app.mainCamera()->background = {0, 0, 1, 1};
       }},
      {"panel moved", 240, 160, [](Backdrop& b) { b.panel->object().localPosition.x += 0.01f; }},
      {"backdrop tinted", 240, 160,
       [](Backdrop& b) {
         b.back->color = {1, 0.5f, 1, 1};
       }},
      {"panel's picture", 240, 160,
       [](Backdrop& b) {
         auto other = std::make_shared<engine::Sprite>(*b.panel->sprite);
         other->path = "UI/OtherPanel";
         b.panel->sprite = other;
       }},
  };
  for (const Change& c : changes) {
    MemoryCopies kept;
    Backdrop().FirstFrame(&kept);
    Backdrop b(c.width, c.height);
    c.apply(b);
    const Image fresh = b.Afresh();
    EXPECT_EQ(b.FirstFrame(&kept).pixels, fresh.pixels) << c.what;
    EXPECT_EQ(kept.FoundLayers(), 0) << c.what;
    EXPECT_EQ(kept.KeptLayers(), 2) << c.what;
  }
}

// Still items whose pictures no sprite path names are composed all the same, and not kept.
TEST(KeptLayerTest, ALayerOfAnUnnamedPictureIsNotKept) {
  Backdrop b;
  auto unnamed = std::make_shared<engine::Sprite>(*b.panel->sprite);
  unnamed->path.clear();
  b.panel->sprite = unnamed;
  const Image fresh = b.Afresh();
  MemoryCopies kept;
  EXPECT_EQ(b.FirstFrame(&kept).pixels, fresh.pixels);
  EXPECT_EQ(kept.KeptLayers(), 0);
}

// Copies kept in files of a folder and read back mapped read-only, as the picture folder keeps
// them; each copy handed over is held, with what it showed then.
class FileCopies : public engine::KeptCopies {
 public:
  FileCopies()
      : folder_(std::filesystem::temp_directory_path() /
                ("kept_layer_test_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
  }
  ~FileCopies() override { std::filesystem::remove_all(folder_); }

  std::optional<Image> Find(std::string_view name, int width, int height) override {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = files_.find(std::string(name));
    if (it == files_.end()) return std::nullopt;
    const size_t count = static_cast<size_t>(width) * height;
    auto mapped = engine::FileMapping::Open(it->second, count * sizeof(uint32_t));
    if (!mapped) return std::nullopt;
    ++found;
    Image image;
    image.width = width;
    image.height = height;
    const auto* first = reinterpret_cast<const uint32_t*>(mapped->data());
    image.pixels = engine::PixelBuffer(std::move(mapped), first, count);
    return image;
  }
  void Keep(std::string_view name, std::shared_ptr<const Image> copy) override {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::filesystem::path file = folder_ / std::to_string(files_.size());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(copy->pixels.data()),
               static_cast<std::streamsize>(copy->pixels.size() * sizeof(uint32_t)));
    files_[std::string(name)] = file;
    held.push_back({copy, *copy});
  }

  std::vector<std::pair<std::shared_ptr<const Image>, Image>> held;
  int found = 0;

 private:
  std::mutex mutex_;
  std::filesystem::path folder_;
  std::map<std::string, std::filesystem::path> files_;
};

// Frame after frame, the layer read from a read-only file or handed over to be kept starts again
// when a still item moves (on the second frame, or after the card has settled on top of it): in
// memory of its own each time (a write into the mapping would fault), every frame as drawn
// afresh, the copies handed over unchanged.
TEST(KeptLayerTest, AKeptLayerIsNeverWrittenInto) {
  constexpr int kFrames = 40;
  for (const int moved : {1, kFrames - 1}) {
    FileCopies files;
    for (int start = 0; start < 2; ++start) {
      Backdrop b;
      engine::SoftwareRenderer renderer(nullptr);
      renderer.SetKeptCopies(&files);
      Image target;
      for (int frame = 0; frame < kFrames; ++frame) {
        if (frame == moved) b.panel->object().localPosition.y += 0.05f;
        const engine::DrawList list = engine::BuildDrawList(b.app);
        renderer.Render(list, target);
        engine::SoftwareRenderer fresh(nullptr);
        Image out;
        fresh.Render(list, out);
        ASSERT_EQ(target.pixels, out.pixels) << moved << ": start " << start << ", frame " << frame;
      }
    }
    EXPECT_EQ(files.found, 2) << moved;  // the layer and the card's copy, by the second start
    for (const auto& [copy, then] : files.held)
      EXPECT_EQ(copy->pixels, then.pixels) << moved;
  }
}

}  // namespace
