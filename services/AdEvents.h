// What start-up, consent and the ads tell the analytics services, one function per happening.
#pragma once

#include <string_view>

#include "platform/Advertising.h"

namespace engine {
class App;
}

namespace services {

// The platform labels sent with the primary service's ad impressions.
inline constexpr const char* kMediationPlatform = "HouseMediation";
inline constexpr const char* kFallbackPlatform = "HouseFallback";

void ReportFirstOpen(engine::App& app);
void ReportConsentAccepted(engine::App& app);
void ReportFirstInterstitial(engine::App& app);
void ReportInterstitialShown(engine::App& app);
void ReportInterstitialDidNotLoad(engine::App& app);
void ReportRewardedNotShown(engine::App& app);
void ReportFirstReward(engine::App& app);
void ReportRewardedWatched(engine::App& app);
void ReportImpression(engine::App& app, engine::AdFormat format,
                      const engine::AdImpression& impression);
// tier 1 "Minnow", 2 "Dolphin", 3 "Whale".
void ReportRevenueTier(engine::App& app, int tier);
// A service that failed to start, for the crash reporter.
void ReportStartFailure(engine::App& app, std::string_view what);

}  // namespace services
