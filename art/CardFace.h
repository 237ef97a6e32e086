// A whole card face drawn in one piece, laid out as the card template lays out its parts.
#pragma once

#include <optional>

#include "platform/Image.h"

namespace art {

// A complete face as the template composes it (white face, rank text in the style's rank
// colour, both suit pictures, placed by look::FaceLayoutFor) for previews and atlases. Suit is
// 0 club, 1 diamond, 2 heart, 3 spade; number 1..13. Nullopt for a suit, number or style out of
// range.
std::optional<engine::Image> RenderCardFace(int style, int suit, int number);

}  // namespace art
