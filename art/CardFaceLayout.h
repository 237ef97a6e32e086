// Where a card face's parts sit for each card style: data shared by the card template and the art.
#pragma once

namespace art {

// Centres in card picture pixels from the top-left corner of the 250 x 350 face, and the font
// of the rank text. A suit size is the width the square suit picture is shown at; the rank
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

inline constexpr int kFaceStyleCount = 6;

inline constexpr FaceLayout kFaceLayouts[kFaceStyleCount] = {
    {"DejaVu Serif", true, 34, 44, 50, 34, 92, 38, 125, 208, 132},  // classic
    {"DejaVu Sans", true, 64, 62, 80, 200, 58, 58, 150, 250, 150},  // large index
    {"DejaVu Sans", true, 38, 46, 52, 38, 100, 42, 128, 210, 140},  // four colour
    {"DejaVu Sans", false, 38, 46, 52, 38, 98, 34, 125, 205, 112},  // minimal
    {"DejaVu Serif", true, 36, 46, 50, 36, 96, 38, 125, 210, 136},  // vintage
    {"DejaVu Sans", true, 42, 52, 62, 42, 112, 44, 146, 236, 150},  // bold modern
};

// The layout of card style 0..5; any other style gets the layout of style 0.
constexpr const FaceLayout& FaceLayoutFor(int style) {
  return kFaceLayouts[style >= 0 && style < kFaceStyleCount ? style : 0];
}

}  // namespace art
