// The game's sounds, synthesized from decaying partials, filtered noise and smooth envelopes.
#include "art/Sound.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <iterator>

#include "art/PictureStore.h"

namespace art {

namespace {

constexpr double kSampleRate = kSoundSampleRate;
constexpr double kPeak = 0.62;              // loudest sample as a share of full scale
constexpr double kEdgeFadeSeconds = 0.006;  // every clip opens and closes with a short fade
constexpr double kTwoPi = 2.0 * M_PI;

// A signal: sample value at time t seconds into the clip.
using Signal = std::function<double(double t)>;

// Repeatable white noise in [-1, 1].
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed) {}
  double Next() {
    state_ = state_ * 1664525U + 1013904223U;
    return (state_ >> 8) / static_cast<double>(1U << 23) - 1.0;
  }

 private:
  uint32_t state_;
};

// A state-variable filter; band-pass output.
class BandPass {
 public:
  double Step(double in, double centre, double q) {
    const double f = 2.0 * std::sin(M_PI * std::min(centre, kSampleRate / 6.0) / kSampleRate);
    low_ += f * band_;
    const double high = in - low_ - band_ / q;
    band_ += f * high;
    return band_;
  }

 private:
  double low_ = 0.0;
  double band_ = 0.0;
};

double Decay(double t, double seconds) {
  return t < 0 ? 0.0 : std::exp(-t / seconds);
}

// Rises over attack seconds with a smooth curve, then decays exponentially.
double Pluck(double t, double attack, double decay) {
  if (t < 0) return 0.0;
  if (t < attack) return 0.5 - 0.5 * std::cos(M_PI * t / attack);
  return Decay(t - attack, decay);
}

// A bell-like note: a few inharmonic partials, the higher ones dying sooner. The partials' decays
// are the square and the fourth power of the fundamental's, and sin 2x = 2 sin x cos x, so one
// exponential and three sines serve a sample.
double Bell(double t, double freq, double decay) {
  constexpr double kSilentAfter = 12.0;  // decay times, when the note is far below hearing
  constexpr double kAttack = 0.004;
  if (t < 0 || t > decay * kSilentAfter) return 0.0;
  const double fall = std::exp(-t / decay);
  const double env = t < kAttack ? 0.5 - 0.5 * std::cos(M_PI * t / kAttack) : fall;
  const double phase = kTwoPi * freq * t;
  const double s1 = std::sin(phase);
  const double s2 = 2.0 * s1 * std::cos(phase);
  const double fall2 = fall * fall;
  return env * (s1 + 0.35 * s2 * fall2 + 0.12 * std::sin(phase * 3.01) * fall2 * fall2);
}

// A warm note: sine with a soft second harmonic and a gentle vibrato.
double Warm(double t, double freq, double length) {
  if (t < 0 || t > length) return 0.0;
  const double env = std::sin(M_PI * std::min(1.0, t / length)) * Decay(t, length * 0.8);
  const double vib = 1.0 + 0.004 * std::sin(kTwoPi * 5.0 * t);
  return env * (std::sin(kTwoPi * freq * vib * t) + 0.25 * std::sin(kTwoPi * 2.0 * freq * vib * t));
}

// A struck piece of wood: two modes and a short noise transient.
double Wood(double t, double low, double high, double decay, Noise& noise) {
  if (t < 0) return 0.0;
  const double hit = noise.Next() * Decay(t, 0.0015);
  return Pluck(t, 0.0008, decay) *
             (std::sin(kTwoPi * low * t) + 0.5 * std::sin(kTwoPi * high * t)) +
         0.6 * hit;
}

Pcm Render(double seconds, const Signal& signal) {
  const auto count = static_cast<size_t>(seconds * kSampleRate);
  std::vector<double> raw(count);
  double peak = 1e-9;
  for (size_t i = 0; i < count; ++i) {
    raw[i] = signal(static_cast<double>(i) / kSampleRate);
    peak = std::max(peak, std::fabs(raw[i]));
  }
  const auto fade = static_cast<size_t>(kEdgeFadeSeconds * kSampleRate);
  Pcm pcm;
  pcm.samples.resize(count);
  for (size_t i = 0; i < count; ++i) {
    double edge = 1.0;
    if (i < fade) edge = 0.5 - 0.5 * std::cos(M_PI * i / fade);
    if (count - 1 - i < fade)
      edge = std::min(edge, 0.5 - 0.5 * std::cos(M_PI * (count - 1 - i) / fade));
    pcm.samples[i] = static_cast<int16_t>(std::lround(raw[i] / peak * kPeak * edge * 32767.0));
  }
  return pcm;
}

