// How the player's name is typed and shown: a length limit for typing, a safe form for labels.
#pragma once

#include <string>
#include <string_view>

namespace ui {

// The name field takes at most this many characters.
inline constexpr int kNameCharacterLimit = 16;
// A stored name longer than this (from an older release, or written by hand) is cut for display.
inline constexpr int kShownNameLimit = kNameCharacterLimit;
inline constexpr std::string_view kCutMark = "\u2026";

// The stored name as a plain-text label shows it: control and direction-changing characters left
// out, broken UTF-8 shown as U+FFFD, cut after kShownNameLimit characters with a trailing "…",
// and the first-run name for a blank one. Labels that show it draw no rich text, so "<b>" in a
// name is shown as typed.
std::string ShownName(std::string_view stored);

}  // namespace ui
