// The one subset walk behind the show's items, its totals and the opponent's estimate.
#include "scoring/HandScorer.h"

#include <bit>
#include <utility>

#include "scoring/ScoreLabels.h"

namespace scoring {
namespace {

using match::GetNumber;
using match::GetType;
using match::GetValue;

constexpr int kNoStarter = -1;

// Where the show and the opponent's estimate part ways on the same walk.
struct ScoringRules {
  bool nobs;                    // the jack of the starter's suit in the hand scores 1
  int threeOfAKind;             // points of three cards of one rank
  int fourOfAKind;              // points of four cards of one rank
  bool fourFlushFromHandCards;  // a four-card flush must be the hand's own four, and no crib's
  bool flushes = true;          // false leaves only what the five ranks score
};

constexpr ScoringRules kShowRules{true, kThreeOfAKindPoints, kFourOfAKindPoints, true};
constexpr ScoringRules kShowRankRules{false, kThreeOfAKindPoints, kFourOfAKindPoints, true, false};
// The opponent's estimate values a kind below the show, by its number of cards.
constexpr int kEstimateThreeOfAKind = 3;
constexpr int kEstimateFourOfAKind = 4;
constexpr ScoringRules kEstimateRules{false, kEstimateThreeOfAKind, kEstimateFourOfAKind, false};
constexpr ScoringRules kEstimateRankRules{false, kEstimateThreeOfAKind, kEstimateFourOfAKind, false,
                                          false};
constexpr std::array<uint8_t, kShowSubsetCount> kWalkOrder = ShowSubsetsDescending();

// Enough for nearly every show, so that the list is allocated once.
constexpr size_t kReservedItems = 12;

enum class Label { kNobs, kFifteen, kPair, kThreeOfAKind, kFourOfAKind, kFlush, kRun };

// Card facts as tables: the walk runs millions of times for one distribution and 690 times
// for one discard, and the divisions by 13 would dominate it.
struct CardTables {
  std::array<uint8_t, match::kDeckSize> value{};
  std::array<uint16_t, match::kDeckSize> numberBit{};
  std::array<uint8_t, match::kDeckSize> suitBit{};

  constexpr CardTables() {
    for (CardCode card = 0; card < match::kDeckSize; ++card) {
      value[card] = static_cast<uint8_t>(GetValue(card));
      numberBit[card] = static_cast<uint16_t>(1u << GetNumber(card));
      suitBit[card] = static_cast<uint8_t>(1u << static_cast<int>(GetType(card)));
    }
  }
};

constexpr CardTables kTables;

// The five cards' facts for the subset tests: values, and number and suit bits in one word so
// that a subset's sets of numbers and suits are the OR of its members' words.
constexpr unsigned kSuitShift = 16;

class SubsetFacts {
 public:
  explicit SubsetFacts(const ShowCards& five) {
    for (int i = 0; i < kShowCards; ++i) {
      value_[i] = kTables.value[five[i]];
      bits_[i] = kTables.numberBit[five[i]] | (unsigned{kTables.suitBit[five[i]]} << kSuitShift);
    }
  }

  template <unsigned kMask>
  int Sum() const {
    int sum = 0;
    for (int i = 0; i < kShowCards; ++i) {
      if (kMask & (1u << i)) sum += value_[i];
    }
    return sum;
  }

  template <unsigned kMask>
  unsigned Bits() const {
    unsigned bits = 0;
    for (int i = 0; i < kShowCards; ++i) {
      if (kMask & (1u << i)) bits |= bits_[i];
    }
    return bits;
  }

 private:
  std::array<int, kShowCards> value_{};
  std::array<unsigned, kShowCards> bits_{};
};

constexpr bool OneMember(unsigned set) {
  return (set & (set - 1)) == 0;
}

// Distinct consecutive numbers: the number set is one unbroken row as long as the subset.
inline bool IsRun(unsigned numberSet, int size) {
  return (numberSet >> std::countr_zero(numberSet)) == (1u << size) - 1;
}

// One pass over the subsets in show order, handing every scored combination to the sink. The
// subsets are template arguments so that each step is compiled for its own size and cards.
template <const ScoringRules& rules, class Sink>
class Walker {
 public:
  Walker(const ShowCards& five, int starterIndex, bool isCrib, Sink& sink)
      : facts_(five),
        sink_(sink),
        handFlushAllowed_(!rules.fourFlushFromHandCards || !isCrib),
        starterBit_(starterIndex == kNoStarter ? 0u : 1u << starterIndex) {}

  void VisitAll() { VisitSteps(std::make_index_sequence<kShowSubsetCount>()); }

 private:
  template <size_t... Step>
  void VisitSteps(std::index_sequence<Step...>) {
    (Visit<kWalkOrder[Step]>(), ...);
  }

