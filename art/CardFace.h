// How the card template lays a face out for each card style, and a whole face drawn in one piece.
#pragma once

#include <optional>

#include "platform/Image.h"

namespace art {

// Where the card template puts the parts of a face, in card picture pixels from the top-left
// corner of the 250 x 350 face (centres), and the font its rank text is set in. A suit size is
// the width the square suit picture is shown at.
struct CardFaceLayout {
  const char* fontFamily = "DejaVu Serif";
  bool bold = true;
  float rankX = 0.0f;
  float rankY = 0.0f;
  float rankSize = 0.0f;  // font size in card pixels
  float smallSuitX = 0.0f;
  float smallSuitY = 0.0f;
  float smallSuitSize = 0.0f;
  float bigSuitX = 0.0f;
  float bigSuitY = 0.0f;
  float bigSuitSize = 0.0f;
};

// The layout of card style 0..5; any other style gets the layout of style 0.
CardFaceLayout CardFaceLayoutFor(int style);

// A complete face as the template composes it (white face, rank text in the style's rank
// colour, both suit pictures) for previews and atlases. Suit is 0 club, 1 diamond, 2 heart,
// 3 spade; number 1..13. Nullopt for a suit, number or style out of range.
std::optional<engine::Image> RenderCardFace(int style, int suit, int number);

}  // namespace art
