// Scene graph, component hooks, persistent objects, singletons and deferred scene changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/Component.h"
#include "platform/headless/HeadlessRunner.h"

namespace {

using engine::App;
using engine::Component;
using engine::HeadlessRunner;
using engine::SceneObject;

// Builds small scene graphs in a fresh App, changes them and reads back what happened. Probe
// components write their hook calls into a log held by the test or count them in fields, and
// HeadlessRunner supplies the frames that drive Start, Update and the work left for a frame's end.
// Several tests run a frame and clear the log before the change they study, so that earlier
// entries stay out of the comparison.
struct Recorder : Component {
  std::vector<std::string>* log;
  std::string id;
  Recorder(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
  void Awake() override { log->push_back(id + " awake"); }
  void Start() override { log->push_back(id + " start"); }
  void Update() override { log->push_back(id + " update"); }
  void OnDestroy() override { log->push_back(id + " destroy"); }
  void OnApplicationFocus(bool f) override { log->push_back(id + (f ? " focus" : " blur")); }
};

// A singleton in the manner of the profile: the second copy removes itself on creation.
struct Profile : Component {
  void Awake() override {
    // Claim fails while another Profile holds the place. The early return keeps the duplicate from
    // being made persistent, so its queued destroy is the end of it.
    if (!app().instances().Claim(this)) {
      object().Destroy();
      return;
    }
    app().scenes().MakePersistent(object());
  }
};

TEST(SceneTest, HooksRunInOrderAndStartWaitsForTheNextFrame) {
  App app;
  HeadlessRunner run(app);
  std::vector<std::string> log;
  // AddComponent calls Awake before it returns, which is why the log has an entry before any frame
  // has run.
  app.scenes().active().CreateObject("a").AddComponent<Recorder>(&log, "a");
  EXPECT_EQ(log, std::vector<std::string>{"a awake"});
  run.RunFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a awake", "a start", "a update", "a update"}));
  app.NotifyFocus(false);
  EXPECT_EQ(log.back(), "a blur");
}

TEST(SceneTest, InactiveObjectsAreNotTicked) {
  App app;
  HeadlessRunner run(app);
  std::vector<std::string> log;
  SceneObject& parent = app.scenes().active().CreateObject("parent");
  // The object is still active here, so Awake runs at once. Hiding the parent afterwards holds
  // back the child's Start as well as its Update.
  parent.AddChild("child").AddComponent<Recorder>(&log, "c");
  parent.SetActive(false);
  run.RunFrames(2);
  EXPECT_EQ(log, std::vector<std::string>{"c awake"});
}

// Counts its frames; the tick keeps a list of what it calls and must follow every change.
struct Ticker : Component {
  int starts = 0;
  int updates = 0;
  void Start() override { ++starts; }
  void Update() override { ++updates; }
};

// Has no Update of its own: it is started once and then left out of the tick.
struct Still : Component {
  int starts = 0;
  void Start() override { ++starts; }
};

TEST(SceneTest, TheTickFollowsEveryChangeOfTheGraph) {
  App app;
  HeadlessRunner run(app);
  SceneObject& parent = app.scenes().active().CreateObject("parent");
  SceneObject& child = parent.AddChild("child");
  SceneObject& away = app.scenes().active().CreateObject("away");
  away.SetActive(false);
  Ticker& ticker = child.AddComponent<Ticker>();
  Still& still = child.AddComponent<Still>();
  run.RunFrames(3);
  EXPECT_EQ(ticker.updates, 3);
  // Each step changes the graph between frames; the next frame shows whether it was seen.
  struct Step {
    const char* what;
    std::function<void()> change;
    bool ticks;
  };
  Ticker* late = nullptr;
  // The order matters, as each change after the first starts from the graph the one before it
  // left. The first six form three pairs, a change and its undoing, so the ticker runs again when
  // the last step comes.
  const Step steps[] = {
      {"parent hidden", [&] { parent.SetActive(false); }, false},
      {"parent shown", [&] { parent.SetActive(true); }, true},
      {"child moved under a hidden object", [&] { child.SetParent(&away); }, false},
      {"child moved back", [&] { child.SetParent(&parent); }, true},
      {"component disabled", [&] { ticker.enabled = false; }, false},
      {"component enabled", [&] { ticker.enabled = true; }, true},
      {"a component added", [&] { late = &parent.AddComponent<Ticker>(); }, true},
  };
  for (const Step& step : steps) {
    step.change();
    const int before = ticker.updates;
    run.RunFrames(1);
    EXPECT_EQ(ticker.updates - before, step.ticks ? 1 : 0) << step.what;
  }
  ASSERT_NE(late, nullptr);
  run.RunFrames(1);
  EXPECT_EQ(late->starts, 1);
  // One update came in the frame of the step that added it and one in the frame just run.
  EXPECT_EQ(late->updates, 2);
  EXPECT_EQ(ticker.starts, 1);
  EXPECT_EQ(still.starts, 1);
  EXPECT_TRUE(still.idle());
  EXPECT_FALSE(ticker.idle());
}

TEST(SceneTest, FindsObjectsByPath) {
  App app;
  SceneObject& root = app.scenes().active().CreateObject("Scaler2");
  SceneObject& text = root.AddChild("PeggingBox").AddChild("peggingpoint").AddChild("PegText");
  EXPECT_EQ(app.scenes().Find("Scaler2/PeggingBox/peggingpoint/PegText"), &text);
  // A search from an object leaves out that object's own name, while Path and the scene-wide
  // search begin at the root.
  EXPECT_EQ(root.Find("PeggingBox/peggingpoint/PegText"), &text);
  EXPECT_EQ(text.Path(), "Scaler2/PeggingBox/peggingpoint/PegText");
  EXPECT_EQ(app.scenes().Find("Scaler2/PeggingBox/missing"), nullptr);
  EXPECT_EQ(app.scenes().Find(""), nullptr);
}

TEST(SceneTest, WorldTransformComposesParents) {
  App app;
  SceneObject& parent = app.scenes().active().CreateObject("p");
  parent.localPosition = {10, 0, 0};
  parent.localEulerAngles = {0, 0, 90};
  parent.localScale = {2, 2, 1};
  SceneObject& child = parent.AddChild("c");
  child.localPosition = {1, 0, 0};
  // The parent's scale turns (1, 0) into (2, 0), its quarter turn makes that (0, 2), and its
  // position moves it to (10, 2).
  engine::Vec3 w = child.WorldPosition();
  EXPECT_NEAR(w.x, 10, 1e-5);
  EXPECT_NEAR(w.y, 2, 1e-5);
  // The same steps undone: (12, 0) less the position is (2, 0), turned back (0, -2), and halved
  // (0, -1).
  child.SetWorldPosition({12, 0, 0});
  EXPECT_NEAR(child.localPosition.x, 0, 1e-5);
  EXPECT_NEAR(child.localPosition.y, -1, 1e-5);
}

TEST(SceneTest, SecondSingletonRemovesItselfAndTheFirstSurvivesSceneLoads) {
  App app;
  HeadlessRunner run(app);
  app.scenes().Register(
      "first", [](engine::Scene& s) { s.CreateObject("GameInfo").AddComponent<Profile>(); });
  app.scenes().Register(
      "main", [](engine::Scene& s) { s.CreateObject("GameInfo").AddComponent<Profile>(); });
  app.scenes().LoadSceneImmediately("first");
  Profile* first = app.instances().Get<Profile>();
  ASSERT_NE(first, nullptr);
  app.scenes().LoadScene("main");
  // The first frame ends with the load, whose builder creates a second Profile that fails to claim
  // the place and queues its own destroy; the further frame gives that destroy time to be carried
  // out.
  run.RunFrames(2);
  EXPECT_EQ(app.instances().Get<Profile>(), first);
  std::vector<Profile*> all;
  for (SceneObject* root : app.scenes().AllRoots())
    root->GetComponentsInChildren(all);
  EXPECT_EQ(all, std::vector<Profile*>{first});
}

TEST(SceneTest, SceneLoadHappensAtTheEndOfTheFrame) {
  App app;
  HeadlessRunner run(app);
  std::vector<std::string> log;
  app.scenes().Register(
      "one", [&](engine::Scene& s) { s.CreateObject("x").AddComponent<Recorder>(&log, "one"); });
  app.scenes().Register(
      "two", [&](engine::Scene& s) { s.CreateObject("y").AddComponent<Recorder>(&log, "two"); });
  app.scenes().LoadSceneImmediately("one");
  run.RunFrames(1);
  log.clear();
  app.scenes().LoadScene("two");
  EXPECT_EQ(app.scenes().active().name(), "one");  // not yet
  run.RunFrames(1);
  // The old scene still gets its update in this frame and is torn down before the new one is
  // built. There is no start for the new object, since that waits for the next frame.
  EXPECT_EQ(log, (std::vector<std::string>{"one update", "one destroy", "two awake"}));
  EXPECT_EQ(app.scenes().active().name(), "two");
  app.scenes().LoadScene("nowhere");  // logged and ignored
  run.RunFrames(1);
  EXPECT_EQ(app.scenes().active().name(), "two");
}

TEST(SceneTest, DestroyIsDeferredAndTakesTheChildren) {
  App app;
  HeadlessRunner run(app);
  std::vector<std::string> log;
  SceneObject& parent = app.scenes().active().CreateObject("p");
  parent.AddComponent<Recorder>(&log, "p");
  parent.AddChild("c").AddComponent<Recorder>(&log, "c");
  run.RunFrames(1);
  log.clear();
  // The child is queued by itself and again through its parent, yet its hook must run once.
  parent.Child(0).Destroy();
  parent.Destroy();
  EXPECT_EQ(app.scenes().Find("p/c"), &parent.Child(0));  // still there within the frame
  run.RunFrames(1);
  // No update is logged, so objects waiting to be destroyed are left out of the tick.
  EXPECT_EQ(log, (std::vector<std::string>{"c destroy", "p destroy"}));
  EXPECT_EQ(app.scenes().Find("p"), nullptr);
}

// Destroys another object from its own OnDestroy, as a pop-up that cleans up a helper does.
struct Cleaner : Recorder {
  // Not owned. The pointer must still be good when OnDestroy runs, even if the target's own hook
  // has been called before.
  SceneObject* target;
  Cleaner(std::vector<std::string>* l, std::string i, SceneObject* t)
      : Recorder(l, std::move(i)), target(t) {}
  void OnDestroy() override {
    Recorder::OnDestroy();
    target->Destroy();
  }
};

// A parent whose cleaner removes a helper child, and a child whose cleaner removes its sibling.
SceneObject& BuildCleaners(engine::Scene& scene, std::vector<std::string>* log) {
  SceneObject& parent = scene.CreateObject("popup");
  SceneObject& helper = parent.AddChild("helper");
  helper.AddComponent<Recorder>(log, "helper");
  SceneObject& cleaner = parent.AddChild("cleaner");  // before its sibling, so goes first
  SceneObject& sibling = parent.AddChild("sibling");
  // The target's hook has not run yet when this one asks for its destroy.
  cleaner.AddComponent<Cleaner>(log, "cleaner", &sibling);
  sibling.AddComponent<Recorder>(log, "sibling");
  // Here the target's hook has already run, as children go before their parent, so this covers the
  // late request.
  parent.AddComponent<Cleaner>(log, "popup", &helper);
  return parent;
}

TEST(SceneTest, DestroyFromOnDestroyWithinTheSameSubtreeIsIgnored) {
  App app;
  HeadlessRunner run(app);
  std::vector<std::string> log;
  SceneObject& popup = BuildCleaners(app.scenes().active(), &log);
  run.RunFrames(1);
  log.clear();
  popup.Destroy();
  EXPECT_TRUE(popup.Find("sibling")->destroyPending());  // the subtree goes as one
  // The second frame would show a request from a hook that had been kept for later instead of
  // dropped.
  run.RunFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"helper destroy", "cleaner destroy", "sibling destroy",
                                           "popup destroy"}));
  EXPECT_EQ(app.scenes().Find("popup"), nullptr);
}

