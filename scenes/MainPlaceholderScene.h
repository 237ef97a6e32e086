// The scene "main" until the main menu is built: it says so and offers another game.
#pragma once

namespace engine {
class Scene;
}

namespace scenes {

void BuildMainPlaceholder(engine::Scene& scene);

}  // namespace scenes
