// The one seedable random source of the game; the same seed replays the same game.
#pragma once

#include <cstdint>

namespace engine {

// A small PCG32 generator with its own integer and float mapping, so that a seed gives the
// same numbers with every standard library (the distributions of <random> differ between them).
class Random {
 public:
  explicit Random(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }

  void Seed(uint64_t seed);
  uint32_t NextU32();
  // A whole number in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  float Value();

  // The generator's whole state, so that a saved game draws on as if it had never stopped.
  struct State {
    uint64_t state = 0;
    uint64_t inc = 1;
  };
  State Save() const { return {state_, inc_}; }
  // An even increment is no PCG stream: the low bit is forced on.
  void Restore(const State& saved) {
    state_ = saved.state;
    inc_ = saved.inc | 1u;
  }

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 1;
};

}  // namespace engine
