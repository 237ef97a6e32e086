// Scene objects: transform, hierarchy, path lookup and components.
#include "platform/SceneObject.h"

#include <algorithm>

#include "platform/App.h"
#include "platform/Component.h"
#include "platform/Scene.h"

namespace engine {

SceneObject::SceneObject(App& app, std::string name) : app_(&app), name_(std::move(name)) {}

SceneObject::~SceneObject() {
  // The event system holds components by pointer; it lets go while they are still alive.
  app_->ui().Forget(*this);
  // A sequence's locals may point at any component of the subtree, so every sequence stops
  // before the first component goes. A child goes with its parent, which did this already.
  if (!parent_) StopSequencesInSubtree();
  children_.clear();
  // Components go in reverse order of creation, so later ones may rely on earlier ones.
  while (!components_.empty())
    components_.pop_back();
  app_->tweens().KillAll(*this);
}

bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_) {
    if (!o->active_) return false;
  }
  return !destroyPending();
}

void SceneObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  app_->StructureChanged();
}

bool SceneObject::destroyPending() const {
  // Asked of the ancestors rather than copied down, so that a child added under a going object
  // goes too and one moved out of it in an OnDestroy is spared.
  const SceneObject* o = this;
  for (; o->parent_; o = o->parent_) {
    if (o->destroyPending_) return true;
  }
  return o->destroyPending_ || (o->scene_ && o->scene_->unloading_);
}

void SceneObject::Destroy() {
  // An object already going is freed with its ancestor or its scene; queueing it again would
  // leave the queue pointing at freed memory.
  if (destroyPending()) return;
  destroyPending_ = true;
  app_->StructureChanged();
  app_->scenes().QueueDestroy(*this);
}

void SceneObject::StopSequencesInSubtree() {
  std::vector<Component*> components;
  GetComponentsInChildren(components);
  app_->sequences().StopAll(std::vector<const Component*>(components.begin(), components.end()));
}

Affine3 SceneObject::LocalMatrix() const {
  return Affine3::FromTRS(localPosition, localEulerAngles, localScale);
}

Affine3 SceneObject::WorldMatrix() const {
  Affine3 m = LocalMatrix();
  for (const SceneObject* p = parent_; p; p = p->parent_)
    m = p->LocalMatrix() * m;
  return m;
}

Vec3 SceneObject::WorldPosition() const {
  return parent_ ? parent_->WorldMatrix().Apply(localPosition) : localPosition;
}

void SceneObject::SetWorldPosition(Vec3 position) {
  if (!parent_) {
    localPosition = position;
    return;
  }
  // Solve parent * local = world for the position only; parents here never shear.
  Affine3 pm = parent_->WorldMatrix();
  Vec2 local;
  if (pm.InvertXY(position.xy(), &local)) {
    float zScale = pm.m[2][2] != 0 ? pm.m[2][2] : 1;
    localPosition = {local.x, local.y, (position.z - pm.m[2][3]) / zScale};
  }
}

Scene* SceneObject::scene() const {
  const SceneObject* root = this;
  while (root->parent_)
    root = root->parent_;
  return root->scene_;
}

SceneObject& SceneObject::AddChild(std::string name) {
  children_.push_back(std::make_unique<SceneObject>(*app_, std::move(name)));
  children_.back()->parent_ = this;
  app_->StructureChanged();
  return *children_.back();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  if (!parent_) return scene_ ? scene_->Release(*this) : nullptr;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const auto& c) { return c.get() == this; });
  std::unique_ptr<SceneObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorld) {
  if (newParent == parent_) return;
  for (SceneObject* p = newParent; p; p = p->parent_) {
    if (p == this) return;  // an object cannot go under its own child
  }
  Vec3 world = WorldPosition();
  Scene* home = scene();
  app_->StructureChanged();
  std::unique_ptr<SceneObject> self = Detach();
  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
  } else if (home) {
    home->Adopt(std::move(self));
  }
  if (keepWorld) SetWorldPosition(world);
}

int SceneObject::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const SceneObject* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<SceneObject*>(current);
}

std::string SceneObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  app_->StructureChanged();
  Component* raw = component.get();
  components_.push_back(std::move(component));
  raw->Awake();
}

void SceneObject::SendMessage(std::string_view message) {
  for (const auto& c : components_)
    c->OnMessage(message);
}

}  // namespace engine
