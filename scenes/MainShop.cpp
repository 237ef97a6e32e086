// The shop panel with its three tabs of items, and the buy dialog that every item opens.
#include <string>

#include "economy/CoinShopManager.h"
#include "economy/Cosmetics.h"
#include "platform/App.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "scenes/MainParts.h"
#include "ui/MainMenuButtons.h"

namespace scenes::menu {
namespace {

using economy::Cosmetic;
using engine::SceneObject;
using engine::Vec2;

// Builds the shop dialog and the separate buy dialog. The items of a cosmetic kind are laid out in
// a grid under one list object, and the three lists lie on the same spot, so a tab is opened by
// showing its list and hiding the others. The shop manager and the menu hold pointers to the same
// lists, and the shop finds the parts of an item by child index, which makes the creation order in
// Item() binding. BuildShop connects everything before it opens the first tab and hides the
// canvas.
constexpr Vec2 kPanelSize{1700, 940};
constexpr Vec2 kCoinAt{-640, 390};
constexpr Vec2 kCoinPlate{300, 84};
constexpr float kTabsY = 285;
constexpr float kTabStep = 330;
constexpr Vec2 kTabSize{310, 92};
constexpr Vec2 kTabRule{1560, 4};
constexpr float kGridTop = 70;

// Where the drawn parts of an item sit: its place in the grid, and the parts in the item.
struct Grid {
  int columns;
  Vec2 step;       // between item centres
  Vec2 picture;    // the picture's drawn size
  float pictureY;  // its centre above the item's centre
  Vec2 plate;      // the frame behind the picture
};
constexpr Vec2 kPriceSize{200, 66};
constexpr float kPriceY = -125;
constexpr Vec2 kOwnedSize{220, 60};

// The card back layout doubles as the fallback: its case leaves the switch and reaches the last
// return, so a value outside the three kinds still gets a usable grid.
Grid GridOf(Cosmetic kind) {
  switch (kind) {
    case Cosmetic::CardType:
      return {3, {440, 330}, {190, 190}, 22, {250, 240}};
    case Cosmetic::Background:
      return {4, {385, 330}, {330, 186}, 20, {356, 212}};
    case Cosmetic::CardBack:
      break;
  }
  return {4, {340, 330}, {150, 210}, 22, {200, 250}};
}

// Drawn over the tab's panel in this order: the frame, the picture, then the parts that say
// whether it is owned.
constexpr int kPictureOrder = 1;
// The marks lie above frame and picture, and their icons and texts one step higher, so a lock or
// price stays readable where it overlaps the picture.
constexpr int kMarkOrder = 3;
constexpr int kMarkTextOrder = 4;

const engine::Color kPlate = engine::kWhite.WithAlpha(0.16f);
const engine::Color kOwnedGreen = engine::Color::FromBytes(46, 150, 64);

// Hands the same sprite back, so that an order can be set around the call that creates it and a
// colour can still be chained on.
engine::SpriteRenderer& Ordered(engine::SpriteRenderer& sprite, int order) {
  sprite.order = order;
  return sprite;
}

// The children the shop expects, in order: 0 the lock, 1 the coin, 2 the price button (its
// child 0 the price), 3 the owned mark; then the frame and the picture.
void Item(const MenuBuilder& b, SceneObject& list, Cosmetic kind, int index) {
  // Fills the grid row by row. With 4 columns and a step of 340 by 330, index 5 is column 1 of row
  // 1, so x = (1 - 1.5) * 340 = -170 and y = -330. A last row that is not full starts at the left
  // like the others.
  const Grid grid = GridOf(kind);
  const int column = index % grid.columns;
  const int row = index / grid.columns;
  const float x = (static_cast<float>(column) - (grid.columns - 1) / 2.0f) * grid.step.x;
  SceneObject& item = MenuBuilder::Child(list, "Item" + std::to_string(index),
                                         {x, -static_cast<float>(row) * grid.step.y});
  // The picture's top right corner, moved 14 inwards on both axes. For a card back of 150 by 210
  // raised by 22 that is (75 - 14, 22 + 105 - 14) = (61, 113).
  const Vec2 corner{grid.picture.x / 2 - 14, grid.pictureY + grid.picture.y / 2 - 14};
  SceneObject& lock = MenuBuilder::Child(item, "Lock", corner);
  Ordered(b.Image(lock, "UI/ButtonRoundDark", {58, 58}), kMarkOrder);
  Ordered(b.Image(MenuBuilder::Child(lock, "Icon", {0, 2}), "Icons/Lock", {36, 36}),
          kMarkTextOrder);
  SceneObject& coin = MenuBuilder::Child(item, "Coin", {-kPriceSize.x / 2 + 36, kPriceY});
  Ordered(b.Image(coin, "Icons/Coin", {46, 46}), kMarkTextOrder);
  engine::Button& buy = b.Button(item, "BuyButton", {0, kPriceY}, "UI/ButtonGold", kPriceSize,
                                 std::string(economy::CosmeticPriceText(kind, index)), [] {});
  // Relies on how a button is put together: its plate is a sprite on the button object and its
  // caption is child 0. Both lookups are dereferenced without a check.
  Ordered(*buy.object().GetComponent<engine::SpriteRenderer>(), kMarkOrder);
  engine::TextLabel& price = *buy.object().Child(0).GetComponent<engine::TextLabel>();
  // Moves the price right of centre to make room for the coin, which is centred at x -100 + 36 =
  // -64.
  price.object().localPosition.x = 18;
  price.order = kMarkTextOrder;
  // Replaces the size derived from the button's height, which would be 66 * 0.4 = 26.4.
  price.fontSize = 36;
  // Takes the same place as the price button. Both are left active here, so one of them has to be
  // hidden once it is known whether the item is owned.
  SceneObject& owned = MenuBuilder::Child(item, "Owned", {0, kPriceY});
  Ordered(b.Sliced(owned, "UI/NoticePill", kOwnedSize), kMarkOrder).color = kOwnedGreen;
  Ordered(b.Image(MenuBuilder::Child(owned, "Check", {-74, 0}), "Icons/Check", {38, 38}),
          kMarkTextOrder);
  engine::TextLabel& ownedText =
      MenuBuilder::Label(owned, "Text", {18, 1}, "OWNED", 28, engine::kWhite);
  ownedText.bold = true;
  ownedText.order = kMarkTextOrder;
  // Frame and picture are added last so that indices 0 to 3 stay with the parts the shop looks up;
  // the draw order does not depend on it.
  b.Sliced(MenuBuilder::Child(item, "Frame", {0, grid.pictureY}), "UI/PanelDark", grid.plate)
      .color = kPlate;
  Ordered(b.Image(MenuBuilder::Child(item, "Picture", {0, grid.pictureY}),
                  economy::CosmeticPicture(kind, index), grid.picture),
          kPictureOrder);
}

SceneObject& Tab(const MenuBuilder& b, SceneObject& panel, Cosmetic kind, const char* name) {
  SceneObject& list = MenuBuilder::Child(panel, name, {0, kGridTop});
  for (int i = 0; i < economy::CosmeticCount(kind); ++i)
    Item(b, list, kind, i);
  return list;
}

void TabButton(const MenuBuilder& b, SceneObject& panel, ui::MainMenuButtons& menu, int slot,
               const char* caption, Action onClick) {
  // Slot 1 is the middle: slots 0, 1 and 2 land at x -330, 0 and 330. With tabs 310 wide this
  // leaves gaps of 20.
  const float x = (static_cast<float>(slot) - 1) * kTabStep;
  engine::Button& tab = b.Button(panel, std::string("TabButton") + std::to_string(slot),
                                 {x, kTabsY}, "UI/Tab", kTabSize, caption, std::move(onClick));
  // The slot is also the index into the menu's plates, so it must match the tab it opens and stay
  // within that array.
  menu.tabPlates[slot] = tab.object().GetComponent<engine::SpriteRenderer>();
}

void CoinBox(const MenuBuilder& b, SceneObject& panel, ui::MainMenuButtons& menu) {
  SceneObject& box = MenuBuilder::Child(panel, "Coins", kCoinAt);
  b.Sliced(box, "UI/PanelDark", kCoinPlate);
  b.Image(MenuBuilder::Child(box, "Icon", {-100, 0}), "Icons/Coin", {64, 64});
  menu.shopUICoin = &MenuBuilder::Label(box, "Coin", {26, 0}, "0", 42, kGold);
  menu.shopUICoin->bold = true;
}

// The dialog an item opens: its picture, the offer, and yes and no, or OK and a video.
constexpr Vec2 kDialogSize{1240, 700};
constexpr Vec2 kDialogRibbon{640, 150};
constexpr Vec2 kPictureAt{-400, 10};
constexpr Vec2 kPictureBox{300, 380};
constexpr float kTextX = 150;
constexpr Vec2 kDialogButton{290, 110};
constexpr float kButtonsY = -105;
constexpr Vec2 kAdButton{560, 100};

// Builds the dialog once, with an empty text and a plain picture, to be filled for whichever item
// is chosen. BUY goes straight to the shop, while the other buttons go to the menu.
void BuyDialog(const MenuBuilder& b, ui::MainMenuButtons& menu, economy::CoinShopManager& shop) {
  SceneObject& canvas = b.Canvas("BuyCanvas", kBuyOrder);
  kit::Veil(canvas);
  SceneObject& panel = kit::DarkPanel(canvas, "Panel", {}, kDialogSize);
  SceneObject& ribbon = MenuBuilder::Child(panel, "Title", {0, kDialogSize.y / 2});
  b.Image(ribbon, "UI/RibbonGold", kDialogRibbon);
  kit::Label(MenuBuilder::Child(ribbon, "Text", {0, 12}), "PURCHASE", 50, engine::kWhite);
  SceneObject& picture = MenuBuilder::Child(panel, "Picture", kPictureAt);
  menu.buyImage = &b.Image(MenuBuilder::Child(picture, "Image"), "UI/Solid", kPictureBox);
  // The menu gets the box as well as the image, so the room of 300 by 380 stays known whatever
  // size a later picture is drawn at.
  menu.buyImageBox = kPictureBox;
  menu.buyText = &kit::Label(MenuBuilder::Child(panel, "Text", {kTextX, 95}), "", 36, kCream);
  menu.buyText->maxWidth = 820;
  // NO and BUY share a parent so that one switch hides the pair; the OK button sits at the same
  // point and takes their place.
  SceneObject& yesNo = MenuBuilder::Child(panel, "YesNo", {kTextX, kButtonsY});
  b.Button(yesNo, "NoButton", {-160, 0}, "UI/ButtonSecondary", kDialogButton, "NO",
           [&menu] { menu.CloseBuyCanvas(); });
  b.Button(yesNo, "YesButton", {160, 0}, "UI/ButtonPrimary", kDialogButton, "BUY",
           [&shop] { shop.BuySomething(); });
  menu.buyYesNoParent = &yesNo;
  menu.buyOkButton = &b.Button(panel, "OkButton", {kTextX, kButtonsY}, "UI/ButtonPrimary",
                               kDialogButton, "OK", [&menu] { menu.CloseBuyCanvas(); })
                          .object();
  engine::Button& ad = b.Button(panel, "AdButton", {kTextX, kButtonsY - 122}, "UI/ButtonGold",
                                kAdButton, "FREE COINS", [&menu] { menu.BuyWithVideo(); });
  // Shifts the caption to make room for the video icon. The caption is looked up by name, so the
  // button must have a child called "Text".
  ad.object().Find("Text")->localPosition.x = 40;
  b.Image(MenuBuilder::Child(ad.object(), "Icon", {-170, 2}), "Icons/Video", {70, 70});
  menu.buyAdButton = &ad.object();
  canvas.SetActive(false);
  menu.buyCanvas = &canvas;
  shop.buyCanvas = &canvas;
}

}  // namespace

void BuildShop(const MenuBuilder& b, ui::MainMenuButtons& menu, economy::CoinShopManager& shop) {
  SceneObject& panel =
      b.Dialog("ShopCanvas", kShopOrder, "Shop", kPanelSize, "Shop", [&menu] { menu.CloseShop(); });
  CoinBox(b, panel, menu);
  TabButton(b, panel, menu, 0, "Card backs", [&menu] { menu.OpenCardBacks(); });
  TabButton(b, panel, menu, 1, "Card styles", [&menu] { menu.OpenCardTypes(); });
  TabButton(b, panel, menu, 2, "Tables", [&menu] { menu.OpenBackgrounds(); });
  // The line runs just below the tabs: 285 - 46 - 4 = 235.
  b.Tint(MenuBuilder::Child(panel, "TabRule", {0, kTabsY - kTabSize.y / 2 - 4}), kTabRule,
         kGold.WithAlpha(0.7f));
  shop.contentBack = &Tab(b, panel, Cosmetic::CardBack, "CardBacks");
  shop.contentType = &Tab(b, panel, Cosmetic::CardType, "CardTypes");
  shop.contentBg = &Tab(b, panel, Cosmetic::Background, "Backgrounds");
  menu.cardBacksTab = shop.contentBack;
  menu.cardTypesTab = shop.contentType;
  menu.backgroundsTab = shop.contentBg;
  menu.shopCanvas = panel.parent();
  shop.menuScript = &menu;
  BuyDialog(b, menu, shop);
  // Needs the three lists and the tab plates set above. Opening a tab now leaves one list selected
  // for the first time the shop is shown.
  menu.OpenTab(menu.cardBacksTab);
  menu.shopCanvas->SetActive(false);
}

}  // namespace scenes::menu
