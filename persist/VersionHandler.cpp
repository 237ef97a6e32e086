// The stored-data migration: statistics totals, the avatar renumbering and the free cosmetics.
#include "persist/VersionHandler.h"

#include "economy/EconomyConstants.h"
#include "persist/PrefKeys.h"

namespace persist {
namespace {

// Avatars 3..7 of the earlier releases moved to these indexes when the avatar set was redone.
constexpr int kFirstRemappedPortrait = 3;
constexpr int kPortraitRemap[] = {5, 6, 7, 9, 8};
constexpr int kRemappedPortraitCount = sizeof(kPortraitRemap) / sizeof(kPortraitRemap[0]);

// The cosmetics every player owns from the start.
constexpr int kFreeCardBacks = 4;
constexpr int kFreeCardTypes = 4;
constexpr int kFreeBackgrounds = 2;
constexpr int kOwned = 1;
constexpr int kDone = 1;

}  // namespace

int RemapPortrait(int portrait) {
  const int offset = portrait - kFirstRemappedPortrait;
  if (offset < 0 || offset >= kRemappedPortraitCount) return portrait;
  return kPortraitRemap[offset];
}

void VersionHandler::HandleVersions() {
  if (Get(store_, kChanges107) != 0) return;
  ApplyChanges107();
  if (Get(store_, kChanges104) != 0) return;
  ApplyChanges104();
}

void VersionHandler::ApplyChanges107() {
  int wins = 0;
  int losses = 0;
  for (int dif = 0; dif < economy::kDifficultyCount; ++dif) {
    wins += Get(store_, WinKey(dif));
    losses += Get(store_, LoseKey(dif));
  }
  Set(store_, kTotalWin, wins);
  Set(store_, kTotalLose, losses);
  const int portrait = Get(store_, kChosenPortrait);
  if (RemapPortrait(portrait) != portrait) Set(store_, kChosenPortrait, RemapPortrait(portrait));
  Set(store_, kChanges107, kDone);
}

void VersionHandler::ApplyChanges104() {
  for (int i = 0; i < kFreeCardBacks; ++i)
    Set(store_, CardBackBoughtKey(i), kOwned);
  for (int i = 0; i < kFreeCardTypes; ++i)
    Set(store_, CardTypeBoughtKey(i), kOwned);
  for (int i = 0; i < kFreeBackgrounds; ++i)
    Set(store_, BackgroundBoughtKey(i), kOwned);
  Set(store_, kChanges104, kDone);
}

}  // namespace persist