Pcm CardMove() {
  Noise noise(11);
  BandPass filter;
  constexpr double kLength = 0.24;
  return Render(kLength, [&](double t) {
    const double sweep = 900.0 + 3200.0 * (t / kLength);
    const double env = std::pow(std::sin(M_PI * t / kLength), 2.0) * Decay(t, 0.12);
    return filter.Step(noise.Next(), sweep, 1.4) * env;
  });
}

Pcm CardFlip() {
  Noise noise(23);
  BandPass snap;
  BandPass land;
  return Render(0.14, [&](double t) {
    const double n = noise.Next();
    const double first = snap.Step(n, 3200.0, 2.0) * Pluck(t, 0.001, 0.008);
    const double second = land.Step(n, 1800.0, 1.5) * Pluck(t - 0.045, 0.002, 0.014) * 0.7;
    const double thump = std::sin(kTwoPi * 170.0 * t) * Pluck(t, 0.002, 0.03) * 0.35;
    return first + second + thump;
  });
}

Pcm Bubble() {
  double phase = 0.0;
  return Render(0.2, [&](double t) {
    const double freq = 380.0 + 620.0 * (1.0 - std::exp(-t / 0.03));
    phase += kTwoPi * freq / kSampleRate;
    return Pluck(t, 0.006, 0.06) * (std::sin(phase) + 0.2 * std::sin(2.0 * phase));
  });
}

Pcm Go() {
  return Render(1.1,
                [](double t) { return Bell(t, 659.25, 0.22) + 0.9 * Bell(t - 0.12, 880.0, 0.28); });
}

Pcm Win() {
  constexpr double kNotes[] = {523.25, 659.25, 783.99, 1046.5};
  return Render(2.4, [&](double t) {
    double sum = 0.0;
    for (int i = 0; i < 4; ++i)
      sum += Bell(t - 0.11 * i, kNotes[i], 0.35);
    // The closing chord rings on, softly, under a high sparkle.
    const double chordAt = 0.5;
    for (int i = 0; i < 4; ++i)
      sum += 0.45 * Bell(t - chordAt, kNotes[i], 0.55);
    sum += 0.25 * Bell(t - chordAt - 0.08, 2093.0, 0.25);
    return sum;
  });
}

Pcm Lose() {
  constexpr double kNotes[] = {392.0, 311.13, 261.63};
  return Render(1.4, [&](double t) {
    double sum = 0.0;
    for (int i = 0; i < 3; ++i)
      sum += Warm(t - 0.28 * i, kNotes[i], i == 2 ? 0.8 : 0.42);
    return sum;
  });
}

Pcm PegUp() {
  Noise noise(31);
  return Render(0.09, [&](double t) { return Wood(t, 1250.0, 2780.0, 0.014, noise); });
}

Pcm PegDown() {
  Noise noise(37);
  return Render(0.13, [&](double t) {
    return Wood(t, 560.0, 1230.0, 0.028, noise) +
           0.6 * std::sin(kTwoPi * 190.0 * t) * Pluck(t, 0.001, 0.03);
  });
}

Pcm Click() {
  Noise noise(41);
  BandPass filter;
  return Render(0.06, [&](double t) {
    return 0.7 * std::sin(kTwoPi * 1850.0 * t) * Pluck(t, 0.0008, 0.009) +
           0.5 * filter.Step(noise.Next(), 4200.0, 2.0) * Pluck(t, 0.0005, 0.004);
  });
}

struct Named {
  const char* name;
  Pcm (*make)();
};

constexpr Named kSounds[] = {
    {"CardMove", CardMove}, {"CardFlip", CardFlip}, {"Bubble", Bubble}, {"Go", Go},
    {"Win", Win},           {"Lose", Lose},         {"PegUp", PegUp},   {"PegDown", PegDown},
    {"Click", Click}};

bool SameNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::vector<std::string> AllSoundNames() {
  std::vector<std::string> names;
  for (const Named& sound : kSounds)
    names.emplace_back(sound.name);
  return names;
}

std::optional<Pcm> SynthesizeSound(std::string_view name) {
  for (const Named& sound : kSounds) {
    if (SameNoCase(name, sound.name)) return sound.make();
  }
  return std::nullopt;
}

std::optional<Pcm> KeptOrSynthesizedSound(std::string_view name) {
  const auto known = std::find_if(std::begin(kSounds), std::end(kSounds),
                                  [name](const Named& s) { return SameNoCase(name, s.name); });
  if (known == std::end(kSounds)) return std::nullopt;
  Pcm pcm;
  if (auto kept = store::ReadSamples(known->name, pcm.sampleRate)) {
    pcm.samples = std::move(*kept);
    return pcm;
  }
  pcm = known->make();
  store::WriteSamples(known->name, pcm.sampleRate, pcm.samples);
  return pcm;
}

}  // namespace art
