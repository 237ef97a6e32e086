// The main menu's controller: scene start, the menu's buttons, the settings, profile and panels.
#pragma once

#include <memory>
#include <string>

#include "economy/Cosmetics.h"
#include "economy/GameInfo.h"
#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Event.h"
#include "platform/Render.h"
#include "platform/Sequence.h"
#include "platform/Ui.h"
#include "services/StartUp.h"

namespace services {
class NotificationHandler;
}
namespace DLW::UI {
class ScrollSnap;
class VersionHandler;
}  // namespace DLW::UI

namespace ui {

class ScrollManager;
class SettingsToggle;

// Sits on the main camera's object, where the profile finds it to announce a coin gift. Every
// field below is wired by the scene unless it says otherwise.
class MainMenuButtons : public engine::Component, public economy::GiftPopUp {
 public:
  using SceneObject = engine::SceneObject;
  using TextLabel = engine::TextLabel;

  engine::AudioSource* source = nullptr;  // the click; its volume follows the sound switch
  DLW::UI::VersionHandler* versionHandler = nullptr;
  services::NotificationHandler* notificationHandler = nullptr;
  economy::GameInfo* gameInfo = nullptr;  // taken from the profile's instance at scene start
  services::GamePerformanceManager gamePerformanceManager;  // made with the menu, not wired

  // The last stored state of each switch and the chosen portrait: 1 on, 0 off.
  int currentSound = 0;
  int currentAutoCount = 0;
  int currentMuggins = 0;
  int currentFastCount = 0;
  int currentPortrait = 0;
  bool canMoveSettings = false;  // the settings pass runs (set once the setup is done)
  bool moving = false;           // a switch is gliding
  bool firstSession = false;     // "FirstSession" was 1 when the scene started
  engine::DateTime oldDate;      // the last daily reward, read from "PlayDate" at scene start

  TextLabel* neededExp = nullptr;  // "current/needed"
  TextLabel* levelText = nullptr;
  TextLabel* coin = nullptr;
  TextLabel* shopUICoin = nullptr;
  TextLabel* tipText = nullptr;
  TextLabel* playerNameText = nullptr;  // the menu's name under the portrait
  TextLabel* recordText = nullptr;      // the menu's summary of all games won and lost
  SceneObject* expBar = nullptr;        // scaled in x by current / needed experience
  engine::SpriteRenderer* portraitImage = nullptr;

  SceneObject* shopCanvas = nullptr;
  SceneObject* settingsCanvas = nullptr;
  SceneObject* reportCanvas = nullptr;
  SceneObject* giftCanvas = nullptr;  // child 1 spins, child 2 bobs, child 3 the amount
  SceneObject* betCanvas = nullptr;
  SceneObject* tutorialCanvas = nullptr;
  SceneObject* profileCanvas = nullptr;
  SceneObject* creditsCanvas = nullptr;
  SceneObject* exitCanvas = nullptr;

  SceneObject* soundOnText = nullptr;
  SceneObject* soundOffText = nullptr;
  SceneObject* autoCountOnText = nullptr;
  SceneObject* autoCountOffText = nullptr;
  SceneObject* mugginsOnText = nullptr;
  SceneObject* mugginsOffText = nullptr;
  SceneObject* fastCountOnText = nullptr;
  SceneObject* fastCountOffText = nullptr;
  SceneObject* rightBarBlocker = nullptr;  // covers the muggins switch while auto count is on

  SettingsToggle* soundBar = nullptr;
  SettingsToggle* autoCountBar = nullptr;
  SettingsToggle* mugginsBar = nullptr;
  SettingsToggle* fastCountBar = nullptr;

  engine::TextInput* reportInputField = nullptr;
  DLW::UI::ScrollSnap* tutorialManager = nullptr;
  DLW::UI::ScrollSnap* portraitSetter = nullptr;
  engine::TextInput* playerName = nullptr;  // the profile's name field

  // The scene start (the order matters: first run and migration before anything reads the
  // profile) and the frame tick.
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

  // The menu's buttons. "Click" plays the click sound first.
  void OpenSettings();
  void CloseSettings();
  void OpenReport();
  void CloseReport();
  void SubmitFeedback();
  void OpenShop();
  void CloseShop();
  void OpenTutorial();
  void CloseTutorial();
  void OpenProfile();
  void CloseProfile();
  void OpenCredits();
  void CloseCredits();
  void OpenExitCanvas();
  void CloseExitCanvas();
  void LeaveGame();
  void EndEditingName();
  void SoundBarClicked();
  void MidBarClicked();
  void RightBarClicked();
  void FastCountBarClicked();

