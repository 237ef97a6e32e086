// The running app: one context that owns the clock, input, scenes, sequences, tweens and
// services, and the one function that owns the order of a frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/Input.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Sequence.h"
#include "platform/Services.h"
#include "platform/Tween.h"
#include "platform/UiEvents.h"

namespace engine {

class App;
class Camera;
class Component;
class FontMetrics;

// A step a backend plugs into the frame: the drawing.
class FrameStage {
 public:
  virtual ~FrameStage() = default;
  virtual void Run(App& app) = 0;
};

// The single instances the game's design names (a profile's `instance`). They live here, in
// the app, so that every test can start a fresh app.
class InstanceRegistry {
 public:
  template <class T>
  T* Get() const {
    auto it = instances_.find(std::type_index(typeid(T)));
    return it == instances_.end() ? nullptr : static_cast<T*>(it->second);
  }
  // True when `self` is now the instance of T; false when another one holds the place.
  template <class T>
  bool Claim(T* self) {
    auto [it, inserted] = instances_.emplace(std::type_index(typeid(T)), self);
    return inserted || it->second == self;
  }
  void Release(const Component* component);

 private:
  std::map<std::type_index, Component*> instances_;
};

struct AppConfig {
  uint64_t seed = 1;
  int screenWidth = 1920;
  int screenHeight = 1080;
};

class App {
 public:
  explicit App(const AppConfig& config = {});
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // One frame that lasted realSeconds of wall-clock time, of which idleSeconds were spent
  // waiting on purpose because IdleSeconds() said nothing was due.
  void Frame(double realSeconds, double idleSeconds = 0);

  // Wall-clock seconds the app can go without a frame and miss nothing it knows of: 0 when
  // the next frame has work (a tween moving, a sequence waiting for a frame or a condition, a
  // component not started yet, a touch in progress), the time until the next timed wait is over,
  // or kForever when only input can change anything. A window sleeps this long, or until an
  // event, when its screen did not change.
  double IdleSeconds() const;
  static constexpr double kForever = 1e300;

  Clock& clock() { return clock_; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  Resources& resources() { return resources_; }
  SceneManager& scenes() { return *scenes_; }
  SequenceScheduler& sequences() { return sequences_; }
  TweenManager& tweens() { return tweens_; }
  InstanceRegistry& instances() { return instances_; }
  UiEventSystem& ui() { return ui_; }
  Services& services() { return services_; }

  // The player's preferences: an in-memory store until a launcher sets one (not owned); setting
  // null goes back to the app's own memory store.
  PreferenceStore& prefs() { return *prefs_; }
  void SetPreferenceStore(PreferenceStore* store) { prefs_ = store ? store : &memoryPrefs_; }

  // The local date and time (the daily reward, the play date): the system's clock unless a
  // launcher or a test sets another (not owned); null goes back to the system's.
  const WallClock& wallClock() const { return *wallClock_; }
  void SetWallClock(const WallClock* clock) { wallClock_ = clock ? clock : &systemClock_; }

  // The folder where the game keeps its files (the saved game). Empty until a launcher sets
  // it: an app without one keeps no files.
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  void SetDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }
  // The path of a file in the data folder; none when there is no folder or when the name is not
  // a plain file name (empty, ".", "..", or holding a slash or a NUL).
  std::optional<std::filesystem::path> DataFile(std::string_view name) const;

  AudioDevice* audio() { return audio_; }
  void SetAudioDevice(AudioDevice* device) { audio_ = device; }
  void SetRenderStage(FrameStage* stage) { renderStage_ = stage; }
  // Measures text for layout and link lookup; the app does not own it. Null: text is not laid out.
  FontMetrics* fontMetrics() const { return fontMetrics_; }
  void SetFontMetrics(FontMetrics* metrics) { fontMetrics_ = metrics; }

  Camera* mainCamera() const { return mainCamera_; }
  void SetMainCamera(Camera* camera) { mainCamera_ = camera; }

  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void SetScreenSize(int width, int height);

  // The scene graph's objects, components or active flags changed: the frame loop gathers the
  // components it ticks again. Called by the scene graph itself.
  void StructureChanged() { ++structureVersion_; }

  // Focus and pause notices from the backend reach every component at once.
  void NotifyFocus(bool focused);
  void NotifyPause(bool paused);
  // The app is about to close: a backend says so once, after its last frame.
  void NotifyQuit();
  void Quit() { quitRequested_ = true; }
  // While on, frames are not drawn: a game playing itself up to a saved point goes at full speed.
  void SetFastForward(bool on) { fastForward_ = on; }
  bool fastForward() const { return fastForward_; }
  bool quitRequested() const { return quitRequested_; }

 private:
  void TickComponents();
  void GatherTicked();
  std::vector<Component*> LiveComponents() const;
  bool AnyComponentToStart() const;

  Clock clock_;
  Input input_;
  Random random_;
  Resources resources_;
  InstanceRegistry instances_;
  SequenceScheduler sequences_{clock_};
  TweenManager tweens_;
  UiEventSystem ui_;
  Services services_;
  MemoryPreferenceStore memoryPrefs_;
  SystemClock systemClock_;
  std::unique_ptr<SceneManager> scenes_;  // last: its objects use everything above
  PreferenceStore* prefs_ = &memoryPrefs_;
  const WallClock* wallClock_ = &systemClock_;
  std::filesystem::path dataFolder_;
  AudioDevice* audio_ = nullptr;
  FrameStage* renderStage_ = nullptr;
  FontMetrics* fontMetrics_ = nullptr;
  Camera* mainCamera_ = nullptr;
  int screenWidth_;
  int screenHeight_;
  bool quitRequested_ = false;
  bool fastForward_ = false;
  // The components the tick has work for, gathered again only when the scene graph changed.
  std::vector<Component*> ticked_;
  uint64_t structureVersion_ = 1;
  uint64_t tickedVersion_ = 0;
};

}  // namespace engine
