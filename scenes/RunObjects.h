// The objects that live for the whole run: the profile, the advertising controller and the
// analytics front.
#pragma once

namespace engine {
class App;
class Scene;
}  // namespace engine

namespace scenes {

// Makes them in `scene`, as the first scene holds them; each keeps itself across scene loads,
// and a copy made while one lives already removes itself.
void CreateRunObjects(engine::Scene& scene);

// Makes those that do not live yet, so that any scene opened first, the game scene among them,
// finds them. A scene that brings its own copies later keeps these.
void CreateRunObjects(engine::App& app);

}  // namespace scenes
