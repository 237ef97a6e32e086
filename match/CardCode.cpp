// Card names, rank texts and the reader of card words.
#include "match/CardCode.h"

#include <algorithm>
#include <cctype>

#include "look/Cards.h"

namespace match {
namespace {

using look::kSuitWords;
// SuitFromLetter and FindCard index kSuitWords by suit, so a table in look with fewer words would
// be read past its end; a mismatch stops the build here.
static_assert(look::kSuitCount == kSuitCount, "a word for every suit");
// A letter's position plus one is the card number: 'A' at 0 gives 1, 'T' at 9 gives 10 and 'K' at
// 12 gives 13.
constexpr const char* kRankLetters = "A23456789TJQK";  // rank-and-suit form, ten also as "10"

// The index of the matching word is cast straight to cardType, so the words must stand in enum
// order and begin with distinct capital letters.
std::optional<cardType> SuitFromLetter(char letter) {
  for (int s = 0; s < kSuitCount; ++s) {
    if (std::toupper(static_cast<unsigned char>(letter)) == kSuitWords[s][0]) {
      return static_cast<cardType>(s);
    }
  }
  return std::nullopt;
}

// Decimal 1..13 without a leading zero, as the object names write it.
std::optional<int> NumberFromDigits(std::string_view digits) {
  // The length limit keeps the sum below small. "0" and "01" fail here, while "14" passes and is
  // turned away by the range check at the end.
  if (digits.empty() || digits.size() > 2 || digits[0] == '0') return std::nullopt;
  int number = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    number = number * 10 + (c - '0');
  }
  if (number < kAce || number > kKing) return std::nullopt;
  return number;
}

// "10" is the one rank of two characters, so it is matched before the single-letter lookup. A lone
// "1" is not in the table and gives no number.
std::optional<int> NumberFromRank(std::string_view rank) {
  if (rank == "10") return kTen;
  if (rank.size() != 1) return std::nullopt;
  auto upper = static_cast<char>(std::toupper(static_cast<unsigned char>(rank[0])));
  for (int i = 0; kRankLetters[i] != '\0'; ++i) {
    if (kRankLetters[i] == upper) return i + 1;
  }
  return std::nullopt;
}

}  // namespace

std::string FindCard(int code) {
  if (!IsCardCode(code)) return {};
  // The first operand is a single char, which joins the number text. Code 23 gives 23 / 13 = 1, a
  // diamond, and 23 % 13 + 1 = 11, so "D11".
  return kSuitWords[static_cast<int>(GetType(code))][0] + std::to_string(GetNumber(code));
}

const char* SuitWord(cardType suit) {
  return look::SuitWord(static_cast<int>(suit));
}

std::string RankText(int number) {
  return look::RankText(number);
}

std::optional<CardCode> ParseCard(std::string_view word) {
  if (word.size() < 2) return std::nullopt;
  // An object name starts with its suit letter, the other form ends with it.
  if (std::optional<cardType> suit = SuitFromLetter(word.front())) {
    if (std::optional<int> number = NumberFromDigits(word.substr(1))) {
      return MakeCard(*suit, *number);
    }
  }
  // Also tried when the word starts with a suit letter but no number follows. The two forms cannot
  // both match, since one ends in a digit and the other in a suit letter.
  if (std::optional<cardType> suit = SuitFromLetter(word.back())) {
    if (std::optional<int> number = NumberFromRank(word.substr(0, word.size() - 1))) {
      return MakeCard(*suit, *number);
    }
  }
  return std::nullopt;
}

std::string CardWordError(std::string_view word) {
  // Appended piece by piece: g++ 12 gives a false overlap warning for "'" + std::string.
  std::string error(1, '\'');
  error.append(word);
  error.append(
      "' is not a card: expected C1..C13, D1..D13, H1..H13, S1..S13 or a rank and suit such as "
      "AC, 10D, TD, JS, QH");
  return error;
}

CardList ParseCardList(const std::vector<std::string>& words, int expected, std::string_view what) {
  CardList list;
  for (const std::string& word : words) {
    std::optional<CardCode> card = ParseCard(word);
    // An error returns an empty card list, so the cards read so far do not reach the caller.
    if (!card) return {{}, CardWordError(word)};
    // Codes are compared, not spellings: "C10" and "TC" both read as code 9, so the second counts
    // as a repeat.
    if (std::find(list.cards.begin(), list.cards.end(), *card) != list.cards.end()) {
      std::string error(1, '\'');
      error.append(word).append("' repeats a card already given (").append(FindCard(*card));
      return {{}, error.append("); each card can be used once")};
    }
    list.cards.push_back(*card);
  }
  if (static_cast<int>(list.cards.size()) != expected) {
    return {{},
            "expected " + std::to_string(expected) + " cards (" + std::string(what) + "), got " +
                std::to_string(list.cards.size())};
  }
  return list;
}

}  // namespace match
