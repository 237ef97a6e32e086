// The main menu's free coins: the daily reward with its countdown, the rewarded video, the gift.
#include <optional>
#include <string>

#include "economy/DailyCountdown.h"
#include "economy/GameInfo.h"
#include "economy/Rewards.h"
#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Render.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "services/Ads.h"
#include "services/AnalyticsEvents.h"
#include "services/Reminders.h"
#include "ui/MainMenuButtons.h"

namespace ui {
namespace {

// Two endless sequences refresh the daily button and the watch button once a second, and the
// button handlers act between those ticks. The daily side turns on oldDate: ReadPlayDate loads it
// from the preferences, UpdateDaily and Daily compare it with the local clock, and Daily renews it
// after a claim. ReadPlayDate has to run before ControlDaily's first tick, because that tick
// decides whether the button can be pressed. OpenGift and CloseGift only show and hide the pop-up,
// whose motion StartGiftMotion sets going separately.
constexpr double kTickSeconds = 1.0;
// The daily button's tint; half faded while the reward is locked.
const engine::Color kDailyTint = engine::Color::FromBytes(184, 191, 255);
constexpr float kDailyReadyAlpha = 1.0f;
constexpr float kDailyTakenAlpha = 0.5f;

constexpr size_t kGiftSpinChild = 1;
constexpr size_t kGiftBobChild = 2;
constexpr size_t kGiftAmountChild = 3;
constexpr float kGiftSpinSeconds = 20;
constexpr float kGiftBobHeight = 100;
constexpr float kGiftBobSeconds = 0.25f;
constexpr int kForever = -1;

}  // namespace

bool MainMenuButtons::VideoReady() {
  return services::Ads::RewardedAdExists(app());
}

void MainMenuButtons::ReadPlayDate() {
  const std::string text = persist::Get(app().prefs(), persist::kPlayDate);
  oldDate = engine::DateTime::Parse(text).value_or(engine::DateTime::Earliest());
}

engine::Sequence MainMenuButtons::ControlDaily() {
  for (;;) {
    // Updating before the wait gives the button its state on the first run instead of a second
    // later.
    UpdateDaily();
    co_await engine::Wait(kTickSeconds);
  }
}

// dailyRewardChecked lets only the first tick set whether the button can be pressed; later ticks
// change nothing but the text. A menu opened with five minutes left counts down and then shows the
// run-out text, with the button still locked.
void MainMenuButtons::UpdateDaily() {
  if (!dailyButton || !dailyText) return;
  const std::optional<std::string> countdown =
      economy::DailyCountdown(app().wallClock().LocalNow(), oldDate);
  if (countdown) {
    dailyText->text = *countdown;
    if (!dailyRewardChecked) {
      dailyButton->interactable = false;
      dailyRewardChecked = true;
    }
  } else if (!dailyRewardChecked) {
    dailyButton->interactable = true;
    ColourDaily(kDailyReadyAlpha);
    dailyText->text = economy::kDailyRewardText;
    dailyRewardChecked = true;
  } else if (!dailyButton->interactable) {
    // A day that ends while the menu is open is offered the next time the menu opens.
    dailyText->text = economy::kDailyRunOutText;
  }
}

void MainMenuButtons::ColourDaily(float alpha) {
  const engine::Color tint = kDailyTint.WithAlpha(alpha);
  if (dailyImage) dailyImage->color = tint;
  if (dailyText) dailyText->color = tint;
}

void MainMenuButtons::Daily() {
  const engine::DateTime now = app().wallClock().LocalNow();
  // Only a whole day after the last claim, however the button was reached.
  if (economy::DailyCountdown(now, oldDate)) return;
  if (dailyButton) dailyButton->interactable = false;
  ColourDaily(kDailyTakenAlpha);
  if (dailyText) dailyText->text = economy::kDailyJustTakenText;
  services::ScheduleDailyRewardNotification(app());
  if (economy::GameInfo* info = economy::GameInfo::instance(app())) {
    info->GetDaily();
  } else {
    engine::Log::Warning("no profile to pay the daily reward into");
  }
  // The stored text keeps the reward locked after a restart, while oldDate is what the next tick
  // and the next press compare with. Both take the same `now`, so they must be changed together.
  persist::Set(app().prefs(), persist::kPlayDate, now.ToText());
  oldDate = now;
  services::ReportDailyRewardTaken(app());
}

engine::Sequence MainMenuButtons::ControlAd() {
  for (;;) {
    // One reading drives all three objects, so the button, its bloom and the fake button can't
    // disagree within a tick.
    const bool ready = VideoReady();
    if (waeButton) waeButton->interactable = ready;
    if (bloom) bloom->SetActive(ready);
    if (fakeButton) fakeButton->SetActive(ready);
    co_await engine::Wait(kTickSeconds);
  }
}

void MainMenuButtons::WatchButton() {
  Click();
  // The amount is worked out from the stored level for the question's text only; nothing is paid
  // here.
  const int amount = economy::WatchReward(persist::Get(app().prefs(), persist::kLevel));
  if (watchAdText) {
    watchAdText->text =
        "Would you like to see an ad\nand earn " + std::to_string(amount) + " coins?";
  }
  if (watchAdCanvas) watchAdCanvas->SetActive(true);
}

// BuyWithVideo calls this as well, so the canvas may already be hidden when it is closed here.
void MainMenuButtons::Watch() {
  // The ad controller pays GetWatch when the video has been watched to its end.
  services::Ads::ShowRewardedAd(app());
  if (watchAdCanvas) watchAdCanvas->SetActive(false);
}

void MainMenuButtons::WatchCancel() {
  Click();
  if (watchAdCanvas) watchAdCanvas->SetActive(false);
}

void MainMenuButtons::OpenGift(int value) {
  if (!giftCanvas) return;
  giftCanvas->SetActive(true);
  // The amount is child 3, so at least four children are needed. With fewer, the pop-up still
  // opens, only without its number.
  if (giftCanvas->ChildCount() <= kGiftAmountChild) return;
  if (auto* amount = giftCanvas->Child(kGiftAmountChild).GetComponent<engine::TextLabel>()) {
    amount->text = "+" + std::to_string(value);
  }
}

void MainMenuButtons::CloseGift() {
  if (giftCanvas) giftCanvas->SetActive(false);
}

void MainMenuButtons::StartGiftMotion() {
  if (!giftCanvas || giftCanvas->ChildCount() <= kGiftBobChild) return;
  engine::TweenManager& tweens = app().tweens();
  // A full turn at constant speed ends where it began, so the restart shows no jump.
  tweens
      .RotateBy(giftCanvas->Child(kGiftSpinChild), {0, 0, 360}, kGiftSpinSeconds,
                engine::Ease::Linear)
      .SetLoops(kForever, engine::LoopType::Restart);
  // Each leg takes a quarter of a second, so going out by 100 and coming back takes half a second.
  tweens
      .MoveBy(giftCanvas->Child(kGiftBobChild), {0, kGiftBobHeight, 0}, kGiftBobSeconds,
              engine::Ease::OutCubic)
      .SetLoops(kForever, engine::LoopType::PingPong);
}

}  // namespace ui
