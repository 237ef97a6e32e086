// The cosmetics shop on the real main menu: the buy dialog, the purchase, the pickers, and a
// game that starts with what was bought.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "economy/CoinShopManager.h"
#include "look/Cards.h"
#include "match/Card.h"
#include "match/GameManager.h"
#include "platform/headless/Png.h"
#include "tests/services/ServiceFakes.h"
#include "tests/ui/DrawnMenu.h"
#include "ui/ScrollSnap.h"

namespace {

using economy::Cosmetic;
using menutest::MainMenuScene;

// Taps through the menu to buy card backs, card styles and tables, then compares the dialog, the
// stored coins and ownership, the marks in shop and pickers, and the service reports. The helpers
// turn a kind and an index into scene paths, and Shop wraps a menu whose fake ads are attached
// before it opens. Data runs from the seeded preference store into the menu, back into the store
// with a purchase, and on into the pickers and the next game. The pickers belong to the settings
// panel, so a test that walks from the shop to their arrows closes the shop first.
constexpr const char* kShopButton = "MenuCanvas/Menu/Row/ShopButton";
constexpr const char* kSettingsButton = "MenuCanvas/Menu/TopBar/SettingsButton";
constexpr const char* kYes = "BuyCanvas/Panel/YesNo/YesButton";
constexpr const char* kPickers = "SettingsCanvas/Settings/Pickers/";
// Indexed by the integer value of Cosmetic, as is kPickerRows, so both must keep the order card
// back, card type, background.
const char* const kTabs[] = {"CardBacks", "CardTypes", "Backgrounds"};
const char* const kPickerRows[] = {"CardBackPicker", "CardTypePicker", "BackgroundPicker"};

std::string ShopItem(Cosmetic kind, int index) {
  return std::string("ShopCanvas/Shop/") + kTabs[static_cast<int>(kind)] + "/Item" +
         std::to_string(index);
}
std::string PickerItem(Cosmetic kind, int index) {
  return std::string(kPickers) + kPickerRows[static_cast<int>(kind)] + "/View/Content/Item" +
         std::to_string(index);
}
std::string Arrow(Cosmetic kind, bool right) {
  return std::string(kPickers) + kPickerRows[static_cast<int>(kind)] +
         (right ? "/ArrowRight" : "/ArrowLeft");
}

// A first run with `coins`; the migration hands out the free items.
MainMenuScene::Prepare WithCoins(int coins) {
  // The count is captured by value, because the scene runs this function after WithCoins has
  // returned.
  return [coins](engine::PreferenceStore& prefs) {
    persist::Set(prefs, persist::kLevel, 3);
    persist::Set(prefs, persist::kCoin, coins);
  };
}

// Members are destroyed in reverse order, so ads has to stay declared before scene: the menu then
// goes first and the fake it was given outlives it.
class Shop {
 public:
  // The fake is made ready and attached before Open, so the menu never runs without it.
  Shop(int coins, bool videoReady) : scene(WithCoins(coins)) {
    ads.rewardedReady = videoReady;
    scene.app.services().SetAds(&ads);
    scene.Open();
  }
  // Detaches the fake while both objects still exist, so the services hold no pointer to it during
  // teardown.
  ~Shop() { scene.app.services().SetAds(nullptr); }

  economy::CoinShopManager& manager() {
    return *scene.Get<economy::CoinShopManager>("CoinShopManager");
  }
  // Taps an item's price button in its shop tab.
  void Offer(Cosmetic kind, int index) {
    scene.Tap(kShopButton);
    scene.Tap("ShopCanvas/Shop/TabButton" + std::to_string(static_cast<int>(kind)));
    scene.Tap(ShopItem(kind, index) + "/BuyButton");
  }
  // Whether the part is switched on, in a panel that may be closed.
  bool On(const std::string& path) {
    engine::SceneObject* o = scene.Find(path);
    return o && o->activeSelf();
  }
  // The pickers sit in the settings panel, which is closed while the shop is used, hence On and
  // not Shown.
  bool PickerOwnedMark(Cosmetic kind, int index) {
    return On(PickerItem(kind, index) + "/Button/Owned");
  }

