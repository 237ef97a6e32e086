// The crib expectation tables held as data.
#include "opponent/CribTables.h"

#include <gtest/gtest.h>

namespace {

// Checks the two crib tables: swapping the two ranks must not change an entry, and sample cells
// must hold their known values.
TEST(CribTablesTest, BothTablesAreSymmetric) {
  for (const opponent::CribTable* table : {&opponent::dealerCrib, &opponent::poneCrib}) {
    for (int a = 0; a < 13; ++a) {
      for (int b = 0; b < 13; ++b)
        EXPECT_EQ((*table)[a][b], (*table)[b][a]) << a << "," << b;
    }
  }
}

// An index is the rank less one, so [4][4] is a pair of fives and [12][9] a king with a ten.
TEST(CribTablesTest, RowsRunFromAceToKing) {
  EXPECT_EQ(opponent::dealerCrib[0][0], 5.2f);
  EXPECT_EQ(opponent::dealerCrib[4][4], 8.5f);
  EXPECT_EQ(opponent::dealerCrib[1][2], 6.9f);
  EXPECT_EQ(opponent::dealerCrib[12][9], 2.7f);
  EXPECT_EQ(opponent::poneCrib[4][4], 7.4f);
  EXPECT_EQ(opponent::poneCrib[12][12], 4.8f);
  EXPECT_EQ(opponent::poneCrib[9][10], 5.0f);
}

}  // namespace
