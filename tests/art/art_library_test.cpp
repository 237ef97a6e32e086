// Tests of the picture library: every named picture draws, lookups ignore case, the designs differ.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "art/ArtLibrary.h"
#include "art/ArtUnits.h"
#include "art/CardFace.h"

namespace {

// Counts the pixels whose top byte, the alpha, is above 32 of 255. An alpha of 33 counts and 32
// doesn't, so faint shadows and soft edges don't pass for visible content.
int OpaqueishPixels(const engine::Image& image) {
  int count = 0;
  for (uint32_t p : image.pixels)
    count += (p >> 24) > 32 ? 1 : 0;
  return count;
}

// The sizes are compared as well, because a 2 by 3 and a 3 by 2 picture could hold the same row of
// pixels.
bool SamePixels(const engine::Image& a, const engine::Image& b) {
  return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// Checks what is stated about each listed picture against what is really drawn, so a size changed
// in one place alone fails here. The trace names the path, as one loop covers them all.
TEST(ArtLibrary, EveryNamedPictureDrawsVisibleContentAtItsStatedSize) {
  const std::vector<std::string> paths = art::AllPicturePaths();
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const std::optional<art::PictureInfo> info = art::PictureInfoFor(path);
    ASSERT_TRUE(info.has_value());
    const std::optional<engine::Image> image = art::RenderPicture(path);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, info->width);
    EXPECT_EQ(image->height, info->height);
    EXPECT_EQ(image->pixels.size(), static_cast<size_t>(image->width) * image->height);
    // A picture must show something: at least a twentieth of it is clearly visible.
    EXPECT_GT(OpaqueishPixels(*image), static_cast<int>(image->pixels.size() / 20));
    EXPECT_GT(info->pixelsPerUnit, 0.0f);
    EXPECT_GE(info->pivotX, 0.0f);
    EXPECT_LE(info->pivotX, 1.0f);
  }
}

// Lookups ignore case, so two listed paths that differ only in case would be one name for two
// pictures.
TEST(ArtLibrary, PathsAreUniqueIgnoringCase) {
  std::set<std::string> folded;
  // Taken by value, since the loop below folds the path in place.
  for (std::string path : art::AllPicturePaths()) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, and
    // char may be signed.
    for (char& c : path)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // insert returns false in second when the folded path is already in the set.
    EXPECT_TRUE(folded.insert(path).second) << path;
  }
}

// Builds the names from their numbers: 2 single ones, 5 for each of 8 designs, 5 for each of 6
// styles and 21 avatars, 93 in all. Card backs are asked for in both spellings. Only the info is
// looked up here, nothing is drawn.
TEST(ArtLibrary, TheGameNamesAllReachAPicture) {
  std::vector<std::string> named = {"Cards/Shadow", "Cards/Face"};
  for (int n = 0; n < 8; ++n) {
    named.push_back("Cards/CardBacks/CardBack" + std::to_string(n));
    named.push_back("Cards/CardBacks/Cardback" + std::to_string(n));
    named.push_back("Backgrounds/Background" + std::to_string(n));
    named.push_back("SettingsBackgrounds/Background" + std::to_string(n));
    named.push_back("Tables/table" + std::to_string(n));
  }
  for (int style = 0; style < 6; ++style) {
    named.push_back("Cards/CardTypes/CardType" + std::to_string(style));
    for (const char* suit : {"Club", "Diamond", "Heart", "Spade"}) {
      named.push_back("Cards/Types/Type" + std::to_string(style) + "/" + suit);
    }
  }
  for (int n = 0; n < 21; ++n)
    named.push_back("Avatars/avatar_" + std::to_string(n));
  for (const std::string& path : named)
    EXPECT_TRUE(art::PictureInfoFor(path).has_value()) << path;
}

