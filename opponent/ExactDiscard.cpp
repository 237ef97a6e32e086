// Exact keep values by walking every starter and every discard of the other side.
#include "opponent/ExactDiscard.h"

#include <algorithm>
#include <numeric>

#include "scoring/ShowTotals.h"

namespace opponent {
namespace {

// 1 when a card of `five` other than `starter` is the jack of the starter's suit.
int NobsFor(CardCode starter, const std::array<CardCode, 5>& five) {
  for (CardCode card : five) {
    if (card != starter && match::IsJack(card) && match::GetType(card) == match::GetType(starter))
      return 1;
  }
  return 0;
}

// The crib of `a`, `b` and the other side's two, summed over every starter left. Each set of
// three unseen cards is the other side's pair and the starter in three ways, and a crib's show
// of the same five cards differs between those only by nobs (a crib's flush needs all five),
// so each set is scored once and nobs is settled for each of the three starters.
long CribSumOverTriples(CardCode a, CardCode b, const std::vector<CardCode>& unseen) {
  long sum = 0;
  const size_t n = unseen.size();
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) {
      for (size_t k = j + 1; k < n; ++k) {
        const std::array<CardCode, 5> five{a, b, unseen[i], unseen[j], unseen[k]};
        const int withoutNobs =
            scoring::HandTotal({a, b, five[2], five[3]}, five[4], true) - NobsFor(five[4], five);
        sum += 3 * withoutNobs + NobsFor(five[2], five) + NobsFor(five[3], five) +
               NobsFor(five[4], five);
      }
    }
  }
  return sum;
}

}  // namespace

std::vector<CardCode> Unseen(const std::vector<CardCode>& seen) {
  std::vector<CardCode> unseen;
  for (CardCode code = 0; code < match::kDeckSize; ++code) {
    if (std::find(seen.begin(), seen.end(), code) == seen.end()) unseen.push_back(code);
  }
  return unseen;
}

HandCases HandOverStarters(const scoring::Hand& kept, const std::vector<CardCode>& starters) {
  HandCases cases;
  if (starters.empty()) return cases;
  long sum = 0;
  for (size_t i = 0; i < starters.size(); ++i) {
    const int show = scoring::HandTotal(kept, starters[i], false);
    sum += show;
    if (i == 0 || show > cases.best) {
      cases.best = show;
      cases.bestStarter = starters[i];
    }
    if (i == 0 || show < cases.worst) {
      cases.worst = show;
      cases.worstStarter = starters[i];
    }
  }
  cases.mean = static_cast<double>(sum) / static_cast<double>(starters.size());
  return cases;
}

double CribOverStarters(const scoring::Hand& crib, const std::vector<CardCode>& starters) {
  if (starters.empty()) return 0;
  long sum = 0;
  for (CardCode starter : starters)
    sum += scoring::HandTotal(crib, starter, true);
  return static_cast<double>(sum) / static_cast<double>(starters.size());
}

double CribOverOtherDiscards(CardCode a, CardCode b, const std::vector<CardCode>& unseen) {
  const long n = static_cast<long>(unseen.size());
  if (n < 3) return 0;
  // Every (pair, starter) once: C(n, 3) sets of three, each split three ways.
  const long cases = n * (n - 1) * (n - 2) / 2;
  return static_cast<double>(CribSumOverTriples(a, b, unseen)) / static_cast<double>(cases);
}

std::array<ExactKeep, kKeepCount> ExactKeeps(const DealtHand& hand, bool dealer) {
  const std::vector<CardCode> unseen = Unseen({hand.begin(), hand.end()});
  std::array<ExactKeep, kKeepCount> keeps{};
  for (int k = 0; k < kKeepCount; ++k) {
    const Keep& keep = FourCombs()[k];
    const Discard away = DiscardOf(keep);
    ExactKeep& e = keeps[k];
    e.keep = k;
    e.hand = HandOverStarters({hand[keep[0]], hand[keep[1]], hand[keep[2]], hand[keep[3]]}, unseen);
    e.crib = CribOverOtherDiscards(hand[away[0]], hand[away[1]], unseen);
    e.value = dealer ? e.hand.mean + e.crib : e.hand.mean - e.crib;
  }
  return keeps;
}

std::array<int, kKeepCount> RankedByValue(const std::array<ExactKeep, kKeepCount>& keeps) {
  std::array<int, kKeepCount> order{};
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&keeps](int a, int b) { return keeps[a].value > keeps[b].value; });
  return order;
}

}  // namespace opponent
