// The look of a card: its picture size, the suits and ranks as words, and every card style's face.
#pragma once

#include <string_view>

#include "look/Counts.h"

namespace look {

// A card picture is 250 x 350 pixels at 100 pixels per world unit, its pivot in the centre.
inline constexpr int kCardWidth = 250;
inline constexpr int kCardHeight = 350;
inline constexpr float kCardPixelsPerUnit = 100.0f;
inline constexpr float kCardWorldWidth = kCardWidth / kCardPixelsPerUnit;
inline constexpr float kCardWorldHeight = kCardHeight / kCardPixelsPerUnit;

// Suits in card-code order, and the words the resource paths and card names use for them.
inline constexpr int kClub = 0;
inline constexpr int kDiamond = 1;
inline constexpr int kHeart = 2;
inline constexpr int kSpade = 3;
inline constexpr int kSuitCount = 4;
inline constexpr const char* kSuitWords[kSuitCount] = {"Club", "Diamond", "Heart", "Spade"};

// "Club" .. "Spade"; empty text for a number that is no suit.
constexpr const char* SuitWord(int suit) {
  return suit >= 0 && suit < kSuitCount ? kSuitWords[suit] : "";
}

// The suit a word names, or -1 when it names none (the match is exact).
constexpr int SuitOfWord(std::string_view word) {
  for (int suit = 0; suit < kSuitCount; ++suit) {
    if (word == kSuitWords[suit]) return suit;
  }
  return -1;
}

constexpr bool IsRedSuit(int suit) {
  return suit == kDiamond || suit == kHeart;
}

// Numbers run 1 (ace) .. 13 (king); the courts are 11..13.
inline constexpr int kJackNumber = 11;
inline constexpr int kKingNumber = 13;

// The rank text on the face: "A", "2" .. "10", "J", "Q", "K"; empty for any other number.
const char* RankText(int number);

// A colour in steps of 1/255, opaque.
struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
};

// Where a face's parts sit: centres in card pixels from the top-left corner of the face, and the
// font of the rank text. A suit size is the width the square suit picture is shown at; the rank
// size is the font's em size.
struct FaceLayout {
  const char* fontFamily = "DejaVu Serif";
  bool bold = true;
  float rankX = 0.0f;
  float rankY = 0.0f;
  float rankSize = 0.0f;
  float smallSuitX = 0.0f;
  float smallSuitY = 0.0f;
  float smallSuitSize = 0.0f;
  float bigSuitX = 0.0f;
  float bigSuitY = 0.0f;
  float bigSuitSize = 0.0f;
};

struct CardStyle {
  const char* name;  // as the gallery captions it
  FaceLayout face;
  Rgb redRank;   // the rank text of hearts and diamonds
  Rgb darkRank;  // the rank text of clubs and spades
};

inline constexpr CardStyle kCardStyles[kCardStyleCount] = {
    {"Classic",
     {"DejaVu Serif", true, 34, 44, 50, 34, 92, 38, 125, 208, 132},
     {186, 20, 24},
     {48, 52, 64}},
    {"Large index",
     {"DejaVu Sans", true, 64, 62, 80, 200, 58, 58, 150, 250, 150},
     {138, 44, 0},
     {41, 41, 41}},
    {"Four colour",
     {"DejaVu Sans", true, 38, 46, 52, 38, 100, 42, 128, 210, 140},
     {186, 44, 85},
     {60, 54, 48}},
    {"Minimal",
     {"DejaVu Sans", false, 38, 46, 52, 38, 98, 34, 125, 205, 112},
     {174, 2, 0},
     {3, 3, 3}},
    {"Vintage",
     {"DejaVu Serif", true, 36, 46, 50, 36, 96, 38, 125, 210, 136},
     {175, 32, 32},
     {47, 47, 47}},
    {"Bold",
     {"DejaVu Sans", true, 42, 52, 62, 42, 112, 44, 146, 236, 150},
     {215, 0, 20},
     {26, 26, 26}},
};

constexpr bool IsCardStyle(int style) {
  return style >= 0 && style < kCardStyleCount;
}

// The style 0..5; any other number gets style 0, so a picture can always be drawn.
constexpr const CardStyle& CardStyleFor(int style) {
  return kCardStyles[IsCardStyle(style) ? style : 0];
}

constexpr const FaceLayout& FaceLayoutFor(int style) {
  return CardStyleFor(style).face;
}

// The rank text's colour; a suit that is not red (or no suit) takes the dark colour.
constexpr Rgb RankColour(int style, int suit) {
  return IsRedSuit(suit) ? CardStyleFor(style).redRank : CardStyleFor(style).darkRank;
}

// The four-colour style paints clubs green and diamonds blue; every other suit picture is in its
// rank colour.
inline constexpr int kFourColourStyle = 2;
inline constexpr Rgb kFourColourClub{22, 124, 62};
inline constexpr Rgb kFourColourDiamond{24, 88, 190};

constexpr Rgb SuitColour(int style, int suit) {
  if (style == kFourColourStyle && suit == kClub) return kFourColourClub;
  if (style == kFourColourStyle && suit == kDiamond) return kFourColourDiamond;
  return RankColour(style, suit);
}

}  // namespace look
