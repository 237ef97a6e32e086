// The bet screen: the difficulty, the stake by slider or by typing, the skunk line and the start.
#pragma once

#include <array>
#include <string>

#include "economy/EconomyConstants.h"
#include "platform/Component.h"

namespace engine {
class AudioSource;
class Button;
class SceneObject;
class Slider;
class TextInput;
class TextLabel;
}  // namespace engine

namespace ui {
class MainMenuButtons;
}

namespace economy {

// Sits on an object that stays active while the bet panel (`betCanvas`) comes and goes, and
// sets the panel up each time it is shown.
class BetScreenButtons : public engine::Component {
 public:
  engine::Button* easyDifficultyButton = nullptr;
  engine::Button* mediumDifficultyButton = nullptr;
  engine::Button* hardDifficultyButton = nullptr;
  engine::Button* expertDifficultyButton = nullptr;
  std::array<engine::Button*, kDifficultyCount> difficulties{};  // filled at scene start
  engine::SceneObject* betCanvas = nullptr;
  engine::TextInput* betArea = nullptr;
  ui::MainMenuButtons* mainMenuButtons = nullptr;
  engine::Slider* betSlider = nullptr;
  engine::TextLabel* maxBet = nullptr;
  engine::TextLabel* bonusBet = nullptr;
  engine::SceneObject* bonusCaption = nullptr;  // "Win bonus", shown only beside a bonus
  engine::TextLabel* warningText = nullptr;
  engine::TextLabel* skunkText = nullptr;
  engine::SceneObject* skunkPopup = nullptr;
  engine::Button* watchAdButton = nullptr;
  engine::Button* playButton = nullptr;
  engine::AudioSource* audioSource = nullptr;
  int difficulty = 0;
  std::array<std::string, kDifficultyCount> difficultyBonuses;

  BetScreenButtons();

  void Start() override;
  // Notices the panel being shown, which sets up its stake and buttons.
  void Update() override;

  void EasyDifficulty() { SelectDifficulty(0); }
  void MediumDifficulty() { SelectDifficulty(1); }
  void HardDifficulty() { SelectDifficulty(2); }
  void ExpertDifficulty() { SelectDifficulty(3); }
  // Any of the four by index (0 Easy .. 3 Expert); another index is ignored.
  void SelectDifficulty(int index);
  void OnSliderValueUpdate(float value);
  // The end of typing in the stake field: the stake is brought into the allowed range.
  void OnWrittenBet();
  void StartGame();
  // With fewer coins than the minimum: a rewarded video, then a game at the minimum stake.
  void WatchAdThenStart();
  void CloseBetCanvas();
  // The skunk line for the stake in the field.
  void SkunkController();

 private:
  void OnShown();
  void SetStake(int stake);
  void Click();
  int Coins() const;

  bool shown_ = false;
};

}  // namespace economy
