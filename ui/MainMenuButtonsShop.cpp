// The main menu's shop: the buy dialog opened by an item, and the three tabs.
#include <algorithm>
#include <string>

#include "economy/Cosmetics.h"
#include "look/Pictures.h"
#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "platform/Render.h"
#include "platform/SceneObject.h"
#include "ui/MainMenuButtons.h"

namespace ui {
namespace {

// The item buttons all lead to OpenBuy, which notes the chosen kind and index in whichToBuy and
// indexToBuy and fills the dialog from the offer that the economy code works out. The tab buttons
// lead to OpenTab, which redraws every tab and plate on each call, so it needs no memory of the
// tab that was open before. ShowChosenCosmetics is separate from both and reads the stored choices
// afresh.
constexpr const char* kTabPicture = "UI/Tab";
constexpr const char* kSelectedTabPicture = "UI/TabSelected";
// The open tab's caption is dark on its light plate; the others are light on dark.
const engine::Color kOpenTabText = engine::Color::FromBytes(92, 58, 26);
const engine::Color kTabText = engine::Color::FromBytes(255, 246, 226);
constexpr float kTabOutline = 3;

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// The picture's own shape, as large as the box allows.
engine::Vec2 Fitted(engine::Vec2 picture, engine::Vec2 box) {
  // A picture without a size takes the whole box, which also keeps the division below from
  // dividing by zero.
  if (picture.x <= 0 || picture.y <= 0) return box;
  // The smaller ratio keeps both sides inside the box: 200 by 100 in a box of 100 by 100 gives
  // min(0.5, 1), so 100 by 50. Small pictures are enlarged by the same rule.
  const float scale = std::min(box.x / picture.x, box.y / picture.y);
  return {picture.x * scale, picture.y * scale};
}

}  // namespace

void MainMenuButtons::BuyBackWithCoin(int index) {
  OpenBuy(economy::Cosmetic::CardBack, index);
}

void MainMenuButtons::BuyTypeWithCoin(int index) {
  OpenBuy(economy::Cosmetic::CardType, index);
}

void MainMenuButtons::BuyBgWithCoin(int index) {
  OpenBuy(economy::Cosmetic::Background, index);
}

void MainMenuButtons::OpenBuy(economy::Cosmetic kind, int index) {
  Click();
  // The enum's number is stored as it is, so the order of Cosmetic has to agree with the numbers
  // listed at whichToBuy.
  whichToBuy = static_cast<int>(kind);
  indexToBuy = index;
  const economy::BuyOffer offer = economy::OfferFor(app().prefs(), kind, index);
  if (buyText) buyText->text = offer.text;
  Show(buyYesNoParent, offer.affordable);
  Show(buyOkButton, !offer.affordable);
  // The video is looked up only when the coins are short, and only once: the button doesn't follow
  // later changes while the dialog stays open.
  Show(buyAdButton, !offer.affordable && VideoReady());
  if (buyImage) {
    buyImage->sprite = app().resources().LoadSprite(economy::CosmeticPicture(kind, index));
    buyImage->size =
        Fitted(buyImage->sprite ? buyImage->sprite->Size() : engine::Vec2{}, buyImageBox);
  }
  Show(buyCanvas, true);
}

void MainMenuButtons::CloseBuyCanvas() {
  Click();
  Show(buyCanvas, false);
}

void MainMenuButtons::BuyWithVideo() {
  Show(buyCanvas, false);
  Watch();
}

void MainMenuButtons::OpenCardBacks() {
  Click();
  OpenTab(cardBacksTab);
}

void MainMenuButtons::OpenCardTypes() {
  Click();
  OpenTab(cardTypesTab);
}

void MainMenuButtons::OpenBackgrounds() {
  Click();
  OpenTab(backgroundsTab);
}

void MainMenuButtons::OpenTab(SceneObject* tab) {
  // The order must match tabPlates, since one index picks both the tab and its plate.
  SceneObject* tabs[] = {cardBacksTab, cardTypesTab, backgroundsTab};
  for (size_t i = 0; i < std::size(tabs); ++i) {
    const bool open = tabs[i] == tab;
    Show(tabs[i], open);
    if (!tabPlates[i]) continue;
    tabPlates[i]->sprite = app().resources().LoadSprite(open ? kSelectedTabPicture : kTabPicture);
    SceneObject* caption = tabPlates[i]->object().Find("Text");
    if (auto* text = caption ? caption->GetComponent<TextLabel>() : nullptr) {
      text->color = open ? kOpenTabText : kTabText;
      text->outlineWidth = open ? 0 : kTabOutline;
    }
  }
}

void MainMenuButtons::ShowChosenCosmetics() {
  const engine::PreferenceStore& prefs = app().prefs();
  // The stored numbers are checked before use; one outside the range leaves the picture already on
  // show.
  const int table = persist::Get(prefs, persist::kChosenBackground);
  const int style = persist::Get(prefs, persist::kChosenType);
  if (backdropImage && economy::IsCosmeticIndex(economy::Cosmetic::Background, table))
    backdropImage->sprite = app().resources().LoadSprite(look::BackgroundPicture(table));
  if (fanImage && economy::IsCosmeticIndex(economy::Cosmetic::CardType, style))
    fanImage->sprite = app().resources().LoadSprite(look::CardStylePreviewPicture(style));
}

}  // namespace ui
