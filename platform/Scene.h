// Scenes and the scene manager: building scenes by name, persistent objects, deferred changes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SceneObject.h"

namespace engine {

class App;

class Scene {
 public:
  Scene(App& app, std::string name) : app_(app), name_(std::move(name)) {}
  ~Scene();
  const std::string& name() const { return name_; }
  SceneObject& CreateObject(std::string name);
  const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
  // Finds an object by a path from a root, such as "Cards/H12".
  SceneObject* Find(std::string_view path) const;

 private:
  friend class SceneObject;
  friend class SceneManager;
  void Adopt(std::unique_ptr<SceneObject> object);
  std::unique_ptr<SceneObject> Release(SceneObject& object);

  App& app_;
  std::string name_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  bool unloading_ = false;  // set once a load has begun to replace this scene
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene& scene)>;

  explicit SceneManager(App& app);
  ~SceneManager();

  void Register(std::string name, Builder builder);
  bool Has(std::string_view name) const;
  // Loads a scene at the end of the frame: everything not persistent goes, then the
  // builder fills the new scene. An unknown name is logged and ignored.
  void LoadScene(std::string_view name);
  // Loads a scene now; for start-up and tests, never from inside a frame.
  void LoadSceneImmediately(std::string_view name);

  Scene& active() { return *active_; }
  Scene& persistent() { return *persistent_; }
  // The object (a root) survives scene loads from now on.
  void MakePersistent(SceneObject& object);
  // Finds an object by path in the active scene, then among the persistent ones.
  SceneObject* Find(std::string_view path) const;
  // Roots of the persistent scene first, then of the active one, in creation order.
  std::vector<SceneObject*> AllRoots() const;

  // Called by SceneObject::Destroy and by the frame loop. Every queued object stays alive until
  // its own flush: nothing else frees an object that is queued.
  void QueueDestroy(SceneObject& object);
  void FlushPending();
  const std::string& pendingLoad() const { return pendingLoad_; }

 private:
  void DestroyNow(const std::vector<SceneObject*>& batch);
  void Load(const std::string& name);
  void DropQueuedIn(const Scene& scene);

  App& app_;
  std::map<std::string, Builder, std::less<>> builders_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  std::vector<SceneObject*> pendingDestroy_;
  std::string pendingLoad_;
};

}  // namespace engine
