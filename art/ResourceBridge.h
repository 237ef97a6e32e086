// Hands the procedural pictures and sounds to the engine's resource lookup.
#pragma once

namespace engine {
class Resources;
}

namespace art {

// Sounds are found under "Sounds/" + name, for example "Sounds/CardFlip".
inline constexpr const char* kSoundPrefix = "Sounds/";

// After this call every picture path and sound the art layer knows loads through `resources`.
void InstallResources(engine::Resources& resources);

}  // namespace art
