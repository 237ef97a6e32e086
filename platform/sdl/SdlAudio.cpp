// Clips converted once to the device's format and mixed on free voices by SDL's own audio
// thread: the game plays only its own samples, so it needs no decoder library.
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/Log.h"

namespace sdl {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr int kBufferFrames = 1024;

// Holds the device's lock while the voices change.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

}  // namespace

SdlAudio::SdlAudio() : opener_(&SdlAudio::OpenDevice, this) {}

void SdlAudio::OpenDevice() {
  Open();
  SDL_TLSCleanup();  // SDL keeps per-thread state, freed by itself only on threads it started
}

void SdlAudio::Open() {
  SDL_AudioSpec want{};
  want.freq = kFrequency;
  want.format = kFormat;
  want.channels = kChannels;
  want.samples = kBufferFrames;
  want.callback = &SdlAudio::Mix;
  want.userdata = this;
  // Without changes allowed, SDL converts to the hardware's format itself.
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!started || (device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0)) == 0) {
    engine::Log::Warning(std::string("no sound device: the game runs silent (") + SDL_GetError() +
                         ")");
    // Here rather than at the exit, which would otherwise wait for the system's device watch.
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  if (!open()) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::open() {
  if (opener_.joinable()) opener_.join();
  return device_ != 0;
}

const std::vector<unsigned char>* SdlAudio::ChunkFor(
    const std::shared_ptr<const engine::AudioClip>& clip) {
  auto it = chunks_.find(clip.get());
  if (it != chunks_.end()) return &it->second.samples;
  SDL_AudioCVT cvt;
  if (clip->samples.empty() || SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip->sampleRate, kFormat,
                                                 kChannels, kFrequency) < 0) {
    return nullptr;
  }
  std::vector<unsigned char> samples;
  const size_t bytes = clip->samples.size() * sizeof(int16_t);
  samples.resize(bytes * std::max(1, cvt.len_mult));
  std::memcpy(samples.data(), clip->samples.data(), bytes);
  cvt.buf = samples.data();
  cvt.len = static_cast<int>(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
  samples.resize(cvt.needed ? cvt.len_cvt : bytes);
  Chunk& c = chunks_[clip.get()];
  c.clip = clip;
  c.samples = std::move(samples);
  return &c.samples;
}

void SdlAudio::Play(const std::shared_ptr<const engine::AudioClip>& clip, float volume) {
  if (!open() || muted_ || !clip) return;
  const std::vector<unsigned char>* samples = ChunkFor(clip);
  if (!samples) return;
  DeviceLock lock(device_);
  // A free voice, or else the one that has played longest.
  auto voice = std::find_if(voices_.begin(), voices_.end(),
                            [](const Voice& v) { return v.samples == nullptr; });
  if (voice == voices_.end()) {
    voice = std::min_element(voices_.begin(), voices_.end(),
                             [](const Voice& a, const Voice& b) { return a.started < b.started; });
  }
  *voice = {
      samples, 0,
      static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * static_cast<float>(SDL_MIX_MAXVOLUME)),
      ++starts_};
}

void SdlAudio::SetMuted(bool muted) {
  muted_ = muted;
  if (muted && open()) HaltAll();
}

void SdlAudio::HaltAll() {
  DeviceLock lock(device_);
  for (Voice& voice : voices_)
    voice.samples = nullptr;
}

// On the device's thread, with the device locked.
void SdlAudio::Mix(void* self, unsigned char* stream, int length) {
  std::memset(stream, 0, static_cast<size_t>(length));
  for (Voice& voice : static_cast<SdlAudio*>(self)->voices_) {
    if (!voice.samples) continue;
    const size_t left = voice.samples->size() - voice.position;
    const size_t bytes = std::min(left, static_cast<size_t>(length));
    SDL_MixAudioFormat(stream, voice.samples->data() + voice.position, kFormat,
                       static_cast<Uint32>(bytes), voice.volume);
    voice.position += bytes;
    if (voice.position == voice.samples->size()) voice.samples = nullptr;
  }
}

}  // namespace sdl
