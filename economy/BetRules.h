// The bet screen's rules as plain functions: the stake's range, rounding, the skunk line.
#pragma once

#include <string>
#include <string_view>

namespace economy {

inline constexpr int kMinimumBet = 100;
inline constexpr int kMaximumBet = 1000000;  // the most one game can stake, however rich
inline constexpr int kSliderStep = 10;       // the slider moves the stake in tens
// A player who cannot cover the minimum sees a slider that only reaches one past it.
inline constexpr float kShortSliderMax = kMinimumBet + 1;

// The warnings under the stake that say why a game did not start.
inline constexpr const char* kBelowMinimumWarning = "Minimum amount to bet is 100 coins";
inline constexpr const char* kNotEnoughCoinsWarning =
    "You don't have enough coins to bet this much!";

// The win bonus of each difficulty as the bet screen labels it.
inline constexpr const char* kDifficultyBonuses[] = {"", "+%5", "+%10", "+%20"};

// The stake text as a whole number: digits with an optional sign and blanks around them,
// stopping at the ends of int for longer numbers. Anything else (empty, letters, a fraction)
// reads as 0, which no stake allows.
int ReadStake(std::string_view text);

// The largest stake `coins` allow: all of them, at most kMaximumBet.
int BetCap(int coins);

// A typed stake brought into the allowed range when typing ends: at most the cap, at least the
// minimum. With fewer coins than the minimum only the minimum is offered.
int CorrectedStake(std::string_view typed, int coins);

// The stake a slider position gives: its value rounded down to a multiple of kSliderStep.
int SliderStake(float value);

// The skunk rule would be in force for this stake: the coins cover a second one.
bool SkunkPossible(int stake, int coins);
// The skunk line, its first word a link with the id "skunk".
std::string SkunkLine(bool on);

// Why a game with this stake cannot start, or null when it can.
const char* StartWarning(int stake, int coins);

// Whether the skunk rule is in force once the stake is taken: the coins left cover another
// stake and at least the minimum.
bool SkunkOnAfterStart(int coinsLeft, int bet);

}  // namespace economy
