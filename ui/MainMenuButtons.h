// The main menu's controller on the main camera: the handlers of its buttons and panels.
#pragma once

#include <string>

#include "economy/GameInfo.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Sequence.h"

namespace engine {
class AudioSource;
class Button;
class SceneObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace ui {

class MainMenuButtons : public engine::Component, public economy::GiftPopUp {
 public:
  engine::AudioSource* source = nullptr;  // the click sound

  // The start of a game, the daily reward, the rewarded video for coins and the gift pop-up
  // (ui/MainMenuButtonsBet.cpp, ui/MainMenuButtonsRewards.cpp).
  engine::Button* dailyButton = nullptr;
  engine::SpriteRenderer* dailyImage = nullptr;
  engine::TextLabel* dailyText = nullptr;
  bool dailyRewardChecked = false;  // the daily button's state has been set since the menu opened
  engine::DateTime oldDate;         // when the daily reward was last taken, local time
  engine::Button* waeButton = nullptr;
  engine::SceneObject* bloom = nullptr;
  engine::SceneObject* fakeButton = nullptr;
  engine::SceneObject* watchAdCanvas = nullptr;
  engine::TextLabel* watchAdText = nullptr;
  engine::Button* okButton = nullptr;
  engine::Button* cancelButton = nullptr;
  engine::SceneObject* giftCanvas = nullptr;  // child 1 spins, child 2 bobs, child 3 the amount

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
  void UpdateDaily();
  void ColourDaily(float alpha);
  void Click();
};

}  // namespace ui
