// Tests of the synthesized sounds: every clip exists, is short, bounded and fades in and out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "art/Sound.h"

namespace {

int PeakOf(const art::Pcm& pcm, size_t from, size_t to) {
  int peak = 0;
  for (size_t i = from; i < to && i < pcm.samples.size(); ++i)
    peak = std::max(peak, std::abs(pcm.samples[i]));
  return peak;
}

TEST(Sound, EveryClipIsAudibleShortAndFadesAtBothEnds) {
  const auto names = art::AllSoundNames();
  ASSERT_EQ(names.size(), 9u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::optional<art::Pcm> pcm = art::SynthesizeSound(name);
    ASSERT_TRUE(pcm.has_value());
    EXPECT_EQ(pcm->sampleRate, 44100);
    ASSERT_GT(pcm->samples.size(), 441u);
    EXPECT_LT(pcm->Seconds(), 3.0);
    const int peak = PeakOf(*pcm, 0, pcm->samples.size());
    EXPECT_GT(peak, 3000);   // clearly audible
    EXPECT_LT(peak, 32000);  // with headroom: never clipped
    // The first and last millisecond are near silence, so no clip starts or ends with a click.
    EXPECT_LT(std::abs(pcm->samples.front()), 200);
    EXPECT_LT(std::abs(pcm->samples.back()), 200);
    EXPECT_LT(PeakOf(*pcm, pcm->samples.size() - 44, pcm->samples.size()), 400);
    // The sound has died away on its own before the clip ends: it is not cut off.
    const size_t tail = pcm->samples.size() - pcm->samples.size() / 20;
    EXPECT_LT(PeakOf(*pcm, tail, pcm->samples.size() - 300), peak / 8);
  }
}

TEST(Sound, NamesIgnoreCaseAndUnknownNamesGiveNothing) {
  const auto a = art::SynthesizeSound("CardFlip");
  const auto b = art::SynthesizeSound("cardflip");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->samples, b->samples);
  EXPECT_FALSE(art::SynthesizeSound("").has_value());
  EXPECT_FALSE(art::SynthesizeSound("Explosion").has_value());
}

TEST(Sound, ClipsDifferFromEachOther) {
  const auto names = art::AllSoundNames();
  for (size_t i = 0; i < names.size(); ++i) {
    for (size_t j = i + 1; j < names.size(); ++j) {
      EXPECT_NE(art::SynthesizeSound(names[i])->samples, art::SynthesizeSound(names[j])->samples)
          << names[i] << " " << names[j];
    }
  }
}

}  // namespace
