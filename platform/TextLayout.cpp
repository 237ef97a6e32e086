// Rich-text parsing, word wrap and alignment.
#include "platform/TextLayout.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// The colour names a <color=name> tag understands.
struct NamedColor {
  const char* name;
  Color color;
};
// Names are matched exactly, so case matters: "red" is found and "Red" is not.
constexpr NamedColor kNamedColors[] = {
    {"black", Color(0, 0, 0)},
    {"blue", Color(0, 0, 1)},
    {"green", Color(0, 0.5f, 0)},
    {"orange", Color(1, 0.5f, 0)},
    {"purple", Color(0.63f, 0.13f, 0.94f)},
    {"red", Color(1, 0, 0)},
    {"white", Color(1, 1, 1)},
    {"yellow", Color(1, 1, 0)},
    {"grey", Color(0.5f, 0.5f, 0.5f)},
    {"gray", Color(0.5f, 0.5f, 0.5f)},
};

// Strips one matching pair of quotes. Mismatched quotes or a single quote character come back
// unchanged. The result views the caller's characters, so it must not outlive them.
std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Returns -1 for anything that is not a hex digit, which ParseHexColor takes as the sign to reject
// the whole colour.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads pairs of digits, so "ff8000" becomes 255, 128, 0. On failure `out` is left untouched.
bool ParseHexColor(std::string_view hex, Color* out) {
  // Both accepted lengths are even, which keeps hex[i + 1] below in range.
  if (hex.size() != 6 && hex.size() != 8) return false;
  // Alpha starts at 255, so six digits give an opaque colour and only a fourth pair changes it.
  int bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < hex.size(); i += 2) {
    int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes[i / 2] = hi * 16 + lo;
  }
  *out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}

bool ParseColor(std::string_view value, Color* out) {
  value = Unquoted(value);
  // A leading # commits to the hex form; a bad hex value is not looked up as a name afterwards.
  if (!value.empty() && value.front() == '#') return ParseHexColor(value.substr(1), out);
  for (const NamedColor& named : kNamedColors) {
    if (value == named.name) {
      *out = named.color;
      return true;
    }
  }
  return false;
}

// The style stacks of an open rich text; a tag changes them and the top is the current style.
class StyleStack {
 public:
  explicit StyleStack(const TextStyle& base) : base_(base) {}

  // Applies a tag's contents (between < and >); false when the tag is not one we know.
  bool Apply(std::string_view tag) {
    // Bold and underline are counted rather than flagged, so in <b><b>x</b>y</b> the y is still
    // bold.
    if (tag == "b") return ++bold_, true;
    // The floor at zero keeps a stray </b> from cancelling a later <b>: a count of -1 would only
    // rise to 0.
    if (tag == "/b") return bold_ = std::max(0, bold_ - 1), true;
    if (tag == "u") return ++underline_, true;
    if (tag == "/u") return underline_ = std::max(0, underline_ - 1), true;
    // A closing tag with nothing open still counts as understood, so it vanishes from the text
    // instead of being shown.
    if (tag == "/color") return Pop(colors_), true;
    if (tag == "/link") return Pop(links_), true;
    if (tag.rfind("color=", 0) == 0) {
      Color c;
      // The colour is checked before anything is pushed, so a bad one leaves the stack alone and
      // ParseRichText shows the tag as text.
      if (!ParseColor(tag.substr(6), &c)) return false;
      colors_.push_back(c);
      return true;
    }
    if (tag.rfind("link=", 0) == 0) {
      // Stores its own copy of the id, since the tag is only a view into the source text.
      links_.emplace_back(Unquoted(tag.substr(5)));
      return true;
    }
    return false;
  }

  // Tags add to the base style: a base that is bold stays bold whatever </b> does. For colour and
  // link the innermost open tag wins.
  TextStyle Current() const {
    TextStyle s = base_;
    s.bold = s.bold || bold_ > 0;
    s.underline = s.underline || underline_ > 0;
    if (!colors_.empty()) {
      s.hasColor = true;
      s.color = colors_.back();
    }
    if (!links_.empty()) s.link = links_.back();
    return s;
  }

 private:
  template <class T>
  static void Pop(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
  }

