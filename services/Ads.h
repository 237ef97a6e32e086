// The advertising controller: consent, the mediation's start, interstitials, rewarded videos,
// their reward and the player's revenue tier.
#pragma once

#include <optional>
#include <string>

#include "platform/Advertising.h"
#include "platform/PersistentSingleton.h"

namespace economy {
class GameInfo;
}

namespace services {

// The game's identifiers with the mediation, one set for each phone platform; the desktop's
// house ads take the first.
struct AdIdentifiers {
  const char* appId;
  const char* interstitialZone;
  const char* rewardedZone;
};
inline constexpr AdIdentifiers kAndroidAdIds{"3f2b8c1e-6d4a-4e8b-9a71-0c5d2e4f8a10",
                                             "a81c3d57-2e94-4b6f-8d10-7f3e9b2c4d61",
                                             "5c7e9a13-8b2d-4f60-a3e1-94d2b6c8f0a7"};
inline constexpr AdIdentifiers kIosAdIds{"b4d6f8a2-1c3e-4a5b-8d7f-2e4c6a8b0d13",
                                         "e2a4c6b8-3d5f-4e71-9b2a-6c8e0d1f3a52",
                                         "7d9f1b3c-5e7a-4c92-b1d4-8f0a2c4e6b75"};

// Revenue sums above these lift the tier to 1, 2 and 3.
inline constexpr float kMinnowRevenue = 3;
inline constexpr float kDolphinRevenue = 5;
inline constexpr float kWhaleRevenue = 10;

// The live controller is reached through the static operations; each does nothing (and says
// so in the log) while no controller lives.
class Ads : public engine::PersistentSingleton<Ads>, public engine::AdListener {
 public:
  static void Initialize(engine::App& app);
  static void ShowInterstitialAd(engine::App& app);
  static void ShowRewardedAd(engine::App& app);
  static bool RewardedAdExists(engine::App& app);
  static bool InterstitialAdExists(engine::App& app);

  // The consent platform's answer: the mediation's start sees it at once; the store is written
  // in the next frame (or at that start, or when the app closes or the controller goes, if
  // sooner), so that the frame the answer came in does not wait for the disk.
  void ConsentAnswered(bool canRequestAds);

  // A completed rewarded video whose reward is still to be granted on the frame tick.
  bool rewardBasedVideoWatched = false;
  economy::GameInfo* gameInfo = nullptr;  // taken at scene start
  const std::string& consentType() const { return consentType_; }

  void Start() override;
  void Update() override;

  // The mediation's callbacks.
  void PrivacyConsentRequired(const std::string& consentType);
  void OnInterstitialDismiss();
  void OnInterstitialFailToShow();
  void OnInterstitialImpression(const engine::AdImpression& impression);
  void OnVideoDismiss();
  void OnVideoComplete();
  void OnVideoImpression(const engine::AdImpression& impression);
  // Adds one impression's revenue and lifts the tier by one step at most.
  void CheckWhaleEvent(double revenue);

 private:
  void OnConsentTypeKnown(const std::string& consentType) override;
  void OnAdReady(engine::AdFormat format, const std::string& network, double ecpm) override;
  void OnAdLoadFailed(engine::AdFormat format, const std::string& message) override;
  void OnAdShown(engine::AdFormat format) override;
  void OnAdFailedToShow(engine::AdFormat format) override;
  void OnAdImpression(engine::AdFormat format, const engine::AdImpression& impression) override;
  void OnAdClicked(engine::AdFormat format, const std::string& network) override;
  void OnAdStatusChanged(engine::AdFormat format, int status) override;
  void OnAdDismissed(engine::AdFormat format) override;
  void OnRewardedCompleted() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  void UpdateConsent();
  void StoreConsentAnswer();
  engine::Sequence StoreConsentAnswerNextFrame();
  void StartMediation();
  void ShowInterstitial();
  void ShowRewarded();
  void GrantReward();
  void ForgetStartGameVideo();
  engine::Advertising& mediation() const;

  std::string consentType_ = "GDPR";
  bool mediationStarted_ = false;
  bool videoCompleted_ = false;                // the video on screen has played to its end
  std::optional<bool> unstoredCanRequestAds_;  // an answer not written to the store yet
};

}  // namespace services
