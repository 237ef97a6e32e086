// When a round of the game scene earns an interstitial.
#pragma once

namespace match {

// Between rounds: after the 2nd, 4th, 6th ... round played (`rounds` counts the pass after the
// cut as the first), an interstitial comes when the coin `draw` (0 or 1) shows 0.
bool RoundInterstitialDue(int rounds, int draw);

}  // namespace match
