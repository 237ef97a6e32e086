// The main menu's controller: scene start, the menu's buttons, the settings, profile and panels.
#pragma once

#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Event.h"
#include "platform/Render.h"
#include "platform/Sequence.h"
#include "platform/Ui.h"

namespace economy {
class GameInfo;
}
namespace services {
class NotificationHandler;
}
namespace DLW::UI {
class ScrollSnap;
class VersionHandler;
}  // namespace DLW::UI

namespace ui {

class SettingsToggle;

// Sits on the main camera's object, where the profile finds it to announce a coin gift. Every
// field below is wired by the scene unless it says otherwise.
class MainMenuButtons : public engine::Component {
 public:
  using SceneObject = engine::SceneObject;
  using TextLabel = engine::TextLabel;

  engine::AudioSource* source = nullptr;  // the click; its volume follows the sound switch
  DLW::UI::VersionHandler* versionHandler = nullptr;
  services::NotificationHandler* notificationHandler = nullptr;
  economy::GameInfo* gameInfo = nullptr;  // taken from the profile's instance at scene start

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
  SceneObject* expBar = nullptr;        // scaled in x by current / needed experience
  engine::SpriteRenderer* portraitImage = nullptr;

  SceneObject* shopCanvas = nullptr;
  SceneObject* settingsCanvas = nullptr;
  SceneObject* reportCanvas = nullptr;
  SceneObject* giftCanvas = nullptr;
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

  // The bet screen and the coin gifts add their own declarations here, from their own files.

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

  engine::Event<int>::Token portraitListener_ = 0;
};

}  // namespace ui
