// The game's sounds, synthesized: short clips of mono 16-bit samples.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace art {

inline constexpr int kSoundSampleRate = 44100;

struct Pcm {
  int sampleRate = kSoundSampleRate;
  std::vector<int16_t> samples;  // mono

  double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

// The names, in the case given here: "CardMove", "CardFlip", "Bubble", "Go", "Win", "Lose",
// "PegUp", "PegDown", "Click".
std::vector<std::string> AllSoundNames();

// Synthesizes a sound by name (letter case ignored); nullopt for an unknown name. The same name
// gives the same samples every time.
std::optional<Pcm> SynthesizeSound(std::string_view name);

// The sound as kept in the picture folder by an earlier run, else synthesized now and kept for
// the next one (a damaged or stale file is synthesized again); nullopt for an unknown name.
std::optional<Pcm> KeptOrSynthesizedSound(std::string_view name);

}  // namespace art
