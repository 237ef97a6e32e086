// The game scene's menu: pause, surrender, return to the main menu, the sound switch, the back
// key and the round-end screen's okay control.
#pragma once

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Render.h"

namespace engine {
class SceneObject;
}

namespace match {

class GameManager;

// The dialogs' questions.
inline constexpr const char* kSurrenderQuestion =
    "You will lose the game and return to main menu!\n\nAre you sure?";
inline constexpr const char* kSkunkSurrenderQuestion =
    "You will lose the game with a skunk and return to main menu!\n(x2 coin)\nAre you sure?";

// Full volume of the scene's two sound players while sound is on.
inline constexpr float kSource1Volume = 1.0f;
inline constexpr float kSource2Volume = 0.4f;

class IngameButtons : public engine::Component {
 public:
  bool menuOut = false;
  GameManager* gameManager = nullptr;
  engine::SceneObject* surrenderSure = nullptr;
  engine::SceneObject* mainMenuSure = nullptr;
  engine::SceneObject* lowSound = nullptr;   // shown while sound is on; pressing it mutes
  engine::SceneObject* highSound = nullptr;  // shown while muted; pressing it unmutes
  engine::SceneObject* pauseScreen = nullptr;
  engine::TextLabel* surrenderText = nullptr;
  engine::AudioSource* source1 = nullptr;
  engine::AudioSource* source2 = nullptr;
  engine::SceneObject* pauseButton = nullptr;  // taken away once the game is decided

  void Start() override;
  void Update() override;

  void MenuButton();
  void OpenSurrender();
  void Surrender();
  void OpenMainMenu();
  void ReturnMainMenu();
  void NoButton();
  void Mute();
  void UnMute();
  void OkayButton();

 private:
  bool ComputerSkunkAhead() const;
  void SetVolumes(bool on);
};

}  // namespace match
