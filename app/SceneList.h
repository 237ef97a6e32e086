// The names of the scenes the built game can load, for help and for messages.
#pragma once

#include <string>
#include <vector>

namespace engine {
class App;
}

namespace app {

// The game's scenes in the order a player meets them, then the tool scenes; only those
// registered with `app`.
std::vector<std::string> SceneNames(engine::App& app);

// The same for a fresh app with the game's scenes registered.
std::vector<std::string> SceneNames();

}  // namespace app
