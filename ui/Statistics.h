// The profile's statistics table: where its rows are and how a win rate is written.
#pragma once

#include <string>
#include <string_view>

namespace ui {

// Each row has three text children: wins, losses and the win rate. The four difficulties come
// first, in difficulty order, then the all-games row of the stored totals.
inline constexpr std::string_view kStatisticsPath = "ProfileCanvas/Profile/StatisticsTexts/";
inline constexpr std::string_view kTotalRow = "Total";

// wins / (wins + losses) x 100 with at most one decimal ("66.7%", "50%"), or "-" when no game
// was played. Counts below zero, which only a damaged store holds, count as zero.
inline constexpr std::string_view kNoGames = "-";
std::string WinRateText(int wins, int losses);

// The menu's two-line summary of all games: "23 won, 11 lost" and "67.6% of games won", or
// "No games yet".
std::string RecordText(int wins, int losses);

}  // namespace ui
