// The world sizes the art is drawn for: pixels per world unit and the natural picture sizes.
#pragma once

#include "look/Cards.h"
#include "look/Screen.h"

namespace art {

// The card, the backdrop and the board have the sizes the game places them by.
using look::kBackgroundHeight;
using look::kBackgroundPixelsPerUnit;
using look::kBackgroundWidth;
using look::kCardHeight;
using look::kCardWidth;

// The card's parts and the interface pictures are drawn at the card's scale: a card is 250 x 350
// pixels, 2.5 x 3.5 world units at scale 1, with its pivot in the centre.
inline constexpr float kPixelsPerUnit = look::kCardPixelsPerUnit;
inline constexpr int kCardCornerRadius = 18;

// The card shadow is the card's outline grown by this margin on every side and blurred.
inline constexpr int kShadowMargin = 24;

// A suit picture is square; the card template shows it large in the middle and small in the corner.
inline constexpr int kSuitSize = 256;

// The table surface (a felt mat with its rail), and around it a margin into which the table
// casts its shadow: the picture is 1656 x 916 pixels. Then the picker thumbnail of a table.
inline constexpr int kTableWidth = 1600;
inline constexpr int kTableHeight = 860;
inline constexpr int kTableShadow = 28;
inline constexpr int kTableThumbWidth = 320;
inline constexpr int kTableThumbHeight = 180;

inline constexpr int kAvatarSize = 256;
inline constexpr int kIconSize = 128;
inline constexpr int kCardTypePreviewSize = 320;

}  // namespace art
