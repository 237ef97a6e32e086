// Where everything of the game scene lies, in the units of the 1920 x 1080 layout.
#pragma once

#include "platform/Math.h"

namespace scenes::ingame {

using engine::Vec2;

// The 52 cards live in "Cards", scaled by this (times the screen's uniform stretch) so that the
// opening fan, 1.25 apart, spans the screen; each card is scaled by kCardScale inside it, so a
// hand card's index stays readable. A card in the hand is 3.6 x 5.0 layout units.
inline constexpr float kCardsScale = 0.58f;
inline constexpr float kCardScale = 2.5f;

// The felt table, stretched (rails and corners kept) a little past the screen's edges.
inline constexpr Vec2 kTableSize{51.1f, 29.4f};
// Picture pixels of the table's shadow, rail and corner that keep their size when it stretches.
inline constexpr float kTableSlice = 160.0f;

// The deck: the deal pile (the starter is turned on it) and the pile the opening fan starts from.
inline constexpr Vec2 kDeck{-20.5f, 3.6f};

// The cut: the two cut cards, their captions and the notice of who has the first crib.
inline constexpr Vec2 kStartHumCard{-5.0f, -5.9f};
inline constexpr Vec2 kStartCompCard{5.0f, -5.9f};
inline constexpr Vec2 kStartText{0.0f, -1.2f};
inline constexpr float kCutCaptionY = -9.3f;
inline constexpr Vec2 kFirstCribNotice{0.0f, -11.4f};

// The hands: six slots each, the human's laid out from the left. The computer's overlap and run
// from the right, so that in the show, where its higher cards are drawn over its lower ones
// from the right, every card's corner index shows.
inline constexpr int kHandSlots = 6;
inline constexpr Vec2 kHumanHand{0.0f, -10.3f};
inline constexpr float kHumanSlotStep = 3.9f;
inline constexpr Vec2 kCompHand{-6.0f, 3.05f};
inline constexpr float kCompSlotStep = -2.0f;

// The crib area ("CribScreen"): the human's two slots, the instruction, the crib button; the
// drop box behind them and the two places the computer's cards fly to.
inline constexpr Vec2 kCribScreen{9.0f, -1.85f};
inline constexpr float kCribSlotOffset = 2.2f;
inline constexpr Vec2 kCribButton{8.4f, -0.4f};
inline constexpr Vec2 kCribButtonSize{5.0f, 1.8f};
inline constexpr float kCribInstructionY = 4.45f;
inline constexpr float kCribTipY = 3.35f;
inline constexpr Vec2 kCribBoxSize{10.2f, 6.3f};
inline constexpr Vec2 kCribLoc1{3.6f, -1.25f};
inline constexpr Vec2 kCribLoc2{4.1f, -1.85f};

// The pegging row: eight slots, the box around it and the running count at its right end.
inline constexpr int kPeggingSlots = 8;
inline constexpr Vec2 kPegging{-3.5f, -2.1f};
inline constexpr float kPeggingSlotStep = 2.4f;
inline constexpr Vec2 kPegBoxSize{22.0f, 4.9f};
inline constexpr float kPegCountOffset = 13.3f;

// The score bubbles and the places they rise at.
inline constexpr Vec2 kHumPointLoc{-13.8f, -6.4f};
inline constexpr Vec2 kCompPointLoc{3.5f, 4.4f};
inline constexpr Vec2 kPegPointLoc{9.8f, 1.2f};
inline constexpr float kBubbleScale = 1.3f;

// The pegboard along the top, at the smallest scale whose hole numbers read at 1280 x 720
// (32 x 6.8 units), between the two info cards with portrait, name, score and the crib marker.
inline constexpr Vec2 kPegboard{-0.3f, 9.2f};
inline constexpr Vec2 kCompInfoCard{-20.0f, 9.2f};
inline constexpr Vec2 kHumanInfoCard{19.6f, 9.2f};
inline constexpr Vec2 kInfoCardSize{6.6f, 4.4f};

// Text sizes (the font's em) in layout units; 0.6 is about 11 pixels of capital at 1280 x 720.
inline constexpr float kTitleText = 1.0f;
inline constexpr float kBodyText = 0.8f;
inline constexpr float kSmallText = 0.62f;
inline constexpr float kScoreText = 1.0f;

}  // namespace scenes::ingame
