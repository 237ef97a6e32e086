// The window's sound: clips mixed at their volume, through SDL's disk driver into a file.
#include "platform/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

namespace {

constexpr int16_t kLevel = 8000;
constexpr int kClipSamples = 4410;  // a tenth of a second

std::shared_ptr<const engine::AudioClip> Tone() {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->samples.assign(kClipSamples, kLevel);
  return clip;
}

// The clip as the device writes it (two channels), and two device buffers of room.
constexpr uintmax_t kClipDeviceBytes = kClipSamples * 2 * sizeof(int16_t);
constexpr uintmax_t kSlackBytes = 2 * 1024 * 2 * sizeof(int16_t);

uintmax_t WrittenBytes(const std::filesystem::path& file) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  return error ? 0 : size;
}

// The disk driver writes at the pace of playback; a loaded machine only makes this wait longer.
void WaitForBytes(const std::filesystem::path& file, uintmax_t bytes) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (WrittenBytes(file) < bytes && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// Plays the clips one after another, each at its volume, and gives what the device wrote.
std::vector<int16_t> Played(const std::vector<float>& volumes, bool muted) {
  const std::filesystem::path file =
      std::filesystem::path(testing::TempDir()) / ("sdl_audio_" + std::to_string(::getpid()));
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  {
    sdl::SdlAudio audio;
    if (!audio.open()) return {};
    audio.SetMuted(muted);
    const std::shared_ptr<const engine::AudioClip> tone = Tone();
    for (float volume : volumes) {
      const uintmax_t before = WrittenBytes(file);
      audio.Play(tone, volume);
      WaitForBytes(file, before + kClipDeviceBytes + kSlackBytes);
    }
  }
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  std::filesystem::remove(file);
  std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
  return samples;
}

// Samples within one step of `value`: the format conversion rounds a few of them down.
int64_t Count(const std::vector<int16_t>& samples, int value) {
  return std::count_if(samples.begin(), samples.end(),
                       [value](int16_t s) { return std::abs(s - value) <= 1; });
}

TEST(SdlAudioTest, ClipsPlayOnceOnBothChannelsAtTheirVolume) {
  const std::vector<int16_t> samples = Played({1.0f, 0.5f}, false);
  ASSERT_FALSE(samples.empty()) << "the disk audio driver did not open";
  // Each clip's samples, on the left and the right, at full and at half level.
  EXPECT_EQ(Count(samples, kLevel), 2 * kClipSamples);
  EXPECT_EQ(Count(samples, kLevel / 2), 2 * kClipSamples);
  EXPECT_EQ(Count(samples, 0) + 4 * kClipSamples, static_cast<int64_t>(samples.size()));
}

TEST(SdlAudioTest, MutedPlaysNothing) {
  const std::vector<int16_t> samples = Played({1.0f}, true);
  ASSERT_FALSE(samples.empty()) << "the disk audio driver did not open";
  EXPECT_EQ(Count(samples, 0), static_cast<int64_t>(samples.size()));
}

}  // namespace
