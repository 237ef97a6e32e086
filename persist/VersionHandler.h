// The app's version and the migration that brings stores of earlier releases up to date.
#pragma once

#include <string_view>

#include "platform/PreferenceStore.h"

namespace persist {

inline constexpr std::string_view kAppVersion = "1.07";

// Where an avatar index of the releases before 1.07 points now; other indexes stay.
int RemapPortrait(int portrait);

class VersionHandler {
 public:
  explicit VersionHandler(engine::PreferenceStore& store) : store_(store) {}

  std::string_view GetCurrentVersion() const { return kAppVersion; }

  // Runs once per release step: 1.07 recounts the totals and remaps the portrait, 1.04 hands
  // out the free cosmetics. A store marked done for 1.07 is left alone entirely.
  void HandleVersions();

 private:
  void ApplyChanges107();
  void ApplyChanges104();

  engine::PreferenceStore& store_;
};

}  // namespace persist
