// The world sizes the art is drawn for: pixels per world unit and the natural picture sizes.
#pragma once

namespace art {

// Cards, their parts and the interface pictures are drawn at 100 pixels per world unit: a card is
// 250 x 350 pixels, 2.5 x 3.5 world units at scale 1, with its pivot in the centre.
inline constexpr float kPixelsPerUnit = 100.0f;
inline constexpr int kCardWidth = 250;
inline constexpr int kCardHeight = 350;
inline constexpr int kCardCornerRadius = 18;

// The card shadow is the card's outline grown by this margin on every side and blurred.
inline constexpr int kShadowMargin = 24;

// A suit picture is square; the card template shows it large in the middle and small in the corner.
inline constexpr int kSuitSize = 256;

// The full-screen backdrop fills the camera of a 1920 x 1080 screen (half-height 13.96733).
inline constexpr int kBackgroundWidth = 1920;
inline constexpr int kBackgroundHeight = 1080;
inline constexpr float kBackgroundPixelsPerUnit = 1080.0f / (2.0f * 13.96733f);

// The table surface (a felt mat with its rail), and around it a margin into which the table
// casts its shadow: the picture is 1656 x 916 pixels. Then the picker thumbnail of a table.
inline constexpr int kTableWidth = 1600;
inline constexpr int kTableHeight = 860;
inline constexpr int kTableShadow = 28;
inline constexpr int kTableThumbWidth = 320;
inline constexpr int kTableThumbHeight = 180;

// The pegboard and everything standing on it share one scale: 40 pixels per world unit, so the
// 1600-pixel board is 40 units long, most of the width of a 16:9 screen.
inline constexpr float kBoardPixelsPerUnit = 40.0f;
inline constexpr int kPegboardWidth = 1600;
inline constexpr int kPegboardHeight = 340;

inline constexpr int kAvatarSize = 256;
inline constexpr int kIconSize = 128;
inline constexpr int kCardTypePreviewSize = 320;

}  // namespace art
