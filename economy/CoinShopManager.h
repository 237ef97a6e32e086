// The cosmetics shop in the main menu: who owns what, the item buttons and the purchase.
#pragma once

#include <vector>

#include "economy/Cosmetics.h"
#include "platform/Component.h"

namespace engine {
class SceneObject;
}
namespace ui {
class MainMenuButtons;
}

namespace economy {

class GameInfo;

// Item i of a kind is child i of the shop tab's list and of the picker's list. A shop item's
// children 0..2 (the cover, the lock and the price button with its label as child 0) go once it
// is owned, and its child 3, the owned mark, comes. A picker item's child 2 is a button whose
// child 0 is the owned mark and child 1 the price label.
class CoinShopManager : public engine::Component {
 public:
  GameInfo* gameInfo = nullptr;  // taken from the profile's instance at scene start
  std::vector<bool> boughtBacks;
  std::vector<bool> boughtTypes;
  std::vector<bool> boughtBgs;
  engine::SceneObject* buyCanvas = nullptr;
  engine::SceneObject* contentBack = nullptr;
  engine::SceneObject* contentType = nullptr;
  engine::SceneObject* contentBg = nullptr;
  engine::SceneObject* parentBack = nullptr;
  engine::SceneObject* parentType = nullptr;
  engine::SceneObject* parentBg = nullptr;
  ui::MainMenuButtons* menuScript = nullptr;

  // Runs after the menu's first-run set-up, which hands out the free items.
  void Start() override;

  bool IsBackBought(int index) const { return Bought(boughtBacks, index); }
  bool IsTypeBought(int index) const { return Bought(boughtTypes, index); }
  bool IsBgBought(int index) const { return Bought(boughtBgs, index); }
  bool IsBought(Cosmetic kind, int index) const;

  // The dialog's yes: buys the item the menu's dialog was opened for.
  void BuySomething();

 private:
  static bool Bought(const std::vector<bool>& list, int index);
  std::vector<bool>& ListOf(Cosmetic kind);
  engine::SceneObject* ShopItem(Cosmetic kind, int index) const;
  engine::SceneObject* PickerItem(Cosmetic kind, int index) const;
  void SetUpItem(Cosmetic kind, int index, bool owned);
  void ShowOwned(Cosmetic kind, int index);
};

}  // namespace economy
