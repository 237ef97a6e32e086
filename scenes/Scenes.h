// Registers every scene the game can load with the app's scene manager.
#pragma once

namespace engine {
class App;
}

namespace scenes {

// The game's scenes ("first", "consent", "main", "Ingame") and the tool scenes ("gallery").
void RegisterScenes(engine::App& app);

}  // namespace scenes
