// The rule of the interstitial between rounds.
#include "match/MatchReports.h"

namespace match {
namespace {

// Every second round played, and only from the second on.
constexpr int kRoundsBetweenAds = 2;

}  // namespace

bool RoundInterstitialDue(int rounds, int draw) {
  return rounds >= kRoundsBetweenAds && rounds % kRoundsBetweenAds == 0 && draw == 0;
}

}  // namespace match
