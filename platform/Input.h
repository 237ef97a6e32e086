// The first touch (the mouse counts as one), the back key and letter shortcuts, as the game
// reads them each frame.
#pragma once

#include <deque>
#include <string>

#include "platform/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  Vec2 position;       // screen pixels, origin top left, y down
  Vec2 deltaPosition;  // since the last frame
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // Read by the game.
  int touchCount() const { return touchActive_ ? 1 : 0; }
  const Touch& GetTouch() const { return touch_; }
  bool backPressed() const { return backPressed_; }
  // A letter shortcut (lower case) went down this frame.
  bool shortcutPressed(char key) const { return shortcuts_.find(key) != std::string::npos; }

  // Fed by the backend between frames, in screen pixels.
  void PointerDown(Vec2 position);
  void PointerMove(Vec2 position);
  void PointerUp(Vec2 position);
  void BackKey() { backQueued_ = true; }
  void ShortcutKey(char key) { shortcutsQueued_ += key; }
  // Text typed into the focused field (UTF-8) and the editing keys.
  void TextTyped(const std::string& utf8) { typedQueued_ += utf8; }
  void BackspaceKey() { ++backspacesQueued_; }
  void EnterKey() { enterQueued_ = true; }

  const std::string& typedText() const { return typed_; }
  int backspaces() const { return backspaces_; }
  bool enterPressed() const { return enterPressed_; }

  // Turns what the backend fed into this frame's state. A press and a release that arrive
  // together still give one frame of Began and a later one of Ended, so no tap is lost.
  void BeginFrame();

 private:
  enum class Kind { Down, Move, Up };
  struct Event {
    Kind kind;
    Vec2 position;
  };

  std::deque<Event> queue_;
  Touch touch_;
  bool touchActive_ = false;
  bool backQueued_ = false;
  bool backPressed_ = false;
  std::string shortcutsQueued_, shortcuts_;
  std::string typedQueued_, typed_;
  int backspacesQueued_ = 0, backspaces_ = 0;
  bool enterQueued_ = false, enterPressed_ = false;
};

}  // namespace engine