  fake::Ads ads;
  MainMenuScene scene;
};

struct OfferCase {
  const char* name;
  Cosmetic kind;
  int index;
  int coins;
  bool video;
  bool yesNo;  // yes and no offered; otherwise OK
  bool adButton;
  const char* text;
};

// Short rows are one coin below the price and exact rows match it, which fixes the comparison as
// coins >= price. The video button needs both a ready video and too few coins: back4Exact has the
// video and still offers only yes and no.
const OfferCase kOffers[] = {
    {"back4Short", Cosmetic::CardBack, 4, 4999, false, false, false,
     "You don't have enough coins\nfor this card back!\nCost : 5K"},
    {"back4ShortWithVideo", Cosmetic::CardBack, 4, 4999, true, false, true,
     "You don't have enough coins\nfor this card back!\nCost : 5K"},
    {"back4Exact", Cosmetic::CardBack, 4, 5000, true, true, false,
     "Do you want to purchase this card back?\nCost: 5K"},
    {"style5Exact", Cosmetic::CardType, 5, 10000, false, true, false,
     "Do you want to purchase this card style?\nCost: 10K"},
    {"table7Short", Cosmetic::Background, 7, 4999, false, false, false,
     "You don't have enough coins\nfor this background\nCost : 5K"},
    {"table7Exact", Cosmetic::Background, 7, 5000, false, true, false,
     "Do you want to purchase this background?\nCost: 5K"},
};

class OfferTest : public testing::TestWithParam<OfferCase> {};

// Checks the dialog and the choice it stores in the menu, then declines and makes sure that
// nothing was spent.
TEST_P(OfferTest, TheDialogOffersWhatTheCoinsAllow) {
  const OfferCase& c = GetParam();
  Shop shop(c.coins, c.video);
  shop.Offer(c.kind, c.index);
  MainMenuScene& s = shop.scene;
  EXPECT_TRUE(s.Shown("BuyCanvas"));
  EXPECT_EQ(s.Text("BuyCanvas/Panel/Text"), c.text);
  EXPECT_EQ(s.Shown("BuyCanvas/Panel/YesNo"), c.yesNo);
  EXPECT_EQ(s.Shown("BuyCanvas/Panel/OkButton"), !c.yesNo);
  EXPECT_EQ(s.Shown("BuyCanvas/Panel/AdButton"), c.adButton);
  EXPECT_EQ(s.menu().buyImage->sprite->path, economy::CosmeticPicture(c.kind, c.index));
  // These two fields are what a later purchase acts on, so they must name the item offered.
  EXPECT_EQ(s.menu().whichToBuy, static_cast<int>(c.kind));
  EXPECT_EQ(s.menu().indexToBuy, c.index);
  // Each form of the dialog has its own way out; both must close it with coins and ownership
  // untouched.
  s.Tap(c.yesNo ? "BuyCanvas/Panel/YesNo/NoButton" : "BuyCanvas/Panel/OkButton");
  EXPECT_FALSE(s.Shown("BuyCanvas"));
  EXPECT_EQ(s.Int(persist::kCoin), c.coins);
  EXPECT_FALSE(shop.manager().IsBought(c.kind, c.index));
}

INSTANTIATE_TEST_SUITE_P(Offers, OfferTest, testing::ValuesIn(kOffers),
                         [](const auto& info) { return std::string(info.param.name); });

struct PurchaseCase {
  const char* name;
  Cosmetic kind;
  int index;
  int coins;
  // Coins minus price: 8000 - 7000 leaves 1000 for style 4, and back 4 takes the last coin.
  int left;
  const char* bought;  // the third service's part
};

const PurchaseCase kPurchases[] = {
    {"back4", Cosmetic::CardBack, 4, 5000, 0, "CardBackBought"},
    {"style4", Cosmetic::CardType, 4, 8000, 1000, "SuitStyleBought"},
    {"table7", Cosmetic::Background, 7, 12345, 7345, "BackgroundBought"},
};

class PurchaseTest : public testing::TestWithParam<PurchaseCase> {};

// Follows one purchase through every place that shows or stores it: coins, label, ownership key,
// shop item, picker item and the three service reports.
TEST_P(PurchaseTest, YesTakesThePriceAndMarksTheItemOwnedInTheShopAndThePicker) {
  const PurchaseCase& c = GetParam();
  Shop shop(c.coins, false);
  MainMenuScene& s = shop.scene;
  const std::string item = ShopItem(c.kind, c.index);
  // The state before the purchase is checked as well, so the marks seen later are known to come
  // from it. The shop is still closed here, which is why On is used.
  EXPECT_TRUE(shop.On(item + "/BuyButton"));
  EXPECT_FALSE(shop.PickerOwnedMark(c.kind, c.index));
  EXPECT_EQ(s.Text(PickerItem(c.kind, c.index) + "/Button/Price"),
            economy::CosmeticPriceText(c.kind, c.index));
  shop.Offer(c.kind, c.index);
  s.Tap(kYes);
  EXPECT_FALSE(s.Shown("BuyCanvas"));
  EXPECT_EQ(s.Int(persist::kCoin), c.left);
  EXPECT_EQ(s.Text("ShopCanvas/Shop/Coins/Coin"), std::to_string(c.left));
  EXPECT_EQ(s.Int(economy::OwnedKey(c.kind, c.index)), 1);
  EXPECT_TRUE(shop.manager().IsBought(c.kind, c.index));
  // The shop is still open behind the closed dialog, so real visibility can be tested here.
  for (const char* part : {"/Lock", "/Coin", "/BuyButton"})
    EXPECT_FALSE(s.Shown(item + part)) << part;
  EXPECT_TRUE(s.Shown(item + "/Owned"));
  // The picker item at once: its mark shows, its price goes and its button no longer reacts.
  EXPECT_TRUE(shop.PickerOwnedMark(c.kind, c.index));
  EXPECT_FALSE(shop.On(PickerItem(c.kind, c.index) + "/Button/Price"));
  EXPECT_FALSE(s.Get<engine::Button>(PickerItem(c.kind, c.index) + "/Button")->interactable);
  // The reports use their own words for the kinds, which differ from the enumerators and from the
  // tab names.
  const std::string type = c.kind == Cosmetic::CardBack   ? "card_back"
                           : c.kind == Cosmetic::CardType ? "suit_style"
                                                          : "background";
  // The price is worked out from the row, for table 7 as 12345 - 7345 = 5000.
  const std::string cost = std::to_string(c.coins - c.left);
  // This report carries the item's index and the coins left after the purchase, not its price; for
  // style 4 it ends in "SuitStyleBought:4 1000".
  EXPECT_TRUE(s.Reported("path LogEvent:Shop:" + std::string(c.bought) + ":" +
                         std::to_string(c.index) + " " + std::to_string(c.left)));
  // The expected text stops at "value=", so the amount is checked only in the next report, as its
  // cost.
  EXPECT_TRUE(s.Reported("primary spend_virtual_currency item_name=" + type +
                         " virtual_currency_name=coin value="));
  EXPECT_TRUE(s.Reported("second money_spent {\"type\":\"" + type +
                         "\", \"currency\":\"coin\", \"cost\":\"" + cost + "\"}"));
}

INSTANTIATE_TEST_SUITE_P(Purchases, PurchaseTest, testing::ValuesIn(kPurchases),
                         [](const auto& info) { return std::string(info.param.name); });

// Sets the menu's pending choice by hand and calls the purchase directly, because the shop shows
// no price button for an owned item. The guard must therefore be in BuySomething itself.
TEST(ShopTest, BuyingAnOwnedItemTakesNothing) {
  Shop shop(9000, false);
  MainMenuScene& s = shop.scene;
  persist::Set(s.app.prefs(), persist::CardBackBoughtKey(6), 1);
  s.menu().whichToBuy = 0;
  s.menu().indexToBuy = 6;
  shop.manager().BuySomething();
  // A free item, owned since the first run, the same.
  s.menu().indexToBuy = 2;
  shop.manager().BuySomething();
  EXPECT_EQ(s.Int(persist::kCoin), 9000);
  EXPECT_EQ(s.ReportCount("second money_spent"), 0);
}

// Ownership on a first run must match a price of zero for every item of every kind, both in the
// manager and in the shop's marks.
TEST(ShopTest, AFirstRunOwnsTheFreeItemsAndTheirButtonsOpenNothing) {
  Shop shop(500, false);
  economy::CoinShopManager& m = shop.manager();
  for (Cosmetic kind : economy::kCosmetics) {
    for (int i = 0; i < economy::CosmeticCount(kind); ++i) {
      EXPECT_EQ(m.IsBought(kind, i), economy::CosmeticPrice(kind, i) == 0) << i;
      EXPECT_EQ(shop.On(ShopItem(kind, i) + "/Owned"), m.IsBought(kind, i)) << i;
    }
  }
  // One step outside the range at either end; such an index has to read as not bought.
  EXPECT_FALSE(m.IsBgBought(-1));
  EXPECT_FALSE(m.IsBackBought(economy::kCardBackCount));
}

// A tap on the video button has to show one video and close the dialog as well.
TEST(ShopTest, WithCoinsShortTheVideoButtonShowsTheVideo) {
  Shop shop(100, true);
  shop.Offer(Cosmetic::CardBack, 7);
  shop.scene.Tap("BuyCanvas/Panel/AdButton");
  EXPECT_EQ(shop.ads.rewardedShown, 1);
  EXPECT_FALSE(shop.scene.Shown("BuyCanvas"));
}

TEST(ShopTest, TheTabsShowOneListAtATime) {
  Shop shop(500, false);
  MainMenuScene& s = shop.scene;
  s.Tap(kShopButton);
  for (int tab = 0; tab < 3; ++tab) {
    s.Tap("ShopCanvas/Shop/TabButton" + std::to_string(tab));
    // For each tab all three lists are checked, so a list left open by the previous tab is
    // noticed.
    for (int list = 0; list < 3; ++list)
      EXPECT_EQ(s.Shown(std::string("ShopCanvas/Shop/") + kTabs[list]), list == tab);
  }
}

// The background picker, stepped with its arrows: an owned table is chosen, a table not owned
// is looked at without being chosen, and a table bought from the picker is chosen next time.
TEST(ShopTest, ThePickerChoosesOnlyOwnedTables) {
  Shop shop(4000, false);
  MainMenuScene& s = shop.scene;
  s.Tap(kSettingsButton);
  s.Tap(Arrow(Cosmetic::Background, true));
  EXPECT_EQ(s.Int(persist::kChosenBackground), 1);
  // Table 2 is not owned yet: the picker moves on to it, but the stored choice stays at 1.
  s.Tap(Arrow(Cosmetic::Background, true));
  EXPECT_EQ(
      s.Get<DLW::UI::ScrollSnap>(std::string(kPickers) + "BackgroundPicker/View")->currentScreen(),
      2);
  EXPECT_EQ(s.Int(persist::kChosenBackground), 1);
  // The tap below aims at the item's place on screen, so the glide has to be over first.
  s.RunUntil([&s] {
    return !s.Get<DLW::UI::ScrollSnap>(std::string(kPickers) + "BackgroundPicker/View")->gliding();
  });
  s.Tap(PickerItem(Cosmetic::Background, 2) + "/Button");
  EXPECT_EQ(s.Text("BuyCanvas/Panel/Text"), "Do you want to purchase this background?\nCost: 3K");
  s.Tap(kYes);
  // Table 2 costs 3000 of the 4000 coins.
  EXPECT_EQ(s.Int(persist::kCoin), 1000);
  EXPECT_TRUE(shop.PickerOwnedMark(Cosmetic::Background, 2));
  // Buying alone does not choose the table. Stepping away to 1 and back to 2 makes the picker tell
  // the index again, and this time the table is owned.
  s.Tap(Arrow(Cosmetic::Background, false));
  s.Tap(Arrow(Cosmetic::Background, true));
  EXPECT_EQ(s.Int(persist::kChosenBackground), 2);
  // Closed, the menu stands on the new table, and the pickers are no longer heard.
  s.Tap("SettingsCanvas/Settings/Close");
  EXPECT_EQ(s.menu().backdropImage->sprite->path, "Backgrounds/Background2");
  // Called directly, since the arrow of a closed panel cannot be tapped. The picker may move, but
  // the stored choice must not follow.
  s.Get<DLW::UI::ScrollSnap>(std::string(kPickers) + "BackgroundPicker/View")->ArrowPressed(true);
  EXPECT_EQ(s.Int(persist::kChosenBackground), 2);
}

// Three different values are stored, so a picker that reads the key of another kind shows up at
// once.
TEST(ShopTest, ThePickersOpenOnTheStoredChoices) {
  MainMenuScene s([](engine::PreferenceStore& prefs) {
    persist::Set(prefs, persist::kLevel, 3);
    persist::Set(prefs, persist::kChosenBack, 2);
    persist::Set(prefs, persist::kChosenType, 3);
    persist::Set(prefs, persist::kChosenBackground, 1);
  });
  s.Open();
  s.Tap(kSettingsButton);
  const int expected[] = {2, 3, 1};
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(s.Get<DLW::UI::ScrollSnap>(std::string(kPickers) + kPickerRows[row] + "/View")
                  ->currentScreen(),
              expected[row]);
  }
}

