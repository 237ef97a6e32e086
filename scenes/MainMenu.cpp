// The menu canvas: the player's card, coins, the top buttons, the title, play and the tip line.
#include <algorithm>

#include "economy/EconomyConstants.h"
#include "look/Pictures.h"
#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "scenes/MainParts.h"
#include "ui/MainMenuButtons.h"
#include "ui/ScreenEdges.h"

namespace scenes::menu {
namespace {

using engine::SceneObject;
using engine::TextAlign;
using engine::Vec2;

// The top bar keeps this far below the window's top edge, the tip line above its bottom edge.
constexpr float kTopInset = 90;
constexpr float kTipInset = 38;
// The y of 0 is relative to the TopBar object, which an EdgeAnchor keeps near the window's top
// edge. The same holds for kCoinBar, so moving the whole bar is done through kTopInset and not
// here.
constexpr Vec2 kPlayerCard{-600, 0};
constexpr Vec2 kPlayerCardSize{640, 160};
constexpr float kPortraitSize = 124;
constexpr Vec2 kExpBarSize{330, 30};
constexpr Vec2 kCoinBar{330, 0};
constexpr Vec2 kCoinBarSize{360, 112};
constexpr float kTopButtonSize = 108;
// The centres are 125 apart and the buttons 108 wide, which leaves 17 between neighbours.
constexpr float kTopButtonsX[] = {610, 735, 860};

constexpr float kTitleY = 300;
constexpr float kTitleSize = 150;
constexpr float kFanY = 40;
constexpr float kFanSize = 320;
constexpr Vec2 kPlay{0, -200};
constexpr Vec2 kPlaySize{540, 150};
// With an unfinished game, Continue and Play share the row, Continue first.
constexpr Vec2 kContinue{-235, -200};
// At -235 and 235 with a width of 430, the pair covers -450 to -20 and 20 to 450. A wider
// kPairSize needs both centres moved outwards, or the 40 unit gap closes.
constexpr Vec2 kPlayBeside{235, -200};
constexpr Vec2 kPairSize{430, 150};
constexpr float kRowY = -365;
constexpr float kRowButtonSize = 116;
constexpr float kRowStep = 230;
constexpr float kRowCaptionY = -80;
constexpr float kTipSize = 30;
constexpr float kTipHeight = 70;
constexpr Vec2 kRewards{-640, 40};
constexpr Vec2 kRecord{640, -40};
constexpr Vec2 kRecordSize{420, 290};

const engine::Color kTipBand{0, 0, 0, 0.38f};

// The chosen table's backdrop, first on the menu's canvas: the menu hides whatever is drawn
// behind it, such as the panels that set up there at the start.
void Backdrop(const MenuBuilder& b, SceneObject& canvas, ui::MainMenuButtons& menu) {
  // The stored choice is forced into the range of existing tables before it picks a picture: -1
  // becomes 0, and a number at or above kBackgroundCount becomes the last table. The clamp needs a
  // count of at least 1, as its bounds would otherwise be reversed.
  const int table = std::clamp(persist::Get(b.app().prefs(), persist::kChosenBackground), 0,
                               economy::kBackgroundCount - 1);
  menu.backdropImage =
      &b.Cover(MenuBuilder::Child(canvas, "Backdrop"), look::BackgroundPicture(table));
}

// Creates the card and leaves pointers to its changing parts in the menu. The portrait starts as
// avatar 0 and the texts with fixed starting values; unlike Backdrop and Title, nothing is read
// from the preferences here.
void PlayerCard(const MenuBuilder& b, SceneObject& parent, ui::MainMenuButtons& menu) {
  SceneObject& card = MenuBuilder::Child(parent, "PlayerCard", kPlayerCard);
  b.Sliced(card, "UI/PanelDark", kPlayerCardSize);
  // The rect has the card's full size and sits on the same object as the button, so the card as a
  // whole opens the profile, not just the portrait.
  card.AddComponent<engine::UiRect>(kPlayerCardSize);
  card.AddComponent<engine::Button>().onClick.AddListener([&menu] { menu.OpenProfile(); });
  SceneObject& portrait = MenuBuilder::Child(card, "Portrait", {-232, 0});
  menu.portraitImage = &b.Image(portrait, look::AvatarPicture(0), {kPortraitSize, kPortraitSize});
  menu.playerNameText =
      &MenuBuilder::Label(card, "Name", {-150, 32}, "", 42, kCream, TextAlign::Left);
  menu.playerNameText->bold = true;
  SceneObject& badge = MenuBuilder::Child(card, "Level", {-118, -30});
  b.Image(badge, "UI/CountBox", {66, 66});
  menu.levelText = &MenuBuilder::Label(badge, "Text", {0, 1}, "1", 30, kGold);
  menu.levelText->bold = true;
  menu.levelText->outlineColor = kOutline;
  menu.levelText->outlineWidth = 2;
  // The bar's fill grows from the bar's left end, where its scaled object sits.
  SceneObject& back = MenuBuilder::Child(card, "ExpBack", {80, -30});
  b.Sliced(back, "UI/ProgressBack", kExpBarSize);
  // The fill is pushed right by half its width inside an object standing on the left end, so
  // scaling that object in x keeps the left edge fixed. With a width of 330 the object is at -165;
  // at scale 0.5 the fill's centre lands at -165 + 82.5 and it covers -165 to 0, the left half.
  // Scaling the fill itself would shrink it towards its middle.
  SceneObject& bar = MenuBuilder::Child(back, "ExpBar", {-kExpBarSize.x / 2, 0});
  b.Sliced(MenuBuilder::Child(bar, "Fill", {kExpBarSize.x / 2, 0}), "UI/ProgressFill", kExpBarSize);
  menu.expBar = &bar;
  // The text is a child of the bar's back and not of the scaled object, so it keeps its shape and
  // place while the fill changes.
  menu.neededExp = &MenuBuilder::Label(back, "Text", {0, 0}, "0/300", 22, engine::kWhite);
  menu.neededExp->bold = true;
  menu.neededExp->outlineColor = kOutline;
  menu.neededExp->outlineWidth = 2;
}

void CoinBar(const MenuBuilder& b, SceneObject& parent, ui::MainMenuButtons& menu) {
  SceneObject& bar = MenuBuilder::Child(parent, "CoinBar", kCoinBar);
  b.Sliced(bar, "UI/PanelDark", kCoinBarSize);
  b.Image(MenuBuilder::Child(bar, "Icon", {-120, 0}), "Icons/Coin", {92, 92});
  menu.coin = &MenuBuilder::Label(bar, "Coin", {30, 0}, "0", 52, kGold);
  menu.coin->bold = true;
}

void TopButtons(const MenuBuilder& b, SceneObject& parent, ui::MainMenuButtons& menu) {
  const float y = 0;
  b.RoundButton(parent, "FeedbackButton", {kTopButtonsX[0], y}, "UI/ButtonRoundRed",
                "Icons/Feedback", kTopButtonSize, [&menu] { menu.OpenReport(); });
  b.RoundButton(parent, "SettingsButton", {kTopButtonsX[1], y}, "UI/ButtonRoundDark",
                "Icons/Settings", kTopButtonSize, [&menu] { menu.OpenSettings(); });
  b.RoundButton(parent, "ExitButton", {kTopButtonsX[2], y}, "UI/ButtonRoundDark", "Icons/Power",
                kTopButtonSize, [&menu] { menu.OpenExitCanvas(); });
}

void Title(const MenuBuilder& b, SceneObject& parent, ui::MainMenuButtons& menu) {
  // The same guard as for the backdrop: a stored style out of range falls to the nearest valid
  // one, so the preview picture is requested for an existing card style.
  const int style = std::clamp(persist::Get(b.app().prefs(), persist::kChosenType), 0,
                               economy::kCardTypeCount - 1);
  SceneObject& glow = MenuBuilder::Child(parent, "Glow", {0, 110});
  b.Image(glow, "UI/Glow", {1100, 800}).color = engine::kWhite.WithAlpha(0.32f);
  menu.fanImage = &b.Image(MenuBuilder::Child(parent, "Fan", {0, kFanY}),
                           look::CardStylePreviewPicture(style), {kFanSize, kFanSize});
  engine::TextLabel& title =
      MenuBuilder::Label(parent, "Title", {0, kTitleY}, "Cribbage", kTitleSize, kGold);
  title.bold = true;
  title.serif = true;
  title.outlineColor = engine::Color::FromBytes(60, 30, 10, 200);
  title.outlineWidth = 6;
}

// A round button with its caption under it.
engine::Button& RowButton(const MenuBuilder& b, SceneObject& row, const char* name, int slot,
                          const char* icon, const char* caption, Action onClick) {
  // Subtracting 1.5 centres four slots around the row's origin: slots 0 to 3 land at -345, -115,
  // 115 and 345. A fifth button would need 2 here to keep the row centred.
  const float x = (static_cast<float>(slot) - 1.5f) * kRowStep;
  engine::Button& button =
      b.RoundButton(row, name, {x, 0}, "UI/ButtonRound", icon, kRowButtonSize, std::move(onClick));
  // The caption hangs on the button's own object and so moves with it. Half of the 116 unit button
  // is 58, so a caption at -80 has its centre 22 below the button's edge.
  engine::TextLabel& text =
      MenuBuilder::Label(button.object(), "Caption", {0, kRowCaptionY}, caption, 32, kCream);
  text.bold = true;
  text.outlineColor = kOutline;
  text.outlineWidth = 2;
  return button;
}

void Buttons(const MenuBuilder& b, SceneObject& parent, ui::MainMenuButtons& menu) {
  // Asked once, while the menu is being built, and reused for the position, size and wording below
  // so that they agree. A save that appears or goes away later does not rearrange these buttons.
  const bool saved = menu.SavedGameWaiting();
  if (saved) {
    b.Button(parent, "ContinueButton", kContinue, "UI/ButtonGold", kPairSize, "CONTINUE",
             [&menu] { menu.ContinueGame(); });
  }
  // Without a saved game this is the single wide button in the middle; with one it shrinks and
  // moves right to make room for Continue. Both forms open the bet panel, so resuming happens
  // through Continue alone.
  b.Button(parent, "PlayButton", saved ? kPlayBeside : kPlay, "UI/ButtonPrimary",
           saved ? kPairSize : kPlaySize, saved ? "NEW GAME" : "PLAY",
           [&menu] { menu.ShowBetCanvas(); });
  SceneObject& row = MenuBuilder::Child(parent, "Row", {0, kRowY});
  RowButton(b, row, "ProfileButton", 0, "Icons/Person", "Profile", [&menu] { menu.OpenProfile(); });
  RowButton(b, row, "ShopButton", 1, "Icons/Shop", "Shop", [&menu] { menu.OpenShop(); });
  RowButton(b, row, "TutorialButton", 2, "Icons/Question", "How to play",
            [&menu] { menu.OpenTutorial(); });
  RowButton(b, row, "CreditsButton", 3, "Icons/Info", "Credits", [&menu] { menu.OpenCredits(); });
}

// Across from the free coins: the player's record, which opens the profile.
void Record(const MenuBuilder& b, SceneObject& parent, ui::MainMenuButtons& menu) {
  SceneObject& card = MenuBuilder::Child(parent, "Record", kRecord);
  b.Sliced(card, "UI/PanelDark", kRecordSize);
  card.AddComponent<engine::UiRect>(kRecordSize);
  card.AddComponent<engine::Button>().onClick.AddListener([&menu] { menu.OpenProfile(); });
  b.Image(MenuBuilder::Child(card, "Trophy", {0, 78}), "Icons/Trophy", {96, 96});
  MenuBuilder::Label(card, "Title", {0, 0}, "Your record", 36, kGold).bold = true;
  menu.recordText = &MenuBuilder::Label(card, "Text", {0, -72}, "", 28, kCream);
}

void Tip(const MenuBuilder& b, SceneObject& parent, ui::MainMenuButtons& menu) {
  SceneObject& band = MenuBuilder::Child(parent, "TipBand");
  b.Tint(band, {kReference.x, kTipHeight}, kTipBand);
  band.AddComponent<ui::WindowCover>().widthOnly = true;
  // The band is given no position of its own, as the anchor supplies it. Clearing top picks the
  // window's bottom edge, whereas the TopBar's anchor leaves that flag at its default.
  auto& anchor = band.AddComponent<ui::EdgeAnchor>();
  anchor.top = false;
  anchor.inset = kTipInset;
  menu.tipText = &MenuBuilder::Label(band, "Tip", {0, 0}, "", kTipSize, kCream);
  menu.tipText->maxWidth = kReference.x - 120;
}

}  // namespace

// Builds the canvas in two layers, the backdrop and a "Menu" object with the controls, and returns
// the places other builders need. It fills the menu's pointers along the way and registers lambdas
// holding a reference to the menu, so the controller must exist beforehand and outlive the canvas.
MenuAnchors BuildMenu(const MenuBuilder& b, ui::MainMenuButtons& menu) {
  SceneObject& canvas = b.Canvas("MenuCanvas", kMenuOrder);
  // Has to come before the "Menu" child is created, because the backdrop must be the canvas's
  // first child to lie behind the controls.
  Backdrop(b, canvas, menu);
  SceneObject& root = MenuBuilder::Child(canvas, "Menu");
  MenuAnchors anchors;
  anchors.menu = &root;
  Title(b, root, menu);
  SceneObject& top = MenuBuilder::Child(root, "TopBar");
  top.AddComponent<ui::EdgeAnchor>().inset = kTopInset;
  PlayerCard(b, top, menu);
  CoinBar(b, top, menu);
  TopButtons(b, top, menu);
  Buttons(b, root, menu);
  Record(b, root, menu);
  Tip(b, root, menu);
  // An empty object that just marks the spot; the reward buttons are placed relative to it. Both
  // anchors are set by the time they are returned.
  anchors.rewards = &MenuBuilder::Child(root, "Rewards", kRewards);
  return anchors;
}

}  // namespace scenes::menu
