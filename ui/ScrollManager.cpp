// The cosmetics pickers: positioned on the stored choices, storing only what is owned.
#include "ui/ScrollManager.h"

#include <algorithm>

#include "economy/CoinShopManager.h"
#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "ui/ScrollSnap.h"

namespace ui {

using economy::Cosmetic;

// InitializeScroll works only once per picker, so later openings are positioned by Shown.
void ScrollManager::Start() {
  for (Cosmetic kind : economy::kCosmetics) {
    if (DLW::UI::ScrollSnap* setter = SetterOf(kind)) setter->InitializeScroll(Stored(kind));
  }
}

// The listeners capture this component, so they must be gone before it is.
void ScrollManager::OnDestroy() {
  Hidden();
}

void ScrollManager::Shown() {
  // Dropping old listeners first keeps a repeated call from adding a second one and losing the
  // first one's token.
  Hidden();
  for (Cosmetic kind : economy::kCosmetics) {
    DLW::UI::ScrollSnap* setter = SetterOf(kind);
    if (!setter) continue;
    // SetIndex tells no listener, so returning to the stored choice writes nothing.
    setter->SetIndex(Stored(kind));
    listeners_[static_cast<size_t>(kind)] = setter->ScrollIndexChanged.AddListener(
        [this, kind](int index) { SettingChanged(kind, index); });
  }
}

// A zero token marks a picker that isn't listened to, so repeated calls do no harm.
void ScrollManager::Hidden() {
  for (Cosmetic kind : economy::kCosmetics) {
    engine::Event<int>::Token& token = listeners_[static_cast<size_t>(kind)];
    if (DLW::UI::ScrollSnap* setter = SetterOf(kind); setter && token != 0)
      setter->ScrollIndexChanged.RemoveListener(token);
    token = 0;
  }
}

void ScrollManager::CardBackSettingChanged(int index) {
  SettingChanged(Cosmetic::CardBack, index);
}

void ScrollManager::CardTypeSettingChanged(int index) {
  SettingChanged(Cosmetic::CardType, index);
}

void ScrollManager::BackgroundSettingChanged(int index) {
  SettingChanged(Cosmetic::Background, index);
}

void ScrollManager::SettingChanged(Cosmetic kind, int index) {
  // Scrolling from owned item 1 to unowned item 4 leaves 1 stored, and the next Shown goes back to
  // it. Without a shop manager nothing is stored.
  if (coinShopManager && coinShopManager->IsBought(kind, index))
    persist::Set(app().prefs(), economy::ChosenKey(kind), index);
}

DLW::UI::ScrollSnap* ScrollManager::SetterOf(Cosmetic kind) const {
  // Indexed by the kind's numeric value, so this order must match the enum's.
  DLW::UI::ScrollSnap* const setters[] = {cardBackSetter, cardTypeSetter, backgroundSetter};
  return setters[static_cast<size_t>(kind)];
}

// A stored choice outside the kind opens the picker on its first item.
int ScrollManager::Stored(Cosmetic kind) {
  const int index = persist::Get(app().prefs(), economy::ChosenKey(kind));
  return economy::IsCosmeticIndex(kind, index) ? index : 0;
}

}  // namespace ui
