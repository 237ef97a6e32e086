// What the shop sells: the three kinds of cosmetics, their prices, ownership and the buy offer.
#pragma once

#include <string>
#include <string_view>

#include "persist/PrefKeys.h"

namespace engine {
class PreferenceStore;
}

namespace economy {

// The kinds in the order the buy dialog numbers them.
enum class Cosmetic { CardBack = 0, CardType = 1, Background = 2 };
inline constexpr Cosmetic kCosmetics[] = {Cosmetic::CardBack, Cosmetic::CardType,
                                          Cosmetic::Background};

// The kind the dialog's number names, or nothing for a number outside 0..2.
bool CosmeticOfNumber(int number, Cosmetic* kind);

int CosmeticCount(Cosmetic kind);
bool IsCosmeticIndex(Cosmetic kind, int index);
// The price in coins and its label ("5K"); an index outside the kind costs nothing and has no
// label, and cannot be bought.
int CosmeticPrice(Cosmetic kind, int index);
std::string_view CosmeticPriceText(Cosmetic kind, int index);
// The picture of an item in the shop, the picker and the buy dialog.
std::string CosmeticPicture(Cosmetic kind, int index);

persist::IntKeyName OwnedKey(Cosmetic kind, int index);
const persist::IntKey& ChosenKey(Cosmetic kind);
bool IsOwned(const engine::PreferenceStore& prefs, Cosmetic kind, int index);

// What the buy dialog says for an item, given the coins there are.
struct BuyOffer {
  bool affordable = false;  // yes and no are offered; otherwise only OK (and the video)
  std::string text;
};
BuyOffer OfferFor(const engine::PreferenceStore& prefs, Cosmetic kind, int index);

// Takes the price and records the item as owned. Nothing changes, and false is returned, for
// an item already owned, one outside the kind, or one the coins do not cover.
bool Purchase(engine::PreferenceStore& prefs, Cosmetic kind, int index);

}  // namespace economy
