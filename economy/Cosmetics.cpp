// The shop's rules over the preference store: prices, ownership, the offer and the purchase.
#include "economy/Cosmetics.h"

#include <iterator>

#include "economy/EconomyConstants.h"
#include "look/Pictures.h"
#include "platform/PreferenceStore.h"

namespace economy {
namespace {

// Answers the shop's questions about an item, named by kind and index, and carries out its
// purchase. The kind selects the table, key or picture, and IsCosmeticIndex guards the price,
// label and ownership lookups. OfferFor reads the store to word the dialog and changes nothing;
// Purchase does not rely on that offer but repeats the checks before it writes. No state is kept
// here: the balance and the owned marks live in the preference store.
constexpr int kOwned = 1;

// The dialog's words differ by kind; the "not enough" line of a background has no "!".
struct Wording {
  // Both texts end with the cost prefix, to which OfferFor appends the price label.
  std::string_view lacking;
  std::string_view offer;
};
// Rows follow the values of Cosmetic, since Slot turns a kind straight into a row number.
constexpr Wording kWordings[] = {
    {"You don't have enough coins\nfor this card back!\nCost : ",
     "Do you want to purchase this card back?\nCost: "},
    {"You don't have enough coins\nfor this card style!\nCost : ",
     "Do you want to purchase this card style?\nCost: "},
    {"You don't have enough coins\nfor this background\nCost : ",
     "Do you want to purchase this background?\nCost: "},
};

constexpr size_t Slot(Cosmetic kind) {
  return static_cast<size_t>(kind);
}

}  // namespace

bool CosmeticOfNumber(int number, Cosmetic* kind) {
  // On failure the output is left untouched, so callers must look at the result before using the
  // kind.
  if (number < 0 || number >= static_cast<int>(std::size(kCosmetics))) return false;
  *kind = kCosmetics[number];
  return true;
}

int CosmeticCount(Cosmetic kind) {
  switch (kind) {
    case Cosmetic::CardBack:
      return kCardBackCount;
    case Cosmetic::CardType:
      return kCardTypeCount;
    case Cosmetic::Background:
      return kBackgroundCount;
  }
  return 0;
}

// The cost and label tables are asserted to have exactly these counts, so an index accepted here
// is in range for both.
bool IsCosmeticIndex(Cosmetic kind, int index) {
  return index >= 0 && index < CosmeticCount(kind);
}

int CosmeticPrice(Cosmetic kind, int index) {
  // Free items cost 0 too, so a price of 0 does not tell a bad index from a free item.
  if (!IsCosmeticIndex(kind, index)) return 0;
  const auto i = static_cast<size_t>(index);
  switch (kind) {
    case Cosmetic::CardBack:
      return kCardBackCosts[i];
    case Cosmetic::CardType:
      return kCardTypeCosts[i];
    case Cosmetic::Background:
      return kBackgroundCosts[i];
  }
  return 0;
}

std::string_view CosmeticPriceText(Cosmetic kind, int index) {
  if (!IsCosmeticIndex(kind, index)) return {};
  const auto i = static_cast<size_t>(index);
  switch (kind) {
    case Cosmetic::CardBack:
      return kCardBackTexts[i];
    case Cosmetic::CardType:
      return kCardTypeTexts[i];
    case Cosmetic::Background:
      return kBackgroundTexts[i];
  }
  return {};
}

// Unlike the price and label, the index is passed on unchecked.
std::string CosmeticPicture(Cosmetic kind, int index) {
  switch (kind) {
    case Cosmetic::CardBack:
      return look::CardBackPicture(index);
    case Cosmetic::CardType:
      return look::CardStylePreviewPicture(index);
    case Cosmetic::Background:
      return look::TableThumbnailPicture(index);
  }
  return {};
}

// Does not check the index; IsOwned and Purchase do so before asking for a key.
persist::IntKeyName OwnedKey(Cosmetic kind, int index) {
  switch (kind) {
    case Cosmetic::CardBack:
      return persist::CardBackBoughtKey(index);
    case Cosmetic::CardType:
      return persist::CardTypeBoughtKey(index);
    case Cosmetic::Background:
      return persist::BackgroundBoughtKey(index);
  }
  return {};
}

const persist::IntKey& ChosenKey(Cosmetic kind) {
  switch (kind) {
    case Cosmetic::CardBack:
      return persist::kChosenBack;
    case Cosmetic::CardType:
      return persist::kChosenType;
    case Cosmetic::Background:
      return persist::kChosenBackground;
  }
  // A reference has to name some key, so a value outside the enum falls back to the card back's.
  return persist::kChosenBack;
}

bool IsOwned(const engine::PreferenceStore& prefs, Cosmetic kind, int index) {
  // The index is tested first, so no key is read for an item outside the kind. A price of 0 does
  // not imply ownership: free items need the stored 1 as well.
  return IsCosmeticIndex(kind, index) && persist::Get(prefs, OwnedKey(kind, index)) == kOwned;
}

BuyOffer OfferFor(const engine::PreferenceStore& prefs, Cosmetic kind, int index) {
  BuyOffer offer;
  // Having exactly the price is enough. Card back 4 costs 5000: 5000 coins give the offer ending
  // in "Cost: 5K", 4999 the refusal.
  offer.affordable = persist::Get(prefs, persist::kCoin) >= CosmeticPrice(kind, index);
  const Wording& words = kWordings[Slot(kind)];
  offer.text = std::string(offer.affordable ? words.offer : words.lacking) +
               std::string(CosmeticPriceText(kind, index));
  return offer;
}

bool Purchase(engine::PreferenceStore& prefs, Cosmetic kind, int index) {
  if (!IsCosmeticIndex(kind, index) || IsOwned(prefs, kind, index)) return false;
  const int coins = persist::Get(prefs, persist::kCoin);
  const int price = CosmeticPrice(kind, index);
  // The checks all come before the first write, so a refusal leaves the store as it was.
  if (coins < price) return false;
  // The balance cannot go below zero here. With 7200 coins, card back 5 at 7000 leaves 200.
  persist::Set(prefs, persist::kCoin, coins - price);
  persist::Set(prefs, OwnedKey(kind, index), kOwned);
  return true;
}

}  // namespace economy