  TextStyle base_;
  int bold_ = 0;
  int underline_ = 0;
  std::vector<Color> colors_;
  std::vector<std::string> links_;
};

// Extends the last span when the style matches, so neighbouring spans made here differ in style
// and none is empty. Both the parser and MergeLine rely on this.
void AppendText(std::vector<TextSpan>& spans, std::string_view text, const TextStyle& style) {
  if (text.empty()) return;
  if (!spans.empty() && spans.back().style == style) {
    spans.back().text += text;
  } else {
    spans.push_back({std::string(text), style});
  }
}

// A word, a run of spaces or a line break, in one style, measured in pixels.
struct Token {
  enum class Kind { Word, Space, Break };
  Kind kind;
  std::string text;
  TextStyle style;
  float width = 0;
};

FontFace FaceOf(const TextStyle& style, bool serif) {
  return {style.bold, serif};
}

// Cuts spans at spaces and newlines: "a  b\nc" gives word, space (both blanks in one token), word,
// break, word. A word whose style changes halfway arrives as several Word tokens in a row, which
// LineBreaker puts together again. Widths stay 0 until LineBreaker measures them.
std::vector<Token> Tokenize(const std::vector<TextSpan>& spans) {
  std::vector<Token> tokens;
  for (const TextSpan& span : spans) {
    const std::string& t = span.text;
    size_t i = 0;
    while (i < t.size()) {
      if (t[i] == '\n') {
        tokens.push_back({Token::Kind::Break, "", span.style});
        ++i;
        continue;
      }
      bool space = t[i] == ' ';
      size_t j = i;
      // Only ' ' counts as a space, so a tab is part of a word. The character at i passes this
      // test itself, so j ends up past i and the outer loop advances.
      while (j < t.size() && t[j] != '\n' && (t[j] == ' ') == space)
        ++j;
      tokens.push_back(
          {space ? Token::Kind::Space : Token::Kind::Word, t.substr(i, j - i), span.style});
      i = j;
    }
  }
  return tokens;
}

