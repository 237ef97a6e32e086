// Every picture path the game names: the fixed pictures, and the builders of the numbered ones.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace look {

inline constexpr const char* kCardFacePicture = "Cards/Face";
inline constexpr const char* kCardShadowPicture = "Cards/Shadow";
inline constexpr const char* kCardGlowPicture = "Cards/Glow";  // the gold "count" highlight

inline constexpr const char* kPegboardPicture = "Board/Pegboard";
// Pegs stand with their tip (the pivot) in a hole; markers are white, to be tinted.
inline constexpr const char* kPegPictures[] = {"Board/PegYellow", "Board/PegRed", "Board/PegBlue",
                                               "Board/PegGreen"};
inline constexpr const char* kPegShadowPicture = "Board/PegShadow";
inline constexpr const char* kHoleMarkerPicture = "Board/HoleMarker";
inline constexpr const char* kGameHoleMarkerPicture = "Board/GameHoleMarker";
inline constexpr const char* kCribMarkerPicture = "Board/CribMarker";

// "Cards/Types/Type2/Heart": a suit picture of a card style. Any style number is written as
// given, as the card asks for its pictures even under a style without rank colours.
std::string SuitPicture(int style, std::string_view suitWord);

// "Cards/Courts/QueenRed": the emblem of a jack, queen or king (11..13) in a red or a dark accent;
// empty text for any other number.
std::string CourtPicture(int number, bool red);

// "Cards/CardBacks/CardBack3": the back on every card.
std::string CardBackPicture(int back);

// "Cards/CardBacks/Cardback3": the same back as the table piles name it; the picture lookup
// ignores letter case, so both names reach one picture.
std::string PileBackPicture(int back);

// "Cards/CardTypes/CardType4": the preview of a card style in the shop and its dialog.
std::string CardStylePreviewPicture(int style);

// "Avatars/avatar_7": a player portrait.
std::string AvatarPicture(int avatar);

// "Backgrounds/Background2", "Tables/table2", "SettingsBackgrounds/Background2": a table's
// full-screen backdrop, its table surface, and its thumbnail in the picker and the shop dialog.
std::string BackgroundPicture(int table);
std::string TablePicture(int table);
std::string TableThumbnailPicture(int table);

// Every path above for every style, suit, court, back, avatar and table, in a stable order.
std::vector<std::string> GamePictures();

}  // namespace look
