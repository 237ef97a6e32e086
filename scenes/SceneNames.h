// The names of the game's four scenes, as the scene loader knows them.
#pragma once

namespace scenes {

inline constexpr const char* kFirst = "first";
inline constexpr const char* kConsent = "consent";
inline constexpr const char* kMain = "main";
inline constexpr const char* kIngame = "Ingame";

// Every scene the game can load, in the order a player first meets them.
const char* const* AllSceneNames(int* count);

}  // namespace scenes
