// Tests of the picture paths: each builder's spelling, and the list of every picture the game
// names.
#include "look/Pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "look/Cards.h"
#include "look/Counts.h"

namespace {

// Checks picture paths in two steps: a table pins the builders' literal spelling, then the game's
// full list is compared with paths rebuilt from the count constants. The second test calls the
// builders itself, so a misspelling shared by list and builder shows up only in the first.
TEST(PicturePaths, BuildersSpellThePathsAsTheResourcesNameThem) {
  // The courts run from 11 to 13, and the numbers on either side, 10 and 14, must give an empty
  // path. CardBack3 and Cardback3 differ in the case of one letter on purpose, so neither may be
  // changed to match the other.
  const std::pair<std::string, std::string> cases[] = {
      {look::SuitPicture(2, "Heart"), "Cards/Types/Type2/Heart"},
      {look::SuitPicture(7, "Club"), "Cards/Types/Type7/Club"},
      {look::CourtPicture(11, false), "Cards/Courts/JackDark"},
      {look::CourtPicture(12, true), "Cards/Courts/QueenRed"},
      {look::CourtPicture(13, false), "Cards/Courts/KingDark"},
      {look::CourtPicture(10, true), ""},
      {look::CourtPicture(14, true), ""},
      {look::CardBackPicture(3), "Cards/CardBacks/CardBack3"},
      {look::PileBackPicture(3), "Cards/CardBacks/Cardback3"},
      {look::CardStylePreviewPicture(4), "Cards/CardTypes/CardType4"},
      {look::AvatarPicture(20), "Avatars/avatar_20"},
      {look::BackgroundPicture(2), "Backgrounds/Background2"},
      {look::TablePicture(2), "Tables/table2"},
      {look::TableThumbnailPicture(7), "SettingsBackgrounds/Background7"},
  };
  for (const auto& [built, expected] : cases)
    EXPECT_EQ(built, expected);
}

std::string Folded(std::string path) {
  // std::tolower is undefined for negative values, which a plain char can hold, hence the unsigned
  // char parameter.
  std::transform(path.begin(), path.end(), path.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return path;
}

// The list holds every numbered picture once; the pile's spelling of a back folds onto the card's.
TEST(PicturePaths, TheGameListNamesEveryItemOfEveryKind) {
  const std::vector<std::string> paths = look::GamePictures();
  const std::set<std::string> listed(paths.begin(), paths.end());
  // The set drops repeats, so equal sizes mean that no path is listed twice.
  EXPECT_EQ(listed.size(), paths.size());
  std::set<std::string> folded;
  for (const std::string& path : paths)
    folded.insert(Folded(path));
  // Each back takes two entries that fold into one, so folding must lose exactly kCardBackCount.
  // Another pair differing only in case would make the loss larger.
  EXPECT_EQ(folded.size(), paths.size() - look::kCardBackCount);
  std::vector<std::string> expected = {look::kCardFacePicture, look::kCardShadowPicture,
                                       look::kPegboardPicture, look::kHoleMarkerPicture};
  for (int style = 0; style < look::kCardStyleCount; ++style) {
    for (int suit = 0; suit < look::kSuitCount; ++suit)
      expected.push_back(look::SuitPicture(style, look::SuitWord(suit)));
    expected.push_back(look::CardStylePreviewPicture(style));
  }
  for (int back = 0; back < look::kCardBackCount; ++back)
    expected.push_back(look::PileBackPicture(back));
  for (int avatar = 0; avatar < look::kAvatarCount; ++avatar)
    expected.push_back(look::AvatarPicture(avatar));
  for (int table = 0; table < look::kTableCount; ++table) {
    expected.push_back(look::TablePicture(table));
    expected.push_back(look::TableThumbnailPicture(table));
  }
  for (const std::string& path : expected)
    EXPECT_EQ(listed.count(path), 1u) << path;
  // Indices start at 0, so the count itself is the first index past the end; finding it would mean
  // the list runs one too far.
  EXPECT_EQ(listed.count(look::CardStylePreviewPicture(look::kCardStyleCount)), 0u);
  EXPECT_EQ(listed.count(look::AvatarPicture(look::kAvatarCount)), 0u);
}

}  // namespace
