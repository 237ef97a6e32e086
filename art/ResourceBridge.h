// Hands the procedural pictures and sounds to the engine's resource lookup.
#pragma once

#include <string>
#include <thread>
#include <vector>

namespace engine {
class Resources;
}

namespace art {

// Sounds are found under "Sounds/" + name, for example "Sounds/CardFlip".
inline constexpr const char* kSoundPrefix = "Sounds/";

// After this call every picture path and sound the art layer knows loads through `resources`.
void InstallResources(engine::Resources& resources);

// Before a scene's first frame: the listed pictures drawn (or read) and every sound synthesized
// (or read), side by side on `threads` threads (0: one a core), so that loading them afterwards
// takes no time.
void WarmResources(const std::vector<std::string>& picturePaths, unsigned threads = 0);

// WarmResources on a thread of its own and a few of the pool's, so that the rest of the start
// goes on meanwhile (the store, the fonts, the window, the scene). Then, at a lower priority, it
// draws and keeps in the picture folder the pictures a new game may show that no list names ahead
// (the opponent's face, drawn by lot) and are not kept yet: so that no later start draws one on its
// main thread. The end of the warmer waits for both; the drawing ahead is done once for a folder.
class ResourceWarmer {
 public:
  explicit ResourceWarmer(std::vector<std::string> picturePaths);
  ~ResourceWarmer() { thread_.join(); }
  ResourceWarmer(const ResourceWarmer&) = delete;
  ResourceWarmer& operator=(const ResourceWarmer&) = delete;

 private:
  std::thread thread_;
};

}  // namespace art
