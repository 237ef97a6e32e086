// Rich-text parsing, word wrap, alignment and link lookup, measured with a fake font.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/TextLayout.h"
#include "tests/render/FakeText.h"

namespace {

using engine::Color;
using engine::TextAlign;
using engine::TextBlock;
using engine::TextSpan;
using engine::TextVAlign;

// Feeds short strings to the rich-text parser and the layout function and compares the results
// with hand-computed values. Parsing cases flatten each styled span into a compact string, so a
// whole result is checked in one comparison. Layout cases build a block with a common default
// setup, lay it out against a fake font with simple letter widths, then read back run origins,
// widths and bounds. The link lookup runs on such a layout, so it depends on the same
// measurements.
struct ParseCase {
  const char* name;
  const char* text;
  // Each span as text + flags: b bold, u underline, c coloured, l:id link.
  std::vector<std::string> expected;
};

// The flags come in the fixed order b, u, c, l, and the bar is written even when there are none,
// so plain "y" becomes "y|" and a bold, underlined, coloured link becomes "y|bucl:a". Only the
// presence of a colour shows here; its value is checked in ColourValuesAreRead.
std::string Describe(const TextSpan& s) {
  std::string d = s.text + "|";
  if (s.style.bold) d += "b";
  if (s.style.underline) d += "u";
  if (s.style.hasColor) d += "c";
  if (!s.style.link.empty()) d += "l:" + s.style.link;
  return d;
}

// Test names and failure messages show the case's name rather than its bytes.
void PrintTo(const ParseCase& c, std::ostream* out) {
  *out << c.name;
}

class ParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, SplitsIntoStyledSpans) {
  std::vector<std::string> got;
  for (const TextSpan& s : engine::ParseRichText(GetParam().text))
    got.push_back(Describe(s));
  // Comparing whole vectors also pins the number and order of spans, so an extra empty span or an
  // unmerged neighbour fails the case.
  EXPECT_EQ(got, GetParam().expected);
}

// A closing tag restores the style that was in force before its opening tag, hence "3" returns to
// link a after link b closes. In badColourStays the rejected opening tag remains as text while its
// closing tag, which matches nothing open, disappears.
INSTANTIATE_TEST_SUITE_P(
    Tags, ParseTest,
    testing::Values(ParseCase{"plain", "no tags here", {"no tags here|"}},
                    ParseCase{"underline", "a <u>b</u> c", {"a |", "b|u", " c|"}},
                    ParseCase{"bold", "<b>x</b>y", {"x|b", "y|"}},
                    ParseCase{"hexColour", "<color=#ff8000>hot</color>", {"hot|c"}},
                    ParseCase{"namedColour", "<color=red>r</color>", {"r|c"}},
                    ParseCase{"quotedLink",
                              "see <link=\"privacy\">terms</link>.",
                              {"see |", "terms|l:privacy", ".|"}},
                    ParseCase{"bareLink", "<link=web>w</link>", {"w|l:web"}},
                    ParseCase{"nested",
                              "<link=\"a\"><u><color=#0000ff>x<b>y</b></color></u></link>z",
                              {"x|ucl:a", "y|bucl:a", "z|"}},
                    ParseCase{"innerLinkWins",
                              "<link=a>1<link=b>2</link>3</link>",
                              {"1|l:a", "2|l:b", "3|l:a"}},
                    ParseCase{"unknownTagStays", "a <i>b</i>", {"a <i>b</i>|"}},
                    ParseCase{"badColourStays", "<color=nope>x</color>", {"<color=nope>x|"}},
                    ParseCase{"strayCloseIgnored", "a</u>b", {"ab|"}},
                    ParseCase{"openBracketAlone", "1 < 2", {"1 < 2|"}}));

// Eight hex digits carry alpha in the last pair: ff, 80, 00, 80 read as 255, 128, 0, 128. This is
// a plain test, so it runs once, outside the parameterised cases.
TEST(ParseTest, ColourValuesAreRead) {
  auto spans = engine::ParseRichText("<color=#ff800080>x</color><color=white>y</color>");
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].style.color, Color::FromBytes(255, 128, 0, 128));
  EXPECT_EQ(spans[1].style.color, Color(1, 1, 1));
}

// With a font size of 1, widths in ems are also widths in units, and a maxWidth of 0 means no
// wrapping. Top alignment puts the upper edge of the block at y 0. Tests that need other settings
// change the returned block.
TextBlock Block(std::string text, float maxWidth = 0, TextAlign align = TextAlign::Left) {
  TextBlock b;
  b.text = std::move(text);
  b.fontSize = 1;
  b.maxWidth = maxWidth;
  b.align = align;
  b.verticalAlign = TextVAlign::Top;
  b.richText = true;
  return b;
}

