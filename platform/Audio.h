// Sounds: clips loaded by path, sources that play them, and the device the backend provides.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace engine {

struct AudioClip {
  std::string path;
  int sampleRate = 44100;
  std::vector<int16_t> samples;  // mono

  double Seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0; }
};

// Plays clips; the headless backend's device only counts them.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void Play(const std::shared_ptr<const AudioClip>& clip, float volume) = 0;
  virtual void SetMuted(bool muted) = 0;
};

class AudioSource : public Component {
 public:
  float volume = 1.0f;
  bool mute = false;
  std::shared_ptr<const AudioClip> clip;

  void Play() { PlayOneShot(clip); }
  void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float scale = 1.0f);
};

}  // namespace engine
