// What the end of a game tells the analytics services, and when a round earns an interstitial.
#pragma once

#include <string>

namespace engine {
class Services;
}

namespace match {

// "EasyGameCompleted" .. "ExpertGameCompleted", and the same with "Surrendered"; a difficulty
// outside 0..3 is named as Expert, as it plays.
std::string CompletedName(int dif);
std::string SurrenderedName(int dif);

// A game played to 121. `difference` is the human's total minus the computer's.
void ReportGameOver(engine::Services& services, int dif, bool won, int difference,
                    bool firstSession);
// A game given up from the in-game menu.
void ReportSurrender(engine::Services& services, int dif, int difference, bool firstSession);

// Between rounds: after the 2nd, 4th, 6th ... round played (`rounds` counts the pass after the
// cut as the first), an interstitial comes when the coin `draw` (0 or 1) shows 0.
bool RoundInterstitialDue(int rounds, int draw);

}  // namespace match