// The text of each line, found from the runs' baselines.
std::vector<std::string> Lines(const engine::TextLayoutResult& layout) {
  std::vector<std::string> lines;
  // A value no baseline here reaches, so the first run opens a line and lines.back() is never
  // called on an empty vector.
  float baseline = 1e9f;
  for (const auto& run : layout.runs) {
    // The comparison is exact, so runs of one line must share an identical baseline. A line
    // without runs leaves no entry.
    if (run.origin.y != baseline) {
      lines.emplace_back();
      baseline = run.origin.y;
    }
    lines.back() += run.text;
  }
  return lines;
}

struct WrapCase {
  const char* name;
  const char* text;
  float maxWidth;  // in ems; each letter is half an em
  std::vector<std::string> lines;
};

// GoogleTest finds this overload through the type's namespace, so it has to stay beside WrapCase.
void PrintTo(const WrapCase& c, std::ostream* out) {
  *out << c.name;
}

class WrapTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BreaksLines) {
  fake::Metrics metrics;
  auto layout = engine::LayoutText(Block(GetParam().text, GetParam().maxWidth), metrics, 10);
  EXPECT_EQ(Lines(layout), GetParam().lines);
}

// The limit is inclusive: "ab cd" is 5 x 0.5 = 2.5 and stays whole. At width 4, "one two" takes
// 3.5 and "three" no longer fits. In the last case a change of style is no place to break: "ab"
// takes 1.0 and bold "cd" 1.2, so both stay together at 2.2.
INSTANTIATE_TEST_SUITE_P(
    Words, WrapTest,
    testing::Values(WrapCase{"noLimit", "one two three", 0, {"one two three"}},
                    WrapCase{"fitsExactly", "ab cd", 2.5f, {"ab cd"}},
                    WrapCase{"breaksAtSpaces", "one two three", 4, {"one two", "three"}},
                    WrapCase{"spacesAtTheBreakGo", "aa    bb", 1.5f, {"aa", "bb"}},
                    WrapCase{"longWordIsCut", "abcdefgh", 2, {"abcd", "efgh"}},
                    WrapCase{"hardBreaks", "a\nb c", 0, {"a", "b c"}},
                    WrapCase{"tagsInsideAWord", "ab<b>cd</b> ef", 2.5f, {"abcd", "ef"}}));

TEST(LayoutTest, AlignsEachLineOnTheAnchor) {
  fake::Metrics metrics;
  // Lines of 4 and 2 letters: 2 and 1 units wide at a font size of 1 unit.
  const struct {
    TextAlign align;
    float firstX, secondX;
  } cases[] = {{TextAlign::Left, 0, 0}, {TextAlign::Center, -1, -0.5f}, {TextAlign::Right, -2, -1}};
  for (const auto& c : cases) {
    auto layout = engine::LayoutText(Block("abcd\nef", 0, c.align), metrics, 20);
    ASSERT_EQ(layout.runs.size(), 2u);
    // The anchor is x 0, and each line shifts by its own width: centring moves the 2-unit line by
    // -1 and the 1-unit line by -0.5.
    EXPECT_FLOAT_EQ(layout.runs[0].origin.x, c.firstX);
    EXPECT_FLOAT_EQ(layout.runs[1].origin.x, c.secondX);
    EXPECT_FLOAT_EQ(layout.runs[0].width, 2);
  }
}

TEST(LayoutTest, PlacesTheBlockVertically) {
  fake::Metrics metrics;
  // Two lines: 0.8 ascent + 0.2 descent + 1.25 line = 2.25 units high.
  const struct {
    TextVAlign align;
    float top;
  } cases[] = {{TextVAlign::Top, 0}, {TextVAlign::Middle, 1.125f}, {TextVAlign::Bottom, 2.25f}};
  for (const auto& c : cases) {
    TextBlock b = Block("a\nb");
    b.verticalAlign = c.align;
    auto layout = engine::LayoutText(b, metrics, 10);
    ASSERT_EQ(layout.runs.size(), 2u);
    EXPECT_FLOAT_EQ(layout.max.y, c.top);
    EXPECT_FLOAT_EQ(layout.min.y, c.top - 2.25f);
    // y grows upwards. For Top, the baselines fall at -0.8 and -2.05, and the 0.2 descent below
    // the second ends the block at -2.25.
    EXPECT_FLOAT_EQ(layout.runs[0].origin.y, c.top - 0.8f);
    EXPECT_FLOAT_EQ(layout.runs[1].origin.y, c.top - 0.8f - 1.25f);
  }
}