// The dialog at its fullest, coins short and a video ready: drawn inside the window.
TEST(ShopGameTest, TheShortDialogWithAVideoIsDrawnInsideTheWindow) {
  fake::Ads ads;
  ads.rewardedReady = true;
  menutest::DrawnMenu menu({1920, 1080}, WithCoins(600));
  // An ASSERT, as measuring and drawing the dialog means nothing without text; it returns before
  // the ads are attached, so nothing is left to undo.
  ASSERT_TRUE(menu.text.available());
  menu.app.services().SetAds(&ads);
  menu.Open();
  menu.Tap(kShopButton);
  menu.Tap("ShopCanvas/Shop/TabButton2");
  menu.Tap(ShopItem(Cosmetic::Background, 7) + "/BuyButton");
  EXPECT_TRUE(menu.Shown("BuyCanvas/Panel/AdButton"));
  EXPECT_TRUE(menu.InsideWindow("BuyCanvas"));
  std::string error;
  // UI_SHOT_DIR has to be defined by the build as a string literal. A failed write fails the test
  // and prints the error.
  EXPECT_TRUE(
      engine::WritePng(menu.Draw(), std::string(UI_SHOT_DIR) + "/shop_video_1920x1080.png", &error))
      << error;
  // Detached before the end of the scope, where the menu is destroyed first and the fake after it.
  menu.app.services().SetAds(nullptr);
}

