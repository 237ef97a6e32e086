// An object of the scene graph: name, tag, active flag, transform, children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/Math.h"

namespace engine {

class App;
class Component;
class Scene;

class SceneObject {
 public:
  SceneObject(App& app, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  App& app() const { return *app_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool activeSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  // True while the object is going: Destroy() was asked for it or an ancestor, or its scene is
  // being unloaded. It goes at the end of the frame, with everything under it.
  bool destroyPending() const;
  // Destroy() was asked for this very object (destroyPending also asks its ancestors).
  bool destroyAskedHere() const { return destroyPending_; }
  // Does nothing for an object that is already going.
  void Destroy();

  // Transform, relative to the parent (or the world for a root object).
  Vec3 localPosition{};
  Vec3 localEulerAngles{};  // degrees
  Vec3 localScale{1, 1, 1};

  Affine3 LocalMatrix() const;
  Affine3 WorldMatrix() const;
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 position);

  // Hierarchy. A root object belongs to a scene; a child to its parent.
  SceneObject* parent() const { return parent_; }
  Scene* scene() const;
  size_t ChildCount() const { return children_.size(); }
  SceneObject& Child(size_t index) const { return *children_[index]; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  SceneObject& AddChild(std::string name);
  // Room for this many children, for a builder that knows how many it adds.
  void ReserveChildren(size_t count) { children_.reserve(count); }
  // Moves this object under another parent (nullptr: the root of its scene). With keepWorld the
  // world position stays where it is.
  void SetParent(SceneObject* newParent, bool keepWorld = false);
  int SiblingIndex() const;
  // Finds a descendant by a path of names such as "PeggingBox/peggingpoint/PegText".
  SceneObject* Find(std::string_view path) const;
  std::string Path() const;

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const {
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
      if (T* t = child->GetComponentInChildren<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out) const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& child : children_)
      child->GetComponentsInChildren(out);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Sends a message to every component of this object that answers it (see Component::OnMessage).
  void SendMessage(std::string_view message);

 private:
  friend class Scene;
  friend class SceneManager;
  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<SceneObject> Detach();
  void StopSequencesInSubtree();

  App* app_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  bool destroyPending_ = false;  // Destroy() was asked for this very object
  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on root objects only
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