// Byte length of the UTF-8 sequence that starts with `lead`.
size_t Utf8Length(unsigned char lead) {
  // Tested from the highest range down, because each lower test would also accept the larger lead
  // bytes. A stray continuation byte falls through to 1, so a caller stepping by the result still
  // moves on.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Breaks words into lines no wider than the limit (in pixels; 0 for none).
class LineBreaker {
 public:
  LineBreaker(FontMetrics& metrics, float pixelSize, bool serif, float limit)
      : metrics_(metrics), px_(pixelSize), serif_(serif), limit_(limit) {}

  // Gathers word tokens in word_ and spaces in pending_, and decides where a word goes only once a
  // space, a break or the end shows that it is complete. State is not reset at the end, so use a
  // new breaker for each text.
  std::vector<std::vector<Token>> Break(std::vector<Token> tokens) {
    for (Token& token : tokens) {
      if (token.kind == Token::Kind::Word) {
        word_.push_back(std::move(token));
        continue;
      }
      FlushWord();
      if (token.kind == Token::Kind::Break) {
        // Spaces before a newline are dropped, so they do not count in the line's width or shift
        // its alignment.
        pending_.clear();
        EndLine(false);
      } else if (!(line_.empty() && wrapped_)) {
        // Spaces at the start of a line made by wrapping are skipped; those that open the text or
        // follow a newline are kept as indentation.
        pending_.push_back(std::move(token));
      }
    }
    FlushWord();
    pending_.clear();
    // A trailing newline leaves an empty last line, so "a\n" gives two lines. Text of spaces alone
    // gives none, which LayoutText checks for.
    if (!line_.empty() || !lines_.empty() || started_) EndLine(false);
    return std::move(lines_);
  }

 private:
  // Without a limit a word's width decides nothing (each line is measured whole afterwards), so
  // the font is not asked for it.
  float Measure(const Token& t) {
    return limit_ > 0 ? metrics_.Width(t.text, FaceOf(t.style, serif_), px_) : 0;
  }

  static float Sum(const std::vector<Token>& tokens) {
    float w = 0;
    for (const Token& t : tokens)
      w += t.width;
    return w;
  }

  // Places the gathered word, with the spaces before it, on the current line or the next. With a
  // limit of 100, a line of 60, spaces of 10 and a word of 40, the total of 110 does not fit: the
  // line ends and the word opens a new one.
  void FlushWord() {
    if (word_.empty()) return;
    started_ = true;
    for (Token& t : word_)
      t.width = Measure(t);
    for (Token& t : pending_)
      t.width = Measure(t);
    float wordWidth = Sum(word_);
    bool fits = limit_ <= 0 || lineWidth_ + Sum(pending_) + wordWidth <= limit_;
    if (!line_.empty() && !fits) {
      // The spaces at the wrap point belong to neither line; left in pending_ they would be
      // appended to the new one.
      pending_.clear();
      EndLine(true);
    }
    for (Token& t : pending_)
      Append(std::move(t));
    pending_.clear();
    // Tested after the possible wrap, so an overlong word first gets a fresh line and is cut only
    // there.
    if (limit_ > 0 && line_.empty() && wordWidth > limit_) {
      SplitLongWord();
    } else {
      for (Token& t : word_)
        Append(std::move(t));
    }
    word_.clear();
  }

  // A word wider than a whole line is cut between characters.
  void SplitLongWord() {
    for (Token& t : word_) {
      size_t i = 0;
      while (i < t.text.size()) {
        size_t n = Utf8Length(static_cast<unsigned char>(t.text[i]));
        Token ch{Token::Kind::Word, t.text.substr(i, n), t.style};
        ch.width = Measure(ch);
        // A line takes at least one character even if that alone exceeds the limit; otherwise an
        // empty line would come before each such character.
        if (!line_.empty() && lineWidth_ + ch.width > limit_) EndLine(true);
        Append(std::move(ch));
        i += n;
      }
    }
  }

  void Append(Token t) {
    lineWidth_ += t.width;
    line_.push_back(std::move(t));
  }

  // `wrapped` tells whether the limit or a newline ended the line, which decides in Break whether
  // spaces may open the next one.
  void EndLine(bool wrapped) {
    lines_.push_back(std::move(line_));
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    line_.clear();
    lineWidth_ = 0;
    wrapped_ = wrapped;
    started_ = true;
  }

  FontMetrics& metrics_;
  float px_;
  bool serif_;
  float limit_;
  std::vector<std::vector<Token>> lines_;
  // Tokens move from word_ and pending_ into line_, and whole lines into lines_; lineWidth_ is the
  // sum of the widths in line_.
  std::vector<Token> line_, word_, pending_;
  float lineWidth_ = 0;
  bool wrapped_ = false;
  // Set once a word or a line end has been seen; spaces alone leave it false.
  bool started_ = false;
};

// Joins neighbouring tokens of one style, so each run is drawn (and kerned) as one piece.
std::vector<TextSpan> MergeLine(const std::vector<Token>& line) {
  std::vector<TextSpan> merged;
  for (const Token& t : line)
    AppendText(merged, t.text, t.style);
  return merged;
}

float AnchorOffset(TextAlign align, float width) {
  switch (align) {
    case TextAlign::Left:
      return 0;
    case TextAlign::Center:
      return -width / 2;
    case TextAlign::Right:
      return -width;
  }
  return 0;
}

// The y of the block's top edge relative to the anchor, with y up: a block 60 high set to Middle
// runs from 30 down to -30.
float BlockTop(TextVAlign align, float height) {
  switch (align) {
    case TextVAlign::Top:
      return 0;
    case TextVAlign::Middle:
      return height / 2;
    case TextVAlign::Bottom:
      return height;
  }
  return 0;
}

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text, const TextStyle& base) {
  std::vector<TextSpan> spans;
  StyleStack styles(base);
  size_t i = 0;
  while (i < text.size()) {
    size_t open = text.find('<', i);
    size_t close = open == std::string_view::npos ? open : text.find('>', open);
    // Without a closing > the rest is plain text, from i and including the <.
    if (close == std::string_view::npos) {
      AppendText(spans, text.substr(i), styles.Current());
      break;
    }
    // Text before the tag is added before Apply runs, so it keeps the style that held up to there.
    AppendText(spans, text.substr(i, open - i), styles.Current());
    std::string_view tag = text.substr(open + 1, close - open - 1);
    if (!styles.Apply(tag))
      AppendText(spans, text.substr(open, close - open + 1), styles.Current());
    i = close + 1;
  }
  return spans;
}

