// The app context and the order of a frame.
#include "platform/App.h"

#include <algorithm>
#include <cmath>

#include "platform/Component.h"
#include "platform/Render.h"

namespace engine {

void InstanceRegistry::Release(const Component* component) {
  for (auto it = instances_.begin(); it != instances_.end();) {
    it = it->second == component ? instances_.erase(it) : std::next(it);
  }
}

App::App(const AppConfig& config)
    : random_(config.seed),
      scenes_(std::make_unique<SceneManager>(*this)),
      screenWidth_(config.screenWidth),
      screenHeight_(config.screenHeight) {}

App::~App() {
  scenes_.reset();
}

void App::SetScreenSize(int width, int height) {
  screenWidth_ = std::max(1, width);
  screenHeight_ = std::max(1, height);
}

// The order of one frame. Time is read once so every step sees the same moment. Input comes
// first, so this frame's logic reacts to this frame's touch. Component ticks run before the
// sequences, so a wait begun in Update is counted from this frame. Tweens run after both, so
// what is drawn is where this frame's moves left things. Destroys and scene loads wait until
// nothing iterates the scene any more, and drawing comes last.
void App::Frame(double realSeconds, double idleSeconds) {
  clock_.Advance(realSeconds, idleSeconds);
  input_.BeginFrame();
  ui_.Run(*this);
  TickComponents();
  sequences_.ResumeReady();
  tweens_.Update(clock_.deltaTime());
  scenes_->FlushPending();
  if (renderStage_ && !fastForward_) renderStage_->Run(*this);
}

namespace {

void CollectComponents(const SceneObject& object, std::vector<Component*>& out) {
  if (!object.activeSelf() || object.destroyPending()) return;
  for (const auto& c : object.components())
    out.push_back(c.get());
  for (const auto& child : object.children())
    CollectComponents(*child, out);
}

// The components a frame's tick has work for: those still to start and those with an Update of
// their own. The walk stops at an inactive or going object, so below the root only an object's
// own flags need asking.
void CollectTicked(const SceneObject& object, std::vector<Component*>& out) {
  if (!object.activeSelf() || object.destroyAskedHere()) return;
  for (const auto& c : object.components()) {
    if (!c->started() || !c->idle()) out.push_back(c.get());
  }
  for (const auto& child : object.children())
    CollectTicked(*child, out);
}

}  // namespace

std::vector<Component*> App::LiveComponents() const {
  std::vector<Component*> out;
  for (SceneObject* root : scenes_->AllRoots())
    CollectComponents(*root, out);
  return out;
}

void App::GatherTicked() {
  ticked_.clear();
  for (SceneObject* root : scenes_->AllRoots()) {
    if (!root->destroyPending()) CollectTicked(*root, ticked_);
  }
  tickedVersion_ = structureVersion_;
}

void App::TickComponents() {
  // The list is a snapshot: objects made during the ticks start in the next frame, and destroys
  // are deferred, so every pointer stays valid while we walk it. What changes the graph during
  // the ticks is seen by the checks below and gathers the list again in the next frame.
  if (tickedVersion_ != structureVersion_) GatherTicked();
  for (Component* c : ticked_) {
    if (!c->started_ && c->enabled && !c->object().destroyPending()) {
      c->started_ = true;
      c->Start();
    }
  }
  bool shrinks = false;  // a component on the list turned out to have no Update of its own
  for (Component* c : ticked_) {
    if (c->started_ && !c->idle_ && c->enabled && c->object().ActiveInHierarchy()) c->Update();
    shrinks = shrinks || (c->started_ && c->idle_);
  }
  if (shrinks) tickedVersion_ = 0;
}

bool App::AnyComponentToStart() const {
  for (const Component* c : LiveComponents()) {
    if (!c->started_ && c->enabled) return true;
  }
  return false;
}

double App::IdleSeconds() const {
  if (input_.touchCount() > 0 || !scenes_->pendingLoad().empty() || AnyComponentToStart()) {
    return 0;
  }
  const bool timeRuns = clock_.timeScale > 0;
  if (timeRuns && tweens_.ActiveCount() > 0) return 0;
  const double due = sequences_.SecondsUntilDue();
  if (due <= 0) return 0;
  if (!timeRuns || std::isinf(due)) return kForever;
  return due / clock_.timeScale;
}

std::optional<std::filesystem::path> App::DataFile(std::string_view name) const {
  // A slash would reach another folder; a NUL would cut the name short.
  const bool plain = !name.empty() && name != "." && name != ".." &&
                     name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
  if (dataFolder_.empty() || !plain) return std::nullopt;
  return dataFolder_ / std::string(name);
}

void App::NotifyFocus(bool focused) {
  for (Component* c : LiveComponents())
    c->OnApplicationFocus(focused);
}

void App::NotifyQuit() {
  for (Component* c : LiveComponents())
    c->OnApplicationQuit();
}

void App::NotifyPause(bool paused) {
  for (Component* c : LiveComponents())
    c->OnApplicationPause(paused);
}

}  // namespace engine
