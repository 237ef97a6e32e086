// Animation triggers shared between animators, and resources found whatever the letter case.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Scene.h"

namespace {

using engine::Animator;

// Covers two lookups by name. Animators can hold one shared trigger table and still add triggers
// of their own; firing passes the animator that was asked, so one action serves many objects.
// Resources find pictures and prefabs whatever the letter case, and ask the picture source only
// once for each path, even when it has nothing to give.
TEST(AnimatorTest, SharedTriggersFireOnEachAnimatorAndAnAddedOneStaysItsOwn) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::App app;
  std::vector<std::string> fired;
  auto table = std::make_shared<Animator::TriggerTable>();
  table->Add("flip", [&fired](Animator& a) { fired.push_back("flip " + a.object().name()); });
  // No action, only a state to enter: "grow" moves the animator to "big". A trigger added without
  // a state name enters a state called after itself, as "spin" does below.
  table->Add("grow", nullptr, "big");
  engine::Scene& scene = app.scenes().active();
  Animator& one = scene.CreateObject("one").AddComponent<Animator>();
  Animator& two = scene.CreateObject("two").AddComponent<Animator>();
  one.ShareTriggers(table);
  two.ShareTriggers(table);
  // Added after sharing, and it must not leak into the table that `two` also holds.
  one.AddTrigger("spin", [&fired](Animator&) { fired.push_back("spin"); });

  one.SetTrigger("flip");
  two.SetTrigger("flip");
  two.SetTrigger("grow");
  two.SetTrigger("spin");  // not two's: ignored
  one.SetTrigger("spin");
  EXPECT_EQ(fired, (std::vector<std::string>{"flip one", "flip two", "spin"}));
  // The ignored "spin" must leave the state alone, so `two` is still where "grow" put it.
  EXPECT_EQ(two.state(), "big");
  EXPECT_EQ(one.state(), "spin");
  EXPECT_TRUE(one.HasTrigger("spin"));
  EXPECT_FALSE(two.HasTrigger("spin"));
  EXPECT_TRUE(two.HasTrigger("grow"));
}

TEST(ResourcesTest, PathsAreFoundWhateverTheLetterCaseAndLength) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  // A path of 211 characters, so that finding it does not depend on names being short.
  const std::string longPath = "Cards/" + std::string(200, 'x') + "/Face";
  std::vector<std::string> asked;
  engine::Resources resources;
  // Stands in for the files on disk and records each request, which shows how often and with what
  // spelling the source is asked.
  resources.SetPictureSource([&asked](std::string_view path) -> std::optional<engine::PictureData> {
    asked.emplace_back(path);
    if (path.find("Missing") != std::string_view::npos) return std::nullopt;
    engine::PictureData data;
    data.image = std::make_shared<engine::Image>();
    return data;
  });
  for (const std::string& path : {std::string("UI/PanelDark"), longPath}) {
    std::string upper = path;
    for (char& c : upper)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto first = resources.LoadSprite(path);
    ASSERT_NE(first, nullptr) << path;
    // The same sprite, not an equal copy: the second spelling is answered from what the first one
    // loaded.
    EXPECT_EQ(resources.LoadSprite(upper), first) << path;
  }
  // The source sees the path as the caller first wrote it, not a lowered form, and sees each only
  // once.
  EXPECT_EQ(asked, (std::vector<std::string>{"UI/PanelDark", longPath}));
  // A missing picture is asked for once.
  EXPECT_EQ(resources.LoadSprite("UI/Missing"), nullptr);
  EXPECT_EQ(resources.LoadSprite("ui/missing"), nullptr);
  // Two pictures found and one missing. The lower-case request never reached the source, so the
  // miss is remembered too.
  EXPECT_EQ(asked.size(), 3u);
}

TEST(ResourcesTest, PrefabsAreFoundWhateverTheLetterCase) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::App app;
  engine::Resources& resources = app.resources();
  resources.RegisterPrefab("Card", [](engine::SceneObject& root) { root.SetTag("made"); });
  EXPECT_TRUE(resources.HasPrefab("CARD"));
  // Only the whole name matches; a prefix is not enough.
  EXPECT_FALSE(resources.HasPrefab("Car"));
  engine::SceneObject& parent = app.scenes().active().CreateObject("deck");
  // The registered function gets the new object to fill in, and the object is already a child of
  // `parent` when it is returned.
  engine::SceneObject* made = resources.Instantiate("card", parent);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->tag(), "made");
  EXPECT_EQ(made->parent(), &parent);
  // An unknown name gives null, so callers must check before use.
  EXPECT_EQ(resources.Instantiate("Table", parent), nullptr);
}

}  // namespace
