// The main menu's scene start, its panels' buttons, the feedback form, tips and focus.
#include "ui/MainMenuButtons.h"

#include <charconv>
#include <string>
#include <string_view>

#include "economy/EconomyConstants.h"
#include "economy/GameInfo.h"
#include "look/Pictures.h"
#include "persist/FirstRun.h"
#include "persist/PrefKeys.h"
#include "persist/SaveLoad.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "scenes/SceneNames.h"
#include "services/AnalyticsEvents.h"
#include "services/NotificationHandler.h"
#include "ui/MenuTips.h"
#include "ui/ScrollManager.h"
#include "ui/ScrollSnap.h"
#include "ui/VersionHandler.h"

namespace ui {
namespace {

constexpr int kMenuFrameRate = 60;
// Behind the menu while they set up, then in front of everything once opened.
constexpr int kSetupOrder = -5;
constexpr int kSettingsOrder = 50;
// Above the settings' 50, so the profile covers the settings if both are open.
constexpr int kProfileOrder = 100;
constexpr int kFirstTutorialPage = 0;

// Gives null for a missing panel as well as for one without a canvas, so SetOrder can be called on
// panels that were never assigned.
engine::Canvas* CanvasOf(engine::SceneObject* panel) {
  return panel ? panel->GetComponent<engine::Canvas>() : nullptr;
}

void SetOrder(engine::SceneObject* panel, int order) {
  if (engine::Canvas* canvas = CanvasOf(panel)) canvas->sortingOrder = order;
}

void Show(engine::SceneObject* panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

// A decimal whole number above zero, as the return reminder carries its reward; nothing else.
std::optional<int> RewardAmount(std::string_view text) {
  // The whole text must be the number: "250" gives 250, while "250 coins" stops early, "+5" does
  // not parse, "0" and "-5" are not above zero, and a number too big for int comes back as an
  // error. All of those give nothing.
  int amount = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, amount);
  if (text.empty() || ec != std::errc() || ptr != end || amount <= 0) return std::nullopt;
  return amount;
}

}  // namespace

// Sets the menu up in a fixed order: clock and profile first, then the stored preferences, then
// the labels and scrolls that show them, and last the sequences that go on running. Most scene
// references are checked before use, so a menu lacking some of its panels still starts.
void MainMenuButtons::Start() {
  engine::PreferenceStore& prefs = app().prefs();
  // The clock belongs to the app and not to this scene, so a scale set elsewhere would otherwise
  // still apply here.
  app().clock().timeScale = 1;
  app().clock().targetFrameRate = kMenuFrameRate;
  gameInfo = economy::GameInfo::instance(app());
  if (gameInfo) {
    // Hands over both coin labels early, before CollectMissedYou further down may grant coins
    // through gameInfo.
    gameInfo->InitializeCoinUI(coin, shopUICoin);
  } else {
    engine::Log::Warning("the main menu started without a profile; coin gifts will not show");
  }
  gamePerformanceManager.StartOnHolder(app());
  SetOrder(settingsCanvas, kSetupOrder);
  SetOrder(profileCanvas, kSetupOrder);
  UpdateMainMenuTip();
  // Has to come before the reads below, which take the first-session flag, the coins and the
  // portrait from the same preferences.
  persist::InitialiseFirstRun(prefs, app().wallClock());
  if (versionHandler) versionHandler->HandleVersions();
  // Read once and kept: later writes to the preference, such as those on a focus change, do not
  // alter this member.
  firstSession = persist::Get(prefs, persist::kFirstSession) == 1;
  services::ReportMainMenuStarted(app());
  const int coins = persist::Get(prefs, persist::kCoin);
  if (coin) coin->text = std::to_string(coins);
  if (shopUICoin) shopUICoin->text = std::to_string(coins);
  if (coins < economy::kLowCoinThreshold) services::ReportLowOnCoins(app());
  ShowProfile();
  SetStatistics();
  StartGiftMotion();
  ReadPlayDate();
  currentPortrait = persist::Get(prefs, persist::kChosenPortrait);
  if (portraitSetter) {
    // The listener is added before the scroll is initialised, so an index change raised during
    // that call is heard too. Its id is kept for OnDestroy.
    portraitListener_ = portraitSetter->ScrollIndexChanged.AddListener(
        [this](int index) { PortraitSettingChanged(index); });
    // The scroll gets a clamped index, since a stored number need not match a portrait it holds.
    portraitSetter->InitializeScroll(ClampedPortrait(currentPortrait));
  }
  if (tutorialManager) tutorialManager->InitializeScroll(kFirstTutorialPage);
  ShowPortrait(currentPortrait);
  // The reminder is read before the notifications are cleared, so that clearing cannot take its
  // reward away first.
  CollectMissedYou();
  if (notificationHandler) notificationHandler->ClearAllNotifications();
  StartSequence(SetCanvas());
  StartSequence(ControlAd());
  StartSequence(ControlDaily());
}

// The listener captures this object, so it must be removed before the object goes, or a later
// scroll would call into freed memory. An id of 0 means none was added.
void MainMenuButtons::OnDestroy() {
  if (portraitSetter && portraitListener_ != 0)
    portraitSetter->ScrollIndexChanged.RemoveListener(portraitListener_);
}

void MainMenuButtons::Update() {
  if (settingsCanvas && settingsCanvas->activeSelf() && canMoveSettings) SettingsPass();
  // Back works as a toggle: one press opens the exit panel and the next closes it.
  if (app().input().backPressed() && exitCanvas) exitCanvas->SetActive(!exitCanvas->activeSelf());
}

// During the first session, losing focus stores 0 and regaining it stores 1. If the app is ended
// in the background, the 0 stays and the next start is no longer a first session; if the player
// comes back, the session still counts as the first. In later sessions nothing is written.
void MainMenuButtons::OnApplicationFocus(bool focused) {
  if (firstSession) persist::Set(app().prefs(), persist::kFirstSession, focused ? 1 : 0);
}

// The reward of the return reminder that opened the app, granted once.
void MainMenuButtons::CollectMissedYou() {
  engine::PreferenceStore& prefs = app().prefs();
  if (!notificationHandler || persist::Get(prefs, persist::kRewardGotten) != 0) return;
  const std::optional<std::string> intent = notificationHandler->CheckNotificationIntent();
  // The flag is read a second time because checking the intent runs other code in between, which
  // may have changed it.
  if (!intent || persist::Get(prefs, persist::kRewardGotten) != 0) return;
  const std::optional<int> amount = RewardAmount(*intent);
  // Text that is not a whole amount grants nothing and leaves the flag at 0, so a later valid
  // reminder can still pay out.
  if (!amount) {
    engine::Log::Warning("the return reminder carried no reward: '" + *intent + "'");
    return;
  }
  if (gameInfo) gameInfo->GetMissedYou(*amount);
  services::ReportMissedYouCollected(app());
  // From here on the check at the top returns early, which is what keeps the reward to a single
  // grant.
  persist::Set(prefs, persist::kRewardGotten, 1);
}

void MainMenuButtons::Click() {
  if (source) source->Play();
}

void MainMenuButtons::OpenSettings() {
  // Start put this panel behind the menu, so it is raised before it is shown.
  SetOrder(settingsCanvas, kSettingsOrder);
  Click();
  Show(settingsCanvas, true);
  if (scrollManager) scrollManager->Shown();
}

// The scroll manager is told and the chosen cosmetics are refreshed while the panel is still
// active; only then is it hidden.
void MainMenuButtons::CloseSettings() {
  Click();
  if (scrollManager) scrollManager->Hidden();
  ShowChosenCosmetics();
  Show(settingsCanvas, false);
}

void MainMenuButtons::OpenReport() {
  Click();
  Show(reportCanvas, true);
}

void MainMenuButtons::CloseReport() {
  Click();
  Show(reportCanvas, false);
}

void MainMenuButtons::SubmitFeedback() {
  if (!reportInputField) return;
  const std::string text = reportInputField->text;
  // Only spaces count as blank: "   " is refused and the form stays open with its text, while a
  // lone tab or line break would be sent.
  if (text.find_first_not_of(' ') == std::string::npos) return;
  engine::Log::Info("Feedback: " + text);
  Show(reportCanvas, false);
  services::ReportFeedback(app(), text);
  // Empties the field for the next report without raising its change event.
  reportInputField->SetTextWithoutNotify("");
}

void MainMenuButtons::OpenShop() {
  Click();
  Show(shopCanvas, true);
}

void MainMenuButtons::CloseShop() {
  Click();
  Show(shopCanvas, false);
}

void MainMenuButtons::OpenTutorial() {
  Click();
  services::ReportTutorialOpened(app());
  Show(tutorialCanvas, true);
}

void MainMenuButtons::CloseTutorial() {
  Click();
  services::ReportTutorialClosed(app());
  // Goes back to the first page while the panel is still active, so the next opening starts there.
  if (tutorialManager) tutorialManager->SetIndex(kFirstTutorialPage);
  Show(tutorialCanvas, false);
}

void MainMenuButtons::OpenProfile() {
  SetOrder(profileCanvas, kProfileOrder);
  Click();
  services::ReportProfileOpened(app());
  Show(profileCanvas, true);
}

void MainMenuButtons::CloseProfile() {
  Click();
  services::ReportProfileClosed(app());
  Show(profileCanvas, false);
}

void MainMenuButtons::OpenCredits() {
  Click();
  Show(creditsCanvas, true);
}

void MainMenuButtons::CloseCredits() {
  Click();
  Show(creditsCanvas, false);
}

// An empty folder name means there is nowhere to look, so the answer is no without touching the
// disk.
bool MainMenuButtons::SavedGameWaiting() const {
  return !app().dataFolder().empty() && IngameSave::SaveLoad(app().dataFolder()).SaveExists();
}

void MainMenuButtons::ContinueGame() {
  Click();
  // Written before the scene is loaded, so the game scene can find the request when it starts.
  persist::Set(app().prefs(), persist::kContinuePrevious, 1);
  app().scenes().LoadScene(scenes::kIngame);
}

void MainMenuButtons::ShowBetCanvas() {
  Click();
  Show(betCanvas, true);
}

// Opening and closing this panel plays no click, unlike the other panels.
void MainMenuButtons::OpenExitCanvas() {
  Show(exitCanvas, true);
}

void MainMenuButtons::CloseExitCanvas() {
  Show(exitCanvas, false);
}

void MainMenuButtons::LeaveGame() {
  // Stores the same 0 that losing focus would, before quitting, so the next start does not count
  // as a first session.
  if (firstSession) persist::Set(app().prefs(), persist::kFirstSession, 0);
  app().Quit();
}

void MainMenuButtons::UpdateMainMenuTip() {
  // The drawn number indexes kTips directly, so kTipCount must never be larger than the number of
  // tips.
  const int tip = app().random().Range(0, kTipCount);
  if (tipText) tipText->text = std::string(kTipPrefix) + std::string(kTips[tip]);
}

}  // namespace ui
