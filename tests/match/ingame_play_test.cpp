// The play through the table's touches: turns, go, 31, the last card, the score of each card.
#include "PlayTable.h"

namespace ingame_test {
namespace {

// A stacked deal played out, and everything the play showed, in order. The computer plays at
// Expert, without chance; each deal states the four it keeps so that a change there is named.
struct PlayCase {
  const char* name;
  StackedDeal deal;
  std::vector<std::string> computerKeeps;
  std::vector<std::string> humanOrder;
  std::vector<std::string> shown;
  int longestCount;  // the most cards on one count
};

void PrintTo(const PlayCase& c, std::ostream* os) {
  *os << c.name;
}

// The play's hard cases, each a whole deal, with both sides leading.
const PlayCase kPlays[] = {
    // The computer leads; the human says go at 22 holding three tens; the computer lays on to
    // 31 (a run of three first); its hand is empty, so the human lays all three with no "GO"
    // from the computer and takes the last card.
    {"GoAt22ThenThirtyOneThenTheComputersHandIsEmpty",
     {{"D11", "C10", "S12", "H13", "H2", "S3"},
      {"C6", "D6", "H5", "S4", "C13", "D8"},
      "D7",
      {"H2", "S3"},
      false},
     {"C6", "D6", "H5", "S4"},
     {"D11", "C10", "S12", "H13"},
     {"C C6 6", "H D11 16", "C D6 22", "H GO", "C H5 27", "C S4 31", "C Run of 3 3P",
      "C Thirty One 2P", "H C10 10", "H S12 20", "H H13 30", "H Go 1P"},
     5},
    // The human says go at 28, the computer's 3 makes 31; the human leads again and lays the
    // last card at 24.
    {"GoAt28AndAThreeForThirtyOneThenTheLastCardAt24",
     kGoAt28Deal,
     {"C6", "D2", "H3", "S4"},
     kKingQueenJackTen,
     {"H H13 10", "C C6 16", "H S12 26", "C D2 28", "H GO", "C H3 31", "C Thirty One 2P",
      "H D11 10", "C S4 14", "H C10 24", "H Go 1P"},
     5},
    // The human says go at 27 and the computer cannot lay either: it says go and takes the
    // point; the human leads from 0. Later the human, out of cards, goes without a word.
    {"GoAt27AndTheComputerCannotLay",
     kGoAt27Deal,
     {"C5", "D2", "C12", "D13"},
     kKingQueenJackTen,
     {"H H13 10", "C C5 15", "C Fifteen 2P", "H S12 25", "C D2 27", "H GO", "C GO", "C Go 1P",
      "H D11 10", "C C12 20", "H C10 30", "H Run of 3 3P", "C GO", "H Go 1P", "C D13 10",
      "C Go 1P"},
     4},
    // 21 with a king and a queen left: both fit, the king makes 31.
    {"AKingAndAQueenBothFitAt21",
     {{"H2", "S4", "D13", "C12", "H1", "S3"},
      {"S7", "C8", "D8", "H8", "C11", "D1"},
      "D6",
      {"H1", "S3"},
      true},
     {"S7", "C8", "D8", "H8"},
     {"H2", "S4", "D13", "C12"},
     {"H H2 2", "C S7 9", "H S4 13", "C C8 21", "H D13 31", "H Thirty One 2P", "C D8 8", "H C12 18",
      "C H8 26", "C Go 1P"},
     5},
    // Pair, pair royal, double pair royal: each card scores only its largest kind.
    {"SevenSevenSevenSeven",
     {{"H7", "S7", "D10", "C10", "H2", "S3"},
      {"C7", "D7", "C8", "D8", "C12", "D13"},
      "D6",
      {"H2", "S3"},
      true},
     {"C7", "D7", "C8", "D8"},
     {"H7", "S7", "D10", "C10"},
     {"H H7 7", "C C7 14", "C Pair 2P", "H S7 21", "H 3 of a kind 6P", "C D7 28",
      "C 4 of a kind 12P", "H GO", "C GO", "C Go 1P", "H D10 10", "C C8 18", "H C10 28", "C GO",
      "H Go 1P", "C D8 8", "C Go 1P"},
     4},
    // 3, 5, 4 is a run of three; the 6 a run of four; the second 4 (count 22) scores nothing.
    {"ThreeFiveFourSixFour",
     {{"H3", "S4", "D4", "C9", "H1", "S13"},
      {"C5", "D6", "H13", "S12", "C1", "D2"},
      "D7",
      {"H1", "S13"},
      true},
     {"C5", "D6", "H13", "S12"},
     {"H3", "S4", "D4", "C9"},
     {"H H3 3", "C C5 8", "H S4 12", "H Run of 3 3P", "C D6 18", "C Run of 4 4P", "H D4 22", "C GO",
      "H C9 31", "H Thirty One 2P", "C H13 10", "C S12 20", "C Go 1P"},
     6},
    // All eight cards on one count: the row's eight slots are used, never a ninth.
    {"EightCardsOnOneCount",
     {{"H1", "S2", "D3", "C4", "H13", "S12"},
      {"C1", "D2", "H3", "S4", "C13", "D12"},
      "D9",
      {"H13", "S12"},
      true},
     {"C1", "D2", "H3", "S4"},
     {"H1", "S2", "D3", "C4"},
     {"H H1 1", "C C1 2", "C Pair 2P", "H S2 4", "C H3 7", "C Run of 3 3P", "H D3 10", "H Pair 2P",
      "C D2 12", "H C4 16", "H Run of 3 3P", "C S4 20", "C Pair 2P", "C Go 1P"},
     8},
};

// The points a side's scores in the log add up to.
int PointsShown(const std::vector<std::string>& shown, char side) {
  int sum = 0;
  for (const std::string& line : shown) {
    if (line[0] == side && line.back() == 'P') sum += std::stoi(line.substr(line.rfind(' ') + 1));
  }
  return sum;
}

class PlayTest : public PlayTable, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayTest, ThePlayScoresEveryCardAndHandlesGoThirtyOneAndTheLastCard) {
  const PlayCase& c = GetParam();
  OpenAtExpert();
  DealStacked(c.deal);
  ASSERT_EQ(NamesOf(computer().hand), c.computerKeeps);
  PlayOut(c.humanOrder);
  EXPECT_EQ(log, c.shown);
  EXPECT_EQ(gm->phase, phases::HANDCOUNT);
  EXPECT_EQ(mostInSeries, c.longestCount);
  EXPECT_EQ(gm->humanTotalPlay, PointsShown(c.shown, 'H'));
  EXPECT_EQ(gm->compTotalPlay, PointsShown(c.shown, 'C'));
  EXPECT_EQ(gm->humanTotalScore, gm->humanTotalPlay);
  EXPECT_EQ(gm->compTotalScore, gm->compTotalPlay);
  EXPECT_EQ(gm->humanText->text, std::to_string(gm->humanTotalScore) + "/121");
  // The pegs stand at the totals and the row is cleared.
  EXPECT_EQ(std::max(gm->pinMover->humPin1Point, gm->pinMover->humPin2Point), gm->humanTotalScore);
  EXPECT_EQ(std::max(gm->pinMover->compPin1Point, gm->pinMover->compPin2Point), gm->compTotalScore);
  EXPECT_TRUE(gm->peg.empty());
  EXPECT_FALSE(gm->counted);
}

INSTANTIATE_TEST_SUITE_P(Deals, PlayTest, ::testing::ValuesIn(kPlays),
                         [](const auto& info) { return std::string(info.param.name); });

// After the play the hands lie in the show's places: the human's in slots 1..4 as kept, the
// computer's a little below slots 0..3 from its highest card, the crib face up off the table.
struct ShowCase {
  const char* name;
  const PlayCase& play;
  bool autoCount;
  phases next;
};

void PrintTo(const ShowCase& c, std::ostream* os) {
  *os << c.name;
}

const ShowCase kShows[] = {
    {"TheComputersCribUnderAutomaticCount", kPlays[1], true, phases::HANDCOUNT},
    {"TheHumansCribUnderOwnCount", kPlays[0], false, phases::HANDCOUNT1},
};

class ShowLayoutTest : public PlayTable, public ::testing::WithParamInterface<ShowCase> {
 protected:
  static bool Ascending(const std::vector<Card*>& cards) {
    const std::vector<int> codes = CodesOf(cards);
    return std::is_sorted(codes.begin(), codes.end(), match::CardOrderLess);
  }
  static void ExpectOrders(const std::vector<Card*>& cards, int first, int step) {
    for (size_t i = 0; i < cards.size(); ++i)
      EXPECT_EQ(cards[i]->order, first + step * static_cast<int>(i)) << i;
  }
};

TEST_P(ShowLayoutTest, TheHandsAndTheCribWaitForTheShow) {
  const ShowCase& c = GetParam();
  OpenAtExpert(c.autoCount);
  DealStacked(c.play.deal);
  const std::vector<Card*> kept = gm->humanHand;
  PlayOut(c.play.humanOrder);
  EXPECT_EQ(gm->phase, c.next);
  EXPECT_FALSE(gm->pegBox->activeSelf());
  EXPECT_EQ(gm->pegText->text, "");

  ASSERT_EQ(gm->humanHand, kept);
  for (size_t i = 0; i < kept.size(); ++i) {
    EXPECT_TRUE(
        Near(kept[i]->object().localPosition, CardSpaceOf(gm->humanHandParent->Child(i + 1))));
    EXPECT_FLOAT_EQ(kept[i]->object().localScale.x, gm->cardScale);
  }
  ExpectOrders(gm->humanHand, 20, 3);

  const std::vector<Card*>& comp = gm->compHand;
  ASSERT_EQ(comp.size(), 4u);
  EXPECT_TRUE(Ascending(comp));
  ExpectOrders(comp, 20, 3);
  const engine::SceneObject& slots = *gm->compHandParent;
  for (size_t i = 0; i < comp.size(); ++i) {
    const engine::Vec3 slot = slots.Child(3 - i).localPosition;
    const engine::Vec3 below = slots.WorldMatrix().Apply(slot - engine::Vec3{0, 2.5f, 0});
    EXPECT_TRUE(Near(comp[i]->object().localPosition, gm->CardSpace(below))) << i;
    EXPECT_FLOAT_EQ(comp[i]->object().localScale.x, gm->cardScale - 0.3f);
    EXPECT_TRUE(comp[i]->FaceUp());
  }

  // The crib is listed from its lowest card when it is the human's, from its highest when it
  // is the computer's; either way it draws from its lowest card up.
  std::vector<Card*> crib = gm->crib;
  ASSERT_EQ(crib.size(), 4u);
  if (!gm->humanCrib) std::reverse(crib.begin(), crib.end());
  EXPECT_TRUE(Ascending(crib));
  ExpectOrders(crib, 20, 3);
  for (const Card* card : crib) {
    EXPECT_TRUE(card->object().activeSelf());
    EXPECT_TRUE(Near(card->object().localPosition, {100, 100, 0}));
    EXPECT_TRUE(card->FaceUp());
    EXPECT_EQ(card->bgRender->color, engine::kWhite);
  }
}

INSTANTIATE_TEST_SUITE_P(BothCribs, ShowLayoutTest, ::testing::ValuesIn(kShows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ingame_test
