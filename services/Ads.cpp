// The advertising controller's start, its callbacks, the reward on the frame tick and the tiers.
#include "services/Ads.h"

#include "economy/GameInfo.h"
#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "services/AnalyticsEvents.h"

namespace services {
namespace {

using engine::AdFormat;

constexpr const char* kGdpr = "GDPR";
constexpr const char* kCcpa = "CCPA";
// The consent answer is stored as text. StartMediation compares it with "1", so any other stored
// text counts as no.
constexpr const char* kYes = "1";
constexpr const char* kNo = "0";

// The first row whose condition holds names the new tier; 0 when none does.
int TierReached(float total, int tier) {
  // The order of the rows limits the climb to one tier per call. A total of 12 at tier 0 gives 1,
  // then 2 and 3 on the next two calls, and 0 from then on. The bounds are strict, so a total of
  // exactly 3 reaches nothing.
  if (total > kMinnowRevenue && tier <= 0) return 1;
  if (total > kDolphinRevenue && tier < 2) return 2;
  if (total > kWhaleRevenue && tier <= 2) return 3;
  return 0;
}

// Returns null when no controller lives, so callers must test the result. The operation completes
// the warning's sentence.
Ads* Live(engine::App& app, const char* operation) {
  Ads* ads = Ads::Instance(app);
  if (!ads) engine::Log::Warning(std::string("no ad controller lives to ") + operation);
  return ads;
}

}  // namespace

void Ads::Initialize(engine::App& app) {
  if (Ads* ads = Live(app, "start the ad service")) ads->StartMediation();
}

void Ads::ShowInterstitialAd(engine::App& app) {
  if (Ads* ads = Live(app, "show an interstitial")) ads->ShowInterstitial();
}

void Ads::ShowRewardedAd(engine::App& app) {
  if (Ads* ads = Live(app, "show a rewarded video")) ads->ShowRewarded();
}

// Asks the ad service directly, so it answers even while no controller lives. The same holds for
// InterstitialAdExists.
bool Ads::RewardedAdExists(engine::App& app) {
  return app.services().ads().IsReady(AdFormat::Rewarded);
}

bool Ads::InterstitialAdExists(engine::App& app) {
  return app.services().ads().IsReady(AdFormat::Interstitial);
}

engine::Advertising& Ads::mediation() const {
  return app().services().ads();
}

void Ads::Start() {
  // The profile may not exist yet at this point; GrantReward looks it up again if this left a
  // null.
  gameInfo = economy::GameInfo::instance(app());
  UpdateConsent();
}

void Ads::Update() {
  // OnVideoComplete only raises the flag, and the reward is paid here on the next tick.
  // GrantReward lowers the flag, so one video pays once.
  if (rewardBasedVideoWatched) GrantReward();
}

// The answers may come later; they find the live controller's app through the app itself.
void Ads::UpdateConsent() {
  // The callbacks capture the app and not this, since the controller may be gone when they run.
  // The captured reference stays good after this method returns, for as long as the app itself
  // lives.
  engine::App& app = this->app();
  app.services().consent().RequestInfoUpdate([&app](const std::string& error) {
    if (!error.empty()) {
      engine::Log::Error("consent information not updated: " + error);
      return;
    }
    engine::Log::FileOnly(engine::LogLevel::Error, "OnConsentInfoUpdated");
    app.services().consent().LoadAndShowFormIfRequired([&app](const std::string& formError) {
      if (!formError.empty()) {
        engine::Log::Error("consent form failed: " + formError);
        return;
      }
      const bool canRequest = app.services().consent().CanRequestAds();
      // A live controller takes the answer and delays the write by a frame. Without one nobody
      // could do the delayed write, so the answer goes to the store at once.
      if (Ads* ads = Ads::Instance(app)) {
        ads->ConsentAnswered(canRequest);
      } else {
        persist::Set(app.prefs(), persist::kCanRequestAds, canRequest ? kYes : kNo);
      }
    });
  });
}

void Ads::ConsentAnswered(bool canRequestAds) {
  // A value still waiting means a sequence is already due to write it. A yes followed by a no in
  // the same frame therefore starts one sequence, which stores only the no.
  const bool writeDue = unstoredCanRequestAds_.has_value();
  unstoredCanRequestAds_ = canRequestAds;
  if (!writeDue) StartSequence(StoreConsentAnswerNextFrame());
}

engine::Sequence Ads::StoreConsentAnswerNextFrame() {
  co_await engine::NextFrame();
  StoreConsentAnswer();
}

void Ads::StoreConsentAnswer() {
  // With nothing waiting this does nothing, so the delayed sequence, the mediation's start, the
  // quit and the destroy can each call it in any order, and whichever comes first writes.
  if (!unstoredCanRequestAds_) return;
  persist::Set(app().prefs(), persist::kCanRequestAds, *unstoredCanRequestAds_ ? kYes : kNo);
  unstoredCanRequestAds_.reset();
}

void Ads::StartMediation() {
  // A second start would repeat the set-up and both loads, so only the first call gets through.
  if (mediationStarted_) return;
  mediationStarted_ = true;
  StoreConsentAnswer();  // the start reads the answer from the store
  engine::PreferenceStore& prefs = app().prefs();
  // Registered before Start so that callbacks made during the start already arrive here. OnDestroy
  // takes the listener off again.
  mediation().SetListener(this);
  engine::AdSettings settings;
  settings.appId = kAndroidAdIds.appId;
  settings.interstitialZone = kAndroidAdIds.interstitialZone;
  settings.rewardedZone = kAndroidAdIds.rewardedZone;
  // At most one of the two flags is true; a type that matches neither text leaves both false.
  settings.subjectToGdpr = consentType_ == kGdpr;
  settings.subjectToCcpa = consentType_ == kCcpa;
  settings.canRequestAds = persist::Get(prefs, persist::kCanRequestAds) == kYes;
  // Without a stored consent of 1, both fields keep the defaults of AdSettings.
  if (persist::Get(prefs, persist::kConsent) == 1) {
    settings.userConsent = true;
    settings.childDirected = false;
  }
  mediation().Start(settings);
  // The permission is passed on before the two loads, which are the first requests for ads.
  mediation().SetCanRequestAds(settings.canRequestAds);
  mediation().Load(AdFormat::Rewarded);
  mediation().Load(AdFormat::Interstitial);
}

void Ads::ShowInterstitial() {
  engine::PreferenceStore& prefs = app().prefs();
  // The first request counts whether or not an interstitial is there to show.
  if (persist::Get(prefs, persist::kFirstInterstitial) == 0) {
    ReportFirstInterstitialRequest(app());
    persist::Set(prefs, persist::kFirstInterstitial, 1);
  }
  if (mediation().IsReady(AdFormat::Interstitial)) {
    mediation().Show(AdFormat::Interstitial);
    ReportInterstitialShown(app());
  } else {
    ReportInterstitialNotLoaded(app());
    // This request shows nothing; the load is for a later one.
    mediation().Load(AdFormat::Interstitial);
  }
}

void Ads::ShowRewarded() {
  // A ready video can still fail to show, so both results count. Either failure is reported and
  // clears the bet screen's mark.
  if (mediation().IsReady(AdFormat::Rewarded) && mediation().Show(AdFormat::Rewarded)) {
    // Each video starts as not completed, which lets OnVideoDismiss recognise one that was closed
    // early.
    videoCompleted_ = false;
    return;
  }
  ReportRewardedNotReady(app());
  ForgetStartGameVideo();
}

// A bet-screen video that did not play to its end leaves no mark that would cost the next
// video its reward.
void Ads::ForgetStartGameVideo() {
  if (persist::Get(app().prefs(), persist::kStartGameRewardedAd) == 1)
    persist::Set(app().prefs(), persist::kStartGameRewardedAd, 0);
}

void Ads::GrantReward() {
  engine::PreferenceStore& prefs = app().prefs();
  // Covers a controller that started before the profile existed.
  if (!gameInfo) gameInfo = economy::GameInfo::instance(app());
  if (gameInfo) {
    gameInfo->GetWatch();
  } else {
    engine::Log::Warning("no profile to pay the video's reward into");
  }
  // Lowered even when no profile was found; otherwise Update would come back here and warn on
  // every frame.
  rewardBasedVideoWatched = false;
  // The stored mark makes the first-reward report go out once per player's store, not once per
  // run.
  if (persist::Get(prefs, persist::kFirstRewarded) == 0) {
    ReportFirstRewardGranted(app());
    persist::Set(prefs, persist::kFirstRewarded, 1);
  }
  mediation().Load(AdFormat::Rewarded);
  ReportRewardGranted(app());
}

void Ads::PrivacyConsentRequired(const std::string& consentType) {
  consentType_ = consentType;
}

void Ads::OnInterstitialDismiss() {
  engine::Log::Info("OnInterstitialDismiss");
  mediation().Load(AdFormat::Interstitial);
}

void Ads::OnInterstitialFailToShow() {
  engine::Log::Info("OnInterstitialFailToShow");
  mediation().Load(AdFormat::Interstitial);
}

void Ads::OnInterstitialImpression(const engine::AdImpression& impression) {
  ReportInterstitialImpression(app(), impression);
  CheckWhaleEvent(impression.revenue);
  engine::Log::Info("OnInterstitialImpression");
}

void Ads::OnVideoDismiss() {
  engine::Log::Info("OnVideoDismiss");
  // After a completed video, OnVideoComplete has already used up the mark. One closed early still
  // has it set, and it must go before the next video.
  if (!videoCompleted_) ForgetStartGameVideo();
  mediation().Load(AdFormat::Rewarded);
}

// The stored mark decides what the video pays. At 1 it is only cleared and no coins follow;
// otherwise the flag is raised and Update grants the reward.
void Ads::OnVideoComplete() {
  videoCompleted_ = true;
  engine::PreferenceStore& prefs = app().prefs();
  // The bet screen's watch-and-start pays with the game, not with coins.
  if (persist::Has(prefs, persist::kStartGameRewardedAd) &&
      persist::Get(prefs, persist::kStartGameRewardedAd) == 1) {
    persist::Set(prefs, persist::kStartGameRewardedAd, 0);
  } else {
    rewardBasedVideoWatched = true;
  }
  engine::Log::Info("OnVideoComplete");
  mediation().Load(AdFormat::Rewarded);
}

void Ads::OnVideoImpression(const engine::AdImpression& impression) {
  ReportRewardedImpression(app(), impression);
  CheckWhaleEvent(impression.revenue);
  engine::Log::Info("OnVideoImpression");
}

// The new sum is stored before the tier is looked up, so revenue counts even when no tier is
// reached. With 2.5 stored at tier 0, an impression of 0.75 makes 3.25 and lifts the tier to 1.
void Ads::CheckWhaleEvent(double revenue) {
  engine::PreferenceStore& prefs = app().prefs();
  const float total = persist::Get(prefs, persist::kTotalRevenue) + static_cast<float>(revenue);
  persist::Set(prefs, persist::kTotalRevenue, total);
  const int tier = TierReached(total, persist::Get(prefs, persist::kWhaleStatus));
  if (tier == 0) return;
  ReportRevenueTier(app(), tier);
  // Storing the tier keeps it from being reported again by the next impression.
  persist::Set(prefs, persist::kWhaleStatus, tier);
}

void Ads::OnConsentTypeKnown(const std::string& consentType) {
  PrivacyConsentRequired(consentType);
}

// Readiness is only logged here; the show methods ask the mediation with IsReady when they need to
// know.
void Ads::OnAdReady(AdFormat format, const std::string&, double) {
  engine::Log::Info(format == AdFormat::Interstitial ? "OnInterstitialReady" : "OnVideoReady");
}

// A failed load waits for the next request.
void Ads::OnAdLoadFailed(AdFormat format, const std::string& message) {
  engine::Log::Info(
      std::string(format == AdFormat::Interstitial ? "OnInterstitialFail" : "OnVideoFail") + ": " +
      message);
}

void Ads::OnAdShown(AdFormat format) {
  engine::Log::Info(format == AdFormat::Interstitial ? "OnInterstitialShow" : "OnVideoShow");
}

void Ads::OnAdFailedToShow(AdFormat format) {
  if (format == AdFormat::Interstitial) {
    OnInterstitialFailToShow();
  } else {
    engine::Log::Info("OnVideoFailToShow");
  }
}

void Ads::OnAdImpression(AdFormat format, const engine::AdImpression& impression) {
  if (format == AdFormat::Interstitial) {
    OnInterstitialImpression(impression);
  } else {
    OnVideoImpression(impression);
  }
}

void Ads::OnAdClicked(AdFormat format, const std::string&) {
  engine::Log::Info(format == AdFormat::Interstitial ? "OnInterstitialClick" : "OnVideoClick");
}

void Ads::OnAdStatusChanged(AdFormat format, int) {
  engine::Log::Info(format == AdFormat::Interstitial ? "OnInterstitialStatusChange"
                                                     : "OnVideoStatusChange");
}

void Ads::OnAdDismissed(AdFormat format) {
  if (format == AdFormat::Interstitial) {
    OnInterstitialDismiss();
  } else {
    OnVideoDismiss();
  }
}

void Ads::OnRewardedCompleted() {
  OnVideoComplete();
}

void Ads::OnApplicationQuit() {
  StoreConsentAnswer();
}

void Ads::OnDestroy() {
  // Writes an answer whose sequence has not run yet. After OnApplicationQuit has stored it, this
  // finds nothing left to write.
  StoreConsentAnswer();
  // The mediation holds a pointer to this object, which must not outlive it. The listener was set
  // only if the mediation was started here.
  if (mediationStarted_) mediation().SetListener(nullptr);
}

}  // namespace services
