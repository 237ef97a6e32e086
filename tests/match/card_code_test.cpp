// Card codes: names, numbers, values, rank texts, card order and the card-word reader.
#include "match/CardCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using match::cardType;

// Pins the numbering of cards and the text forms built on it. A code is thirteen times the suit's
// place (club, diamond, heart, spade) plus the number less one, so 50 is 3 * 13 + 11, the S12. The
// tests go from codes to names, numbers and values, then to the sorting order, and last back from
// words to codes, singly and as a list.
TEST(CardCodeTest, FindCardNamesEverySuitEndAndNothingOutside) {
  struct Case {
    int code;
    const char* name;
  };
  // Both ends of the deck are tried together with the codes just beyond them, 52 and -1, which
  // give an empty name instead of failing.
  const Case cases[] = {{0, "C1"},   {12, "C13"}, {13, "D1"}, {26, "H1"}, {38, "H13"}, {39, "S1"},
                        {50, "S12"}, {51, "S13"}, {52, ""},   {-1, ""},   {1000, ""}};
  for (const Case& c : cases)
    EXPECT_EQ(match::FindCard(c.code), c.name) << c.code;
}

TEST(CardCodeTest, SuitNumberAndCodeRoundTrip) {
  // Splitting each code into suit and number and joining them again must lose nothing. The fixed
  // cases below are still needed, since a consistent swap of two suits would pass this loop.
  for (int code = 0; code < match::kDeckSize; ++code) {
    EXPECT_EQ(match::MakeCard(match::GetType(code), match::GetNumber(code)), code);
  }
  EXPECT_EQ(match::GetType(0), cardType::CLUB);
  EXPECT_EQ(match::GetType(25), cardType::DIAMOND);
  EXPECT_EQ(match::GetType(26), cardType::HEART);
  EXPECT_EQ(match::GetType(51), cardType::SPADE);
  EXPECT_EQ(match::GetNumber(50), 12);
}

TEST(CardCodeTest, FaceCardsAndTenCountTenAndOnlyTheJackIsAJack) {
  for (int number = 1; number <= 13; ++number) {
    const match::CardCode card = match::MakeCard(cardType::HEART, number);
    // Numbers below 10 count as themselves; 10 to 13 all count 10, so value alone cannot tell a
    // jack from a king.
    EXPECT_EQ(match::GetValue(card), number < 10 ? number : 10) << number;
    EXPECT_EQ(match::IsJack(card), number == 11) << number;
  }
}

TEST(CardCodeTest, RankTextsAndSuitWords) {
  EXPECT_EQ(match::RankText(1), "A");
  EXPECT_EQ(match::RankText(7), "7");
  EXPECT_EQ(match::RankText(10), "10");
  EXPECT_EQ(match::RankText(11), "J");
  EXPECT_EQ(match::RankText(12), "Q");
  EXPECT_EQ(match::RankText(13), "K");
  EXPECT_EQ(match::RankText(0), "");
  EXPECT_STREQ(match::SuitWord(cardType::CLUB), "Club");
  EXPECT_STREQ(match::SuitWord(cardType::DIAMOND), "Diamond");
  EXPECT_STREQ(match::SuitWord(cardType::HEART), "Heart");
  EXPECT_STREQ(match::SuitWord(cardType::SPADE), "Spade");
}

TEST(CardCodeTest, CardOrderIsNumberThenSuit) {
  // Sorting by plain code would put C13 (12) first and S1 (39) last. The expected order is the
  // reverse for those two, which shows that number is compared before suit; the two fours then
  // fall back on suit, diamond before heart.
  std::vector<match::CardCode> cards = {
      match::MakeCard(cardType::HEART, 4), match::MakeCard(cardType::CLUB, 13),
      match::MakeCard(cardType::DIAMOND, 4), match::MakeCard(cardType::SPADE, 1)};
  std::sort(cards.begin(), cards.end(), match::CardOrderLess);
  std::vector<std::string> names;
  for (match::CardCode card : cards)
    names.push_back(match::FindCard(card));
  EXPECT_EQ(names, (std::vector<std::string>{"S1", "D4", "H4", "C13"}));
  // A card must not be less than itself, or std::sort would have undefined behaviour.
  EXPECT_FALSE(match::CardOrderLess(7, 7));
}

TEST(CardCodeTest, ParseCardReadsBothFormsInAnyCase) {
  struct Case {
    const char* word;
    const char* name;
  };
  // A word is either suit then number, as in S13, or rank then suit, as in KD. In the second form
  // ten may be written 10 or T.
  const Case cases[] = {{"C1", "C1"},   {"s13", "S13"}, {"H10", "H10"}, {"AC", "C1"},
                        {"10D", "D10"}, {"TD", "D10"},  {"td", "D10"},  {"JS", "S11"},
                        {"qh", "H12"},  {"Kd", "D13"},  {"9c", "C9"},   {"2S", "S2"}};
  for (const Case& c : cases) {
    std::optional<match::CardCode> card = match::ParseCard(c.word);
    ASSERT_TRUE(card.has_value()) << c.word;
    EXPECT_EQ(match::FindCard(*card), c.name) << c.word;
  }
}

TEST(CardCodeTest, ParseCardRejectsWordsThatAreNoCard) {
  // The forms do not mix: 1C and 11C fail because the rank-first form wants A and J there. A
  // leading zero, an inner space or anything after a complete card also spoils the word.
  const char* words[] = {"",   "C",  "C0", "C14", "C01", "S99", "X5",  "1C",  "11C",
                         "ZS", "10", "JJ", "C1x", "AAC", "-C1", "H 1", "C123"};
  for (const char* word : words)
    EXPECT_FALSE(match::ParseCard(word).has_value()) << word;
}

TEST(CardCodeTest, EveryObjectNameReadsBack) {
  for (int code = 0; code < match::kDeckSize; ++code) {
    EXPECT_EQ(match::ParseCard(match::FindCard(code)), code);
  }
}

TEST(CardCodeTest, ParseCardListReportsTheBadWordARepeatOrTheWrongCount) {
  struct Case {
    std::vector<std::string> words;
    const char* errorPart;  // empty when the list is good
  };
  // C5 and 5c are one card in two spellings, so repeats are found by code and not by text. The
  // message quotes the word as typed and adds the card's standard name.
  const Case cases[] = {
      {{"C5", "D5", "H5", "S11", "S5"}, ""},
      {{"C5", "D5", "XX", "S11", "S5"}, "'XX' is not a card"},
      {{"C5", "5c", "H5", "S11", "S5"}, "'5c' repeats a card already given (C5)"},
      {{"C5", "D5", "H5"}, "expected 5 cards (four and the starter), got 3"},
      {{"C5", "D5", "H5", "S11", "S5", "C1"}, "got 6"},
  };
  for (const Case& c : cases) {
    const match::CardList list = match::ParseCardList(c.words, 5, "four and the starter");
    if (*c.errorPart == '\0') {
      EXPECT_EQ(list.error, "");
      EXPECT_EQ(list.cards.size(), 5u);
    } else {
      EXPECT_NE(list.error.find(c.errorPart), std::string::npos) << list.error;
      // An error leaves no partial list: XX comes third, yet the two good cards before it are not
      // returned.
      EXPECT_TRUE(list.cards.empty());
    }
  }
}

}  // namespace