  void PortraitSettingChanged(int index);
  void UpdateMainMenuTip();
  void SetStatistics();
  void ShowBetCanvas();
  // A game left unfinished waits in the data folder: the menu offers to go on with it.
  bool SavedGameWaiting() const;
  // Takes up the unfinished game as it stood; its stake was taken when it began.
  void ContinueGame();

  // The start of a game, the daily reward, the rewarded video for coins and the gift pop-up
  // (ui/MainMenuButtonsBet.cpp, ui/MainMenuButtonsRewards.cpp).
  engine::Button* dailyButton = nullptr;
  engine::SpriteRenderer* dailyImage = nullptr;
  engine::TextLabel* dailyText = nullptr;
  bool dailyRewardChecked = false;  // the daily button's state has been set since the menu opened
  engine::Button* waeButton = nullptr;
  engine::SceneObject* bloom = nullptr;
  engine::SceneObject* fakeButton = nullptr;
  engine::SceneObject* watchAdCanvas = nullptr;
  engine::TextLabel* watchAdText = nullptr;
  engine::Button* okButton = nullptr;
  engine::Button* cancelButton = nullptr;

  // The shop's buy dialog and tabs (ui/MainMenuButtonsShop.cpp).
  int whichToBuy = 0;  // 0 card back, 1 card style, 2 background
  int indexToBuy = 0;
  SceneObject* buyCanvas = nullptr;
  SceneObject* buyYesNoParent = nullptr;
  SceneObject* buyOkButton = nullptr;
  SceneObject* buyAdButton = nullptr;
  TextLabel* buyText = nullptr;
  engine::SpriteRenderer* buyImage = nullptr;
  engine::Vec2 buyImageBox;  // the dialog's picture is fitted into this box, its shape kept
  SceneObject* cardBacksTab = nullptr;
  SceneObject* cardTypesTab = nullptr;
  SceneObject* backgroundsTab = nullptr;
  // The tab buttons' plates, in tab order; the open tab's plate is the selected picture.
  engine::SpriteRenderer* tabPlates[3] = {};
  ScrollManager* scrollManager = nullptr;  // told when the settings are shown and hidden
  // The menu's own table backdrop and card fan, which follow the chosen table and card style.
  engine::SpriteRenderer* backdropImage = nullptr;
  engine::SpriteRenderer* fanImage = nullptr;

  void BuyBackWithCoin(int index);
  void BuyTypeWithCoin(int index);
  void BuyBgWithCoin(int index);
  void OpenBuy(economy::Cosmetic kind, int index);
  void CloseBuyCanvas();
  // The dialog's video button when the coins are short: a rewarded video pays coins.
  void BuyWithVideo();
  void OpenCardBacks();
  void OpenCardTypes();
  void OpenBackgrounds();
  // Shows one tab and hides the others, without the click.
  void OpenTab(SceneObject* tab);
  // Draws the menu's backdrop and fan in the stored choices.
  void ShowChosenCosmetics();

  // Takes the stake, records the game's settings and loads the game scene.
  void SwitchToGameScreen(int bet, int difficulty);
  // Every second while the menu lives: the daily button and its countdown.
  engine::Sequence ControlDaily();
  void Daily();
  // Every second while the menu lives: the watch button only while a rewarded video is ready.
  engine::Sequence ControlAd();
  void WatchButton();
  void Watch();
  void WatchCancel();
  void OpenGift(int value) override;
  void CloseGift();
  // Reads "PlayDate"; a text that is no date leaves the earliest one, so the reward is ready.
  void ReadPlayDate();
  // The gift pop-up's endless spin and bob, started once with the menu.
  void StartGiftMotion();

 private:
  void Click();
  void ShowProfile();
  void CollectMissedYou();
  void ShowPortrait(int index);
  static int ClampedPortrait(int index);
  void StartGlide(SettingsToggle* bar);
  void SettingsPass();
  void SettleReleasedToggles();
  engine::Sequence SetCanvas();
  void UpdateDaily();
  void ColourDaily(float alpha);
  // Whether a rewarded video is loaded and may be shown now.
  bool VideoReady();

  engine::Event<int>::Token portraitListener_ = 0;
};

}  // namespace ui
