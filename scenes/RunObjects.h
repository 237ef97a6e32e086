// The objects that live for the whole run, made before the first scene opens.
#pragma once

namespace engine {
class App;
}

namespace scenes {

// Makes the profile ("GameInfo") unless one lives already, so that any scene opened first, the
// game scene among them, finds it. A scene that brings its own copy later keeps this one.
void CreateRunObjects(engine::App& app);

}  // namespace scenes
