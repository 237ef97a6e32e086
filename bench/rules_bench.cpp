// Speed of the rules: one itemized show, a show's total by lookup and by the walk, every show's
// total, the rank table, one discard and one pegging choice.
#include <benchmark/benchmark.h>

#include "match/CardCode.h"
#include "opponent/Discard.h"
#include "opponent/PegAI.h"
#include "scoring/HandDistribution.h"
#include "scoring/HandScorer.h"
#include "scoring/ShowTotals.h"

namespace {

using match::cardType;
using match::MakeCard;

// By cribbage's count this is the 29-point hand: eight fifteens for 16, six pairs for 12, and one
// for the jack of the starter's suit.
void BM_ItemizedHand(benchmark::State& state) {
  // 5 5 5 J with a 5 starter: the longest list of items a show can have.
  const scoring::Hand hand{MakeCard(cardType::CLUB, 5), MakeCard(cardType::DIAMOND, 5),
                           MakeCard(cardType::HEART, 5), MakeCard(cardType::SPADE, 11)};
  const match::CardCode starter = MakeCard(cardType::SPADE, 5);
  for (auto _ : state) {
    // DoNotOptimize keeps the unused result alive, so the compiler cannot drop the call being
    // timed. The cards are made before the loop and stay out of the figure.
    benchmark::DoNotOptimize(scoring::CalculateHand(hand, starter, true, false));
  }
}
BENCHMARK(BM_ItemizedHand);

// Four hearts with a club starter score 13 as a hand: three fifteens (2+4+9, 6+9, 2+3+4+6), the
// run 2-3-4 and a four-card flush.
void BM_TypicalItemizedHand(benchmark::State& state) {
  const scoring::Hand hand{MakeCard(cardType::HEART, 2), MakeCard(cardType::HEART, 3),
                           MakeCard(cardType::HEART, 4), MakeCard(cardType::HEART, 6)};
  const match::CardCode starter = MakeCard(cardType::CLUB, 9);
  for (auto _ : state) {
    benchmark::DoNotOptimize(scoring::CalculateHand(hand, starter, true, false));
  }
}
BENCHMARK(BM_TypicalItemizedHand);

// A run of eight with a jack: the walk scores runs, fifteens, a pair and nobs.
const scoring::Hand kTotalHand{MakeCard(cardType::HEART, 4), MakeCard(cardType::CLUB, 5),
                               MakeCard(cardType::SPADE, 6), MakeCard(cardType::HEART, 11)};
// The second five doubles the run 4-5-6 and makes the pair, and its suit gives the jack nobs: 6
// for runs, 2 for the pair, 8 for fifteens and 1 for nobs, 17 in all.
const match::CardCode kTotalStarter = MakeCard(cardType::HEART, 5);

// Must use the same hand and starter as BM_HandTotalWalk, or the two times cannot be compared.
void BM_HandTotalLookup(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(scoring::HandTotal(kTotalHand, kTotalStarter, false));
}
BENCHMARK(BM_HandTotalLookup);

// The reference the lookup replaces: the same total by the walk.
void BM_HandTotalWalk(benchmark::State& state) {
  for (auto _ : state) {
    // Sorting stays inside the timed loop because the walk needs sorted cards, so it is part of
    // the price the lookup is compared with.
    const scoring::ShowCards five = scoring::SortedShow(kTotalHand, kTotalStarter);
    benchmark::DoNotOptimize(scoring::SortedShowTotal(five, 2, false));
  }
}
BENCHMARK(BM_HandTotalWalk);

void BM_RankTableBuild(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(scoring::BuildRankTable());
  // The reported rate is per pair of multiset and rank, not per table built.
  state.SetItemsProcessed(state.iterations() * scoring::kRankMultisets * scoring::kRanks);
}
BENCHMARK(BM_RankTableBuild)->Unit(benchmark::kMillisecond);

void BM_WholeDistribution(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(scoring::CountDistribution(false));
  // One iteration covers all the show combinations, so the rate reads as shows per second.
  state.SetItemsProcessed(state.iterations() * scoring::kShowCombinations);
}
BENCHMARK(BM_WholeDistribution)->Unit(benchmark::kMillisecond);

// The zero stands where HumanBot passes CribRandomChance for its level. The generator is made once
// from a fixed seed, outside the timed loop.
void BM_DiscardDecision(benchmark::State& state) {
  const opponent::DealtHand hand{MakeCard(cardType::HEART, 6), MakeCard(cardType::SPADE, 10),
                                 MakeCard(cardType::HEART, 3), MakeCard(cardType::HEART, 5),
                                 MakeCard(cardType::SPADE, 3), MakeCard(cardType::DIAMOND, 12)};
  engine::Random random(1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(opponent::CalculateCribDiscard(hand, 0, random));
  }
}
BENCHMARK(BM_DiscardDecision)->Unit(benchmark::kMicrosecond);

// The count of 13 must agree with the row, 1+5+3+4. All three cards fit under 31, and the two is
// the strong one: it makes fifteen and completes a run of five from ace to five.
void BM_PegAIChoice(benchmark::State& state) {
  const std::vector<match::CardCode> hand{
      MakeCard(cardType::CLUB, 12), MakeCard(cardType::DIAMOND, 2), MakeCard(cardType::HEART, 8)};
  const std::vector<match::CardCode> peg{MakeCard(cardType::SPADE, 1), MakeCard(cardType::HEART, 5),
                                         MakeCard(cardType::CLUB, 3),
                                         MakeCard(cardType::DIAMOND, 4)};
  engine::Random random(1);
  for (auto _ : state)
    benchmark::DoNotOptimize(opponent::PegAI(hand, peg, 13, 0, random));
}
BENCHMARK(BM_PegAIChoice);

// The lead of a deal: an empty row, a count of 0 and four cards in hand, so there is no earlier
// card to pair or run with.
void BM_PegAILead(benchmark::State& state) {
  const std::vector<match::CardCode> hand{
      MakeCard(cardType::CLUB, 7), MakeCard(cardType::DIAMOND, 9), MakeCard(cardType::HEART, 8),
      MakeCard(cardType::SPADE, 8)};
  engine::Random random(1);
  for (auto _ : state)
    benchmark::DoNotOptimize(opponent::PegAI(hand, {}, 0, 0, random));
}
BENCHMARK(BM_PegAILead);

}  // namespace