// The first checks compare freshly drawn pixels. The last compares pointers, so spellings that
// differ in case must share one cached picture instead of each holding a copy.
TEST(ArtLibrary, LookupIgnoresLetterCase) {
  const auto upper = art::RenderPicture("Cards/CardBacks/CardBack3");
  const auto lower = art::RenderPicture("Cards/CardBacks/Cardback3");
  const auto shouted = art::RenderPicture("CARDS/CARDBACKS/CARDBACK3");
  ASSERT_TRUE(upper && lower && shouted);
  EXPECT_TRUE(SamePixels(*upper, *lower));
  EXPECT_TRUE(SamePixels(*upper, *shouted));
  EXPECT_EQ(art::CachedPicture("tables/TABLE2"), art::CachedPicture("Tables/table2"));
}

// The numbered paths are one past the last design: backs end at 7, styles at 5 and avatars at 20.
// The others are near misses: an empty path, a bare folder, an extra letter and a trailing slash.
// All three lookups must agree that there is nothing.
TEST(ArtLibrary, UnknownPathsGiveNothing) {
  for (const char* path : {"", "Cards", "Cards/CardBacks/CardBack8", "Cards/Types/Type6/Heart",
                           "Avatars/avatar_21", "Cards/Types/Type0/Hearts", "Cards/Shadow/"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(art::RenderPicture(path).has_value());
    EXPECT_FALSE(art::PictureInfoFor(path).has_value());
    EXPECT_EQ(art::CachedPicture(path), nullptr);
  }
}

// The picture is held by a shared pointer, so first stays usable after the cache is cleared.
// Holding it also keeps its address taken, so the new picture can't land there and make the
// pointers equal by chance.
TEST(ArtLibrary, CacheDrawsOnceAndCanBeCleared) {
  const auto first = art::CachedPicture("Cards/CardBacks/CardBack1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, art::CachedPicture("Cards/CardBacks/CardBack1"));
  art::ClearPictureCache();
  const auto again = art::CachedPicture("Cards/CardBacks/CardBack1");
  ASSERT_NE(again, nullptr);
  EXPECT_NE(first, again);
  EXPECT_TRUE(SamePixels(*first, *again));
}

TEST(ArtLibrary, WarmingFillsTheCacheFromSeveralThreads) {
  // Other tests may have filled the cache already, so it is emptied for the warming to have
  // something to draw.
  art::ClearPictureCache();
  // The list holds an unknown path and the card face in two spellings on purpose: warming has to
  // get past the first and end with one picture for the second.
  const std::vector<std::string> paths = {"Backgrounds/Background1", "Tables/table1",
                                          "Board/Pegboard",          "Cards/Face",
                                          "no/such/picture",         "cards/face"};
  art::WarmPictures(paths);
  const auto face = art::CachedPicture("Cards/Face");
  const auto fresh = art::RenderPicture("Cards/Face");
  ASSERT_TRUE(face && fresh);
  EXPECT_TRUE(SamePixels(*face, *fresh));
  // Warming again hands out the pictures already drawn.
  art::WarmPictures(paths);
  // The same pointer as before the second warming shows that the face wasn't drawn again.
  EXPECT_EQ(face, art::CachedPicture("CARDS/FACE"));
  EXPECT_NE(art::CachedPicture("Board/Pegboard"), nullptr);
}

// Pictures of one kind must be told apart by the player: each pair differs over a good share
// of the picture (style previews share their white card faces, so they differ over less).
TEST(ArtLibrary, DesignsOfOneKindDiffer) {
  struct Kind {
    std::string prefix;
    int count;
    // More than one pixel in this many must differ: 10 asks for over a tenth of the picture, 30
    // for over a thirtieth.
    size_t shareDivisor;
  };
  const std::vector<Kind> kinds = {
      {"Cards/CardBacks/CardBack", 8, 10}, {"Tables/table", 8, 10},
      {"Backgrounds/Background", 8, 10},   {"SettingsBackgrounds/Background", 8, 10},
      {"Avatars/avatar_", 21, 10},         {"Cards/CardTypes/CardType", 6, 30}};
  for (const auto& [prefix, count, shareDivisor] : kinds) {
    std::vector<std::shared_ptr<const engine::Image>> images;
    for (int i = 0; i < count; ++i)
      images.push_back(art::CachedPicture(prefix + std::to_string(i)));
    for (int i = 0; i < count; ++i) {
      // Starting at i + 1 compares each pair once and no picture with itself; the 21 avatars make
      // 210 pairs.
      for (int j = i + 1; j < count; ++j) {
        SCOPED_TRACE(prefix + std::to_string(i) + " vs " + std::to_string(j));
        ASSERT_TRUE(images[i] && images[j]);
        // Equal sizes are required before the loop, since k indexes both pictures.
        ASSERT_EQ(images[i]->pixels.size(), images[j]->pixels.size());
        size_t differing = 0;
        for (size_t k = 0; k < images[i]->pixels.size(); ++k) {
          // Any change in a pixel counts, however slight the shade.
          differing += images[i]->pixels[k] != images[j]->pixels[k] ? 1 : 0;
        }
        // Strictly more than the share: of 1000 pixels with a divisor of 10, 101 must differ and
        // 100 are too few.
        EXPECT_GT(differing, images[i]->pixels.size() / shareDivisor);
      }
    }
  }
}

// Within a style the club is compared with the spade. Across styles the heart is compared with
// that of the style before, so only neighbouring styles are checked and style 0 has nothing to
// compare with.
TEST(ArtLibrary, SuitPicturesOfAStyleDifferAndStylesDiffer) {
  for (int style = 0; style < 6; ++style) {
    const auto club = art::CachedPicture("Cards/Types/Type" + std::to_string(style) + "/Club");
    const auto spade = art::CachedPicture("Cards/Types/Type" + std::to_string(style) + "/Spade");
    ASSERT_TRUE(club && spade);
    EXPECT_FALSE(SamePixels(*club, *spade)) << style;
    if (style > 0) {
      const auto previous =
          art::CachedPicture("Cards/Types/Type" + std::to_string(style - 1) + "/Heart");
      const auto heart = art::CachedPicture("Cards/Types/Type" + std::to_string(style) + "/Heart");
      EXPECT_FALSE(SamePixels(*previous, *heart)) << style;
    }
  }
}

// The front and the backs must share one size and scale, taken from the art constants. The
// background is checked against plain numbers, 1920 by 1080.
TEST(ArtLibrary, CardPicturesHaveTheCardSize) {
  for (const char* path :
       {"Cards/Face", "Cards/CardBacks/CardBack0", "Cards/CardBacks/CardBack7"}) {
    const auto info = art::PictureInfoFor(path);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, art::kCardWidth);
    EXPECT_EQ(info->height, art::kCardHeight);
    EXPECT_FLOAT_EQ(info->pixelsPerUnit, art::kPixelsPerUnit);
  }
  const auto background = art::PictureInfoFor("Backgrounds/Background0");
  ASSERT_TRUE(background);
  EXPECT_EQ(background->width, 1920);
  EXPECT_EQ(background->height, 1080);
}

// The arguments are the style from 0 to 5, the suit from 0 to 3 and the rank from 1 to 13. The two
// good calls are the lowest and highest corners, and each refused call has a single value one step
// outside its range.
TEST(CardFace, ComposedFacesDrawOnlyForValidCards) {
  EXPECT_TRUE(art::RenderCardFace(0, 0, 1).has_value());
  EXPECT_TRUE(art::RenderCardFace(5, 3, 13).has_value());
  EXPECT_FALSE(art::RenderCardFace(6, 0, 1).has_value());
  EXPECT_FALSE(art::RenderCardFace(0, 4, 1).has_value());
  EXPECT_FALSE(art::RenderCardFace(0, 0, 0).has_value());
  EXPECT_FALSE(art::RenderCardFace(0, 0, 14).has_value());
  // The same style and suit with two ranks, so any difference has to come from the rank.
  const auto ace = art::RenderCardFace(2, 2, 1);
  const auto king = art::RenderCardFace(2, 2, 13);
  ASSERT_TRUE(ace && king);
  EXPECT_FALSE(SamePixels(*ace, *king));
}

}  // namespace
