// The settings' three cosmetics pickers: each chooses among the owned items of its kind.
#pragma once

#include "economy/Cosmetics.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace economy {
class CoinShopManager;
}
namespace DLW::UI {
class ScrollSnap;
}

namespace ui {

// The pickers open on the stored choices; an item scrolled to is chosen only when it is owned,
// so a not-owned one can be looked at (and bought from its button) without being used.
class ScrollManager : public engine::Component {
 public:
  DLW::UI::ScrollSnap* cardBackSetter = nullptr;
  DLW::UI::ScrollSnap* cardTypeSetter = nullptr;
  DLW::UI::ScrollSnap* backgroundSetter = nullptr;
  economy::CoinShopManager* coinShopManager = nullptr;

  void Start() override;
  void OnDestroy() override;
  // The settings were shown: the pickers jump to the stored choices and are listened to.
  void Shown();
  // The settings were hidden: the pickers are no longer listened to.
  void Hidden();

  void CardBackSettingChanged(int index);
  void CardTypeSettingChanged(int index);
  void BackgroundSettingChanged(int index);

 private:
  void SettingChanged(economy::Cosmetic kind, int index);
  DLW::UI::ScrollSnap* SetterOf(economy::Cosmetic kind) const;
  int Stored(economy::Cosmetic kind);

  engine::Event<int>::Token listeners_[3] = {};
};

}  // namespace ui
