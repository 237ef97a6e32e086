// The objects that live for the whole run, made before the first scene loads.
#pragma once

namespace engine {
class App;
}

namespace scenes {

// Makes the profile ("GameInfo") unless the app has one, so that every scene finds it. The
// start-up scene holds these objects once it exists; until then the launcher calls this.
void CreateRunObjects(engine::App& app);

}  // namespace scenes
