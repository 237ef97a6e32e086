// The touchable controls of the game scene's menus and end screens, and what taps them.
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Render.h"

namespace match {

// A control drawn in the world with a 2-D collider on its object: a tap on it (the touch begins
// and ends on it, and nothing lies above it) tells onTap. Its picture darkens while pressed.
class MenuControl : public engine::Component {
 public:
  engine::Event<> onTap;
  engine::SpriteRenderer* body = nullptr;  // null: nothing darkens
  engine::Color pressedColor = engine::Color::FromBytes(200, 200, 200);

  void Press(bool pressed);

 private:
  engine::Color restingColor_ = engine::kWhite;
  bool pressed_ = false;
};

// Reads the first touch each frame and taps the menu control under it. It follows no game
// time, so the pause menu answers while everything else stands still.
class MenuInput : public engine::Component {
 public:
  void Update() override;

 private:
  MenuControl* ControlAt(engine::Vec2 screen) const;
  MenuControl* pressed_ = nullptr;
};

}  // namespace match
