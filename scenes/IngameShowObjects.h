// The game scene's objects of the show: the self-count controller and its wiring.
#pragma once

namespace match {
class GameManager;
}

namespace scenes::ingame {

class Builder;

// Adds the self-count controller beside the match controller and wires it to the self-count
// screen that the overlays built.
void BuildShowObjects(const Builder& b, match::GameManager& gm);

}  // namespace scenes::ingame
