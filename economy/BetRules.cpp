// The bet screen's rules: reading and correcting stakes, and the skunk line.
#include "economy/BetRules.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

#include "economy/Saturate.h"

namespace economy {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr const char* kSkunkLink = "<link=\"skunk\"><u>Skunk</u></link> is <color=yellow>";

// The result is a view into the caller's text and must not outlive it; text of blanks only gives
// an empty view.
std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

}  // namespace

// One sign and then digits only: " -50 " gives -50, while "12a", "1,000" and a lone "-" give 0.
int ReadStake(std::string_view text) {
  std::string_view digits = Trimmed(text);
  bool negative = false;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty()) return 0;
  // Past this many digits the number is far outside int whatever follows.
  constexpr int64_t kBeyondInt = int64_t{std::numeric_limits<int>::max()} + 1;
  int64_t value = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    // Capping at each digit keeps the product within 64 bits however long the input is. The loop
    // still runs on, so a stray letter after many digits gives 0.
    value = std::min(value * 10 + (c - '0'), kBeyondInt);
  }
  return SaturateToInt(negative ? -value : value);
}

int BetCap(int coins) {
  return std::min(coins, kMaximumBet);
}

int CorrectedStake(std::string_view typed, int coins) {
  const int cap = BetCap(coins);
  // std::clamp needs its low bound not above the high one. The minimum returned here can exceed
  // the coins, which StartWarning then reports.
  if (cap < kMinimumBet) return kMinimumBet;
  return std::clamp(ReadStake(typed), kMinimumBet, cap);
}

int SliderStake(float value) {
  // Clamped before the cast, because converting a float outside int's range is undefined.
  const int whole = static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(kMaximumBet)));
  return whole - whole % kSliderStep;
}

// Halving avoids the overflow that doubling the stake could cause: for a stake of 100, 200 coins
// pass and 199 do not.
bool SkunkPossible(int stake, int coins) {
  return coins / 2 >= stake;
}

std::string SkunkLine(bool on) {
  return std::string(kSkunkLink) + (on ? "ON" : "OFF") + "</color>";
}

// Null means the game may start; a stake below the minimum is reported before a lack of coins.
const char* StartWarning(int stake, int coins) {
  if (stake < kMinimumBet) return kBelowMinimumWarning;
  if (coins < stake) return kNotEnoughCoinsWarning;
  return nullptr;
}

bool SkunkOnAfterStart(int coinsLeft, int bet) {
  return coinsLeft >= bet && coinsLeft >= kMinimumBet;
}

}  // namespace economy
