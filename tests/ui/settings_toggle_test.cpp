// The settings switches of the real menu, driven by taps and drags: the glide, the release
// settling on either side of one half, auto count forcing muggins off, and taps during a glide.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/ui/MainMenuScene.h"

namespace {

using menutest::MainMenuScene;
using ui::SettingsToggle;

constexpr const char* kSound = "SettingsCanvas/Settings/SoundRow/Bar";
constexpr const char* kAutoCount = "SettingsCanvas/Settings/AutoCountRow/Bar";
constexpr const char* kMuggins = "SettingsCanvas/Settings/MugginsRow/Bar";
constexpr const char* kFastCount = "SettingsCanvas/Settings/FastCountRow/Bar";
constexpr const char* kBlocker = "SettingsCanvas/Settings/MugginsBlocker";
constexpr int kHeldFrames = 10;

// A menu whose store holds these settings, opened with its settings panel in front.
class SettingsPanel : public MainMenuScene {
 public:
  SettingsPanel(int autoCount, int muggins, int fastCount = 0, int volume = 1)
      : MainMenuScene([=](engine::PreferenceStore& prefs) {
          persist::Set(prefs, persist::kLevel, 1);
          persist::Set(prefs, persist::kAutoCount, autoCount);
          persist::Set(prefs, persist::kMuggins, muggins);
          persist::Set(prefs, persist::kFastCount, fastCount);
          persist::Set(prefs, persist::kVolume, volume);
        }) {
    Open();
    Tap("MenuCanvas/Menu/TopBar/SettingsButton");
    run.RunFrames(1);
  }

  SettingsToggle& Bar(const char* path) { return *Get<SettingsToggle>(path); }

  // Where the bar's knob stands at `value`, in window pixels.
  engine::Vec2 KnobPoint(const char* path, float value) {
    SettingsToggle& bar = Bar(path);
    const auto* canvas = Get<engine::Canvas>("SettingsCanvas");
    const engine::Vec3 at = bar.object().WorldPosition();
    return canvas->CanvasToScreen({at.x + bar.KnobX(value), at.y});
  }

  // Presses on the knob, drags it to `value` and holds it there; the finger stays down.
  void DragAndHold(const char* path, float value) {
    const engine::Vec2 from = KnobPoint(path, Bar(path).value());
    const engine::Vec2 to = KnobPoint(path, value);
    app.input().PointerDown(from);
    run.RunFrames(1);
    // Past the drag threshold at once, then onto the target.
    app.input().PointerMove(from + engine::Vec2{from.x < to.x ? 30.0f : -30.0f, 0});
    run.RunFrames(1);
    app.input().PointerMove(to);
    run.RunFrames(kHeldFrames);
  }

  void Release(const char* path, float value) {
    app.input().PointerUp(KnobPoint(path, value));
    run.RunFrames(1);
  }

