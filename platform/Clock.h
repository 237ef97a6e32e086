// Game time, read once per frame: every wait, move and animation follows it.
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

class Clock {
 public:
  // Seconds of game time since the app started; stands still while timeScale is 0.
  double time() const { return time_; }
  float deltaTime() const { return deltaTime_; }
  double unscaledTime() const { return unscaledTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  uint64_t frameCount() const { return frameCount_; }

  float timeScale = 1.0f;
  int targetFrameRate = 60;

  // Starts a new frame that lasts realSeconds of wall-clock time. Long stalls (a dragged window,
  // a debugger) count as at most kMaxFrameSeconds, so nothing jumps across the table. Of those
  // seconds, idleSeconds were spent waiting on purpose because nothing was due (see
  // App::IdleSeconds); they count in full, so a wait that was slept through ends on time.
  void Advance(double realSeconds, double idleSeconds = 0) {
    double idle = idleSeconds > 0 ? std::min(idleSeconds, std::max(realSeconds, 0.0)) : 0;
    double busy = std::clamp(realSeconds - idle, 0.0, kMaxFrameSeconds);
    double dt = busy + idle;
    ++frameCount_;
    unscaledDeltaTime_ = static_cast<float>(dt);
    unscaledTime_ += dt;
    double scaled = dt * (timeScale > 0 ? timeScale : 0);
    deltaTime_ = static_cast<float>(scaled);
    time_ += scaled;
  }

  static constexpr double kMaxFrameSeconds = 0.1;

 private:
  double time_ = 0;
  float deltaTime_ = 0;
  double unscaledTime_ = 0;
  float unscaledDeltaTime_ = 0;
  uint64_t frameCount_ = 0;
};

}  // namespace engine
