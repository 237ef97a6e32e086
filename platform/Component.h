// The base of every scene component: the hooks the frame loop calls and the sequences it owns.
#pragma once

#include <string_view>

#include "platform/Sequence.h"

namespace engine {

class App;
class SceneObject;

class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& object() const { return *object_; }
  App& app() const;
  bool enabled = true;
  bool started() const { return started_; }
  bool idle() const { return idle_; }  // it has no Update of its own (see Update)

  // Starts a sequence owned by this component. Its first step runs before this call returns.
  SequenceHandle StartSequence(Sequence sequence);
  // Stops every sequence started on this component, and only those.
  void StopAllSequences();

  // Hooks, called by the engine.
  virtual void Awake() {}  // once, when the component is added
  virtual void Start() {}  // once, before its first Update, in the frame after it was added
  // Every frame while the object is active and the component enabled. This base does nothing
  // and tells the frame loop so, which then stops calling it; an override never calls it.
  virtual void Update() { idle_ = true; }
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}  // the app is closing; nothing is destroyed before it
  virtual void OnDestroy() {}
  // A message sent to the object by name; returns true when this component answered it.
  virtual bool OnMessage(std::string_view /*message*/) { return false; }

 private:
  friend class SceneObject;
  friend class App;
  SceneObject* object_ = nullptr;
  bool started_ = false;
  bool idle_ = false;  // has no Update of its own
};

}  // namespace engine
