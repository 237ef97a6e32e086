// The settings panel: sound, auto count, muggins and fast count, the cover over muggins, and
// the pickers of card back, card style and table.
#include <string>

#include "economy/CoinShopManager.h"
#include "economy/Cosmetics.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "scenes/MainParts.h"
#include "ui/MainMenuButtons.h"
#include "ui/ScrollItem.h"
#include "ui/ScrollManager.h"
#include "ui/ScrollSnap.h"
#include "ui/SettingsToggle.h"

namespace scenes::menu {
namespace {

using economy::Cosmetic;
using engine::SceneObject;
using engine::TextAlign;
using engine::Vec2;

// Lays out the settings dialog as four switch rows on the left and three cosmetic pickers on the
// right. A switch row comes back as a set of pointers, which BuildSettings copies into the menu so
// that its handlers have the bar and both captions at hand. A picker has two receivers: its
// scroller goes to the ScrollManager and the parent of its items to the shop. The menu and the
// shop must therefore exist beforehand and outlive the buttons, whose handlers hold references.
constexpr Vec2 kPanelSize{1780, 900};
// The switches fill the left column, the pickers the right one.
constexpr float kSwitchesX = -430;
constexpr float kPickersX = 440;
constexpr float kFirstRowY = 235;
// Rows go down from the first: indices 0 to 3 sit at y 235, 85, -65 and -215.
constexpr float kRowStep = 150;
constexpr float kTextX = -390;
constexpr float kHintWidth = 470;
constexpr float kBarX = 200;
constexpr Vec2 kBarSize{180, 90};
constexpr Vec2 kTrackSize{168, 80};
constexpr float kKnobSize = 76;
constexpr float kKnobTravel = 88;
constexpr float kCaptionX = 345;
// Lower than the row step of 150, so a cover centred on its row stops 7 units short of the halfway
// line to each neighbour and leaves their switches free.
constexpr Vec2 kRowCover{820, 136};
constexpr float kDividerWidth = 800;
constexpr Vec2 kColumnRule{4, 720};

const engine::Color kOffGrey = engine::Color::FromBytes(130, 130, 136);
const engine::Color kDivider = engine::Color::FromBytes(196, 170, 128, 140);
const engine::Color kCoverColour = engine::Color::FromBytes(250, 245, 232, 225);

// Borrowed pointers into a finished row; the scene objects own the parts. `object` is the row
// itself, which the muggins cover needs for its position.
struct Row {
  ui::SettingsToggle* bar;
  SceneObject* onText;
  SceneObject* offText;
  SceneObject* object;
};

// Builds one row at the height given by `index` and returns its parts. The tap handler goes to the
// bar, not to the whole row, so tapping the title or the hint does not reach it.
Row SettingRow(const MenuBuilder& b, SceneObject& panel, const char* name, int index,
               const char* title, const char* hint, Action onTap) {
  SceneObject& row = MenuBuilder::Child(panel, name, {kSwitchesX, kFirstRowY - kRowStep * index});
  MenuBuilder::Label(row, "Name", {kTextX, 28}, title, 44, kInk, TextAlign::Left).bold = true;
  engine::TextLabel& text =
      MenuBuilder::Label(row, "Hint", {kTextX, -6}, hint, 26, kMutedInk, TextAlign::Left);
  // The hint starts at x -390, so wrapping at 470 ends it at 80, clear of the bar, whose left edge
  // is at 200 - 90 = 110. Top alignment makes a second line grow downwards and not up into the
  // title.
  text.maxWidth = kHintWidth;
  text.verticalAlign = engine::TextVAlign::Top;
  // Half a step up is midway to the row above: for row 1, 85 + 75 = 160. The first row has no
  // neighbour above and gets no line.
  if (index > 0)
    b.Tint(MenuBuilder::Child(row, "Divider", {0, kRowStep / 2}), {kDividerWidth, 3}, kDivider);

  SceneObject& barObject = MenuBuilder::Child(row, "Bar", {kBarX, 0});
  barObject.AddComponent<engine::UiRect>(kBarSize);
  auto& bar = barObject.AddComponent<ui::SettingsToggle>();
  bar.travel = kKnobTravel;
  b.Image(MenuBuilder::Child(barObject, "Track"), "UI/ToggleTrack", kTrackSize);
  // Same size and place as the plain track, so it hides that one completely when shown. The toggle
  // is given just this track and the knob; the plain one stays as the background.
  bar.onTrack = &b.Image(MenuBuilder::Child(barObject, "TrackOn"), "UI/ToggleTrackOn", kTrackSize);
  bar.knob = &MenuBuilder::Child(barObject, "Knob");
  b.Image(*bar.knob, "UI/ToggleKnob", {kKnobSize, kKnobSize});
  bar.onClick.AddListener(std::move(onTap));
  // Set after the travel, track and knob are in place. The on state matches the captions below,
  // where OFF starts hidden; the saved setting is not read here.
  bar.SetValue(ui::kToggleOn);

  engine::TextLabel& on = MenuBuilder::Label(row, "OnText", {kCaptionX, 0}, "ON", 36, kOnGreen);
  on.bold = true;
  engine::TextLabel& off = MenuBuilder::Label(row, "OffText", {kCaptionX, 0}, "OFF", 36, kOffGrey);
  off.bold = true;
  // Both captions share one spot, so a change of state has to show one and hide the other.
  off.object().SetActive(false);
  return {&bar, &on.object(), &off.object(), &row};
}

// Lies over the muggins row while auto count is on and takes its taps, so the two stay apart.
SceneObject& MugginsCover(const MenuBuilder& b, SceneObject& panel, const Row& muggins) {
  // A child of the panel, like the row itself, so the row's local position can be used unchanged:
  // (-430, -65) for row 2.
  SceneObject& cover =
      MenuBuilder::Child(panel, "MugginsBlocker", muggins.object->localPosition.xy());
  b.Tint(cover, kRowCover, kCoverColour);
  cover.AddComponent<engine::UiRect>(kRowCover);
  b.Image(MenuBuilder::Child(cover, "Lock", {kBarX, 16}), "Icons/Lock", {60, 60});
  MenuBuilder::Label(cover, "Text", {kBarX + 60, -42}, "Off while auto count is on", 24, kMutedInk);
  return cover;
}

// One picker row: its title, the scroller between two arrows. Every item is the picture, its
// frame and (child 2) the button with the owned mark and the price.
struct PickerLook {
  const char* name;
  const char* title;
  Cosmetic kind;
  Vec2 picture;
  float distance;
};
constexpr float kPickerTop = 250;
// The rows sit at y 250, -15 and -280. The step exceeds the view height of 240, which keeps a gap
// of 25 between neighbouring scrollers.
constexpr float kPickerStep = 265;
constexpr Vec2 kPickerView{560, 240};
constexpr float kPickerHalfWidth = 250;
constexpr float kPickerArrowX = 350;
constexpr float kPickerArrow = 72;
constexpr float kPickerSmall = 0.62f;
constexpr float kPickerTitleY = 112;
constexpr float kPickerPictureY = 10;
constexpr float kPickerPriceY = -92;
constexpr Vec2 kPickerPrice{150, 52};
constexpr float kPickerMark = 52;
// Pickers() reads this table by position and ties entries 0, 1 and 2 to the card back, card style
// and table fields. Reordering it means changing those calls too.
constexpr PickerLook kPickers[] = {
    {"CardBackPicker", "Card back", Cosmetic::CardBack, {96, 134}, 150},
    {"CardTypePicker", "Card style", Cosmetic::CardType, {140, 140}, 180},
    {"BackgroundPicker", "Table", Cosmetic::Background, {220, 124}, 230},
};
const engine::Color kDimmedItem{0.72f, 0.72f, 0.76f, 0.8f};
const engine::Color kPickerGlow = engine::Color::FromBytes(255, 214, 120, 90);
const engine::Color kPickerOwned = engine::Color::FromBytes(46, 150, 64);

void PickerItem(const MenuBuilder& b, SceneObject& content, const PickerLook& look, int index) {
  SceneObject& item = MenuBuilder::Child(content, "Item" + std::to_string(index));
  engine::SpriteRenderer& picture =
      b.Image(MenuBuilder::Child(item, "Picture", {0, kPickerPictureY}),
              economy::CosmeticPicture(look.kind, index), look.picture);
  // The glow frame is created after the picture, so the order is what keeps the picture on top of
  // it.
  picture.order = 1;
  b.Image(MenuBuilder::Child(item, "Frame", {0, kPickerPictureY}), "UI/Glow", look.picture * 1.5f)
      .color = kPickerGlow;
  // Has to stay the third child, after Picture and Frame; a child added before it would shift its
  // index.
  SceneObject& button = MenuBuilder::Child(item, "Button", {0, kPickerPriceY});
  button.AddComponent<engine::UiRect>(kPickerPrice);
  button.AddComponent<engine::Button>();
  SceneObject& owned = MenuBuilder::Child(button, "Owned");
  b.Image(owned, "UI/ButtonRound", {kPickerMark, kPickerMark}).color = kPickerOwned;
  b.Image(MenuBuilder::Child(owned, "Check"), "Icons/Check", {34, 34}).order = 1;
  engine::TextLabel& price = MenuBuilder::Label(button, "Price", {16, 1}, "", 30, engine::kWhite);
  price.bold = true;
  price.order = 2;
  // Plate and coin hang on the price label, so hiding the label hides them as well. The offset
  // (-16, -1) cancels the label's own (16, 1) and centres the plate on the button.
  SceneObject& plate = MenuBuilder::Child(price.object(), "Plate", {-16, -1});
  b.Sliced(plate, "UI/ButtonGold", kPickerPrice).order = 1;
  b.Image(MenuBuilder::Child(price.object(), "Coin", {-62, -1}), "Icons/Coin", {36, 36}).order = 2;
  item.AddComponent<DLW::UI::ScrollItem>().images = {&picture};
}

// Builds one picker row and has two results: the scroller is returned, and the object holding the
// items is written through `list`, which must not be null.
DLW::UI::ScrollSnap& Picker(const MenuBuilder& b, SceneObject& column, int row,
                            const PickerLook& look, SceneObject** list) {
  SceneObject& rowObject =
      MenuBuilder::Child(column, look.name, {0, kPickerTop - kPickerStep * row});
  MenuBuilder::Label(rowObject, "Title", {0, kPickerTitleY}, look.title, 34, kInk).bold = true;
  const MenuBuilder::SnapRow picker =
      MenuBuilder::SnapRowView(MenuBuilder::Child(rowObject, "View"), kPickerView, look.distance,
                               kPickerSmall, kDimmedItem, kPickerHalfWidth);
  for (int i = 0; i < economy::CosmeticCount(look.kind); ++i)
    PickerItem(b, *picker.content, look, i);
  // Makes the left arrow, then the right one, level with the pictures and not with the middle of
  // the row.
  for (const bool left : {true, false})
    b.SnapArrow(rowObject, *picker.snap, {left ? -kPickerArrowX : kPickerArrowX, kPickerPictureY},
                kPickerArrow, left);
  *list = picker.content;
  return *picker.snap;
}

ui::ScrollManager& Pickers(const MenuBuilder& b, SceneObject& panel,
                           economy::CoinShopManager& shop) {
  SceneObject& column = MenuBuilder::Child(panel, "Pickers", {kPickersX, 0});
  auto& pickers = column.AddComponent<ui::ScrollManager>();
  pickers.coinShopManager = &shop;
  // The last argument is the address of a shop field, which Picker() fills with the parent of the
  // items it has just made.
  pickers.cardBackSetter = &Picker(b, column, 0, kPickers[0], &shop.parentBack);
  pickers.cardTypeSetter = &Picker(b, column, 1, kPickers[1], &shop.parentType);
  pickers.backgroundSetter = &Picker(b, column, 2, kPickers[2], &shop.parentBg);
  return pickers;
}

}  // namespace

void BuildSettings(const MenuBuilder& b, ui::MainMenuButtons& menu,
                   economy::CoinShopManager& shop) {
  SceneObject& panel = b.Dialog("SettingsCanvas", kMenuOrder, "Settings", kPanelSize, "Settings",
                                [&menu] { menu.CloseSettings(); });
  b.Tint(MenuBuilder::Child(panel, "ColumnRule", {0, -10}), kColumnRule, kDivider);
  menu.scrollManager = &Pickers(b, panel, shop);
  const Row sound = SettingRow(b, panel, "SoundRow", 0, "Sound", "Card, peg and button sounds.",
                               [&menu] { menu.SoundBarClicked(); });
  // The handlers and the blocker go by bar position, not by setting: MidBarClicked serves auto
  // count, RightBarClicked serves muggins.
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
  MenuBuilder::Label(panel, "Saved", {kSwitchesX, -350}, "Every change is saved at once.", 26,
                     kMutedInk);
  // Dialog() returns the panel; its parent is the canvas, which takes the veil along when it is
  // shown or hidden.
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
  // Comes after the rows because it copies the muggins row's position. It is left active here, and
  // the menu gets the pointer with which to switch it.
  menu.rightBarBlocker = &MugginsCover(b, panel, muggins);
}

}  // namespace scenes::menu
