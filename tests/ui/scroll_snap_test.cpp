// The snap scroller driven by drags: where a release comes to rest, fast swipes, arrows, the
// highlight blend, tight packing, infinite counting and set-up.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "tests/ui/Picker.h"
#include "ui/ScrollSample.h"

namespace {

using DLW::UI::RoundHalfToEven;
using engine::SceneObject;
using uitest::Picker;
using uitest::PickerConfig;

// Drives a snap scroller through the Picker fixture, by pointer input or by direct calls, and
// checks which item it rests on, what its listeners hear and how the items are placed, scaled and
// coloured. Every scroller test builds its own Picker and calls Start with a first index; until a
// Start succeeds, the scroller ignores drags and arrows. A release or SetIndex begins a glide, so
// resting positions are read after Settle, while blends are read with the finger still down.
// Resting offsets are mostly compared exactly; values that pass through float products are held to
// kNear.
constexpr float kNear = 1e-3f;
constexpr int kQuick = 5;  // frames of a quick drag

struct Rounding {
  float value;
  int expected;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// Rounding; without it a failure would show the raw bytes of the struct.
void PrintTo(const Rounding& r, std::ostream* out) {
  *out << r.value << " -> " << r.expected;
}

class RoundHalfToEvenTest : public testing::TestWithParam<Rounding> {};

TEST_P(RoundHalfToEvenTest, RoundsHalvesToTheEvenNeighbour) {
  EXPECT_EQ(RoundHalfToEven(GetParam().value), GetParam().expected) << GetParam().value;
}

// Ties of both signs go to the even neighbour, and values just beside a tie round normally. The
// last rows fix the edges: 1e12 is held at 1000000000 in either direction, where a plain cast to
// int would be undefined, and NaN gives 0.
INSTANTIATE_TEST_SUITE_P(Table, RoundHalfToEvenTest,
                         testing::Values(Rounding{2.5f, 2}, Rounding{3.5f, 4}, Rounding{0.5f, 0},
                                         Rounding{1.5f, 2}, Rounding{-0.5f, 0}, Rounding{-1.5f, -2},
                                         Rounding{-2.5f, -2}, Rounding{2.4999f, 2},
                                         Rounding{2.5001f, 3}, Rounding{-2.5001f, -3},
                                         Rounding{7.0f, 7}, Rounding{1e12f, 1000000000},
                                         Rounding{-1e12f, -1000000000},
                                         Rounding{std::numeric_limits<float>::quiet_NaN(), 0}));

// One release of a bounded row of five items 500 apart.
struct Release {
  const char* name;
  int start;
  // When false, a release is never counted as a fast swipe, however short and quick it is.
  bool fastSwipe;  // the scroller's option
  // Negative travel goes towards earlier items. Items are 500 apart, so 250 moves the content by
  // half an item.
  float forward;   // finger travel towards later items, window pixels
  int frames;      // how long the drag lasts
  // Both the item at rest and the last index the listeners heard.
  int expected;
  bool wasFastSwipe;
};

void PrintTo(const Release& r, std::ostream* out) {
  *out << r.name;
}

class ReleaseTest : public testing::TestWithParam<Release> {};

// The rest is checked from four sides: the index the scroller reports, the last index told, the
// content's offset and the item's place in the view. A scroller that counts correctly but stops
// short of the slot still fails.
TEST_P(ReleaseTest, ComesToRestOnTheExpectedItem) {
  const Release& r = GetParam();
  PickerConfig config;
  config.fastSwipe = r.fastSwipe;
  Picker p(config);
  p.Start(r.start);
  p.Swipe(r.forward, r.frames);
  // Read straight after the release, before the glide runs, since the flag describes how the
  // finger let go and not where the content ends up.
  EXPECT_EQ(p.snap->lastReleaseWasFastSwipe(), r.wasFastSwipe);
  p.Settle();
  EXPECT_EQ(p.snap->currentScreen(), r.expected);
  // An ASSERT, because back() on an empty vector in the next check would be undefined behaviour.
  ASSERT_FALSE(p.told.empty());
  EXPECT_EQ(p.told.back(), r.expected);
  EXPECT_EQ(p.Forward(), 500.0f * r.expected);  // exactly on the slot
  EXPECT_NEAR(p.InView(r.expected), 0, kNear);
}

// Expected items follow from start + forward / 500. Long400 lets go at 2.8 and goes to 3;
// Long900Back lets go at 0.2 and goes to 0. A fast swipe needs travel below 300 and at most 300
// frames. Around the travel limit both rules pick the same item (3.6 rounds to 4, and a step from
// 3 is also 4), so only wasFastSwipe tells those rows apart; around the frame limit the item
// changes too, as 2.5 rounds to 2.
INSTANTIATE_TEST_SUITE_P(
    Table, ReleaseTest,
    testing::Values(
        // A quick short drag steps one item whatever the content's position (2.5 would round
        // to 2); a long one goes to the item closest to where the content was let go.
        Release{"Quick250StepsForward", 2, true, 250, kQuick, 3, true},
        Release{"Quick250BackStepsBack", 2, true, -250, kQuick, 1, true},
        Release{"Long400GoesToClosest", 2, true, 400, kQuick, 3, false},
        Release{"Long900GoesToClosest", 2, true, 900, kQuick, 4, false},
        Release{"Long900BackGoesToClosest", 2, true, -900, kQuick, 0, false},
        Release{"Travel299IsFast", 3, true, 299, kQuick, 4, true},
        Release{"Travel300IsNotFast", 3, true, 300, kQuick, 4, false},
        Release{"Travel299BackIsFast", 3, true, -299, kQuick, 2, true},
        Release{"Travel300BackIsNotFast", 3, true, -300, kQuick, 2, false},
        Release{"FlickInOneFrameStillSteps", 2, true, 250, 1, 3, true},
        Release{"Lasting300FramesIsFast", 2, true, 250, 300, 3, true},
        Release{"Lasting301FramesIsNotFast", 2, true, 250, 301, 2, false},
        // Without fast swipe every release glides to the closest item; halves go even.
        Release{"HalfWay2To3GoesTo2", 2, false, 250, kQuick, 2, false},
        Release{"HalfWay3To4GoesTo4", 3, false, 250, kQuick, 4, false},
        Release{"HalfWay2To3BackGoesTo2", 3, false, -250, kQuick, 2, false},
        Release{"HalfWay3To4BackGoesTo4", 4, false, -250, kQuick, 4, false},
        Release{"JustPastHalfGoesOn", 2, false, 251, kQuick, 3, false},
        // The ends of a bounded row hold.
        Release{"BeforeTheFirstGlidesBack", 0, true, -400, kQuick, 0, false},
        Release{"PastTheLastGlidesBack", 4, true, 400, kQuick, 4, false},
        Release{"FastSwipeBeforeTheFirstStays", 0, true, -250, kQuick, 0, true},
        Release{"FastSwipePastTheLastStays", 4, true, 250, kQuick, 4, true}),
    [](const testing::TestParamInfo<Release>& info) { return std::string(info.param.name); });

// A column moves its content along positive y, so item 1 rests at y 500 and item 2 at 1000, while
// x has to stay 0.
TEST(ScrollSnapTest, AColumnCountsUpwardsAndSnapsTheSame) {
  PickerConfig config;
  config.horizontal = false;
  Picker p(config);
  p.Start(1);
  EXPECT_EQ(p.scroll->content->localPosition.y, 500);
  p.Swipe(250, kQuick);  // up
  p.Settle();
  EXPECT_EQ(p.snap->currentScreen(), 2);
  EXPECT_EQ(p.scroll->content->localPosition.y, 1000);
  EXPECT_NEAR(p.items[2]->WorldPosition().y, 0, kNear);
  // From item 2 the content is let go at 2 - 900 / 500 = 0.2, which rounds to 0.
  p.Swipe(-900, kQuick);  // down, to 0.2 of the way from item 0
  p.Settle();
  EXPECT_EQ(p.snap->currentScreen(), 0);
  EXPECT_EQ(p.scroll->content->localPosition.x, 0);  // a column never moves sideways
}

// The drag interrupts a glide and ends with no net travel, so it has no direction to step in. The
// test leaves open which item is reached and asks only that the content is not left between two
// slots.
TEST(ScrollSnapTest, AFingerBackWhereItBeganStillLeavesTheContentOnAnItem) {
  Picker p;
  p.Start(2);
  p.snap->SetIndex(3);
  p.run.RunFrames(3);  // part of the way there
  const engine::Vec2 at = uitest::kWindowCentre;
  // Out by 200, back to 100 and then to the start: the finger does move, but its total travel at
  // release is zero, which still counts as a fast swipe.
  p.run.Drag({at, at + p.Axis() * 200, at + p.Axis() * 100, at});
  EXPECT_TRUE(p.snap->lastReleaseWasFastSwipe());
  p.Settle();
  // The offset in units of items; a content stopped between slots would give a fraction such as
  // 2.4 and fail the comparison with its rounded value.
  const float rest = p.Forward() / 500.0f;
  EXPECT_EQ(rest, std::round(rest));
  EXPECT_EQ(p.told.back(), p.snap->currentScreen());
}

// A finger held still part of the way from item 1 to item 2.
struct Blend {
  float forward;
  // Equals forward / 500, so 125 pixels give 0.25; the two fields have to be changed together.
  float share;  // of the way to item 2
};

class BlendTest : public testing::TestWithParam<Blend> {};

// Reads scale and colour during the drag, because a release would start a glide to a whole item
// and the blend would be gone.
TEST_P(BlendTest, TheTwoNearestItemsShareTheHighlight) {
  Picker p;
  p.Start(1);
  engine::Input& input = p.app.input();
  input.PointerDown(uitest::kWindowCentre);
  p.run.RunFrames(1);
  // The zero row only presses, which shows that a touch without movement leaves item 1 fully
  // highlighted.
  if (GetParam().forward != 0) {
    input.PointerMove(uitest::kWindowCentre + p.Axis() * GetParam().forward);
    p.run.RunFrames(1);
  }
  const float f = GetParam().share;
  // Scale runs from 1 when selected to 0.7 otherwise. At f = 0.25 item 1 has 0.925 and item 2 has
  // 0.775, so the pair always adds up to 1.7.
  const float near1 = 1 + (0.7f - 1) * f;
  const float near2 = 0.7f + (1 - 0.7f) * f;
  EXPECT_NEAR(p.Scale(1), near1, kNear);
  EXPECT_NEAR(p.Scale(2), near2, kNear);
  EXPECT_EQ(p.items[1]->localScale.z, 0);
  // Items outside the pair must have the plain scale and exactly the default colour, with no trace
  // of the blend.
  for (int other : {0, 3, 4}) {
    EXPECT_FLOAT_EQ(p.Scale(other), 0.7f) << other;
    EXPECT_EQ(p.ColorOf(other), uitest::kDefault) << other;
  }
  // The two colours blend in opposite directions, item 1 from selected to default and item 2 from
  // default to selected; between them the checks cover all four channels.
  const engine::Color c1 = p.ColorOf(1), c2 = p.ColorOf(2);
  EXPECT_NEAR(c1.r, engine::Lerp(uitest::kSelected.r, uitest::kDefault.r, f), kNear);
  EXPECT_NEAR(c1.a, engine::Lerp(uitest::kSelected.a, uitest::kDefault.a, f), kNear);
  EXPECT_NEAR(c2.g, engine::Lerp(uitest::kDefault.g, uitest::kSelected.g, f), kNear);
  EXPECT_NEAR(c2.b, engine::Lerp(uitest::kDefault.b, uitest::kSelected.b, f), kNear);
  input.PointerUp(uitest::kWindowCentre);
  p.run.RunFrames(1);
}

INSTANTIATE_TEST_SUITE_P(Table, BlendTest,
                         testing::Values(Blend{0, 0}, Blend{125, 0.25f}, Blend{250, 0.5f},
                                         Blend{375, 0.75f}));

// A pull of 150 puts the position at -0.3, where the only neighbour on the other side would be
// item -1. The first item fades by its distance alone.
TEST(ScrollSnapTest, PulledBeforeTheFirstItemOnlyTheFirstFades) {
  Picker p;
  p.Start(0);
  p.app.input().PointerDown(uitest::kWindowCentre);
  p.run.RunFrames(1);
  p.app.input().PointerMove(uitest::kWindowCentre - p.Axis() * 150);
  p.run.RunFrames(1);
  // 0.3 of the way out costs 0.3 of the 0.3 scale difference, which gives 0.91.
  EXPECT_NEAR(p.Scale(0), 1 - 0.3f * 0.3f, kNear);
  EXPECT_FLOAT_EQ(p.Scale(4), 0.7f);  // a bounded row does not wrap to its last item
}

// Arrow buttons beside the row, as a picker has them.
struct Arrow {
  int start;
  bool left;
  int expected;
};

class ArrowTest : public testing::TestWithParam<Arrow> {};

// The listeners are told even when the index cannot change: left at 0 tells 0 again and right at 4
// tells 4 again.
TEST_P(ArrowTest, StepsOneItemAndTellsTheListenersEvenAtTheEnds) {
  Picker p;
  SceneObject& arrows = p.canvas->AddChild("Arrows");
  for (bool left : {true, false}) {
    SceneObject& b = arrows.AddChild(left ? "Left" : "Right");
    b.localPosition = {left ? -880.0f : 880.0f, 0, 0};
    b.AddComponent<engine::UiRect>(engine::Vec2{120, 120});
    auto& button = b.AddComponent<engine::Button>();
    // Both captures are copies, so the listener keeps its own direction after the loop variable is
    // gone.
    button.onClick.AddListener([snap = p.snap, left] { snap->ArrowPressed(left); });
  }
  p.Start(GetParam().start);
  // Start has already told the starting index; clearing it leaves just what the tap causes.
  p.told.clear();
  ASSERT_TRUE(p.run.TapObject(GetParam().left ? "Canvas/Arrows/Left" : "Canvas/Arrows/Right"));
  // Checked before Settle: the new index is told on the press, not when the glide arrives, and
  // exactly once.
  EXPECT_EQ(p.told, std::vector<int>{GetParam().expected});
  p.Settle();
  EXPECT_EQ(p.Forward(), 500.0f * GetParam().expected);
  EXPECT_FLOAT_EQ(p.Scale(GetParam().expected), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, ArrowTest,
                         testing::Values(Arrow{2, false, 3}, Arrow{2, true, 1}, Arrow{0, true, 0},
                                         Arrow{4, false, 4}));

// Fast swipes on an infinite ring of five items 400 apart.
struct Count {
  const char* name;
  int start;
  int swipes;  // positive forwards, negative backwards
  float forward;
  // The running count, which goes on past 4 and below 0, and not the index of the item shown.
  int expected;
};

void PrintTo(const Count& c, std::ostream* out) {
  *out << c.name;
}

class InfiniteTest : public testing::TestWithParam<Count> {};

// On a ring the scroller reports an unbounded count while only five items exist, so the count and
// the item at the centre are checked separately.
TEST_P(InfiniteTest, CountsOnPastTheEndsAndHighlightsTheCountModuloN) {
  const Count& c = GetParam();
  PickerConfig config;
  config.infinite = true;
  config.distance = 400;
  Picker p(config);
  p.Start(c.start);
  // Each swipe settles before the next, so every one starts from a whole slot.
  for (int i = 0; i < std::abs(c.swipes); ++i) {
    p.Swipe(c.swipes > 0 ? c.forward : -c.forward, kQuick);
    p.Settle();
  }
  EXPECT_EQ(p.told.back(), c.expected);
  EXPECT_EQ(p.snap->currentScreen(), c.expected);
  // The % of a negative int is negative or zero in C++, hence the added 5: -6 % 5 is -1, and -1 +
  // 5 gives item 4.
  const int shown = ((c.expected % 5) + 5) % 5;
  EXPECT_NEAR(p.InView(shown), 0, kNear) << "the counted item is at the centre";
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(p.Scale(i), i == shown ? 1.0f : 0.7f) << i;
    // The ring is 5 * 400 = 2000 long, so an item more than 1000 from the centre should have been
    // moved round to the other side.
    EXPECT_LE(std::fabs(p.InView(i)), 1000 + kNear) << i << " stays on the ring";
  }
}

// The 250 swipes are fast and count one each. A drag of 1500 is too long for that and rounds
// instead: 1500 / 400 = 3.75 goes to 4, and twice backwards gives -4, then -7.75, which goes to
// -8. StartAtNThenOneForward shows that a ring keeps a start of 5 as a count, where a bounded row
// holds it at 4.
INSTANTIATE_TEST_SUITE_P(
    Table, InfiniteTest,
    testing::Values(Count{"SevenForward", 0, 7, 250, 7}, Count{"ThreeBack", 0, -3, 250, -3},
                    Count{"TwelveForward", 0, 12, 250, 12}, Count{"SixBack", 0, -6, 250, -6},
                    Count{"StartAt3", 3, 0, 250, 3}, Count{"StartAt3ThenFourBack", 3, -4, 250, -1},
                    Count{"StartAtNThenOneForward", 5, 1, 250, 6},
                    Count{"OneLongDragToClosest", 0, 1, 1500, 4},
                    Count{"LongDragsBack", 0, -2, 1500, -8}),
    [](const testing::TestParamInfo<Count>& info) { return std::string(info.param.name); });

// Count 53 is ten full turns and three items, so item 3 must be at the centre. One correction by a
// single ring length would leave the items far away after such a jump.
TEST(ScrollSnapTest, AJumpOfManyTurnsBringsEveryItemBackOntoTheRing) {
  PickerConfig config;
  config.infinite = true;
  config.distance = 400;
  Picker p(config);
  p.Start(0);
  p.snap->SetIndex(53);
  p.Settle();
  EXPECT_NEAR(p.InView(3), 0, kNear);
  for (int i = 0; i < 5; ++i)
    EXPECT_LE(std::fabs(p.InView(i)), 1000 + kNear) << i;
  EXPECT_EQ(p.told, std::vector<int>{0});  // SetIndex tells nobody
}

// Items 200 wide packed at 0.7: 140 apart, 170 beside the selected one.
struct Pack {
  const char* name;
  int start;
  float hold;  // finger travel kept while the positions are read
  // Positions inside the content, one for each of the five items in order.
  std::vector<float> expected;
};

void PrintTo(const Pack& t, std::ostream* out) {
  *out << t.name;
}

class TightPackTest : public testing::TestWithParam<Pack> {};

// Slots lie 140 * i along the content. The selected item grows from 140 to 200 wide, so everything
// before it shifts by -30 and everything after it by +30, while it stays on its own slot.
TEST_P(TightPackTest, OpensRoomAroundTheSelectedItem) {
  PickerConfig config;
  config.tight = true;
  Picker p(config);
  p.Start(GetParam().start);
  if (GetParam().hold != 0) {
    p.app.input().PointerDown(uitest::kWindowCentre);
    p.run.RunFrames(1);
    p.app.input().PointerMove(uitest::kWindowCentre + p.Axis() * GetParam().hold);
  }
  // Runs with or without a finger down, so that the positions read below belong to the current
  // selection.
  p.run.RunFrames(1);
  for (int i = 0; i < 5; ++i)
    EXPECT_NEAR(p.InContent(i), GetParam().expected[i], kNear) << i;
}

// With item 2 at rest its slot is 280, item 1 sits at 140 - 30 = 110 and item 3 at 420 + 30 = 450.
// A hold of 70 is half a slot, so items 2 and 3 share the room: 280 - 15 = 265 and 420 + 15 = 435.
INSTANTIATE_TEST_SUITE_P(Table, TightPackTest,
                         testing::Values(Pack{"RestOn0", 0, 0, {0, 170, 310, 450, 590}},
                                         Pack{"RestOn2Centred", 2, 0, {-30, 110, 280, 450, 590}},
                                         Pack{"HalfWay2To3", 2, 70, {-30, 110, 265, 435, 590}},
                                         Pack{"RestOn4", 4, 0, {-30, 110, 250, 390, 560}}),
                         [](const testing::TestParamInfo<Pack>& info) {
                           return std::string(info.param.name);
                         });

TEST(ScrollSnapTest, TightPackSnapsToItsPackedSlots) {
  PickerConfig config;
  config.tight = true;
  Picker p(config);
  p.Start(2);
  EXPECT_NEAR(p.InView(2), 0, kNear);
  // By distance this would go too far: 250 / 140 is about 1.8, and 3.8 rounds to 4. As a fast
  // swipe it steps one item, to slot 3 * 140 = 420.
  p.Swipe(250, kQuick);
  p.Settle();
  p.run.RunFrames(1);
  EXPECT_EQ(p.snap->currentScreen(), 3);
  EXPECT_EQ(p.Forward(), 420);
  EXPECT_NEAR(p.InView(3), 0, kNear);
  EXPECT_FLOAT_EQ(p.Scale(3), 1);
  EXPECT_NEAR(p.InView(4) - p.InView(3), 170, kNear);
  EXPECT_NEAR(p.InView(3) - p.InView(2), 170, kNear);
  EXPECT_NEAR(p.InView(2) - p.InView(1), 140, kNear);
}

TEST(ScrollSnapTest, SetUpTellsTheStartAndSetIndexMovesWithoutTelling) {
  Picker p;
  p.Start(1);
  EXPECT_EQ(p.told, std::vector<int>{1});
  EXPECT_EQ(p.snap->StartingItemIndex(), 1);
  EXPECT_EQ(p.Forward(), 500);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(p.InContent(i), 500.0f * i);
  EXPECT_EQ(p.scroll->movement, engine::ScrollView::Movement::Unrestricted);
  EXPECT_FALSE(p.scroll->inertia);
  EXPECT_FALSE(p.scroll->vertical);
  p.snap->SetIndex(4);
  p.Settle();
  EXPECT_EQ(p.Forward(), 2000);
  EXPECT_EQ(p.snap->currentScreen(), 4);
  // A second set-up after a successful one must neither tell index 0 nor move the content, which
  // the next checks confirm.
  p.snap->InitializeScroll(0);  // once only
  p.run.RunFrames(1);
  EXPECT_EQ(p.told, std::vector<int>{1});
  EXPECT_EQ(p.Forward(), 2000);
}

// The accepted range includes the item count itself: 5 is taken and held at item 4, whereas 6 is
// refused.
TEST(ScrollSnapTest, AStartingIndexOfNPassesAndShowsTheLastItem) {
  Picker p;
  p.Start(5);
  EXPECT_TRUE(p.snap->initialized());
  EXPECT_EQ(p.told, std::vector<int>{4});
  EXPECT_EQ(p.Forward(), 2000);
}

// Unlike a bad starting index, an index too large for SetIndex is logged and held at the last
// item, and the scroller goes on working.
TEST(ScrollSnapTest, AnIndexBeyondTheRowIsHeldAtItsEnd) {
  Picker p;
  p.Start(0);
  engine::Log::ClearRecent();
  p.snap->SetIndex(9);
  p.Settle();
  EXPECT_EQ(p.snap->currentScreen(), 4);
  EXPECT_EQ(p.Forward(), 2000);
  EXPECT_NE(engine::Log::Recent().find("index 9 is outside 0..4"), std::string::npos);
}

// The values lie just outside the accepted 0 to 5. A refused start does not use up the one set-up,
// so a later Start with a good index still works.
TEST(ScrollSnapTest, AStartingIndexOutOfRangeLeavesItInertUntilAGoodOne) {
  Picker p;
  engine::Log::ClearRecent();
  for (int bad : {-1, 6}) {
    p.Start(bad);
    EXPECT_FALSE(p.snap->initialized()) << bad;
  }
  EXPECT_NE(engine::Log::Recent().find(
                "StartingScreen must be smaller or equal to item count in scroll view content"),
            std::string::npos);
  EXPECT_TRUE(p.told.empty());
  p.Swipe(250, kQuick);  // an inert scroller ignores drags
  p.snap->ArrowPressed(false);
  EXPECT_TRUE(p.told.empty());
  p.Start(2);
  EXPECT_TRUE(p.snap->initialized());
  EXPECT_EQ(p.told, std::vector<int>{2});
}

// An empty row is not treated as an error: nothing is told and, unlike the other refusals, nothing
// is logged.
TEST(ScrollSnapTest, WithoutItemsItStaysInertQuietly) {
  Picker p(PickerConfig{0});
  engine::Log::ClearRecent();
  p.Start(0);
  EXPECT_FALSE(p.snap->initialized());
  EXPECT_TRUE(p.told.empty());
  EXPECT_EQ(engine::Log::Recent(), "");
}

// Every child of the content has to carry a ScrollItem; a single one without it stops the whole
// set-up, and the log gives its full scene path.
TEST(ScrollSnapTest, AChildWithoutScrollItemIsReportedAndNothingMoves) {
  Picker p;
  p.scroll->content->AddChild("Stray");
  engine::Log::ClearRecent();
  p.Start(0);
  EXPECT_FALSE(p.snap->initialized());
  EXPECT_NE(engine::Log::Recent().find("Items of Scroll Rect must have ScrollItem component \n"
                                       "Canvas/Picker/Content/Stray has none"),
            std::string::npos);
  EXPECT_TRUE(p.told.empty());
}

// Tight packing derives the distance from the item's size, so a size of zero would put all slots
// on one point.
TEST(ScrollSnapTest, ATightPackWithoutItemSizeIsRefused) {
  PickerConfig config;
  config.tight = true;
  Picker p(config);
  p.items[0]->GetComponent<engine::UiRect>()->size = {0, 0};
  engine::Log::ClearRecent();
  p.Start(0);
  EXPECT_FALSE(p.snap->initialized());
  EXPECT_NE(engine::Log::Recent().find("the distance between items must be above zero"),
            std::string::npos);
}

TEST(ScrollSampleTest, LogsEachNewIndexWhileShown) {
  Picker p;
  SceneObject& sampleObject = p.canvas->AddChild("Sample");
  sampleObject.AddComponent<DLW::UI::ScrollSample>().scrollSnap = p.snap;
  // Gives the sample a frame before the scroller starts; the starting index is told during Start
  // and must already find it listening.
  p.run.RunFrames(1);
  engine::Log::ClearRecent();
  p.Start(1);
  p.snap->ArrowPressed(false);
  EXPECT_NE(engine::Log::Recent().find("New scroll index is: 1"), std::string::npos);
  EXPECT_NE(engine::Log::Recent().find("New scroll index is: 2"), std::string::npos);
  // The scroller still tells its listeners, but an inactive sample has to stay silent.
  sampleObject.SetActive(false);
  engine::Log::ClearRecent();
  p.snap->ArrowPressed(false);
  EXPECT_EQ(engine::Log::Recent().find("New scroll index is"), std::string::npos);
  sampleObject.Destroy();
  p.run.RunFrames(1);
  p.snap->ArrowPressed(true);  // the listener outlives the sample harmlessly
  EXPECT_EQ(engine::Log::Recent().find("New scroll index is"), std::string::npos);
}

}  // namespace
