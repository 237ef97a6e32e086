// The interstitial requests of the game scene.
#pragma once

namespace engine {
class App;
}  // namespace engine

namespace match {

// Asks the mediation for an interstitial: shown when one is ready, else the next is loaded.
void ShowInterstitialAd(engine::App& app);

// Between rounds: after the 2nd, 4th, 6th ... round played (`rounds` counts the pass after the
// cut as the first), an interstitial comes when the coin `draw` (0 or 1) shows 0.
bool RoundInterstitialDue(int rounds, int draw);

}  // namespace match
