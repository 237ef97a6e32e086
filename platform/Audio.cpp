// Audio sources hand their clips to the app's audio device.
#include "platform/Audio.h"

#include "platform/App.h"

namespace engine {

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float scale) {
  if (!oneShot || mute) return;
  if (AudioDevice* device = app().audio()) device->Play(oneShot, volume * scale);
}

}  // namespace engine