// Coins buy card back 4, card style 4 and table 2 through the shop, the pickers choose them,
// and the game that the bet screen starts lays its cards, piles and table in them.
TEST(ShopGameTest, WhatWasBoughtAndChosenShowsInTheNextGame) {
  menutest::DrawnMenu menu({1920, 1080}, WithCoins(20000));
  ASSERT_TRUE(menu.text.available());
  menu.Open();
  menu.Tap(kShopButton);
  const std::pair<Cosmetic, int> buys[] = {
      {Cosmetic::CardBack, 4}, {Cosmetic::CardType, 4}, {Cosmetic::Background, 2}};
  // The dialog closes after each yes and leaves the shop open, so the next tab can be tapped
  // without going back to the menu.
  for (const auto& [kind, index] : buys) {
    menu.Tap("ShopCanvas/Shop/TabButton" + std::to_string(static_cast<int>(kind)));
    menu.Tap(ShopItem(kind, index) + "/BuyButton");
    menu.Tap(kYes);
  }
  // The three prices add up to 15000, which leaves 5000.
  EXPECT_EQ(menu.Int(persist::kCoin), 20000 - 5000 - 7000 - 3000);
  menu.Tap("ShopCanvas/Shop/Close");
  menu.Tap(kSettingsButton);
  for (const auto& [kind, index] : buys) {
    // A fresh store has each picker on item 0, so as many taps to the right as the index reach the
    // item. Items not owned may be passed on the way; only the last stop has to be stored.
    for (int step = 0; step < index; ++step)
      menu.Tap(Arrow(kind, true));
    EXPECT_EQ(menu.Int(economy::ChosenKey(kind)), index);
  }
  menu.Tap("SettingsCanvas/Settings/Close");
  menu.Tap("MenuCanvas/Menu/PlayButton");
  menu.Tap("BetCanvas/Panel/PlayButton");
  // The game's objects do not exist right after the tap, so the manager is looked up only once it
  // can be found.
  menu.RunUntil([&menu] { return menu.Find("GameManager") != nullptr; });
  match::GameManager& gm = *menu.Find("GameManager")->GetComponent<match::GameManager>();
  // Cut, and wait for the deal: the computer's hand lies face down beside the pile.
  menu.RunUntil([&gm] { return gm.phase == match::phases::START; });
  // Tapping a card of the spread makes the cut; the game does not go on to the deal without it.
  menu.run.TapWorld(gm.CardOf(gm.startCards[40])->object().WorldPosition().xy());
  menu.RunUntil([&gm] { return gm.phase == match::phases::CRIB; });
  menu.run.RunFrames(80);
  EXPECT_EQ(gm.tableType->sprite->path, "Tables/table2");
  for (engine::SpriteRenderer* bg : {gm.mainBg1, gm.mainBg2, gm.sideBg1, gm.sideBg2})
    EXPECT_EQ(bg->sprite->path, "Backgrounds/Background2");
  // The piles name the back "Cardback4"; the lookup ignores case and gives the one picture.
  for (engine::SceneObject* pile : {gm.topPile, gm.topPile2})
    EXPECT_EQ(pile->GetComponent<engine::SpriteRenderer>()->sprite->path,
              "Cards/CardBacks/CardBack4");
  // Style 4 on every face: its suit pictures, and its rank colours, red and dark.
  for (int code = 0; code < 52; ++code) {
    const match::Card& card = *gm.CardOf(code);
    EXPECT_EQ(card.bgRender->sprite->path, "Cards/CardBacks/CardBack4") << code;
    const int suit = code / 13;
    EXPECT_EQ(card.bigRender->sprite->path,
              "Cards/Types/Type4/" + std::string(look::SuitWord(suit)))
        << code;
    // The rank is drawn as text, so style 4 shows in its colour, where the suit shows in its
    // picture.
    const engine::Color rank = look::IsRedSuit(suit) ? engine::Color::FromBytes(175, 32, 32)
                                                     : engine::Color::FromBytes(47, 47, 47);
    EXPECT_EQ(card.textMesh->color, rank) << code;
  }
  const engine::Image image = menu.Draw();
  std::string error;
  ASSERT_TRUE(
      engine::WritePng(image, std::string(UI_SHOT_DIR) + "/shop_game_1920x1080.png", &error))
      << error;
}

}  // namespace
