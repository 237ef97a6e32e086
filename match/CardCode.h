// Card codes 0..51: suit, number, value, object name, rank text, card order and card words.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace match {

// The suits in code order; a card's suit is its code divided by 13.
enum class cardType { CLUB = 0, DIAMOND = 1, HEART = 2, SPADE = 3 };

// The only numeric identity of a card: 13 x suit + (number - 1).
using CardCode = int;

inline constexpr int kSuitCount = 4;
inline constexpr int kNumbersPerSuit = 13;
inline constexpr int kDeckSize = kSuitCount * kNumbersPerSuit;
inline constexpr int kAce = 1;
inline constexpr int kTen = 10;
inline constexpr int kJack = 11;
inline constexpr int kKing = 13;
inline constexpr int kFaceValue = 10;  // the count value of ten, jack, queen and king

constexpr bool IsCardCode(int code) {
  return code >= 0 && code < kDeckSize;
}

constexpr CardCode MakeCard(cardType suit, int number) {
  return static_cast<int>(suit) * kNumbersPerSuit + (number - 1);
}

constexpr cardType GetType(CardCode code) {
  return static_cast<cardType>(code / kNumbersPerSuit);
}

// 1 (ace) .. 13 (king).
constexpr int GetNumber(CardCode code) {
  return code % kNumbersPerSuit + 1;
}

// The value used for the running count and for fifteens.
constexpr int GetValue(CardCode code) {
  return GetNumber(code) < kTen ? GetNumber(code) : kFaceValue;
}

constexpr bool IsJack(CardCode code) {
  return GetNumber(code) == kJack;
}

// Card order: number ascending, equal numbers in suit order C, D, H, S.
constexpr int CardOrderKey(CardCode code) {
  return (GetNumber(code) - 1) * kSuitCount + static_cast<int>(GetType(code));
}

constexpr bool CardOrderLess(CardCode a, CardCode b) {
  return CardOrderKey(a) < CardOrderKey(b);
}

// The card object's name, "C1" .. "S13"; empty text for a code outside 0..51.
std::string FindCard(int code);

// "Club", "Diamond", "Heart" or "Spade".
const char* SuitWord(cardType suit);

// The rank text on the face: "A", "2" .. "10", "J", "Q", "K"; empty for a number outside 1..13.
std::string RankText(int number);

// Reads a card word from the command line: an object name ("C1" .. "S13") or rank and suit
// ("AC", "10D", "TD", "JS", "qh"), in any letter case. Empty when the word is not a card.
std::optional<CardCode> ParseCard(std::string_view word);

// One sentence naming the word that could not be read and the forms that are expected.
std::string CardWordError(std::string_view word);

// The cards of a list of card words, or the reason the list cannot be used.
struct CardList {
  std::vector<CardCode> cards;
  std::string error;  // empty when every word is a card, none repeats and the count is right
};

// Reads exactly `expected` distinct cards; `what` names them for the error ("four cards and
// the starter"). The first unreadable word is reported before a repeat or a wrong count.
CardList ParseCardList(const std::vector<std::string>& words, int expected, std::string_view what);

}  // namespace match
