// The profile panel: the portrait picker, the name field and the statistics table.
#include <string>

#include "economy/EconomyConstants.h"
#include "look/Pictures.h"
#include "persist/PrefKeys.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "scenes/MainParts.h"
#include "ui/MainMenuButtons.h"
#include "ui/PlayerName.h"
#include "ui/ScrollItem.h"
#include "ui/ScrollSnap.h"
#include "ui/Statistics.h"

namespace scenes::menu {
namespace {

using engine::SceneObject;
using engine::TextAlign;
using engine::Vec2;

// Lays out the profile dialog in two halves: portrait picker and name field on the left, the table
// of results on the right. BuildProfile creates the dialog, lets the helpers fill it and stores
// the picker, the name field and the canvas in the menu controller. The table's cells are not
// stored anywhere here; they start at "0" and can be told apart by their object names. Finishing a
// name edit calls back into the controller, which must outlive the panel.
constexpr Vec2 kPanelSize{1500, 740};
constexpr float kLeftX = -370;
constexpr float kPickerY = 150;
constexpr Vec2 kPickerSize{560, 240};
constexpr float kAvatarSize = 200;
// Smaller than the 200 unit portrait on purpose, because the neighbours are shrunk: at 0.62 a
// portrait is 124 wide, so the next one covers 113 to 237 while the middle one ends at 100.
constexpr float kAvatarDistance = 175;
constexpr float kAvatarSmall = 0.62f;
constexpr float kPickerHalfWidth = 200;
constexpr float kArrowOffset = 310;
constexpr float kArrowSize = 88;
constexpr Vec2 kNameFieldSize{560, 96};
constexpr float kNameY = -150;

constexpr float kTableX = 330;
constexpr float kTableY = -70;
constexpr float kColumnX[] = {-30, 130, 290};
constexpr float kRowTitleX = -320;
constexpr float kFirstRowY = 150;
constexpr float kRowStep = 78;
constexpr Vec2 kStripeSize{740, 66};
constexpr float kStripeX = 20;

const engine::Color kDimmedAvatar{0.7f, 0.72f, 0.78f, 0.85f};
const engine::Color kStripe = engine::Color::FromBytes(120, 90, 50, 26);
const engine::Color kPlaceholderInk = engine::Color::FromBytes(150, 130, 110);

DLW::UI::ScrollSnap& PortraitPicker(const MenuBuilder& b, SceneObject& panel) {
  const MenuBuilder::SnapRow row = MenuBuilder::SnapRowView(
      MenuBuilder::Child(panel, "Portraits", {kLeftX, kPickerY}), kPickerSize, kAvatarDistance,
      kAvatarSmall, kDimmedAvatar, kPickerHalfWidth);
  // Portraits are added in index order, so an item's place in the row is also the number that
  // AvatarPicture takes. Inserting another child among them would shift that match.
  for (int i = 0; i < economy::kAvatarCount; ++i) {
    SceneObject& item = MenuBuilder::Child(*row.content, "Avatar" + std::to_string(i));
    engine::SpriteRenderer& picture =
        b.Image(item, look::AvatarPicture(i), {kAvatarSize, kAvatarSize});
    item.AddComponent<DLW::UI::ScrollItem>().images = {&picture};
  }
  // The row is a local value, but the snap it points to belongs to the scene, so the reference
  // stays good after the return.
  return *row.snap;
}

engine::TextInput& NameField(const MenuBuilder& b, SceneObject& panel, ui::MainMenuButtons& menu) {
  MenuBuilder::Label(panel, "NameTitle", {kLeftX, kNameY + 82}, "Your name", 34, kInk).bold = true;
  SceneObject& field = MenuBuilder::Child(panel, "Name", {kLeftX, kNameY});
  b.Sliced(field, "UI/InputField", kNameFieldSize);
  field.AddComponent<engine::UiRect>(kNameFieldSize);
  auto& input = field.AddComponent<engine::TextInput>();
  // The hint below is written from the same constant, so the number shown and the limit enforced
  // cannot differ.
  input.characterLimit = ui::kNameCharacterLimit;
  // Typed text is shown as typed: these labels draw no rich text.
  input.placeholder = &MenuBuilder::Label(field, "Placeholder", {}, "", 40, kPlaceholderInk);
  input.textLabel = &MenuBuilder::Label(field, "Text", {}, "", 40, kInk);
  // The edited text handed to the listener is ignored; the controller has the field itself through
  // menu.playerName, set in BuildProfile.
  input.onEndEdit.AddListener([&menu](const std::string&) { menu.EndEditingName(); });
  MenuBuilder::Label(
      panel, "NameHint", {kLeftX, kNameY - 78},
      "Tap to rename, up to " + std::to_string(ui::kNameCharacterLimit) + " characters", 24,
      kMutedInk);
  return input;
}

void StatisticsRow(const MenuBuilder& b, SceneObject& table, int index, std::string_view key,
                   const std::string& title) {
  // Rows run downwards from the first: index 0 is at 150, 1 at 72, 2 at -6. The headers use the
  // same step upwards, at 228.
  const float y = kFirstRowY - kRowStep * static_cast<float>(index);
  if (index % 2 == 0)
    b.Tint(MenuBuilder::Child(table, "Stripe" + std::to_string(index), {0, y}), kStripeSize,
           kStripe);
  MenuBuilder::Label(table, std::string(key) + "Title", {kRowTitleX, y}, title, 34, kInk,
                     TextAlign::Left)
      .bold = true;
  // The row object is named by the bare key and its cells Column0 to Column2. As no pointers are
  // kept, renaming them breaks any lookup by name.
  SceneObject& row = MenuBuilder::Child(table, std::string(key), {0, y});
  for (int column = 0; column < 3; ++column)
    MenuBuilder::Label(row, "Column" + std::to_string(column), {kColumnX[column], 0}, "0", 34,
                       kInk);
}

void Statistics(const MenuBuilder& b, SceneObject& panel) {
  SceneObject& heading = MenuBuilder::Child(panel, "StatisticsTitle", {kTableX, 225});
  b.Image(MenuBuilder::Child(heading, "Trophy", {-150, 0}), "Icons/Trophy", {70, 70});
  MenuBuilder::Label(heading, "Text", {20, 0}, "Statistics", 44, kInk).bold = true;
  SceneObject& table = MenuBuilder::Child(panel, "StatisticsTexts", {kTableX, kTableY});
  const char* headers[] = {"Wins", "Losses", "Win rate"};
  for (int column = 0; column < 3; ++column) {
    MenuBuilder::Label(table, std::string("Header") + headers[column],
                       {kColumnX[column], kFirstRowY + kRowStep}, headers[column], 28, kMutedInk)
        .bold = true;
  }
  int index = 0;
  for (std::string_view name : persist::kDifficultyNames) {
    StatisticsRow(b, table, index, name, std::string(name));
    ++index;
  }
  // The divider lies at 150 - 273 = -123, halfway between row 3 at -84 and row 4 at -162. It
  // separates the total properly only when four difficulties come first, so 3.5 must change along
  // with their number.
  b.Tint(MenuBuilder::Child(table, "TotalDivider", {kStripeX, kFirstRowY - kRowStep * 3.5f}),
         {kStripeSize.x, 3}, kInk.WithAlpha(0.4f));
  // The index has moved past the last difficulty, so the total takes the next free row and
  // continues the stripes.
  StatisticsRow(b, table, index, ui::kTotalRow, "All games");
}

}  // namespace

void BuildProfile(const MenuBuilder& b, ui::MainMenuButtons& menu) {
  SceneObject& panel = b.Dialog("ProfileCanvas", kMenuOrder, "Profile", kPanelSize, "Profile",
                                [&menu] { menu.CloseProfile(); });
  DLW::UI::ScrollSnap& picker = PortraitPicker(b, panel);
  for (const bool left : {true, false})
    b.SnapArrow(panel, picker, {kLeftX + (left ? -kArrowOffset : kArrowOffset), kPickerY},
                kArrowSize, left);
  MenuBuilder::Label(panel, "PortraitHint", {kLeftX, kPickerY - 140},
                     "Swipe or use the arrows to choose your portrait", 26, kMutedInk);
  menu.playerName = &NameField(b, panel, menu);
  Statistics(b, panel);
  // The canvas is left active here, unlike those of the feedback, credits and exit dialogs. It
  // shares the menu's canvas order.
  menu.profileCanvas = panel.parent();
  menu.portraitSetter = &picker;
}

}  // namespace scenes::menu