TextBlock BlockOf(const TextLabel& label) {
  TextBlock b;
  b.text = label.text;
  b.fontSize = label.fontSize;
  b.bold = label.bold;
  b.serif = label.serif;
  b.richText = label.richText;
  b.maxWidth = label.maxWidth;
  b.align = label.align;
  b.verticalAlign = label.verticalAlign;
  return b;
}

// Works in pixels throughout and converts to label units only when filling the result. A font size
// of 0.5 at 100 pixels per unit is measured at 50 pixels.
TextLayoutResult LayoutText(const TextBlock& block, FontMetrics& metrics, float pixelsPerUnit) {
  TextLayoutResult result;
  float px = block.fontSize * pixelsPerUnit;
  // Written as a negation so that NaN is refused too. It also stops a pixelsPerUnit of zero before
  // the divisions below.
  if (!(px > 0) || block.text.empty()) return result;
  result.pixelSize = px;
  TextStyle base;
  base.bold = block.bold;
  std::vector<TextSpan> spans =
      block.richText ? ParseRichText(block.text, base) : std::vector<TextSpan>{{block.text, base}};
  LineBreaker breaker(metrics, px, block.serif, block.maxWidth * pixelsPerUnit);
  std::vector<std::vector<Token>> lines = breaker.Break(Tokenize(spans));
  // Only spaces or only empty tags: nothing to draw and nothing to measure.
  if (lines.empty()) return {};

  // Taken from the block's own face, so bold spans inside the text do not change the line spacing.
  LineMetrics lm = metrics.Line({block.bold, block.serif}, px);
  // With ascent 40, descent 10, line height 60 and three lines this is 40 + 10 + 120 = 170. The
  // early return above keeps lines.size() - 1 from wrapping round.
  float height = lm.ascent + lm.descent + lm.lineHeight * (lines.size() - 1);
  float top = BlockTop(block.verticalAlign, height);
  float minX = 0, maxX = 0;
  for (size_t n = 0; n < lines.size(); ++n) {
    std::vector<TextSpan> merged = MergeLine(lines[n]);
    std::vector<float> widths;
    float lineWidth = 0;
    for (const TextSpan& s : merged) {
      // Measured again after merging, because a whole run can differ in width from the sum of its
      // tokens through kerning.
      widths.push_back(metrics.Width(s.text, FaceOf(s.style, block.serif), px));
      lineWidth += widths.back();
    }
    float x = AnchorOffset(block.align, lineWidth);
    // For the block 170 high set to Middle, top is 85 and the baselines are 45, -15 and -75; the
    // last one less the descent of 10 gives the bottom, -85.
    float baseline = top - lm.ascent - lm.lineHeight * n;
    minX = n == 0 ? x : std::min(minX, x);
    maxX = n == 0 ? x + lineWidth : std::max(maxX, x + lineWidth);
    for (size_t k = 0; k < merged.size(); ++k) {
      TextRun run;
      run.text = std::move(merged[k].text);
      run.style = merged[k].style;
      run.face = FaceOf(run.style, block.serif);
      run.origin = Vec2{x, baseline} * (1 / pixelsPerUnit);
      run.width = widths[k] / pixelsPerUnit;
      run.ascent = lm.ascent / pixelsPerUnit;
      run.descent = lm.descent / pixelsPerUnit;
      result.runs.push_back(std::move(run));
      // The next run starts where this one ends.
      x += widths[k];
    }
  }
  result.min = Vec2{minX, top - height} * (1 / pixelsPerUnit);
  result.max = Vec2{maxX, top} * (1 / pixelsPerUnit);
  return result;
}

// Tests each linked run's box, from descent below the baseline to ascent above it, edges included.
// Where boxes touch, the earlier run wins. The point must be in the same label units as the
// layout, not in pixels.
std::string LinkAtLocal(const TextLayoutResult& layout, Vec2 local) {
  for (const TextRun& run : layout.runs) {
    if (run.style.link.empty()) continue;
    if (local.x >= run.origin.x && local.x <= run.origin.x + run.width &&
        local.y >= run.origin.y - run.descent && local.y <= run.origin.y + run.ascent) {
      return run.style.link;
    }
  }
  return {};
}

}  // namespace engine
