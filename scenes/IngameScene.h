// The game scene "Ingame": the table, the deck, the seats, the pegboard and the match controller.
#pragma once

namespace engine {
class Scene;
}

namespace scenes {

void BuildIngame(engine::Scene& scene);

}  // namespace scenes
