// Tests of the card look: suit words, rank texts, red suits, the style table and the face layouts.
#include "look/Cards.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Compares the three channels exactly and gives a bool, so callers can also ask that two colours
// differ.
bool Same(look::Rgb a, look::Rgb b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

TEST(CardLook, SuitWordsReadBothWaysAndOnlyFourSuitsAreRed) {
  struct Case {
    int suit;
    const char* word;
    bool red;
  } cases[] = {{look::kClub, "Club", false},
               {look::kDiamond, "Diamond", true},
               {look::kHeart, "Heart", true},
               {look::kSpade, "Spade", false}};
  for (const Case& c : cases) {
    // Compares the characters; comparing the pointers would depend on where the texts are stored.
    EXPECT_STREQ(look::SuitWord(c.suit), c.word);
    // The same row is read backwards, so each suit must survive the trip to its word and back.
    EXPECT_EQ(look::SuitOfWord(c.word), c.suit) << c.word;
    EXPECT_EQ(look::IsRedSuit(c.suit), c.red) << c.word;
  }
  // Numbers just below and just above the suits, and one far off, give an empty text rather than a
  // null pointer.
  for (int notASuit : {-1, 4, 99})
    EXPECT_STREQ(look::SuitWord(notASuit), "");
  // The match is exact: a plural, a small first letter or an empty text gives -1, which is itself
  // not a suit.
  for (const char* word : {"", "Hearts", "heart", "Clubs"})
    EXPECT_EQ(look::SuitOfWord(word), -1) << word;
  EXPECT_FALSE(look::IsRedSuit(-1));
}

TEST(CardLook, RankTextsForEveryNumberAndNothingOutside) {
  const std::pair<int, std::string> cases[] = {{1, "A"},  {2, "2"},  {9, "9"},  {10, "10"},
                                               {11, "J"}, {12, "Q"}, {13, "K"}, {0, ""},
                                               {14, ""},  {-5, ""}};
  // Ace is 1 and king is 13, so 0 and 14 are the nearest numbers without a text.
  for (const auto& [number, text] : cases)
    EXPECT_EQ(look::RankText(number), text) << number;
}

// Each style is checked with one red and one black suit. The last two rows use styles 6 and -1,
// which must give the colours of style 0 for the same suit.
TEST(CardLook, RankColoursFollowTheStyleTableAndOtherStylesFallBackToTheFirst) {
  struct Case {
    int style;
    int suit;
    look::Rgb colour;
  } cases[] = {
      {0, look::kHeart, {186, 20, 24}},  {0, look::kSpade, {48, 52, 64}},
      {1, look::kDiamond, {138, 44, 0}}, {1, look::kClub, {41, 41, 41}},
      {2, look::kHeart, {186, 44, 85}},  {2, look::kSpade, {60, 54, 48}},
      {3, look::kDiamond, {174, 2, 0}},  {3, look::kClub, {3, 3, 3}},
      {4, look::kHeart, {175, 32, 32}},  {4, look::kSpade, {47, 47, 47}},
      {5, look::kDiamond, {215, 0, 20}}, {5, look::kClub, {26, 26, 26}},
      {6, look::kHeart, {186, 20, 24}},  {-1, look::kClub, {48, 52, 64}},
  };
  for (const Case& c : cases) {
    // The comparison yields only true or false, so the style and suit are added to the message to
    // identify the failing row.
    EXPECT_TRUE(Same(look::RankColour(c.style, c.suit), c.colour)) << c.style << "/" << c.suit;
  }
  EXPECT_TRUE(look::IsCardStyle(0));
  // Valid styles run from 0 to one below the count; the count itself is already outside.
  EXPECT_TRUE(look::IsCardStyle(look::kCardStyleCount - 1));
  EXPECT_FALSE(look::IsCardStyle(look::kCardStyleCount));
  EXPECT_FALSE(look::IsCardStyle(-1));
  // Compares addresses: a style outside the table must get the very layout of style 0, not a
  // separate one with equal values.
  EXPECT_EQ(&look::FaceLayoutFor(look::kCardStyleCount), &look::FaceLayoutFor(0));
}

TEST(CardLook, OnlyTheFourColourStylePaintsClubsAndDiamondsApart) {
  for (int style = 0; style < look::kCardStyleCount; ++style) {
    for (int suit = 0; suit < look::kSuitCount; ++suit) {
      const bool apart =
          style == look::kFourColourStyle && (suit == look::kClub || suit == look::kDiamond);
      // Works in both directions: the two colours must differ for clubs and diamonds of the
      // four-colour style, and must be equal for the remaining combinations.
      EXPECT_EQ(!Same(look::SuitColour(style, suit), look::RankColour(style, suit)), apart)
          << style << "/" << suit;
    }
  }
  // Differing from the rank colour is not enough. Clubs must also stand apart from spades, and
  // diamonds from hearts, or the style would not tell the four suits apart.
  EXPECT_FALSE(Same(look::SuitColour(look::kFourColourStyle, look::kClub),
                    look::SuitColour(look::kFourColourStyle, look::kSpade)));
  EXPECT_FALSE(Same(look::SuitColour(look::kFourColourStyle, look::kDiamond),
                    look::SuitColour(look::kFourColourStyle, look::kHeart)));
}

// Every part of every style's face lies inside the 250 x 350 card, and the styles are named.
TEST(CardLook, EveryFaceLayoutFitsOnTheCard) {
  for (int style = 0; style < look::kCardStyleCount; ++style) {
    SCOPED_TRACE(style);
    const look::CardStyle& s = look::kCardStyles[style];
    EXPECT_GT(std::string(s.name).size(), 0u);
    const look::FaceLayout& f = s.face;
    // A capital or digit of the rank stands about 0.7 em tall.
    struct Part {
      // The centre of a part and its full extent, treated as a square around that centre.
      float x, y, size;
    } parts[] = {{f.rankX, f.rankY, f.rankSize * 0.7f},
                 {f.smallSuitX, f.smallSuitY, f.smallSuitSize},
                 {f.bigSuitX, f.bigSuitY, f.bigSuitSize}};
    for (const Part& p : parts) {
      // Checked first because a part of size 0 would pass the four bounds below without being
      // visible.
      EXPECT_GT(p.size, 0.0f);
      // Half the size must fit on each side of the centre: on a card 250 wide, a part of size 40
      // needs its x between 20 and 230.
      EXPECT_GE(p.x - p.size / 2, 0.0f);
      EXPECT_LE(p.x + p.size / 2, static_cast<float>(look::kCardWidth));
      EXPECT_GE(p.y - p.size / 2, 0.0f);
      EXPECT_LE(p.y + p.size / 2, static_cast<float>(look::kCardHeight));
    }
  }
  // Keeps the world size and the pixel size in step: changing one without the scale or the other
  // would stretch or shrink the card.
  EXPECT_FLOAT_EQ(look::kCardWorldWidth * look::kCardPixelsPerUnit, look::kCardWidth);
  EXPECT_FLOAT_EQ(look::kCardWorldHeight * look::kCardPixelsPerUnit, look::kCardHeight);
}

}  // namespace
