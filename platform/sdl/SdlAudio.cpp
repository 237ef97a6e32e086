// Clips converted once to the device's format and played on free mixer channels.
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "platform/Log.h"

namespace sdl {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kMixChannels = 16;  // sounds that may overlap

}  // namespace

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
    engine::Log::Warning(std::string("no sound device: the game runs silent (") + SDL_GetError() +
                         ")");
    return;
  }
  open_ = true;
  Mix_QuerySpec(&frequency_, &format_, &channels_);
  Mix_AllocateChannels(kMixChannels);
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [key, c] : chunks_)
    Mix_FreeChunk(c.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::ChunkFor(const std::shared_ptr<const engine::AudioClip>& clip) {
  auto it = chunks_.find(clip.get());
  if (it != chunks_.end()) return it->second.chunk;
  SDL_AudioCVT cvt;
  if (clip->samples.empty() || SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip->sampleRate, format_,
                                                 channels_, frequency_) < 0) {
    return nullptr;
  }
  Chunk& c = chunks_[clip.get()];
  c.clip = clip;
  const size_t bytes = clip->samples.size() * sizeof(int16_t);
  c.samples.resize(bytes * std::max(1, cvt.len_mult));
  std::memcpy(c.samples.data(), clip->samples.data(), bytes);
  cvt.buf = c.samples.data();
  cvt.len = static_cast<int>(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
  c.samples.resize(cvt.needed ? cvt.len_cvt : bytes);
  c.chunk = Mix_QuickLoad_RAW(c.samples.data(), static_cast<Uint32>(c.samples.size()));
  return c.chunk;
}

void SdlAudio::Play(const std::shared_ptr<const engine::AudioClip>& clip, float volume) {
  if (!open_ || muted_ || !clip) return;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return;
  // The volume is set on the channel before the clip starts on it, so no sample plays too loud.
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0) channel = Mix_GroupOldest(-1);
  if (channel < 0) return;
  Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudio::SetMuted(bool muted) {
  muted_ = muted;
  if (muted && open_) Mix_HaltChannel(-1);
}

}  // namespace sdl
