// Persistent singletons: the first copy is the instance for the whole run, later ones remove
// themselves.
#include <gtest/gtest.h>

#include "platform/App.h"
#include "platform/PersistentSingleton.h"
#include "platform/headless/HeadlessRunner.h"

namespace {

using engine::App;
using engine::HeadlessRunner;

// Counts how often a persistent singleton awakes and updates while scenes are loaded, loaded again
// and its object destroyed. The counters live in the fixture and each copy of the component points
// to them, so the totals cover all copies and reveal a second one that ran.
struct Counts {
  int awakes = 0;
  int updates = 0;
};

class Profile : public engine::PersistentSingleton<Profile> {
 public:
  explicit Profile(Counts* counts) : counts_(counts) {}
  void AwakeInstance() override { ++counts_->awakes; }
  void Update() override { ++counts_->updates; }

 private:
  Counts* counts_;
};

struct SingletonFixture : ::testing::Test {
  Counts counts;  // before the app, which outlives no component
  App app;
  HeadlessRunner run{app};

  void SetUp() override {
    app.scenes().Register("first", [this](engine::Scene& scene) {
      scene.CreateObject("GameInfo").AddComponent<Profile>(&counts);
    });
    app.scenes().Register("main", [](engine::Scene& scene) { scene.CreateObject("Menu"); });
  }
  // Looks at root objects only, which is enough because the scene builder puts the component on a
  // root.
  size_t ProfileObjects() {
    size_t n = 0;
    for (engine::SceneObject* root : app.scenes().AllRoots())
      n += root->GetComponent<Profile>() != nullptr;
    return n;
  }
};

TEST_F(SingletonFixture, TheFirstCopyLivesThroughSceneLoads) {
  app.scenes().LoadSceneImmediately("first");
  Profile* first = Profile::Instance(app);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(counts.awakes, 1);
  app.scenes().LoadScene("main");
  // The load happens at the end of the first frame, so the second one runs with the new scene in
  // place; the instance updates in both.
  run.RunFrames(2);
  EXPECT_EQ(Profile::Instance(app), first);
  EXPECT_EQ(app.scenes().Find("GameInfo"), &first->object());
  EXPECT_NE(app.scenes().Find("Menu"), nullptr);
  EXPECT_EQ(counts.updates, 2);
}

TEST_F(SingletonFixture, ALaterCopyRemovesItselfAndNeverRuns) {
  app.scenes().LoadSceneImmediately("first");
  Profile* first = Profile::Instance(app);
  run.RunFrames(1);
  app.scenes().LoadScene("first");  // the first scene again builds a second copy
  run.RunFrames(2);                 // it is built at the end of one frame, gone after the next
  EXPECT_EQ(ProfileObjects(), 1u);
  EXPECT_EQ(Profile::Instance(app), first);
  EXPECT_EQ(counts.awakes, 1);
  // One update before the second load and two after it make 3; a duplicate that ticked would raise
  // the total.
  EXPECT_EQ(counts.updates, 3) << "only the instance ticked, once per frame";
}

TEST_F(SingletonFixture, ADestroyedInstanceLeavesThePlaceFree) {
  app.scenes().LoadSceneImmediately("first");
  Profile::Instance(app)->object().Destroy();
  // Destroying takes effect with a frame, so the place is checked only after one has run.
  run.RunFrames(1);
  EXPECT_EQ(Profile::Instance(app), nullptr);
  EXPECT_EQ(ProfileObjects(), 0u);
  app.scenes().LoadSceneImmediately("first");
  EXPECT_NE(Profile::Instance(app), nullptr);
  // The new copy becomes the instance and awakes in its turn, which adds one to the first copy's
  // count.
  EXPECT_EQ(counts.awakes, 2);
}

}  // namespace
