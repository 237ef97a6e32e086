// The labels and points of scored combinations, shared by the show and the pegging play.
#pragma once

namespace scoring {

inline constexpr const char* kNobsLabel = "Nobs";
inline constexpr const char* kFifteenLabel = "Fifteen";
inline constexpr const char* kPairLabel = "Pair";
inline constexpr const char* kThreeOfAKindLabel = "3 of a kind";
inline constexpr const char* kFourOfAKindLabel = "4 of a kind";
inline constexpr const char* kFlushLabel = "Flush";
inline constexpr const char* kRunLabelPrefix = "Run of ";  // followed by the run's length
inline constexpr const char* kThirtyOneLabel = "Thirty One";
inline constexpr const char* kGoLabel = "Go";

inline constexpr int kFifteen = 15;
inline constexpr int kThirtyOne = 31;
inline constexpr int kMinRun = 3;

inline constexpr int kNobsPoints = 1;
inline constexpr int kFifteenPoints = 2;
inline constexpr int kPairPoints = 2;
inline constexpr int kThreeOfAKindPoints = 6;
inline constexpr int kFourOfAKindPoints = 12;
inline constexpr int kHandFlushPoints = 4;
inline constexpr int kFiveCardFlushPoints = 5;
inline constexpr int kThirtyOnePoints = 2;
inline constexpr int kGoPoints = 1;

}  // namespace scoring
