// The window's audio device: one-shot clips mixed on a few voices, silent when there is no
// device.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "platform/Audio.h"

namespace sdl {

class SdlAudio final : public engine::AudioDevice {
 public:
  // Opens the sound device on a thread of its own, so the window's first frame does not wait for
  // it; without one the game runs silent, which the log says once.
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Waits for the device to be opened, if it is still being opened.
  bool open();
  void Play(const std::shared_ptr<const engine::AudioClip>& clip, float volume) override;
  void SetMuted(bool muted) override;

 private:
  struct Chunk {
    std::shared_ptr<const engine::AudioClip> clip;  // keeps the key alive
    std::vector<unsigned char> samples;             // in the device's format
  };
  // One sound playing: read by the device's thread under the device's lock.
  struct Voice {
    const std::vector<unsigned char>* samples = nullptr;  // null when the voice is free
    size_t position = 0;                                  // in bytes
    int volume = 0;
    uint64_t started = 0;  // the order the voices started in, to reuse the oldest
  };
  static constexpr int kVoices = 16;  // sounds that may overlap

  const std::vector<unsigned char>* ChunkFor(const std::shared_ptr<const engine::AudioClip>& clip);
  void OpenDevice();  // on the opener's thread
  void Open();
  static void Mix(void* self, unsigned char* stream, int length);
  void HaltAll();

  uint32_t device_ = 0;  // written by the opener, read once it is joined
  bool muted_ = false;
  std::map<const engine::AudioClip*, Chunk> chunks_;
  std::array<Voice, kVoices> voices_{};
  uint64_t starts_ = 0;
  // Last, so that every member above is made before the thread that opens the device starts.
  std::thread opener_;
};

}  // namespace sdl
