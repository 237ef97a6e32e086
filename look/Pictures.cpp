// The picture paths of cards, backs, avatars, tables and the board.
#include "look/Pictures.h"

#include <iterator>

#include "look/Cards.h"

namespace look {
namespace {

// Builds picture paths as plain text, without loading a picture or checking that one exists. The
// numbered builders share one helper and take the number as given, while the court builder answers
// empty text outside its range. GamePictures runs these builders over the counts and adds the
// fixed paths, so a path changed in a builder changes in the list as well.
constexpr const char* kCourtNames[] = {"Jack", "Queen", "King"};

std::string Numbered(std::string_view prefix, int number) {
  return std::string(prefix) + std::to_string(number);
}

}  // namespace

// The word is not checked either: an empty one gives a path that ends in a slash.
std::string SuitPicture(int style, std::string_view suitWord) {
  return Numbered("Cards/Types/Type", style) + "/" + std::string(suitWord);
}

std::string CourtPicture(int number, bool red) {
  // Keeps the index below inside kCourtNames: 11..13 become 0..2.
  if (number < kJackNumber || number > kKingNumber) return {};
  return std::string("Cards/Courts/") + kCourtNames[number - kJackNumber] + (red ? "Red" : "Dark");
}

std::string CardBackPicture(int back) {
  return Numbered("Cards/CardBacks/CardBack", back);
}

std::string PileBackPicture(int back) {
  return Numbered("Cards/CardBacks/Cardback", back);
}

std::string CardStylePreviewPicture(int style) {
  return Numbered("Cards/CardTypes/CardType", style);
}

std::string AvatarPicture(int avatar) {
  return Numbered("Avatars/avatar_", avatar);
}

std::string BackgroundPicture(int table) {
  return Numbered("Backgrounds/Background", table);
}

std::string TablePicture(int table) {
  return Numbered("Tables/table", table);
}

std::string TableThumbnailPicture(int table) {
  return Numbered("SettingsBackgrounds/Background", table);
}

// With the present counts this makes 109 paths: 3 for the card, 30 for the styles, 6 courts, 16
// backs, 21 avatars, 24 for the tables, 5 for the board and 4 pegs.
std::vector<std::string> GamePictures() {
  std::vector<std::string> paths = {kCardFacePicture, kCardShadowPicture, kCardGlowPicture};
  for (int style = 0; style < kCardStyleCount; ++style) {
    for (const char* suit : kSuitWords)
      paths.push_back(SuitPicture(style, suit));
    paths.push_back(CardStylePreviewPicture(style));
  }
  for (int number = kJackNumber; number <= kKingNumber; ++number) {
    for (bool red : {true, false})
      paths.push_back(CourtPicture(number, red));
  }
  for (int back = 0; back < kCardBackCount; ++back) {
    paths.push_back(CardBackPicture(back));
    paths.push_back(PileBackPicture(back));
  }
  for (int avatar = 0; avatar < kAvatarCount; ++avatar)
    paths.push_back(AvatarPicture(avatar));
  for (int table = 0; table < kTableCount; ++table) {
    paths.push_back(BackgroundPicture(table));
    paths.push_back(TableThumbnailPicture(table));
    paths.push_back(TablePicture(table));
  }
  paths.insert(paths.end(), {kPegboardPicture, kPegShadowPicture, kHoleMarkerPicture,
                             kGameHoleMarkerPicture, kCribMarkerPicture});
  paths.insert(paths.end(), std::begin(kPegPictures), std::end(kPegPictures));
  return paths;
}

}  // namespace look
