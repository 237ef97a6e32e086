// The text backend: measuring and drawing with the DejaVu fonts, and what happens without them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/text/TtfText.h"

namespace {

namespace fs = std::filesystem;

// Checks that TtfText measures and draws runs of text with the DejaVu files, and that it copes
// when they are not where it looks first or not found at all. Tests that need the real files ask
// HaveDejaVu and skip themselves on a machine without them. The fallback tests point a FontSearch
// at an emptied folder and then count messages in the recent log. That log is shared by the whole
// process, so they clear it before building a TtfText.
const fs::path kDejaVu = "/usr/share/fonts/truetype/dejavu";

// Looks for the regular face alone; the tests take the bold file's presence for granted once this
// one is found.
bool HaveDejaVu() {
  return fs::exists(kDejaVu / "DejaVuSans.ttf");
}

// Wipes the folder first, so files left by an earlier run cannot be found as fonts. Callers pass
// different names to keep their folders apart.
fs::path EmptyFolder(const std::string& name) {
  fs::path dir = fs::path(testing::TempDir()) / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Searches on from one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
size_t Count(const std::string& text, const std::string& word) {
  size_t n = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
    ++n;
  return n;
}

TEST(FontsTest, MeasuresAndDrawsAtTheAskedSize) {
  if (!HaveDejaVu()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
  text::TtfText fonts;
  ASSERT_TRUE(fonts.available());
  EXPECT_EQ(fonts.FaceFile({true, false}).filename(), "DejaVuSans-Bold.ttf");
  float small = fonts.Width("Cribbage", {}, 20), large = fonts.Width("Cribbage", {}, 40);
  EXPECT_GT(small, 40);
  EXPECT_NEAR(large, 2 * small, 3);
  EXPECT_GT(fonts.Width("Cribbage", {true, false}, 20), small);
  engine::LineMetrics line = fonts.Line({}, 40);
  EXPECT_NEAR(line.ascent + line.descent, 40 * 1.16f, 3);  // DejaVu's ascent and descent

  auto raster = fonts.Rasterize("Cribbage", {}, 40, 0);
  ASSERT_TRUE(raster.image);
  EXPECT_NEAR(raster.image->width, large, 2);
  EXPECT_NEAR(raster.origin.y, line.ascent, 0.5f);
  // White glyphs: every pixel's colour equals its alpha.
  bool white = true, inked = false;
  for (uint32_t p : raster.image->pixels) {
    uint32_t a = p >> 24;
    white = white && (p & 0xff) == a && ((p >> 16) & 0xff) == a;
    // Without one fully opaque pixel, a wholly transparent image would pass the white check too.
    inked = inked || a == 255;
  }
  EXPECT_TRUE(white);
  EXPECT_TRUE(inked);
  // The same run again comes from the cache.
  EXPECT_EQ(fonts.Rasterize("Cribbage", {}, 40, 0).image, raster.image);

  // An outline of 3 adds about 3 pixels on both sides, hence a width at least 5 larger, and moves
  // the origin 3 to the right.
  auto outline = fonts.Rasterize("Cribbage", {}, 40, 3);
  ASSERT_TRUE(outline.image);
  EXPECT_GE(outline.image->width, raster.image->width + 5);
  EXPECT_FLOAT_EQ(outline.origin.x, 3);
  EXPECT_FALSE(fonts.Rasterize("", {}, 40, 0).image);
}

TEST(FontsTest, AStartPreparesTheFontsAnEarlierOneOpenedAndMeasuresAndDrawsAlike) {
  if (!HaveDejaVu()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
  text::TtfText earlier;
  const float width = earlier.Width("Tap a card", {true, false}, 26);
  const auto outlined = earlier.Rasterize("Tap a card", {}, 21, 2);
  ASSERT_TRUE(outlined.image);
  // Bold at 26; at 21 the outline's own font and the plain one that places it.
  const std::vector<std::string> open = earlier.OpenFonts();
  // An entry reads face, pixel size, outline: "1 26 0" is bold at 26 without an outline. Measuring
  // alone was enough to open that one.
  EXPECT_EQ(open, (std::vector<std::string>{"0 21 0", "0 21 2", "1 26 0"}));

  std::vector<std::string> kept = open;
  // None of these extra entries may open a font or spoil the good ones before them: the list of
  // open fonts is compared with the original below.
  kept.insert(kept.end(), {"", "bold", "9 20 0", "0 0 0", "0 2000 0", "0 20 -1", "0 20 30",
                           "0 20 0 more", "1 20"});
  // Prepared here, or opened and prepared on a thread of its own that the first use waits for.
  for (const bool aside : {false, true}) {
    std::unique_ptr<text::TtfText> later =
        aside ? text::TtfText::OpenAside(kept) : std::make_unique<text::TtfText>();
    if (!aside) later->Prepare(kept);
    EXPECT_EQ(later->Width("Tap a card", {true, false}, 26), width) << aside;
    // Checked before anything is drawn at 21, so the two fonts of that size can only come from the
    // preparation.
    EXPECT_EQ(later->OpenFonts(), open) << aside;
    const auto again = later->Rasterize("Tap a card", {}, 21, 2);
    ASSERT_TRUE(again.image);
    EXPECT_EQ(again.image->pixels, outlined.image->pixels) << aside;
  }
  // Still opening when it goes: it waits.
  text::TtfText::OpenAside(kept).reset();
}

TEST(FontsTest, AMissingFaceFallsBackAndSaysSoOnce) {
  if (!HaveDejaVu()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
  engine::Log::ClearRecent();
  text::FontSearch search;
  // The empty folder is searched first and fails, which forces the step to the fallback folder.
  search.folder = EmptyFolder("fonts_missing");
  search.fallbackFolders = {kDejaVu};
  text::TtfText fonts(search);
  ASSERT_TRUE(fonts.available());
  EXPECT_EQ(fonts.FaceFile({}).parent_path(), kDejaVu);
  EXPECT_GT(fonts.Width("x", {}, 20), 0);
  EXPECT_TRUE(fonts.Rasterize("x", {true, true}, 20, 0).image);
  const std::string& log = engine::Log::Recent();
  // The plain face was asked for more than once above, yet its absence may be logged a single
  // time.
  EXPECT_EQ(Count(log, "DejaVuSans.ttf not found"), 1u) << log;
  EXPECT_EQ(Count(log, "DejaVuSans-Bold.ttf not found"), 1u) << log;
}

TEST(FontsTest, NoFontAtAllDrawsNothingAndSaysSoOnce) {
  engine::Log::ClearRecent();
  text::FontSearch search;
  search.folder = EmptyFolder("fonts_none");
  // Naming the empty folder as its own fallback keeps installed fonts out of reach, so this test
  // needs no skip.
  search.fallbackFolders = {search.folder};
  text::TtfText fonts(search);
  EXPECT_FALSE(fonts.available());
  // Without a font, measuring gives zeros and drawing gives a null image, with or without an
  // outline.
  EXPECT_EQ(fonts.Width("abc", {}, 20), 0);
  EXPECT_EQ(fonts.Line({}, 20).lineHeight, 0);
  EXPECT_FALSE(fonts.Rasterize("abc", {}, 20, 0).image);
  EXPECT_FALSE(fonts.Rasterize("abc", {}, 20, 2).image);
  EXPECT_EQ(Count(engine::Log::Recent(), "no font found"), 1u);
}

}  // namespace
