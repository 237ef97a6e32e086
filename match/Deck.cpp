// Drawing cards from the pile.
#include "match/Deck.h"

#include <algorithm>

namespace match {
namespace {

// The finalising steps of the SplitMix64 generator: every input bit reaches every output bit.
uint64_t MixSeed(uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

}  // namespace

std::vector<CardCode> Pile() {
  std::vector<CardCode> pile(kDeckSize);
  for (int code = 0; code < kDeckSize; ++code)
    pile[code] = code;
  return pile;
}

std::vector<CardCode> ChooseCards(int count, engine::Random& random) {
  std::vector<CardCode> work = Pile();
  std::vector<CardCode> chosen;
  count = std::clamp(count, 0, kDeckSize);
  chosen.reserve(count);
  for (int i = 0; i < count; ++i) {
    // Removing from the middle keeps the work list in pile order, so a seed names one deal.
    int index = random.Range(0, static_cast<int>(work.size()));
    chosen.push_back(work[index]);
    work.erase(work.begin() + index);
  }
  return chosen;
}

uint64_t DrawDealSeed(engine::Random& random) {
  const uint64_t high = random.NextU32();
  return ((high << 32) | random.NextU32()) & kMaxDealSeed;
}

// Each round draws from its own generator, seeded from the game's seed and the round's number
// through a mixing step so that neighbouring rounds and seeds give unrelated deals.
std::vector<CardCode> DealOfRound(uint64_t dealSeed, int round) {
  engine::Random random(MixSeed(dealSeed ^ MixSeed(static_cast<uint64_t>(round))));
  return ChooseCards(kRoundCards, random);
}

}  // namespace match
