// Folding pointer events into one touch per frame.
#include "platform/Input.h"

namespace engine {

void Input::PointerDown(Vec2 position) {
  queue_.push_back({Kind::Down, position});
}

void Input::PointerMove(Vec2 position) {
  // Only the latest position of a run of moves matters.
  if (!queue_.empty() && queue_.back().kind == Kind::Move) {
    queue_.back().position = position;
    return;
  }
  queue_.push_back({Kind::Move, position});
}

void Input::PointerUp(Vec2 position) {
  queue_.push_back({Kind::Up, position});
}

void Input::BeginFrame() {
  backPressed_ = backQueued_;
  backQueued_ = false;
  shortcuts_.swap(shortcutsQueued_);
  shortcutsQueued_.clear();
  typed_.swap(typedQueued_);
  typedQueued_.clear();
  backspaces_ = backspacesQueued_;
  backspacesQueued_ = 0;
  enterPressed_ = enterQueued_;
  enterQueued_ = false;
  if (touchActive_ && touch_.phase == TouchPhase::Ended) touchActive_ = false;
  const Vec2 previous = touch_.position;
  bool moved = false;
  while (!queue_.empty()) {
    const Event e = queue_.front();
    queue_.pop_front();
    if (!touchActive_) {
      // With no touch down only a press matters; what follows it waits for the next frame.
      if (e.kind != Kind::Down) continue;
      touchActive_ = true;
      touch_ = {e.position, {0, 0}, TouchPhase::Began};
      return;
    }
    if (e.kind == Kind::Down) continue;  // a second press without a release: keep the first
    moved = moved || !(e.position == touch_.position);
    touch_.position = e.position;
    if (e.kind == Kind::Up) {
      touch_.deltaPosition = touch_.position - previous;
      touch_.phase = TouchPhase::Ended;
      return;
    }
  }
  if (!touchActive_) return;
  touch_.deltaPosition = touch_.position - previous;
  touch_.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
}

}  // namespace engine
