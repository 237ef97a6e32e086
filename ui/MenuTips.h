// The tips the main menu shows one at a time under its buttons.
#pragma once

#include <iterator>
#include <string_view>

namespace ui {

inline constexpr std::string_view kTipPrefix = "Tip: ";
inline constexpr std::string_view kTips[] = {
    "You can enable the muggins mode from the settings menu and collect the points your opponent "
    "misses!",
    "Game too slow? Enable the fast count option from the settings.",
    "You can bet as much as your coins allow! Just click the number on the bet screen!",
    "You can see your detailed statistics from the profile menu.",
    "Changing backgrounds also changes the game board!",
    "Got a problem with the game? Click the red button above and let us know!",
};
inline constexpr int kTipCount = static_cast<int>(std::size(kTips));

}  // namespace ui
