// The settings panel: sound, auto count, muggins and fast count, and the cover over muggins.
#include <string>

#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "scenes/MainParts.h"
#include "ui/MainMenuButtons.h"
#include "ui/SettingsToggle.h"

namespace scenes::menu {
namespace {

using engine::SceneObject;
using engine::TextAlign;
using engine::Vec2;

constexpr Vec2 kPanelSize{1200, 820};
constexpr float kFirstRowY = 225;
constexpr float kRowStep = 150;
constexpr float kTextX = -500;
constexpr float kBarX = 290;
constexpr Vec2 kBarSize{180, 90};
constexpr Vec2 kTrackSize{168, 80};
constexpr float kKnobSize = 76;
constexpr float kKnobTravel = 88;
constexpr float kCaptionX = 450;
constexpr Vec2 kRowCover{1100, 136};
constexpr float kDividerWidth = 1060;

const engine::Color kOffGrey = engine::Color::FromBytes(130, 130, 136);
const engine::Color kDivider = engine::Color::FromBytes(196, 170, 128, 140);
const engine::Color kCoverColour = engine::Color::FromBytes(250, 245, 232, 225);

struct Row {
  ui::SettingsToggle* bar;
  SceneObject* onText;
  SceneObject* offText;
  SceneObject* object;
};

Row SettingRow(const MenuBuilder& b, SceneObject& panel, const char* name, int index,
               const char* title, const char* hint, Action onTap) {
  SceneObject& row = MenuBuilder::Child(panel, name, {0, kFirstRowY - kRowStep * index});
  MenuBuilder::Label(row, "Name", {kTextX, 28}, title, 44, kInk, TextAlign::Left).bold = true;
  engine::TextLabel& text =
      MenuBuilder::Label(row, "Hint", {kTextX, -6}, hint, 26, kMutedInk, TextAlign::Left);
  text.maxWidth = 640;
  text.verticalAlign = engine::TextVAlign::Top;
  if (index > 0)
    b.Tint(MenuBuilder::Child(row, "Divider", {0, kRowStep / 2}), {kDividerWidth, 3}, kDivider);

  SceneObject& barObject = MenuBuilder::Child(row, "Bar", {kBarX, 0});
  barObject.AddComponent<engine::UiRect>(kBarSize);
  auto& bar = barObject.AddComponent<ui::SettingsToggle>();
  bar.travel = kKnobTravel;
  b.Image(MenuBuilder::Child(barObject, "Track"), "UI/ToggleTrack", kTrackSize);
  bar.onTrack = &b.Image(MenuBuilder::Child(barObject, "TrackOn"), "UI/ToggleTrackOn", kTrackSize);
  bar.knob = &MenuBuilder::Child(barObject, "Knob");
  b.Image(*bar.knob, "UI/ToggleKnob", {kKnobSize, kKnobSize});
  bar.onClick.AddListener(std::move(onTap));
  bar.SetValue(ui::kToggleOn);

  engine::TextLabel& on = MenuBuilder::Label(row, "OnText", {kCaptionX, 0}, "ON", 36, kOnGreen);
  on.bold = true;
  engine::TextLabel& off = MenuBuilder::Label(row, "OffText", {kCaptionX, 0}, "OFF", 36, kOffGrey);
  off.bold = true;
  off.object().SetActive(false);
  return {&bar, &on.object(), &off.object(), &row};
}

// Lies over the muggins row while auto count is on and takes its taps, so the two stay apart.
SceneObject& MugginsCover(const MenuBuilder& b, SceneObject& panel, const Row& muggins) {
  SceneObject& cover =
      MenuBuilder::Child(panel, "MugginsBlocker", muggins.object->localPosition.xy());
  b.Tint(cover, kRowCover, kCoverColour);
  cover.AddComponent<engine::UiRect>(kRowCover);
  b.Image(MenuBuilder::Child(cover, "Lock", {kBarX, 16}), "Icons/Lock", {60, 60});
  MenuBuilder::Label(cover, "Text", {kBarX, -42}, "Off while auto count is on", 24, kMutedInk);
  return cover;
}

}  // namespace

void BuildSettings(const MenuBuilder& b, ui::MainMenuButtons& menu) {
  SceneObject& panel = b.Dialog("SettingsCanvas", kMenuOrder, "Settings", kPanelSize, "Settings",
                                [&menu] { menu.CloseSettings(); });
  const Row sound = SettingRow(b, panel, "SoundRow", 0, "Sound", "Card, peg and button sounds.",
                               [&menu] { menu.SoundBarClicked(); });
  const Row autoCount = SettingRow(b, panel, "AutoCountRow", 1, "Auto count",
                                   "The game counts every hand and crib in the show for you.",
                                   [&menu] { menu.MidBarClicked(); });
  const Row muggins =
      SettingRow(b, panel, "MugginsRow", 2, "Muggins",
                 "Count your own hand and crib. The points you miss go to the computer.",
                 [&menu] { menu.RightBarClicked(); });
  const Row fast = SettingRow(b, panel, "FastCountRow", 3, "Fast count",
                              "One summary per hand instead of one bubble per combination.",
                              [&menu] { menu.FastCountBarClicked(); });
  MenuBuilder::Label(panel, "Saved", {0, -340}, "Every change is saved at once.", 26, kMutedInk);
  menu.settingsCanvas = panel.parent();
  menu.soundBar = sound.bar;
  menu.soundOnText = sound.onText;
  menu.soundOffText = sound.offText;
  menu.autoCountBar = autoCount.bar;
  menu.autoCountOnText = autoCount.onText;
  menu.autoCountOffText = autoCount.offText;
  menu.mugginsBar = muggins.bar;
  menu.mugginsOnText = muggins.onText;
  menu.mugginsOffText = muggins.offText;
  menu.fastCountBar = fast.bar;
  menu.fastCountOnText = fast.onText;
  menu.fastCountOffText = fast.offText;
  menu.rightBarBlocker = &MugginsCover(b, panel, muggins);
}

}  // namespace scenes::menu
