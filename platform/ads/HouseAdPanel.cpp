// The house ad on screen: its countdown, its buttons and what it tells the ad service.
#include "platform/ads/HouseAdPanel.h"

#include <cmath>
#include <string>

#include "platform/App.h"
#include "platform/Render.h"
#include "platform/SceneObject.h"
#include "platform/ads/HouseAds.h"

namespace engine::ads {
namespace {

// A sequence counts the ad's time on the unscaled clock, refreshes the widgets each frame and then
// unlocks the way out. Buttons end in Finish, which tells the owner once; the owner may detach at
// any time, after which nothing is reported.
constexpr float kSpinDegreesPerSecond = 18;

std::string SecondsLeft(double total, double elapsed) {
  // Rounded up, so 0.9 seconds left still reads 1 and 0 appears only when time is up.
  return std::to_string(static_cast<int>(std::ceil(total - elapsed)));
}

}  // namespace

void HouseAdPanel::Start() {
  StartSequence(Run());
}

Sequence HouseAdPanel::Run() {
  const double shownAt = app().clock().unscaledTime();
  const double length =
      format_ == AdFormat::Interstitial ? kInterstitialLockSeconds : kRewardedSeconds;
  for (;;) {
    const double elapsed = app().clock().unscaledTime() - shownAt;
    // Shown before the check, so the bar is drawn full on the pass that unlocks.
    Show(elapsed);
    if (elapsed >= length) break;
    co_await NextFrame();
  }
  Unlock();
  // Carries on from the last angle Show set, now in frame steps.
  while (spinner) {
    spinner->localEulerAngles.z -= kSpinDegreesPerSecond * app().clock().unscaledDeltaTime();
    co_await NextFrame();
  }
}

void HouseAdPanel::Show(double elapsed) {
  if (spinner) spinner->localEulerAngles.z = static_cast<float>(-kSpinDegreesPerSecond * elapsed);
  if (format_ == AdFormat::Interstitial) {
    if (waitText) waitText->text = SecondsLeft(kInterstitialLockSeconds, elapsed);
    return;
  }
  if (progressFill) {
    progressFill->fillAmount = static_cast<float>(std::fmin(elapsed / kRewardedSeconds, 1.0));
  }
  if (waitText) waitText->text = "Reward in " + SecondsLeft(kRewardedSeconds, elapsed) + " s";
}

void HouseAdPanel::Unlock() {
  closable_ = true;
  if (waitBadge) waitBadge->SetActive(false);
  if (closeButton) closeButton->SetActive(true);
  // An interstitial never counts as completed, so it earns no reward.
  if (format_ == AdFormat::Interstitial) return;
  completed_ = true;
  if (skipButton) skipButton->SetActive(false);
  if (waitText) waitText->text = "Reward earned!";
  if (owner_) owner_->PanelCompleted();
}

void HouseAdPanel::Close() {
  if (closable_) Finish();
}

void HouseAdPanel::Skip() {
  // Once the reward is earned, only Close ends the ad.
  if (!completed_) Finish();
}

void HouseAdPanel::Finish() {
  if (closed_) return;
  closed_ = true;
  // PanelClosed detaches this panel, clearing owner_ during the call.
  if (HouseAds* owner = owner_) owner->PanelClosed(format_);
}

// However the panel goes, with its scene or with the app, the owner stops pointing at it.
HouseAdPanel::~HouseAdPanel() {
  if (owner_) owner_->PanelGone(&object());
}

}  // namespace engine::ads
