// The shop's scene start over the item lists, and the purchase with its reports.
#include "economy/CoinShopManager.h"

#include <cstdint>
#include <string>

#include "economy/GameInfo.h"
#include "platform/Analytics.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "services/AnalyticsEvents.h"
#include "ui/MainMenuButtons.h"

namespace economy {
namespace {

// Shows which cosmetics are owned in two lists, the shop tab and the picker, and carries out
// purchases. Start copies ownership from the preference store into the three bought lists and
// dresses both views of an item; the price buttons of unowned items open the menu's buy dialog.
// The dialog's answer returns through BuySomething, which asks the menu which item was meant and
// lets Purchase change the store before the list, the item and the coin labels follow. Start must
// have filled the lists before a purchase marks an entry in them.
constexpr size_t kShopHiddenWhenOwned = 3;  // children 0..2 of a shop item
constexpr size_t kShopOwnedMark = 3;
// Lies below kShopHiddenWhenOwned, so an owned shop item loses its price button, while a picker
// item keeps its button and has it disabled.
constexpr size_t kShopButton = 2;
constexpr size_t kPickerButton = 2;
constexpr size_t kPickerOwnedMark = 0;
constexpr size_t kPickerPriceLabel = 1;

// Null for a missing list or an index outside it, so a scene list shorter than the kind's item
// count is tolerated.
engine::SceneObject* ChildOf(engine::SceneObject* list, int index) {
  if (!list || index < 0 || static_cast<size_t>(index) >= list->ChildCount()) return nullptr;
  return &list->Child(static_cast<size_t>(index));
}

// Null passes through, so lookups can be chained: a missing item gives a missing button, then a
// missing label, and the setters do nothing.
engine::SceneObject* Part(engine::SceneObject* item, size_t child) {
  return item && child < item->ChildCount() ? &item->Child(child) : nullptr;
}

void SetShown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

engine::Button* ButtonOf(engine::SceneObject* object) {
  return object ? object->GetComponent<engine::Button>() : nullptr;
}

void ShowPrice(engine::SceneObject* label, std::string_view text) {
  if (auto* price = label ? label->GetComponent<engine::TextLabel>() : nullptr)
    price->text = std::string(text);
}

}  // namespace

void CoinShopManager::Start() {
  gameInfo = GameInfo::instance(app());
  const engine::PreferenceStore& prefs = app().prefs();
  for (Cosmetic kind : kCosmetics) {
    std::vector<bool>& list = ListOf(kind);
    // Position i must stand for item i, so a repeated Start may not append to old entries.
    list.clear();
    for (int i = 0; i < CosmeticCount(kind); ++i) {
      const bool owned = IsOwned(prefs, kind, i);
      list.push_back(owned);
      SetUpItem(kind, i, owned);
    }
  }
}

void CoinShopManager::SetUpItem(Cosmetic kind, int index, bool owned) {
  if (owned) {
    ShowOwned(kind, index);
    return;
  }
  engine::SceneObject* shop = ShopItem(kind, index);
  engine::SceneObject* picker = PickerItem(kind, index);
  SetShown(Part(shop, kShopOwnedMark), false);
  engine::SceneObject* shopButton = Part(shop, kShopButton);
  engine::SceneObject* pickerButton = Part(picker, kPickerButton);
  // The price label is child 0 of the shop's button but child 1 of the picker's, where child 0 is
  // the owned mark.
  ShowPrice(Part(shopButton, 0), CosmeticPriceText(kind, index));
  ShowPrice(Part(pickerButton, kPickerPriceLabel), CosmeticPriceText(kind, index));
  SetShown(Part(pickerButton, kPickerOwnedMark), false);
  ui::MainMenuButtons* menu = menuScript;
  if (!menu) return;
  for (engine::Button* button : {ButtonOf(shopButton), ButtonOf(pickerButton)}) {
    // Kind and index are captured by value because the listener outlives this call. The menu is a
    // plain pointer and must still exist when the button is pressed.
    if (button) button->onClick.AddListener([menu, kind, index] { menu->OpenBuy(kind, index); });
  }
}

// Used both at scene start and right after a purchase, so it sets the owned look whatever the item
// showed before.
void CoinShopManager::ShowOwned(Cosmetic kind, int index) {
  engine::SceneObject* shop = ShopItem(kind, index);
  for (size_t child = 0; child < kShopHiddenWhenOwned; ++child)
    SetShown(Part(shop, child), false);
  SetShown(Part(shop, kShopOwnedMark), true);
  engine::SceneObject* button = Part(PickerItem(kind, index), kPickerButton);
  SetShown(Part(button, kPickerOwnedMark), true);
  SetShown(Part(button, kPickerPriceLabel), false);
  // The listener from SetUpItem stays attached after a purchase; disabling the button keeps it
  // from opening the dialog for an owned item.
  if (engine::Button* b = ButtonOf(button)) b->interactable = false;
}

bool CoinShopManager::IsBought(Cosmetic kind, int index) const {
  switch (kind) {
    case Cosmetic::CardBack:
      return IsBackBought(index);
    case Cosmetic::CardType:
      return IsTypeBought(index);
    case Cosmetic::Background:
      return IsBgBought(index);
  }
  return false;
}

void CoinShopManager::BuySomething() {
  // The dialog closes first, so it goes away whether or not the purchase succeeds.
  SetShown(buyCanvas, false);
  if (!menuScript) return;
  Cosmetic kind{};
  if (!CosmeticOfNumber(menuScript->whichToBuy, &kind)) return;
  const int index = menuScript->indexToBuy;
  if (!Purchase(app().prefs(), kind, index)) {
    // An item that is already owned ends quietly, as when yes arrives twice; the second call
    // charges nothing.
    if (!IsOwned(app().prefs(), kind, index))
      engine::Log::Warning("a purchase the coins do not cover was refused");
    return;
  }
  // Purchase changes only the store, so the labels still show the old balance until this call.
  if (gameInfo) gameInfo->ShowCoins();
  // The index needs no check here: Purchase has accepted it, and Start gave the list one entry per
  // item of the kind.
  ListOf(kind)[static_cast<size_t>(index)] = true;
  ShowOwned(kind, index);
  services::ReportCosmeticBought(app(), kind, index, CosmeticPrice(kind, index));
}

// An index outside the list reads as not bought, and so does any index before Start has filled the
// list.
bool CoinShopManager::Bought(const std::vector<bool>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() && list[static_cast<size_t>(index)];
}

std::vector<bool>& CoinShopManager::ListOf(Cosmetic kind) {
  // The order must follow the values of Cosmetic, which index this array and those in ShopItem and
  // PickerItem.
  std::vector<bool>* lists[] = {&boughtBacks, &boughtTypes, &boughtBgs};
  return *lists[static_cast<size_t>(kind)];
}

engine::SceneObject* CoinShopManager::ShopItem(Cosmetic kind, int index) const {
  engine::SceneObject* const lists[] = {contentBack, contentType, contentBg};
  return ChildOf(lists[static_cast<size_t>(kind)], index);
}

engine::SceneObject* CoinShopManager::PickerItem(Cosmetic kind, int index) const {
  engine::SceneObject* const lists[] = {parentBack, parentType, parentBg};
  return ChildOf(lists[static_cast<size_t>(kind)], index);
}

}  // namespace economy
