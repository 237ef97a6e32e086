// The interstitial requests of the game scene.
#include "match/MatchReports.h"

#include "platform/App.h"
#include "platform/Services.h"

namespace match {
namespace {

// Every second round played, and only from the second on.
constexpr int kRoundsBetweenAds = 2;

}  // namespace

// FIXME: the advertising controller, once it exists, takes these requests and adds its
// first-interstitial and did-not-load reports; until then the mediation is asked directly.
void ShowInterstitialAd(engine::App& app) {
  engine::Advertising& ads = app.services().ads();
  if (ads.IsReady(engine::AdFormat::Interstitial)) {
    ads.Show(engine::AdFormat::Interstitial);
  } else {
    ads.Load(engine::AdFormat::Interstitial);
  }
}

bool RoundInterstitialDue(int rounds, int draw) {
  return rounds >= kRoundsBetweenAds && rounds % kRoundsBetweenAds == 0 && draw == 0;
}

}  // namespace match
