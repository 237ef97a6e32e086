// The headless audio device: plays nothing, counts what it was asked to play.
#pragma once

#include <memory>
#include <string>

#include "platform/Audio.h"

namespace engine {

class HeadlessAudio final : public AudioDevice {
 public:
  void Play(const std::shared_ptr<const AudioClip>& clip, float volume) override;
  void SetMuted(bool muted) override { muted_ = muted; }

  bool muted() const { return muted_; }
  // Clips that would have been heard, and those asked for while muted.
  int plays() const { return plays_; }
  int mutedPlays() const { return mutedPlays_; }
  const std::string& lastPath() const { return lastPath_; }
  float lastVolume() const { return lastVolume_; }

 private:
  bool muted_ = false;
  int plays_ = 0;
  int mutedPlays_ = 0;
  std::string lastPath_;
  float lastVolume_ = 0;
};

}  // namespace engine
