// House ads: loading by the configured fill, showing a panel, and telling the listener.
#include "platform/ads/HouseAds.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/App.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ads/HouseAdPanel.h"

namespace engine::ads {
namespace {

// Each format has a ready flag that Load sets and Show uses up, while a single panel pointer lets
// only one ad be on screen. The panel reports back through PanelCompleted, PanelClosed and
// PanelGone, and the listener hears the results directly from within these calls. Start and
// permission to request ads must both come before a load can succeed.
constexpr int kCoinSides = 2;

size_t Slot(AdFormat format) {
  return format == AdFormat::Interstitial ? 0 : 1;
}

// The pointer is borrowed from the settings and is valid only while they stay unchanged.
const char* Zone(const AdSettings& settings, AdFormat format) {
  return format == AdFormat::Interstitial ? settings.interstitialZone.c_str()
                                          : settings.rewardedZone.c_str();
}

}  // namespace

std::optional<AdFill> ParseAdFill(std::string_view text) {
  if (text == "always") return AdFill::Always;
  if (text == "never") return AdFill::Never;
  if (text == "random") return AdFill::Random;
  return std::nullopt;
}

std::optional<double> ParseAdRevenue(std::string_view text) {
  // Plain decimals only: no sign, exponent, hexadecimal, "inf" or "nan".
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos)
    return std::nullopt;
  // strtod needs a terminated string, which a view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  // "1.2.3" stops at the second point and "." converts nothing, so both fail here; a run of digits
  // too long for a double becomes infinite and fails too.
  if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

HouseAds::HouseAds(App& app, const HouseAdSettings& settings)
    : app_(app), house_(settings), coin_(settings.seed) {}

HouseAds::~HouseAds() {
  TakeDown();
}

// The panel goes at the end of the frame and tells nothing more from now on.
void HouseAds::TakeDown() {
  if (!panel_) return;
  // Detached first, so that the panel's destructor, running later, does not call an owner that may
  // be gone.
  if (auto* panel = panel_->GetComponent<HouseAdPanel>()) panel->Detach();
  panel_->Destroy();
  panel_ = nullptr;
}

void HouseAds::Start(const AdSettings& settings) {
  settings_ = settings;
  started_ = true;
  Log::Info(std::string("house ads started: user consent ") + (settings.userConsent ? "1" : "0") +
            ", ads may " + (settings.canRequestAds ? "" : "not ") + "be requested");
}

bool HouseAds::Fills() {
  switch (house_.fill) {
    case AdFill::Always:
      return true;
    case AdFill::Never:
      return false;
    case AdFill::Random:
      break;
  }
  return coin_.Range(0, kCoinSides) == 0;
}

void HouseAds::Load(AdFormat format) {
  // An ad already waiting is kept, and the listener is not told again.
  if (ready_[Slot(format)]) return;
  // The first reason that applies wins. Fills comes last, so the coin is tossed only for loads
  // that could succeed.
  const char* refusal = !started_      ? "the ad service has not started"
                        : !canRequest_ ? "ads may not be requested"
                        : !Fills()     ? "no house ad to fill the space"
                                       : nullptr;
  if (refusal) {
    if (listener_) listener_->OnAdLoadFailed(format, refusal);
    return;
  }
  // Set before the callback, so a listener may show the ad from inside OnAdReady.
  ready_[Slot(format)] = true;
  if (listener_) listener_->OnAdReady(format, kHouseNetwork, house_.revenue);
}

bool HouseAds::IsReady(AdFormat format) const {
  return ready_[Slot(format)] && !panel_;
}

bool HouseAds::Show(AdFormat format) {
  if (!IsReady(format)) {
    // Only a panel already in the way is reported; an ad that was not loaded just returns false.
    if (listener_ && panel_) listener_->OnAdFailedToShow(format);
    return false;
  }
  // Used up by this showing; the next one needs a new Load.
  ready_[Slot(format)] = false;
  panel_ = &BuildHouseAdPanel(app_, *this, format);
  if (listener_) listener_->OnAdShown(format);
  // Tested again, because OnAdShown may have changed the listener.
  if (listener_) {
    listener_->OnAdImpression(
        format, {kHouseNetwork, house_.revenue, kHouseCurrency, Zone(settings_, format)});
  }
  return true;
}

void HouseAds::PanelCompleted() {
  if (listener_) listener_->OnRewardedCompleted();
}

void HouseAds::PanelClosed(AdFormat format) {
  // Taken down first, so the listener can show another ad from OnAdDismissed.
  TakeDown();
  if (listener_) listener_->OnAdDismissed(format);
}

void HouseAds::PanelGone(const SceneObject* panel) {
  // A panel that is no longer the current one must not clear its successor.
  if (panel_ == panel) panel_ = nullptr;
}

}  // namespace engine::ads
