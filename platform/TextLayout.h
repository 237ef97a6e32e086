// Text layout: the rich-text tags, word wrap and alignment of a label, measured by a font.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Render.h"

namespace engine {

// Which face of the font family a piece of text uses.
struct FontFace {
  bool bold = false;
  bool serif = false;
  bool operator==(const FontFace& o) const { return bold == o.bold && serif == o.serif; }
};

// Vertical sizes of one line, in pixels: above and below the baseline, and baseline to baseline.
struct LineMetrics {
  float ascent = 0;
  float descent = 0;
  float lineHeight = 0;
};

// Measures text; the text backend implements it with the real fonts, tests with a fake. Sizes
// are the em size in pixels; a backend that draws only whole pixel sizes measures at the size it
// will draw, so that layout and drawing agree.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float Width(std::string_view utf8, FontFace face, float pixelSize) = 0;
  virtual LineMetrics Line(FontFace face, float pixelSize) = 0;
};

// The style of a stretch of rich text.
struct TextStyle {
  bool bold = false;
  bool underline = false;
  bool hasColor = false;  // false: the label's own colour
  Color color;
  std::string link;  // the id of the enclosing <link>, empty outside one

  bool operator==(const TextStyle& o) const {
    return bold == o.bold && underline == o.underline && hasColor == o.hasColor &&
           (!hasColor || color == o.color) && link == o.link;
  }
};

struct TextSpan {
  std::string text;
  TextStyle style;
};

// Splits rich text into spans. Understood tags, which nest: <b>, <u>, <color=#rrggbb>,
// <color=#rrggbbaa>, <color=name>, <link="id"> (or <link=id>), each closed by its </...>. A tag
// it does not understand stays in the text as written. `base` is the style outside every tag.
std::vector<TextSpan> ParseRichText(std::string_view text, const TextStyle& base = {});

// One piece of a laid-out line in a single style. Positions are in the label's own units with
// y up: `origin` is the left end of the run's baseline.
struct TextRun {
  std::string text;
  TextStyle style;
  FontFace face;
  Vec2 origin;
  float width = 0;
  float ascent = 0;
  float descent = 0;
};

// What a label lays out, separated from the component so that layout is a plain function.
struct TextBlock {
  std::string text;
  float fontSize = 0.5f;  // em size in the label's units
  bool bold = false;
  bool serif = false;
  bool richText = false;
  float maxWidth = 0;  // 0: no wrapping
  TextAlign align = TextAlign::Center;
  TextVAlign verticalAlign = TextVAlign::Middle;
};

TextBlock BlockOf(const TextLabel& label);

// The laid-out text. The label's origin is the anchor: a left-aligned line starts there, a
// centred one is centred on it, a right-aligned one ends there; vertically the block's top,
// middle or bottom sits on it.
struct TextLayoutResult {
  std::vector<TextRun> runs;
  float pixelSize = 0;  // the em size the text was measured at
  Vec2 min, max;        // the block's bounds in the label's units
};

// Lays out a block drawn at `pixelsPerUnit` screen pixels per label unit: the font is measured at
// fontSize * pixelsPerUnit pixels so the text can be drawn crisply at that size.
TextLayoutResult LayoutText(const TextBlock& block, FontMetrics& metrics, float pixelsPerUnit);

// The link id of the run under a point given in the label's units; empty when none.
std::string LinkAtLocal(const TextLayoutResult& layout, Vec2 local);

}  // namespace engine
