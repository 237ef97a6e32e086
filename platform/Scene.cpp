// Scenes: root objects, loading by name at the end of the frame, deferred destroys.
#include "platform/Scene.h"

#include <algorithm>

#include "platform/App.h"
#include "platform/Component.h"
#include "platform/Log.h"

namespace engine {
namespace {

template <class T>
std::vector<T*> Pointers(const std::vector<std::unique_ptr<T>>& owned) {
  std::vector<T*> raw;
  for (const auto& o : owned)
    raw.push_back(o.get());
  return raw;
}

// Calls OnDestroy on every component of the object and of its children that are still going,
// children first. It walks copies: an OnDestroy may add to or move what is being walked, and
// nothing is freed until every OnDestroy has run.
void NotifyDestroy(SceneObject& object) {
  for (SceneObject* child : Pointers(object.children())) {
    if (child->destroyPending()) NotifyDestroy(*child);
  }
  for (Component* component : Pointers(object.components()))
    component->OnDestroy();
}

// The queued objects that are freed on their own, not with a queued ancestor.
std::vector<SceneObject*> Tops(const std::vector<SceneObject*>& batch) {
  auto queued = [&](const SceneObject* o) {
    return std::find(batch.begin(), batch.end(), o) != batch.end();
  };
  std::vector<SceneObject*> tops;
  for (SceneObject* o : batch) {
    bool underQueued = false;
    for (SceneObject* p = o->parent(); p && !underQueued; p = p->parent())
      underQueued = queued(p);
    if (!underQueued && std::find(tops.begin(), tops.end(), o) == tops.end()) tops.push_back(o);
  }
  return tops;
}

}  // namespace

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
  app_.StructureChanged();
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

void SceneManager::DestroyNow(const std::vector<SceneObject*>& batch) {
  for (SceneObject* o : Tops(batch))
    NotifyDestroy(*o);
  // OnDestroy may have moved queued objects about: detach every top as things stand now, and
  // free them only once all are detached, as one top may now sit under another.
  std::vector<std::unique_ptr<SceneObject>> owned;
  for (SceneObject* o : Tops(batch))
    owned.push_back(o->Detach());
  for (auto& o : owned)
    o.reset();
}

void SceneManager::Load(const std::string& name) {
  // The whole old scene is going before its first OnDestroy, so a Destroy() from one of them
  // cannot queue an object that the load is about to free.
  active_->unloading_ = true;
  app_.StructureChanged();
  for (SceneObject* root : Pointers(active_->roots())) {
    if (root->destroyPending()) NotifyDestroy(*root);
  }
  DropQueuedIn(*active_);
  active_ = std::make_unique<Scene>(app_, name);
  builders_[name](*active_);
}

void SceneManager::DropQueuedIn(const Scene& scene) {
  pendingDestroy_.erase(std::remove_if(pendingDestroy_.begin(), pendingDestroy_.end(),
                                       [&](SceneObject* o) { return o->scene() == &scene; }),
                        pendingDestroy_.end());
}

void SceneManager::FlushPending() {
  while (!pendingDestroy_.empty()) {
    std::vector<SceneObject*> batch;
    batch.swap(pendingDestroy_);
    DestroyNow(batch);
  }
  if (!pendingLoad_.empty()) {
    std::string name;
    name.swap(pendingLoad_);
    Load(name);
  }
}

}  // namespace engine
