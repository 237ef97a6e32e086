// PCG32 (XSH RR) with unbiased bounded integers by rejection.
#include "platform/Random.h"

namespace engine {

void Random::Seed(uint64_t seed) {
  state_ = 0;
  inc_ = (seed << 1u) | 1u;
  NextU32();
  state_ += seed;
  NextU32();
}

uint32_t Random::NextU32() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Reject the low values that would make some results more likely than others.
  uint32_t threshold = (0u - span) % span;
  uint32_t r = NextU32();
  while (r < threshold)
    r = NextU32();
  return static_cast<int>(static_cast<int64_t>(minInclusive) + r % span);
}

float Random::Value() {
  return static_cast<float>(NextU32() >> 8) / static_cast<float>(1u << 24);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace engine
