// The main menu scene "main": the menu, its panels and their controller on the main camera.
#pragma once

namespace engine {
class Scene;
}

namespace scenes {

void BuildMain(engine::Scene& scene);

}  // namespace scenes
