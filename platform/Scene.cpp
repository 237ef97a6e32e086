// Scenes: root objects, loading by name at the end of the frame, deferred destroys.
#include "platform/Scene.h"

#include <algorithm>

#include "platform/App.h"
#include "platform/Component.h"
#include "platform/Log.h"

namespace engine {

Scene::~Scene() {
  // Later roots go first, as their components may point at earlier ones.
  while (!roots_.empty())
    roots_.pop_back();
}

SceneObject& Scene::CreateObject(std::string name) {
  auto object = std::make_unique<SceneObject>(app_, std::move(name));
  SceneObject& ref = *object;
  Adopt(std::move(object));
  return ref;
}

void Scene::Adopt(std::unique_ptr<SceneObject> object) {
  object->scene_ = this;
  object->parent_ = nullptr;
  roots_.push_back(std::move(object));
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& object) {
  auto it =
      std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &object; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<SceneObject> owned = std::move(*it);
  roots_.erase(it);
  owned->scene_ = nullptr;
  return owned;
}

SceneObject* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->name() != first) continue;
    if (slash == std::string_view::npos) return root.get();
    if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void NotifyDestroy(SceneObject& object) {
  for (const auto& child : object.children())
    NotifyDestroy(*child);
  for (const auto& component : object.components())
    component->OnDestroy();
}

SceneManager::SceneManager(App& app)
    : app_(app),
      persistent_(std::make_unique<Scene>(app, "DontDestroyOnLoad")),
      active_(std::make_unique<Scene>(app, "")) {}

SceneManager::~SceneManager() {
  active_.reset();
  persistent_.reset();
}

void SceneManager::Register(std::string name, Builder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::Has(std::string_view name) const {
  return builders_.find(name) != builders_.end();
}

void SceneManager::LoadScene(std::string_view name) {
  if (!Has(name)) {
    Log::Error("no scene is named '" + std::string(name) + "'");
    return;
  }
  pendingLoad_ = std::string(name);
}

void SceneManager::LoadSceneImmediately(std::string_view name) {
  if (!Has(name)) {
    Log::Error("no scene is named '" + std::string(name) + "'");
    return;
  }
  Load(std::string(name));
}

void SceneManager::MakePersistent(SceneObject& object) {
  SceneObject* root = &object;
  while (root->parent())
    root = root->parent();
  if (root->scene() == persistent_.get()) return;
  if (Scene* home = root->scene()) persistent_->Adopt(home->Release(*root));
}

SceneObject* SceneManager::Find(std::string_view path) const {
  if (SceneObject* o = active_->Find(path)) return o;
  return persistent_->Find(path);
}

std::vector<SceneObject*> SceneManager::AllRoots() const {
  std::vector<SceneObject*> roots;
  for (const auto& r : persistent_->roots())
    roots.push_back(r.get());
  for (const auto& r : active_->roots())
    roots.push_back(r.get());
  return roots;
}

void SceneManager::QueueDestroy(SceneObject& object) {
  pendingDestroy_.push_back(&object);
}

void SceneManager::DestroyNow(std::vector<SceneObject*> objects) {
  // An object whose ancestor also goes is deleted with that ancestor, not on its own.
  auto hasDoomedAncestor = [&](SceneObject* o) {
    for (SceneObject* p = o->parent(); p; p = p->parent()) {
      if (std::find(objects.begin(), objects.end(), p) != objects.end()) return true;
    }
    return false;
  };
  std::vector<SceneObject*> tops;
  for (SceneObject* o : objects) {
    if (!hasDoomedAncestor(o) && std::find(tops.begin(), tops.end(), o) == tops.end())
      tops.push_back(o);
  }
  for (SceneObject* o : tops)
    NotifyDestroy(*o);
  for (SceneObject* o : tops) {
    std::unique_ptr<SceneObject> owned = o->Detach();
    owned.reset();
  }
}

void SceneManager::Load(const std::string& name) {
  std::vector<SceneObject*> roots;
  for (const auto& r : active_->roots())
    roots.push_back(r.get());
  for (SceneObject* r : roots)
    NotifyDestroy(*r);
  active_ = std::make_unique<Scene>(app_, name);
  builders_[name](*active_);
}

void SceneManager::FlushPending() {
  while (!pendingDestroy_.empty()) {
    std::vector<SceneObject*> batch;
    batch.swap(pendingDestroy_);
    DestroyNow(std::move(batch));
  }
  if (!pendingLoad_.empty()) {
    std::string name;
    name.swap(pendingLoad_);
    Load(name);
  }
}

}  // namespace engine
