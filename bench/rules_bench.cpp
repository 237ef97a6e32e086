// Speed of the rules: one itemized show, every show's total, one discard and one pegging choice.
#include <benchmark/benchmark.h>

#include "match/CardCode.h"
#include "opponent/Discard.h"
#include "opponent/PegAI.h"
#include "scoring/HandDistribution.h"
#include "scoring/HandScorer.h"

namespace {

using match::cardType;
using match::MakeCard;

void BM_ItemizedHand(benchmark::State& state) {
  // 5 5 5 J with a 5 starter: the longest list of items a show can have.
  const scoring::Hand hand{MakeCard(cardType::CLUB, 5), MakeCard(cardType::DIAMOND, 5),
                           MakeCard(cardType::HEART, 5), MakeCard(cardType::SPADE, 11)};
  const match::CardCode starter = MakeCard(cardType::SPADE, 5);
  for (auto _ : state) {
    benchmark::DoNotOptimize(scoring::CalculateHand(hand, starter, true, false));
  }
}
BENCHMARK(BM_ItemizedHand);

void BM_TypicalItemizedHand(benchmark::State& state) {
  const scoring::Hand hand{MakeCard(cardType::HEART, 2), MakeCard(cardType::HEART, 3),
                           MakeCard(cardType::HEART, 4), MakeCard(cardType::HEART, 6)};
  const match::CardCode starter = MakeCard(cardType::CLUB, 9);
  for (auto _ : state) {
    benchmark::DoNotOptimize(scoring::CalculateHand(hand, starter, true, false));
  }
}
BENCHMARK(BM_TypicalItemizedHand);

void BM_WholeDistribution(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(scoring::CountDistribution(false));
  state.SetItemsProcessed(state.iterations() * scoring::kShowCombinations);
}
BENCHMARK(BM_WholeDistribution)->Unit(benchmark::kMillisecond);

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
