// The rank texts of the card faces.
#include "look/Cards.h"

namespace look {

const char* RankText(int number) {
  static constexpr const char* kRanks[] = {"A", "2", "3",  "4", "5", "6", "7",
                                           "8", "9", "10", "J", "Q", "K"};
  return number >= 1 && number <= kKingNumber ? kRanks[number - 1] : "";
}

}  // namespace look
