// The window's audio device: one-shot clips through SDL2_mixer, silent when there is no device.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/Audio.h"

struct Mix_Chunk;

namespace sdl {

class SdlAudio final : public engine::AudioDevice {
 public:
  // Opens the sound device; without one the game runs silent, which the log says once.
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool open() const { return open_; }
  void Play(const std::shared_ptr<const engine::AudioClip>& clip, float volume) override;
  void SetMuted(bool muted) override;

 private:
  struct Chunk {
    std::shared_ptr<const engine::AudioClip> clip;  // keeps the key alive
    std::vector<unsigned char> samples;             // in the device's format
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* ChunkFor(const std::shared_ptr<const engine::AudioClip>& clip);

  bool open_ = false;
  bool muted_ = false;
  int frequency_ = 0;
  unsigned short format_ = 0;
  int channels_ = 0;
  std::map<const engine::AudioClip*, Chunk> chunks_;
};

}  // namespace sdl