  void WaitForRest(const char* path) {
    RunUntil([&] {
      const float v = Bar(path).value();
      return !menu().moving && (v == ui::kToggleOn || v == ui::kToggleOff);
    });
  }
};

struct ReleaseCase {
  float draggedTo;
  float restsAt;
  int stored;  // "FastCount" once it rests
};

class ReleaseSettlesTest : public testing::TestWithParam<ReleaseCase> {};

// A switch let go below one half comes to rest on (0); at one half or above, off (1). While the
// finger holds it, it stays where it was put.
TEST_P(ReleaseSettlesTest, ADraggedSwitchSettlesAtTheEndOfItsSide) {
  const ReleaseCase c = GetParam();
  SettingsPanel panel(/*autoCount=*/1, /*muggins=*/0, /*fastCount=*/0);
  ASSERT_EQ(panel.Bar(kFastCount).value(), ui::kToggleOff);
  panel.DragAndHold(kFastCount, c.draggedTo);
  ASSERT_NEAR(panel.Bar(kFastCount).value(), c.draggedTo, 1e-5f) << "held";
  // One half itself must read off: the bar was put on the half exactly.
  ASSERT_EQ(panel.Bar(kFastCount).On(), c.stored == 1) << "held";
  panel.Release(kFastCount, c.draggedTo);
  panel.WaitForRest(kFastCount);
  EXPECT_EQ(panel.Bar(kFastCount).value(), c.restsAt);
  EXPECT_EQ(panel.Int(persist::kFastCount), c.stored);
  EXPECT_EQ(panel.Shown("SettingsCanvas/Settings/FastCountRow/OnText"), c.stored == 1);
  EXPECT_EQ(panel.Shown("SettingsCanvas/Settings/FastCountRow/OffText"), c.stored == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ReleaseSettlesTest,
    testing::Values(ReleaseCase{0.49f, ui::kToggleOn, 1}, ReleaseCase{0.5f, ui::kToggleOff, 0},
                    ReleaseCase{0.51f, ui::kToggleOff, 0}, ReleaseCase{0.1f, ui::kToggleOn, 1},
                    ReleaseCase{0.0f, ui::kToggleOn, 1}, ReleaseCase{0.9f, ui::kToggleOff, 0}),
    [](const testing::TestParamInfo<ReleaseCase>& info) {
      return "at" + std::to_string(std::lround(info.param.draggedTo * 100));
    });

TEST(SettingsToggleTest, AHeldSwitchDoesNotSettle) {
  SettingsPanel panel(1, 0, 0);
  panel.DragAndHold(kFastCount, 0.3f);
  panel.run.RunFrames(30);
  EXPECT_NEAR(panel.Bar(kFastCount).value(), 0.3f, 1e-5f);
  // Its state is stored as it crosses the middle, before the finger lets go.
  EXPECT_EQ(panel.Int(persist::kFastCount), 1);
  panel.Release(kFastCount, 0.3f);
}

struct TapCase {
  const char* label;
  const char* bar;
  persist::IntKey key;
  int autoCount, muggins, fastCount, volume;
  int stored;  // the key's value once the glide is over
};

class TapGlideTest : public testing::TestWithParam<TapCase> {};

// A tap glides a switch to its other end and stores the new state as it crosses the middle.
TEST_P(TapGlideTest, ATapGlidesTheSwitchToItsOtherEnd) {
  const TapCase c = GetParam();
  SettingsPanel panel(c.autoCount, c.muggins, c.fastCount, c.volume);
  const float before = panel.Bar(c.bar).value();
  panel.Tap(c.bar);
  EXPECT_TRUE(panel.menu().moving);
  panel.WaitForRest(c.bar);
  EXPECT_EQ(panel.Bar(c.bar).value(), ui::kToggleOff - before);
  panel.run.RunFrames(1);
  EXPECT_EQ(panel.Int(c.key), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Bars, TapGlideTest,
    testing::Values(TapCase{"soundOff", kSound, persist::kVolume, 1, 0, 0, 1, 0},
                    TapCase{"soundOn", kSound, persist::kVolume, 1, 0, 0, 0, 1},
                    TapCase{"autoCountOff", kAutoCount, persist::kAutoCount, 1, 0, 0, 1, 0},
                    TapCase{"mugginsOn", kMuggins, persist::kMuggins, 0, 0, 0, 1, 1},
                    TapCase{"mugginsOff", kMuggins, persist::kMuggins, 0, 1, 0, 1, 0},
                    TapCase{"fastCountOn", kFastCount, persist::kFastCount, 1, 0, 0, 1, 1},
                    TapCase{"fastCountOff", kFastCount, persist::kFastCount, 1, 0, 1, 1, 0}),
    [](const testing::TestParamInfo<TapCase>& info) { return info.param.label; });

TEST(SettingsToggleTest, TheGlideMovesThirtyPercentAStepAndEndsWithinATenth) {
  SettingsPanel panel(1, 0, 0);
  panel.Tap(kFastCount);
  // The tap's frame started the glide: 1 -> 0.7 at once, then one step a frame.
  std::vector<float> seen{panel.Bar(kFastCount).value()};
  while (panel.menu().moving) {
    panel.run.RunFrames(1);
    seen.push_back(panel.Bar(kFastCount).value());
  }
  const std::vector<float> expected = {0.7f,     0.49f,     0.343f,     0.2401f,
                                       0.16807f, 0.117649f, 0.0823543f, 0.0f};
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i)
    EXPECT_NEAR(seen[i], expected[i], 1e-5f) << "step " << i;
}

struct SecondTapCase {
  const char* label;
  const char* first;
  const char* second;
};

class SecondTapTest : public testing::TestWithParam<SecondTapCase> {};

// One glide at a time: a tap on any switch while one glides changes nothing.
TEST_P(SecondTapTest, ATapDuringAGlideIsIgnored) {
  const SecondTapCase c = GetParam();
  SettingsPanel panel(/*autoCount=*/0, /*muggins=*/0, /*fastCount=*/0, /*volume=*/1);
  const float firstBefore = panel.Bar(c.first).value();
  const float secondBefore = panel.Bar(c.second).value();
  panel.Tap(c.first);
  ASSERT_TRUE(panel.menu().moving);
  panel.Tap(c.second);
  panel.WaitForRest(c.first);
  panel.run.RunFrames(20);
  EXPECT_EQ(panel.Bar(c.first).value(), ui::kToggleOff - firstBefore);
  if (c.second != c.first) {
    EXPECT_EQ(panel.Bar(c.second).value(), secondBefore);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, SecondTapTest,
    testing::Values(SecondTapCase{"soundTwice", kSound, kSound},
                    SecondTapCase{"fastCountTwice", kFastCount, kFastCount},
                    SecondTapCase{"soundThenFastCount", kSound, kFastCount},
                    SecondTapCase{"autoCountThenMuggins", kAutoCount, kMuggins},
                    SecondTapCase{"mugginsThenAutoCount", kMuggins, kAutoCount}),
    [](const testing::TestParamInfo<SecondTapCase>& info) { return info.param.label; });

struct AutoCountCase {
  const char* label;
  int autoCount, muggins;
  int autoAfter;    // "AutoCount" once the tap on auto count is taken
  bool coverShown;  // the cover over muggins afterwards
};

class AutoCountTest : public testing::TestWithParam<AutoCountCase> {};

// In the frame that turns auto count on, muggins is turned off and "Muggins" 0 is stored;
// turning auto count off leaves muggins off.
TEST_P(AutoCountTest, AutoCountOnForcesMugginsOffInTheSameFrame) {
  const AutoCountCase c = GetParam();
  SettingsPanel panel(c.autoCount, c.muggins);
  panel.Tap(kAutoCount);
  panel.RunUntil([&] { return panel.Int(persist::kAutoCount) == c.autoAfter; });
  EXPECT_EQ(panel.Int(persist::kMuggins), 0) << "in the frame auto count flipped";
  EXPECT_EQ(panel.Bar(kMuggins).value(), ui::kToggleOff);
  EXPECT_EQ(panel.Shown(kBlocker), c.coverShown);
  panel.WaitForRest(kAutoCount);
  panel.run.RunFrames(5);
  EXPECT_EQ(panel.Int(persist::kMuggins), 0);
  EXPECT_EQ(panel.Bar(kMuggins).value(), ui::kToggleOff);
}

INSTANTIATE_TEST_SUITE_P(Starts, AutoCountTest,
                         testing::Values(AutoCountCase{"onWithMugginsOn", 0, 1, 1, true},
                                         AutoCountCase{"onWithMugginsOff", 0, 0, 1, true},
                                         AutoCountCase{"off", 1, 0, 0, false}),
                         [](const testing::TestParamInfo<AutoCountCase>& info) {
                           return info.param.label;
                         });

TEST(SettingsToggleTest, TheCoverTakesTapsOnMugginsWhileAutoCountIsOn) {
  SettingsPanel panel(1, 0);
  ASSERT_TRUE(panel.Shown(kBlocker));
  panel.Tap(kMuggins);
  EXPECT_FALSE(panel.menu().moving);
  panel.run.RunFrames(20);
  EXPECT_EQ(panel.Bar(kMuggins).value(), ui::kToggleOff);
  EXPECT_EQ(panel.Int(persist::kMuggins), 0);
}

TEST(SettingsToggleTest, AStoredMugginsWithAutoCountOnIsStoredOffWhenTheSettingsOpen) {
  SettingsPanel panel(/*autoCount=*/1, /*muggins=*/1);
  EXPECT_EQ(panel.Bar(kMuggins).value(), ui::kToggleOff);
  EXPECT_EQ(panel.Int(persist::kMuggins), 0);
}

TEST(SettingsToggleTest, SoundOffMutesTheClickAndOnRestoresIt) {
  SettingsPanel panel(1, 0, 0, /*volume=*/0);
  EXPECT_EQ(panel.menu().source->volume, 0.0f);
  panel.Tap(kSound);
  panel.WaitForRest(kSound);
  panel.run.RunFrames(1);
  EXPECT_EQ(panel.Int(persist::kVolume), 1);
  EXPECT_EQ(panel.menu().source->volume, 0.5f);
}

}  // namespace
