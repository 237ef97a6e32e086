// The objects that live for the whole run, made before the first scene opens.
#pragma once

namespace engine {
class App;
}

namespace scenes {

// Makes the profile ("GameInfo") and the analytics front ("VantageController") unless they live
// already, so that any scene opened first, the game scene among them, finds them. A scene that
// brings its own copy later keeps these.
void CreateRunObjects(engine::App& app);

}  // namespace scenes
