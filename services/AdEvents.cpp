// The analytics reports of start-up, consent and the ads, in the forms each service takes.
#include "services/AdEvents.h"

#include <string>
#include <vector>

#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "services/Reports.h"

namespace services {
namespace {

// The primary service's predefined ad impression and its parameters.
constexpr const char* kAdImpressionEvent = "ad_impression";
constexpr const char* kAdPlatform = "ad_platform";
constexpr const char* kAdFormat = "ad_format";
constexpr const char* kAdSource = "ad_source";
constexpr const char* kAdCurrency = "currency";
constexpr const char* kAdValue = "value";

// Both tier arrays are indexed by tier - 1 and must keep the same order.
constexpr const char* kTierNames[] = {"Minnow", "Dolphin", "Whale"};
constexpr const char* kTierEvents[] = {"minnow", "dolphin", "whale"};

float Level(engine::App& app) {
  return static_cast<float>(persist::Get(app.prefs(), persist::kLevel));
}

// Reaches the path service alone, with the player's level as the value.
void AdsPath(engine::App& app, std::string_view name) {
  app.services().pathAnalytics().LogPath(EventPath({"Ads", name}), Level(app));
}

// An ad that could not be shown, to the primary service under the fallback platform.
void NoAd(engine::App& app, std::string_view path, const char* name) {
  // One failure goes to all three services. The name serves twice, as the ad_format value for the
  // primary service and as the event's own name for the event service.
  AdsPath(app, path);
  app.services().primaryAnalytics().LogEvent(
      kAdImpressionEvent, {{kAdPlatform, std::string(kFallbackPlatform)}, {kAdFormat, name}});
  app.services().eventAnalytics().LogEvent(name);
}

}  // namespace

void ReportFirstOpen(engine::App& app) {
  app.services().eventAnalytics().LogEvent("first_open");
}

// Sent without the level, unlike the first-ad reports below.
void ReportConsentAccepted(engine::App& app) {
  ReportEverywhere(app.services(), EventPath({"Consent", "Accept"}), "privacy_policy_accepted");
}

void ReportFirstInterstitial(engine::App& app) {
  ReportEverywhere(app.services(), EventPath({"Ads", "FirstInterstitialAdShowed"}),
                   "first_ad_impression", Level(app));
}

// Only the path service hears of this. The primary and event services get their record of an ad
// from ReportImpression, which carries the revenue.
void ReportInterstitialShown(engine::App& app) {
  AdsPath(app, "InterstitialAdShowed");
}

void ReportInterstitialDidNotLoad(engine::App& app) {
  NoAd(app, "InterstitialAdDidNotLoad", "interstitial_ad_did_not_load");
}

void ReportRewardedNotShown(engine::App& app) {
  NoAd(app, "RewardedAdNotShowed", "rewarded_ad_not_shown");
}

void ReportFirstReward(engine::App& app) {
  ReportEverywhere(app.services(), EventPath({"Ads", "FirstRewardedAdShowed"}), "first_ad_reward",
                   Level(app));
}

void ReportRewardedWatched(engine::App& app) {
  AdsPath(app, "RewardedAdWatched");
}

// Tells three services of one paid impression. The path service gets the network and ad space, the
// primary service a parameter list, and the event service a plain event followed by a separate
// revenue record.
void ReportImpression(engine::App& app, engine::AdFormat format,
                      const engine::AdImpression& impression) {
  // Every format other than Interstitial is reported as rewarded.
  const bool interstitial = format == engine::AdFormat::Interstitial;
  engine::Services& services = app.services();
  services.pathAnalytics().LogAdShown(format, impression.network, impression.adSpace);
  std::vector<engine::AnalyticsParameter> parameters{
      {kAdPlatform, std::string(kMediationPlatform)},
      {kAdFormat, std::string(interstitial ? "Interstitial" : "Rewarded")}};
  // An empty network or currency is left out of the list instead of being sent as an empty text.
  // The value is always sent, even when it is zero.
  if (!impression.network.empty()) parameters.push_back({kAdSource, impression.network});
  if (!impression.currency.empty()) parameters.push_back({kAdCurrency, impression.currency});
  parameters.push_back({kAdValue, impression.revenue});
  services.primaryAnalytics().LogEvent(kAdImpressionEvent, parameters);
  // The event service uses a different name for each format, while the primary service uses one
  // event and tells them apart by ad_format.
  services.eventAnalytics().LogEvent(interstitial ? "ad_impression" : "rewarded_ad_shown");
  services.eventAnalytics().LogAdRevenue(impression.revenue, impression.currency, format,
                                         impression.network);
}

void ReportRevenueTier(engine::App& app, int tier) {
  // Keeps the array index in 0..2, so a tier of 0 or 4 reports nothing. Tier 2 becomes index 1 and
  // is sent as "Dolphin" in the path and "dolphin" to the other two services.
  if (tier < 1 || tier > 3) return;
  const auto index = static_cast<size_t>(tier - 1);
  // This path goes out without the level that AdsPath would add.
  app.services().pathAnalytics().LogPath(EventPath({"Monetizer", kTierNames[index]}));
  app.services().primaryAnalytics().LogEvent(kTierEvents[index], {});
  app.services().eventAnalytics().LogEvent(kTierEvents[index]);
}

// Goes to the crash reporter as a non-fatal report and to none of the analytics services.
void ReportStartFailure(engine::App& app, std::string_view what) {
  app.services().crashReporter().ReportNonFatal(what);
}

}  // namespace services
