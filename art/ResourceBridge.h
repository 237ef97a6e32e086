// Hands the procedural pictures and sounds to the engine's resource lookup.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace art {

// Sounds are found under "Sounds/" + name, for example "Sounds/CardFlip".
inline constexpr const char* kSoundPrefix = "Sounds/";

// After this call every picture path and sound the art layer knows loads through `resources`.
void InstallResources(engine::Resources& resources);

// Before a scene's first frame: the listed pictures drawn (or read) and every sound synthesized
// (or read), side by side on all cores, so that loading them afterwards takes no time.
void WarmResources(const std::vector<std::string>& picturePaths);

}  // namespace art
