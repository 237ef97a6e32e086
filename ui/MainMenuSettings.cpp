// The settings panel's four switches: their setup, the tap glide and the per-frame pass.
#include <cmath>
#include <optional>

#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "ui/MainMenuButtons.h"
#include "ui/SettingsToggle.h"

namespace ui {
namespace {

constexpr double kSetupSeconds = 0.1;
// A glide moves this share of the remaining way per step, one step every kGlideStepSeconds, and
// ends at its target once within kGlideFinish of it.
constexpr float kGlideShare = 0.3f;
constexpr double kGlideStepSeconds = 0.01;
constexpr float kGlideFinish = 0.1f;
// A released switch moves this share of the way to its nearest end each frame, and is put on
// the end once this close, so that it comes to rest exactly there.
constexpr float kSettleShare = 0.3f;
constexpr float kSettleRest = 0.001f;
constexpr float kClickVolume = 0.5f;
constexpr int kOn = 1;
constexpr int kOff = 0;

float AtRest(int stored) {
  return stored != 0 ? kToggleOn : kToggleOff;
}

void Set(SettingsToggle* bar, float value) {
  if (bar) bar->SetValue(value);
}

// Shows the caption of the switch's state and gives that state when it differs from `current`.
std::optional<int> Changed(const SettingsToggle* bar, engine::SceneObject* onText,
                           engine::SceneObject* offText, int current) {
  if (!bar) return std::nullopt;
  const int state = bar->On() ? kOn : kOff;
  if (onText) onText->SetActive(state == kOn);
  if (offText) offText->SetActive(state == kOff);
  if (state == current) return std::nullopt;
  return state;
}

// Moves a bar to `target` (LeftMove glides to 1, off; RightMove to 0, on).
engine::Sequence Glide(SettingsToggle* bar, float target, bool* moving) {
  while (true) {
    const float value = bar->value();
    const bool there = target == kToggleOff ? value >= kToggleOff - kGlideFinish
                                            : value <= kToggleOn + kGlideFinish;
    if (there) {
      bar->SetValue(target);
      *moving = false;
      co_return;
    }
    bar->SetValue(value + (target - value) * kGlideShare);
    co_await engine::Wait(kGlideStepSeconds);
  }
}

}  // namespace

engine::Sequence MainMenuButtons::SetCanvas() {
  engine::PreferenceStore& prefs = app().prefs();
  currentSound = persist::Get(prefs, persist::kVolume);
  Set(soundBar, AtRest(currentSound));
  if (currentSound == 0 && source) source->volume = 0;
  currentMuggins = persist::Get(prefs, persist::kMuggins);
  Set(mugginsBar, AtRest(currentMuggins));
  currentAutoCount = persist::Get(prefs, persist::kAutoCount);
  Set(autoCountBar, AtRest(currentAutoCount));
  if (currentAutoCount != 0) {
    Set(mugginsBar, kToggleOff);
  } else if (rightBarBlocker) {
    rightBarBlocker->SetActive(false);
  }
  currentFastCount = persist::Get(prefs, persist::kFastCount);
  Set(fastCountBar, AtRest(currentFastCount));
  co_await engine::Wait(kSetupSeconds);
  if (settingsCanvas) settingsCanvas->SetActive(false);
  if (profileCanvas) profileCanvas->SetActive(false);
  canMoveSettings = true;
}

void MainMenuButtons::StartGlide(SettingsToggle* bar) {
  if (moving || !bar) return;
  moving = true;
  const float target = bar->value() < kToggleOnBelow ? kToggleOff : kToggleOn;
  StartSequence(Glide(bar, target, &moving));
}

void MainMenuButtons::SoundBarClicked() {
  StartGlide(soundBar);
}

void MainMenuButtons::MidBarClicked() {
  StartGlide(autoCountBar);
}

void MainMenuButtons::RightBarClicked() {
  StartGlide(mugginsBar);
}

void MainMenuButtons::FastCountBarClicked() {
  StartGlide(fastCountBar);
}

void MainMenuButtons::SettleReleasedToggles() {
  if (moving || app().input().touchCount() > 0) return;
  for (SettingsToggle* bar : {soundBar, autoCountBar, mugginsBar, fastCountBar}) {
    if (!bar) continue;
    const float end = bar->On() ? kToggleOn : kToggleOff;
    const float value = bar->value() + (end - bar->value()) * kSettleShare;
    bar->SetValue(std::abs(end - value) < kSettleRest ? end : value);
  }
}

// The order matters: auto count forces muggins off before muggins is read, so the forced state
// is stored in the same frame.
void MainMenuButtons::SettingsPass() {
  engine::PreferenceStore& prefs = app().prefs();
  SettleReleasedToggles();
  if (auto sound = Changed(soundBar, soundOnText, soundOffText, currentSound)) {
    currentSound = *sound;
    persist::Set(prefs, persist::kVolume, *sound);
    if (source) source->volume = *sound == kOn ? kClickVolume : 0;
  }
  if (auto autoCount = Changed(autoCountBar, autoCountOnText, autoCountOffText, currentAutoCount)) {
    currentAutoCount = *autoCount;
    persist::Set(prefs, persist::kAutoCount, *autoCount);
    if (*autoCount == kOn) Set(mugginsBar, kToggleOff);
    if (rightBarBlocker) rightBarBlocker->SetActive(*autoCount == kOn);
  }
  if (auto muggins = Changed(mugginsBar, mugginsOnText, mugginsOffText, currentMuggins)) {
    currentMuggins = *muggins;
    persist::Set(prefs, persist::kMuggins, *muggins);
  }
  if (auto fast = Changed(fastCountBar, fastCountOnText, fastCountOffText, currentFastCount)) {
    currentFastCount = *fast;
    persist::Set(prefs, persist::kFastCount, *fast);
  }
}

}  // namespace ui
