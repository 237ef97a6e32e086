// Start-up routing, consent acceptance, the online-services start and the telemetry start.
#include "services/StartUp.h"

#include <memory>

#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ServiceReply.h"
#include "scenes/SceneNames.h"
#include "services/Ads.h"
#include "services/Analytics.h"
#include "services/AnalyticsEvents.h"
#include "services/VantageController.h"

namespace services {
namespace {

// Takes the player from the first scene to the consent scene or the main menu and starts outside
// services along the way. The director and the consent screen are linked through saved
// preferences: accepting writes the consent and first-time values that the director reads at the
// next launch. The online-services and telemetry starts run as sequences of their own and log how
// they went.
constexpr const char* kHolderName = "GamePerformanceManager";

// Holds the telemetry's sequence, a new one at every main-menu start.
class TelemetryHolder : public engine::Component {};

}  // namespace

void ContinuePlayingDirector::Start() {
  engine::PreferenceStore& prefs = app().prefs();
  Analytics::Initialize(app());
  // Written just when the key is missing, so values saved by an earlier run survive.
  if (!persist::Has(prefs, persist::kWhaleStatus)) persist::Set(prefs, persist::kWhaleStatus, 0);
  if (!persist::Has(prefs, persist::kTotalRevenue))
    persist::Set(prefs, persist::kTotalRevenue, 0.0f);
  if (persist::Get(prefs, persist::kFirstTime) == 0) {
    // Every launch until the terms are accepted counts as a first open.
    ReportFirstOpen(app());
    app().scenes().LoadScene(scenes::kConsent);
    return;
  }
  // Past the first time, a missing consent key counts as consent; a stored 0 falls through to the
  // consent scene.
  if (!persist::Has(prefs, persist::kConsent) || persist::Get(prefs, persist::kConsent) != 0) {
    Ads::Initialize(app());
    app().scenes().LoadScene(scenes::kMain);
    return;
  }
  app().scenes().LoadScene(scenes::kConsent);
}

void ConsentScreen::AcceptClicked() {
  if (accepted_) return;
  accepted_ = true;
  engine::PreferenceStore& prefs = app().prefs();
  ReportConsentAccepted(app());
  // Must be read before the consent is overwritten below, or a stored 0 could no longer be told
  // from a missing key.
  const bool refusedBefore =
      persist::Has(prefs, persist::kConsent) && persist::Get(prefs, persist::kConsent) == 0;
  persist::Set(prefs, persist::kConsent, 1);
  if (!refusedBefore) {
    persist::Set(prefs, persist::kFirstTime, 1);
    persist::Set(prefs, persist::kFirstInterstitial, 0);
    persist::Set(prefs, persist::kFirstRewarded, 0);
  }
  Ads::Initialize(app());
  app().scenes().LoadScene(scenes::kMain);
}

void OnlineServicesStarter::Start() {
  app().scenes().MakePersistent(object());
  StartSequence(AwaitAnswer());
}

engine::Sequence OnlineServicesStarter::AwaitAnswer() {
  const std::shared_ptr<const engine::ServiceReply> reply =
      app().services().onlineServices().Start({environment});
  // The condition shares ownership of the reply, so the reply lives as long as the wait can ask
  // it.
  engine::WaitUntil answered([reply] { return reply->done(); });
  co_await answered;
  if (reply->ok()) {
    engine::Log::Info("online services started in the " + environment + " environment");
  } else {
    engine::Log::Error("online services did not start: " + reply->error());
    if (auto* crashes = VantageController::Instance(app()))
      crashes->SendException("online services did not start: " + reply->error());
  }
  // Reached after success and failure alike, since the persistent object has no work left once the
  // answer is in.
  object().Destroy();
}

// The sequence keeps `app` by reference and uses this object after its first wait, so both must
// outlive it.
engine::Sequence GamePerformanceManager::Initialize(engine::App& app) {
  co_await engine::NextFrame();
  if (!tuner) tuner = &app.services().telemetry();
  const engine::TelemetryResult result = tuner->Start();
  engine::Log::Info(std::string("frame telemetry started: ") + engine::TelemetryResultName(result));
  // Set whatever the start returned; the result above is logged and does not end the sequence.
  tuner->SetUploadListener([](const std::string& requestName) {
    engine::Log::Info("Telemetry uploaded with request name: " + requestName);
  });
}

void GamePerformanceManager::StartOnHolder(engine::App& app) {
  engine::SceneObject& holder = app.scenes().active().CreateObject(kHolderName);
  holder.AddComponent<TelemetryHolder>().StartSequence(Initialize(app));
}

}  // namespace services
