// Ad mediation: one interstitial and one rewarded video kept loaded and shown on request.
#pragma once

#include <optional>
#include <string>

namespace engine {

enum class AdFormat { Interstitial, Rewarded };

// What one shown ad earned, as the mediation reports it.
struct AdImpression {
  std::string network;
  double revenue = 0;
  std::string currency;
  std::string adSpace;
};

// The mediation's start-up settings: the game's identifiers and the player's consent.
struct AdSettings {
  std::string appId;
  std::string interstitialZone;
  std::string rewardedZone;
  bool userConsent = false;
  bool subjectToGdpr = false;
  bool subjectToCcpa = false;
  bool canRequestAds = false;
  std::optional<bool> childDirected;  // unset unless the player gave consent
};

// Told what happens to the ads. A service may call from any thread, so a listener only sets
// flags that its frame tick acts on.
class AdListener {
 public:
  virtual ~AdListener() = default;
  virtual void OnConsentTypeKnown(const std::string& /*consentType*/) {}
  virtual void OnAdReady(AdFormat, const std::string& /*network*/, double /*ecpm*/) {}
  virtual void OnAdLoadFailed(AdFormat, const std::string& /*message*/) {}
  virtual void OnAdShown(AdFormat) {}
  virtual void OnAdFailedToShow(AdFormat) {}
  virtual void OnAdImpression(AdFormat, const AdImpression&) {}
  virtual void OnAdClicked(AdFormat, const std::string& /*network*/) {}
  virtual void OnAdStatusChanged(AdFormat, int /*status*/) {}
  virtual void OnAdDismissed(AdFormat) {}
  virtual void OnRewardedCompleted() {}
};

class Advertising {
 public:
  virtual ~Advertising() = default;

  // The listener (not owned) hears every later callback; null silences them.
  virtual void SetListener(AdListener* listener) = 0;
  virtual void Start(const AdSettings& settings) = 0;
  virtual void SetCanRequestAds(bool canRequest) = 0;
  virtual void Load(AdFormat format) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  // Shows the loaded ad of that format; false when none is ready.
  virtual bool Show(AdFormat format) = 0;
};

// No ads at all: nothing ever loads, so every caller takes its "not ready" path and the game
// goes on.
class NullAdvertising final : public Advertising {
 public:
  void SetListener(AdListener*) override {}
  void Start(const AdSettings&) override {}
  void SetCanRequestAds(bool) override {}
  void Load(AdFormat) override {}
  bool IsReady(AdFormat) const override { return false; }
  bool Show(AdFormat) override { return false; }
};

}  // namespace engine
