// How many of each cosmetic the game offers: card styles, card backs, avatars and tables.
#pragma once

namespace look {

inline constexpr int kCardStyleCount = 6;
inline constexpr int kCardBackCount = 8;
inline constexpr int kAvatarCount = 21;
// A table is a full-screen backdrop, a table surface and a picker thumbnail, numbered together.
inline constexpr int kTableCount = 8;

}  // namespace look
