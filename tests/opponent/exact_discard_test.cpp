// The exact keep values against plain loops over every starter and every discard of the other
// side, counted with the show's own item list.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "opponent/ExactDiscard.h"
#include "tests/match/CardWords.h"  // testcards::Cards

namespace {

using match::CardCode;

int ShowOf(const scoring::Hand& four, CardCode starter, bool crib) {
  int total = 0;
  for (const scoring::Point& item : scoring::CalculateHand(four, starter, true, crib))
    total += item.point;
  return total;
}

std::vector<CardCode> Others(const opponent::DealtHand& six, std::vector<CardCode> more = {}) {
  more.insert(more.end(), six.begin(), six.end());
  std::vector<CardCode> rest;
  for (CardCode c = 0; c < match::kDeckSize; ++c)
    if (std::find(more.begin(), more.end(), c) == more.end()) rest.push_back(c);
  return rest;
}

// Every two cards of the other side, then every starter of the 44 left.
double BruteCrib(const opponent::DealtHand& six, CardCode a, CardCode b) {
  const std::vector<CardCode> unseen = Others(six);
  long sum = 0, cases = 0;
  for (size_t i = 0; i < unseen.size(); ++i) {
    for (size_t j = i + 1; j < unseen.size(); ++j) {
      for (CardCode starter : Others(six, {unseen[i], unseen[j]})) {
        sum += ShowOf({a, b, unseen[i], unseen[j]}, starter, true);
        ++cases;
      }
    }
  }
  EXPECT_EQ(cases, 1035 * 44);
  return static_cast<double>(sum) / static_cast<double>(cases);
}

struct KeepCase {
  const char* six;
  int keep;  // index into FourCombs
  int best, worst;
  bool bruteCrib;  // the crib's loop is slow, so one row with a jack laid away runs it
};

class ExactKeepTest : public ::testing::TestWithParam<KeepCase> {};

TEST_P(ExactKeepTest, MatchesLoopsOverEveryStarterAndEveryOtherDiscard) {
  const KeepCase& c = GetParam();
  opponent::DealtHand six{};
  const std::vector<CardCode> dealt = testcards::Cards(c.six);
  std::copy(dealt.begin(), dealt.end(), six.begin());
  const opponent::Keep& keep = opponent::FourCombs()[c.keep];
  const opponent::Discard away = opponent::DiscardOf(keep);
  const scoring::Hand four{six[keep[0]], six[keep[1]], six[keep[2]], six[keep[3]]};
  long sum = 0;
  int best = -1, worst = 99;
  for (CardCode starter : Others(six)) {
    const int show = ShowOf(four, starter, false);
    sum += show;
    best = std::max(best, show);
    worst = std::min(worst, show);
  }
  const auto dealing = opponent::ExactKeeps(six, true);
  const auto notDealing = opponent::ExactKeeps(six, false);
  const opponent::ExactKeep& e = dealing[c.keep];
  EXPECT_DOUBLE_EQ(e.hand.mean, sum / 46.0);
  EXPECT_EQ(e.hand.best, best);
  EXPECT_EQ(e.hand.worst, worst);
  EXPECT_EQ(best, c.best);
  EXPECT_EQ(worst, c.worst);
  EXPECT_EQ(ShowOf(four, e.hand.bestStarter, false), best);
  EXPECT_EQ(ShowOf(four, e.hand.worstStarter, false), worst);
  if (c.bruteCrib) {
    EXPECT_NEAR(e.crib, BruteCrib(six, six[away[0]], six[away[1]]), 1e-9);
  }
  EXPECT_DOUBLE_EQ(e.value, e.hand.mean + e.crib);
  EXPECT_DOUBLE_EQ(notDealing[c.keep].value, e.hand.mean - e.crib);
}

// Keep 0 holds positions 0-3, keep 14 positions 2-5 (the FourCombs order).
INSTANTIATE_TEST_SUITE_P(
    Keeps, ExactKeepTest,
    ::testing::Values(
        // Three fives and the jack: 14 at the least, 29 with the last five.
        KeepCase{"C5 D5 H5 S11 C2 D9", 0, 29, 14, false},
        // A flush with a run and a fifteen: 10 with an ace, 16 with another two.
        KeepCase{"H2 H3 H4 H6 S5 C11", 0, 16, 10, true},
        // Nothing at all without help; a five makes two fifteens.
        KeepCase{"C1 D7 H12 S13 C9 D4", 14, 4, 0, false},
        // A run of four in spades: the five of spades adds four fifteens, the flush's fifth
        // card and nobs.
        KeepCase{"S10 S11 S12 S13 D1 D2", 0, 18, 8, false}));

TEST(ExactRankTest, TheKeepsAreRankedByValueHighestFirst) {
  opponent::DealtHand six{};
  const std::vector<CardCode> dealt = testcards::Cards("C5 D5 H5 S11 C2 D9");
  std::copy(dealt.begin(), dealt.end(), six.begin());
  const auto keeps = opponent::ExactKeeps(six, false);
  const auto order = opponent::RankedByValue(keeps);
  EXPECT_EQ(order[0], 0);  // the three fives and the jack
  for (size_t i = 1; i < order.size(); ++i)
    EXPECT_GE(keeps[order[i - 1]].value, keeps[order[i]].value);
}

}  // namespace