TEST(LayoutTest, MeasuresAtTheDrawnPixelSize) {
  fake::Metrics metrics;
  TextBlock b = Block("<b>ab</b>cd");
  b.fontSize = 0.5f;
  auto layout = engine::LayoutText(b, metrics, 40);
  // The last argument of LayoutText is pixels per unit: 0.5 x 40 = 20 pixels. Run widths and
  // origins are still in units.
  EXPECT_FLOAT_EQ(layout.pixelSize, 20);
  ASSERT_EQ(layout.runs.size(), 2u);
  EXPECT_TRUE(layout.runs[0].face.bold);
  // A bold letter is 0.6 em wide in the fake font, so two of them at size 0.5 take 0.6 units,
  // which is where the plain run begins.
  EXPECT_FLOAT_EQ(layout.runs[0].width, 2 * 0.6f * 0.5f);
  EXPECT_FLOAT_EQ(layout.runs[1].origin.x, layout.runs[0].width);
}

// Text that does not wrap asks the font for each run of each line once, not for every word.
TEST(LayoutTest, UnwrappedTextIsMeasuredOncePerRun) {
  struct Case {
    const char* text;
    size_t runs;
  };
  for (const Case& c :
       {Case{"three short words", 1}, Case{"a b\nc d", 2}, Case{"<b>bold</b> and plain", 2}}) {
    // Fresh metrics for each case, so widthCalls counts from zero.
    fake::Metrics metrics;
    const auto layout = engine::LayoutText(Block(c.text), metrics, 10);
    EXPECT_EQ(layout.runs.size(), c.runs) << c.text;
    EXPECT_EQ(metrics.widthCalls, static_cast<int>(c.runs)) << c.text;
  }
}

TEST(LayoutTest, PlainTextKeepsItsTags) {
  fake::Metrics metrics;
  TextBlock b = Block("<u>x</u>");
  b.richText = false;
  auto layout = engine::LayoutText(b, metrics, 10);
  ASSERT_EQ(layout.runs.size(), 1u);
  EXPECT_EQ(layout.runs[0].text, "<u>x</u>");
  EXPECT_FALSE(layout.runs[0].style.underline);
}

TEST(LayoutTest, NothingToLayOut) {
  fake::Metrics metrics;
  EXPECT_TRUE(engine::LayoutText(Block(""), metrics, 10).runs.empty());
  // Zero pixels per unit gives a pixel size of zero, which yields no runs even for real text.
  EXPECT_TRUE(engine::LayoutText(Block("abc"), metrics, 0).runs.empty());
}

struct BlankCase {
  const char* name;
  const char* text;
  bool richText;
};

void PrintTo(const BlankCase& c, std::ostream* out) {
  *out << c.name;
}

class BlankTextTest : public testing::TestWithParam<BlankCase> {};

TEST_P(BlankTextTest, LaysOutNothingWithEmptyBounds) {
  fake::Metrics metrics;
  // Text without visible letters must not gain a line's height, which would make the bounds depend
  // on the vertical alignment.
  for (TextVAlign align : {TextVAlign::Top, TextVAlign::Middle, TextVAlign::Bottom}) {
    TextBlock b = Block(GetParam().text, 3, TextAlign::Center);
    b.richText = GetParam().richText;
    b.verticalAlign = align;
    const auto layout = engine::LayoutText(b, metrics, 10);
    EXPECT_TRUE(layout.runs.empty());
    for (float bound : {layout.min.x, layout.min.y, layout.max.x, layout.max.y})
      EXPECT_EQ(bound, 0.0f);
  }
}

// The generator puts the case name into the test name, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, BlankTextTest,
    testing::Values(BlankCase{"oneSpace", " ", false}, BlankCase{"spaces", "     ", true},
                    BlankCase{"emptyTag", "<b></b>", true},
                    BlankCase{"spacesInTags", "<u> <color=red>  </color></u>", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LinkAtLocalTest, FindsTheLinkUnderAPoint) {
  fake::Metrics metrics;
  // "go " is 1.5 units wide, "here" 2 units, on a line from y -0.2 to 0.8 around baseline 0.
  auto layout = engine::LayoutText(Block("go <link=\"next\">here</link>"), metrics, 10);
  // Top alignment places this baseline at -0.8, so the points below are given relative to it.
  float baseline = layout.runs[0].origin.y;
  // The link covers x 1.5 to 3.5. The misses fall on "go ", above the 0.8 ascent and just past the
  // right end; each returns an empty string.
  EXPECT_EQ(engine::LinkAtLocal(layout, {2.0f, baseline + 0.3f}), "next");
  EXPECT_EQ(engine::LinkAtLocal(layout, {3.4f, baseline - 0.1f}), "next");
  EXPECT_EQ(engine::LinkAtLocal(layout, {1.0f, baseline + 0.3f}), "");
  EXPECT_EQ(engine::LinkAtLocal(layout, {2.0f, baseline + 0.9f}), "");
  EXPECT_EQ(engine::LinkAtLocal(layout, {3.6f, baseline}), "");
}

}  // namespace
