// The player's name: typed into the profile with a length limit, stored as typed, and shown as
// plain text, cut to fit, whatever the store holds.
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/MainMenuScene.h"
#include "ui/PlayerName.h"

namespace {

using menutest::MainMenuScene;

constexpr const char* kField = "ProfileCanvas/Profile/Name";
constexpr const char* kPlaceholder = "ProfileCanvas/Profile/Name/Placeholder";
constexpr const char* kMenuName = "MenuCanvas/Menu/TopBar/PlayerCard/Name";

struct NameCase {
  const char* label;
  // A string rather than a literal pointer, so that a case can build its text, such as the one of
  // 5000 letters.
  std::string stored;
  std::string shown;
};

class ShownNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(ShownNameTest, AStoredNameIsShownSafely) {
  EXPECT_EQ(ui::ShownName(GetParam().stored), GetParam().shown);
}

// The limit is 16 characters, followed by an ellipsis if anything was cut, so 17 letters become 16
// and the mark. Characters are counted, not bytes: the name with accents and a playing card has 11
// characters in 20 bytes and stays whole. Tags count as ordinary text and may be cut in the
// middle. Each broken byte sequence becomes one replacement character, and a name with nothing
// visible falls back to Player.
INSTANTIATE_TEST_SUITE_P(
    Names, ShownNameTest,
    testing::Values(NameCase{"plain", "Ada", "Ada"},
                    NameCase{"tagsStayText", "<b>Ada</b>", "<b>Ada</b>"},
                    NameCase{"linkStaysText", "<link=\"x\"><color=red>X</color></link>",
                             "<link=\"x\"><color\u2026"},
                    NameCase{"sixteenFit", "abcdefghijklmnop", "abcdefghijklmnop"},
                    NameCase{"seventeenCut", "abcdefghijklmnopq", "abcdefghijklmnop\u2026"},
                    NameCase{"veryLong", std::string(5000, 'W'), std::string(16, 'W') + "\u2026"},
                    NameCase{"wideCharactersCountOnce",
                             "Zo\u00eb \U0001F0CF \u00e9\u00e9\u00e9\u00e9\u00e9",
                             "Zo\u00eb \U0001F0CF \u00e9\u00e9\u00e9\u00e9\u00e9"},
                    NameCase{"empty", "", "Player"}, NameCase{"blank", "    ", "Player"},
                    NameCase{"controlsDropped", "A\x01\tB\n", "AB"},
                    NameCase{"directionMarksDropped", "\u202Eeva\u202C", "eva"},
                    NameCase{"brokenUtf8", "A\xff\xc3", "A\uFFFD\uFFFD"},
                    NameCase{"overlongUtf8",
                             "\xc0\xaf"
                             "B",
                             "\uFFFD"
                             "B"}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.label; });

// A menu at level 2 whose store holds `name`, with the profile open.
class Profile : public MainMenuScene {
 public:
  explicit Profile(const std::string& name)
      : MainMenuScene([&name](engine::PreferenceStore& prefs) {
          persist::Set(prefs, persist::kLevel, 2);
          persist::Set(prefs, persist::kPlayerName, name);
        }) {
    Open();
    // The profile is left open because TypeName taps a field inside it.
    Tap("MenuCanvas/Menu/Row/ProfileButton");
  }

  // The tap gives the field the focus, the text follows, and Enter finishes the edit. A frame runs
  // after each input so that the text is in place before Enter arrives.
  void TypeName(const std::string& typed) {
    Tap(kField);
    app.input().TextTyped(typed);
    run.RunFrames(1);
    app.input().EnterKey();
    run.RunFrames(1);
  }
};

TEST(PlayerNameTest, TheFieldTakesSixteenCharactersAndStoresThemAsTyped) {
  Profile profile("Player");
  profile.TypeName("Bartholomew Fitzgerald the Third");
  // The first 16 characters are kept: 11 letters, a space and 4 more. No ellipsis follows, as the
  // field itself stops taking text and the stored name already fits.
  EXPECT_EQ(persist::Get(profile.app.prefs(), persist::kPlayerName), "Bartholomew Fitz");
  EXPECT_EQ(profile.Text(kMenuName), "Bartholomew Fitz");
}

TEST(PlayerNameTest, RichTextInATypedNameIsStoredAndShownAsText) {
  Profile profile("Player");
  profile.TypeName("<b>Me</b>");
  EXPECT_EQ(persist::Get(profile.app.prefs(), persist::kPlayerName), "<b>Me</b>");
  for (const char* path : {kMenuName, kPlaceholder, "ProfileCanvas/Profile/Name/Text"}) {
    const auto* label = profile.Get<engine::TextLabel>(path);
    ASSERT_NE(label, nullptr) << path;
    // With rich text on, a label would take the tags as formatting and hide them. It must be off
    // on each label that shows the name.
    EXPECT_FALSE(label->richText) << path;
  }
  EXPECT_EQ(profile.Text(kMenuName), "<b>Me</b>");
  EXPECT_EQ(profile.Text("ProfileCanvas/Profile/Name/Text"), "<b>Me</b>");
}

TEST(PlayerNameTest, AnEditLeftEmptyKeepsTheName) {
  Profile profile("Ada");
  // The placeholder shows the current name, so an empty field still tells the player what they are
  // called, and Enter on it must not store an empty name.
  EXPECT_EQ(profile.Text(kPlaceholder), "Ada");
  profile.TypeName("");
  EXPECT_EQ(persist::Get(profile.app.prefs(), persist::kPlayerName), "Ada");
  EXPECT_TRUE(profile.Get<engine::TextLabel>(kPlaceholder)->visible);
}

TEST(PlayerNameTest, ALongStoredNameIsKeptAndShownCut) {
  const std::string stored = "<color=red>" + std::string(60, 'x') + "</color>";
  Profile profile(stored);
  // Cutting is for display only, and opening the menu must not write the short form back. The 11
  // characters of the tag and 5 letters make up the 16 that are shown.
  EXPECT_EQ(persist::Get(profile.app.prefs(), persist::kPlayerName), stored);
  EXPECT_EQ(profile.Text(kMenuName), "<color=red>xxxxx\u2026");
  EXPECT_EQ(profile.Text(kPlaceholder), "<color=red>xxxxx\u2026");
}

}  // namespace
