// The list of picture paths the game names.
#include "scenes/PicturePaths.h"

#include "economy/EconomyConstants.h"
#include "match/CardCode.h"

namespace scenes {

// Builds the list group by group: a few shared card pictures, then families numbered from 0 up to
// the counts in the economy constants, so a raised count adds its paths here without an edit.
// Nothing is loaded or looked up; the caller gets plain strings.
std::vector<std::string> GamePicturePaths() {
  std::vector<std::string> paths = {"Cards/Face", "Cards/Shadow", "Board/Pegboard"};
  for (int style = 0; style < economy::kCardTypeCount; ++style) {
    for (int suit = 0; suit < match::kSuitCount; ++suit) {
      paths.push_back("Cards/Types/Type" + std::to_string(style) + "/" +
                      match::SuitWord(static_cast<match::cardType>(suit)));
    }
    // One picture per style, so it stands outside the suit loop: style 0 adds its suit pictures,
    // then CardType0.
    paths.push_back("Cards/CardTypes/CardType" + std::to_string(style));
  }
  for (const char* court : {"Jack", "Queen", "King"}) {
    for (const char* colour : {"Red", "Dark"})
      paths.push_back(std::string("Cards/Courts/") + court + colour);
  }
  for (int back = 0; back < economy::kCardBackCount; ++back) {
    paths.push_back("Cards/CardBacks/CardBack" + std::to_string(back));
    // Differs from the path above only in its small b; a case-sensitive lookup takes the two as
    // different pictures.
    paths.push_back("Cards/CardBacks/Cardback" +
                    std::to_string(back));  // the table piles' spelling
  }
  for (int avatar = 0; avatar < economy::kAvatarCount; ++avatar) {
    paths.push_back("Avatars/avatar_" + std::to_string(avatar));
  }
  for (int table = 0; table < economy::kBackgroundCount; ++table) {
    paths.push_back("Backgrounds/Background" + std::to_string(table));
    paths.push_back("SettingsBackgrounds/Background" + std::to_string(table));
    paths.push_back("Tables/table" + std::to_string(table));
  }
  return paths;
}

}  // namespace scenes