TEST(SceneTest, SceneLoadFreesNothingThatIsStillQueued) {
  struct Case {
    const char* name;
    bool destroyFirst;  // a destroy is queued when the load happens at once
    bool immediate;
  };
  for (const Case& c : {Case{"deferred load", false, false}, Case{"queued destroy", true, true}}) {
    SCOPED_TRACE(c.name);
    App app;
    HeadlessRunner run(app);
    std::vector<std::string> log;
    app.scenes().Register("one", [&](engine::Scene& s) { BuildCleaners(s, &log); });
    app.scenes().Register("two", [](engine::Scene& s) { s.CreateObject("next"); });
    app.scenes().LoadSceneImmediately("one");
    run.RunFrames(1);
    // The queue now names an object of the scene that the load below is about to take down.
    if (c.destroyFirst) app.scenes().Find("popup/sibling")->Destroy();
    if (c.immediate)
      app.scenes().LoadSceneImmediately("two");
    else
      app.scenes().LoadScene("two");
    run.RunFrames(2);
    // Exactly one: the hook is neither skipped by the load nor repeated by the queued request or
    // by the cleaner that asks for the same object.
    EXPECT_EQ(std::count(log.begin(), log.end(), "sibling destroy"), 1);
    EXPECT_NE(app.scenes().Find("next"), nullptr);
  }
}

TEST(SceneTest, ReparentingKeepsTheWorldPositionWhenAsked) {
  App app;
  SceneObject& a = app.scenes().active().CreateObject("a");
  a.localPosition = {5, 5, 0};
  SceneObject& b = app.scenes().active().CreateObject("b");
  b.localPosition = {1, 2, 0};
  // To stay at (1, 2) under a parent at (5, 5), the local position becomes (-4, -3).
  b.SetParent(&a, true);
  EXPECT_EQ(b.parent(), &a);
  EXPECT_NEAR(b.localPosition.x, -4, 1e-5);
  EXPECT_NEAR(b.WorldPosition().y, 2, 1e-5);
  a.SetParent(&b);  // would make a loop: refused
  EXPECT_EQ(a.parent(), nullptr);
}

}  // namespace