  template <unsigned kMask>
  void Visit() {
    constexpr int kSize = std::popcount(kMask);
    const unsigned bits = facts_.template Bits<kMask>();
    const unsigned numbers = bits & ((1u << kSuitShift) - 1);
    const bool oneSuit = OneMember(bits >> kSuitShift);
    sink_.AddIf(facts_.template Sum<kMask>() == kFifteen, kFifteenPoints, Label::kFifteen, kMask);
    if constexpr (kSize == 3 || kSize == 4) {
      if (OneMember(numbers) && (groups_ & numbers) == 0) {
        groups_ |= numbers;
        if constexpr (kSize == 3) sink_.Add(rules.threeOfAKind, Label::kThreeOfAKind, kMask);
        if constexpr (kSize == 4) sink_.Add(rules.fourOfAKind, Label::kFourOfAKind, kMask);
      }
    } else if constexpr (kSize == 2) {
      sink_.AddIf(OneMember(numbers) && (groups_ & numbers) == 0, kPairPoints, Label::kPair, kMask);
    } else if (rules.flushes && oneSuit) {
      sink_.Add(kFiveCardFlushPoints, Label::kFlush, kMask);
      fiveType_ = true;
    }
    if constexpr (kSize == 4 && rules.flushes) {
      const bool fromHand = !rules.fourFlushFromHandCards || (kMask & starterBit_) == 0;
      if (!fiveType_ && handFlushAllowed_ && fromHand && oneSuit) {
        sink_.Add(kHandFlushPoints, Label::kFlush, kMask);
        fiveType_ = true;
      }
    }
    if constexpr (kSize >= kMinRun) {
      const bool run = kSize >= runLen_ && IsRun(numbers, kSize);
      runLen_ = run ? kSize : runLen_;
      sink_.AddIf(run, kSize, Label::kRun, kMask);
    }
  }

  const SubsetFacts facts_;
  Sink& sink_;
  const bool handFlushAllowed_;  // a crib's four-card flush does not count in the show
  const unsigned starterBit_;
  unsigned groups_ = 0;  // numbers already scored as three or four of a kind
  int runLen_ = 0;
  bool fiveType_ = false;
};

template <const ScoringRules& rules, class Sink>
void Walk(const ShowCards& five, int starterIndex, bool isCrib, Sink& sink) {
  if (rules.nobs && starterIndex != kNoStarter) {
    constexpr unsigned kJackBit = 1u << match::kJack;
    const unsigned starterSuit = kTables.suitBit[five[starterIndex]];
    for (int i = 0; i < kShowCards; ++i) {
      if (i != starterIndex && kTables.numberBit[five[i]] == kJackBit &&
          kTables.suitBit[five[i]] == starterSuit) {
        sink.Add(kNobsPoints, Label::kNobs, 1u << i);
      }
    }
  }
  Walker<rules, Sink>(five, starterIndex, isCrib, sink).VisitAll();
}

// Fifteens and pairs come and go with the cards, so the totals add them without a branch.
struct TotalSink {
  int total = 0;
  void Add(int points, Label, unsigned) { total += points; }
  void AddIf(bool scored, int points, Label, unsigned) { total += scored ? points : 0; }
};

struct ItemSink {
  const ShowCards& five;
  bool forHuman;
  std::vector<Point> items;

  void AddIf(bool scored, int points, Label label, unsigned mask) {
    if (scored) Add(points, label, mask);
  }

  void Add(int points, Label label, unsigned mask) {
    std::vector<CardCode> cards;
    cards.reserve(std::popcount(mask));
    for (int i = 0; i < kShowCards; ++i) {
      if (mask & (1u << i)) cards.push_back(five[i]);
    }
    items.emplace_back(std::move(cards), points, Text(label, points), forHuman);
  }

  static std::string Text(Label label, int points) {
    switch (label) {
      case Label::kNobs:
        return kNobsLabel;
      case Label::kFifteen:
        return kFifteenLabel;
      case Label::kPair:
        return kPairLabel;
      case Label::kThreeOfAKind:
        return kThreeOfAKindLabel;
      case Label::kFourOfAKind:
        return kFourOfAKindLabel;
      case Label::kFlush:
        return kFlushLabel;
      case Label::kRun:
        return kRunLabelPrefix + std::to_string(points);
    }
    return {};
  }
};

int IndexOf(const ShowCards& five, CardCode card) {
  for (int i = 0; i < kShowCards; ++i) {
    if (five[i] == card) return i;
  }
  return kNoStarter;
}

}  // namespace

Point::Point(std::vector<CardCode> posib, int rpoint, std::string rtext, bool rforHuman)
    : posibilities(std::move(posib)), point(rpoint), text(std::move(rtext)), forHuman(rforHuman) {}

bool Point::CompareLists(const std::vector<CardCode>& list) const {
  return list == posibilities;
}

ShowCards SortedShow(const Hand& hand, CardCode starter) {
  ShowCards five{hand[0], hand[1], hand[2], hand[3], starter};
  for (int i = 1; i < kShowCards; ++i) {
    for (int j = i; j > 0 && match::CardOrderLess(five[j], five[j - 1]); --j) {
      std::swap(five[j], five[j - 1]);
    }
  }
  return five;
}

std::vector<Point> CalculateHand(const Hand& hand, CardCode starter, bool forHuman, bool isCrib) {
  const ShowCards five = SortedShow(hand, starter);
  ItemSink sink{five, forHuman, {}};
  sink.items.reserve(kReservedItems);
  Walk<kShowRules>(five, IndexOf(five, starter), isCrib, sink);
  return std::move(sink.items);
}

int SortedShowTotal(const ShowCards& sorted, int starterIndex, bool isCrib) {
  TotalSink sink;
  Walk<kShowRules>(sorted, starterIndex, isCrib, sink);
  return sink.total;
}

int SortedEstimateTotal(const ShowCards& sorted) {
  TotalSink sink;
  Walk<kEstimateRules>(sorted, kNoStarter, false, sink);
  return sink.total;
}

RankPoints SortedRankPoints(const ShowCards& sorted) {
  TotalSink show;
  Walk<kShowRankRules>(sorted, kNoStarter, false, show);
  TotalSink estimate;
  Walk<kEstimateRankRules>(sorted, kNoStarter, false, estimate);
  return {static_cast<uint8_t>(show.total), static_cast<uint8_t>(estimate.total)};
}

}  // namespace scoring
