// The headless audio device.
#include "platform/headless/HeadlessAudio.h"

namespace engine {

void HeadlessAudio::Play(const std::shared_ptr<const AudioClip>& clip, float volume) {
  if (!clip) return;
  // A muted play is only counted; lastPath_ and lastVolume_ keep describing the last audible one.
  if (muted_) {
    ++mutedPlays_;
    return;
  }
  ++plays_;
  lastPath_ = clip->path;
  lastVolume_ = volume;
}

}  // namespace engine
