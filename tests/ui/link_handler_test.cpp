// Clicks on the links of a rich-text label: the browser, the privacy-policy report and the
// listeners of other links; and the main menu's version holder.
#include "ui/LinkHandler.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "platform/Browser.h"
#include "platform/Render.h"
#include "platform/headless/HeadlessRunner.h"
#include "tests/render/FakeText.h"
#include "tests/services/ServiceFakes.h"
#include "ui/VersionHandler.h"

namespace {

using engine::SceneObject;
using engine::Vec2;

// Remembers what the three analytics services were told.
struct Recorder final : engine::PrimaryAnalytics, engine::EventAnalytics, engine::PathAnalytics {
  std::vector<std::string> primary, events, paths;

  std::shared_ptr<const engine::ServiceReply> CheckReady() override {
    return engine::ServiceReply::Answered();
  }
  void LogEvent(std::string_view name, const std::vector<engine::AnalyticsParameter>& p) override {
    // The suffix makes an event with parameters differ from the bare name, so the exact
    // comparisons below also check that none were passed.
    primary.push_back(std::string(name) + (p.empty() ? "" : " with parameters"));
  }
  void LogEvent(std::string_view name, std::string_view payload) override {
    // Name and payload are joined, so a line equal to the bare name means that the payload was
    // empty.
    events.push_back(std::string(name) + std::string(payload));
  }
  void LogAdRevenue(double, std::string_view, engine::AdFormat, std::string_view) override {}
  void Start() override {}
  void LogPath(std::string_view path, std::optional<float> value) override {
    paths.push_back(std::string(path) + (value ? " with a value" : ""));
  }
  void LogAdShown(engine::AdFormat, std::string_view, std::string_view) override {}
};

// Each byte of the fake font is 20 canvas units wide at this size.
constexpr float kFontSize = 40;
constexpr float kCharWidth = 20;
// Canvas x is 0 at the centre of the window, so the left-aligned text starts 800 units left of it.
constexpr float kLabelLeft = -800;
const char* const kText =
    "Read the <link=\"https://example.org/legal/privacy.html\">privacy policy</link>, the "
    "<link=\"https://example.org/rules\">rules</link>, <link=\"credits\">credits</link> or "
    "<link=\"https://bad host/privacy.html\">mirror</link>.";

// Where each piece of the laid-out line starts, in characters from its left end.
constexpr int kPlainStart = 0;     // "Read the "
// Only visible characters count, as tags take no width. "Read the " fills 0 to 8, the 14
// characters of "privacy policy" end at 22, and ", the " brings "rules" to 29.
constexpr int kPrivacyStart = 9;   // "privacy policy"
constexpr int kRulesStart = 29;    // "rules"
constexpr int kCreditsStart = 36;  // "credits"
constexpr int kMirrorStart = 47;   // "mirror"

// Builds one rich-text label with a LinkHandler on a canvas and connects the browser, the
// analytics and the link listeners to recorders. Tests tap a character of the label and compare
// what was recorded.
struct LinkFixture : testing::Test {
  LinkFixture() {
    app.SetFontMetrics(&metrics);
    app.services().SetBrowser(&browser);
    app.services().SetPrimaryAnalytics(&analytics);
    app.services().SetEventAnalytics(&analytics);
    app.services().SetPathAnalytics(&analytics);
    fake::AddVantageController(app);
    SceneObject& canvas = app.scenes().active().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    SceneObject& terms = canvas.AddChild("Terms");
    terms.localPosition = {kLabelLeft, 0, 0};
    label = &terms.AddComponent<engine::TextLabel>(kText, kFontSize);
    label->richText = true;
    label->align = engine::TextAlign::Left;
    // The rect is much wider than the text, which ends after 54 characters or 1080 units, so a tap
    // past the last character can still land on the label.
    terms.AddComponent<engine::UiRect>(Vec2{3000, 60});
    terms.AddComponent<DLW::UI::LinkHandler>();
    // The event is static and shared by every handler, so the token is kept to take this listener
    // off again.
    token = DLW::UI::LinkHandler::ClickedOnLink.AddListener(
        [this](const std::string& text) { clicked.push_back(text); });
  }
  ~LinkFixture() override {
    // The listener captures `this`, and the static event outlives the fixture; left in place, it
    // would be called on a destroyed object by a later test.
    DLW::UI::LinkHandler::ClickedOnLink.RemoveListener(token);
    app.services().SetBrowser(nullptr);
  }

  // Taps the middle of the character `index` characters from the label's left end.
  void TapCharacter(int index) {
    // The half character aims at the middle of the glyph, away from its borders: index 12 gives
    // -800 + 12.5 * 20 = -550.
    const float x = kLabelLeft + (static_cast<float>(index) + 0.5f) * kCharWidth;
    run.Tap(canvasScreen(x));
  }
  // A point of the label's line (canvas y 0) in window pixels.
  Vec2 canvasScreen(float x) const {
    // The canvas is 1080 units high at any window size. At 1280x720 the scale is 2/3, so canvas x
    // -180 becomes 640 - 120 = 520 pixels.
    const float scale = app.screenHeight() / 1080.0f;
    return {app.screenWidth() * 0.5f + x * scale, app.screenHeight() * 0.5f};
  }

  // Members are destroyed in reverse order, so the app goes last, after the runner and the fakes
  // declared below it.
  engine::App app{{1, 1920, 1080}};
  engine::HeadlessRunner run{app};
  fake::Metrics metrics;
  engine::LoggingBrowser browser;
  Recorder analytics;
  engine::TextLabel* label = nullptr;
  std::vector<std::string> clicked;
  engine::Event<const std::string&>::Token token = 0;
};

// One tap and all it may cause: the addresses opened, whether the privacy policy was reported, and
// the texts the listeners heard. An empty list means that nothing of that kind may happen.
struct Click {
  const char* name;
  int character;
  std::vector<std::string> opened;
  bool privacyReported;
  std::vector<std::string> clicked;
};

void PrintTo(const Click& c, std::ostream* out) {
  *out << c.name;
}

// Adds the parameter to the shared fixture, which stays a plain one so that the TEST_F tests can
// use it too.
struct LinkClickTest : LinkFixture, testing::WithParamInterface<Click> {};

TEST_P(LinkClickTest, DoesWhatTheLinkUnderThePointerAsks) {
  const Click& c = GetParam();
  TapCharacter(c.character);
  EXPECT_EQ(browser.opened(), c.opened);
  const std::vector<std::string> none;
  const std::vector<std::string> primary{"privacy_policy_popup"};
  const std::vector<std::string> paths{"LogEvent:Consent:PrivacyPolicy"};
  // All three services are compared in both directions, so a report for any other link fails as
  // well.
  EXPECT_EQ(analytics.primary, c.privacyReported ? primary : none);
  EXPECT_EQ(analytics.events, c.privacyReported ? primary : none);
  EXPECT_EQ(analytics.paths, c.privacyReported ? paths : none);
  EXPECT_EQ(clicked, c.clicked);
}

// The tap at character 60 lies beyond the final full stop at character 53, so it meets no text at
// all.
INSTANTIATE_TEST_SUITE_P(
    Table, LinkClickTest,
    testing::Values(
        Click{"PrivacyPolicyIsReportedAndOpens",
              kPrivacyStart + 3,
              {"https://example.org/legal/privacy.html"},
              true,
              {}},
        Click{"OtherWebLinkOnlyOpens", kRulesStart + 1, {"https://example.org/rules"}, false, {}},
        Click{"NonWebLinkGoesToTheListeners", kCreditsStart, {}, false, {"credits"}},
        Click{"PlainTextDoesNothing", kPlainStart + 2, {}, false, {}},
        Click{"PastTheEndOfTheLineDoesNothing", 60, {}, false, {}},
        // A refused address was not opened, so opening the policy is not reported either.
        Click{"RefusedAddressIsNotReported", kMirrorStart + 2, {}, false, {}}),
    [](const testing::TestParamInfo<Click>& info) { return std::string(info.param.name); });

TEST_F(LinkFixture, FindsTheLinkAndItsVisibleTextAtAnotherWindowSize) {
  // The resize comes before the points are computed, because canvasScreen reads the current window
  // size.
  app.SetScreenSize(1280, 720);
  const float x = kLabelLeft + (kRulesStart + 2) * kCharWidth;
  const auto link = DLW::UI::LinkUnderPoint(app, *label, canvasScreen(x));
  ASSERT_TRUE(link.has_value());
  EXPECT_EQ(link->id, "https://example.org/rules");
  EXPECT_EQ(link->text, "rules");
  // Ten characters in, the point is already in the second word, yet the whole link text must come
  // back.
  const float privacy = kLabelLeft + (kPrivacyStart + 10) * kCharWidth;
  EXPECT_EQ(DLW::UI::LinkUnderPoint(app, *label, canvasScreen(privacy))->text, "privacy policy");
  // The line now runs at y = 360, so this point is 260 pixels above it.
  EXPECT_FALSE(DLW::UI::LinkUnderPoint(app, *label, {640, 100}).has_value());
}

TEST_F(LinkFixture, ALinkWithNestedStylesGivesAllOfItsText) {
  label->text = "<link=\"help\">the <b>rules</b> page</link> and more";
  // Character 6 is the "l" of the bold "rules". The expected text also has the parts before and
  // after the nested tag, so the link is more than the styled run under the pointer.
  TapCharacter(6);
  EXPECT_EQ(clicked, std::vector<std::string>{"the rules page"});
}

// A link id and whether it should count as a web address.
struct Scheme {
  const char* id;
  bool web;
};

class WebLinkTest : public testing::TestWithParam<Scheme> {};

TEST_P(WebLinkTest, OnlyHttpAndHttpsAreWebLinks) {
  EXPECT_EQ(DLW::UI::IsWebLink(GetParam().id), GetParam().web) << GetParam().id;
}

// The upper-case HTTPS row fixes that the scheme is compared with regard to case.
INSTANTIATE_TEST_SUITE_P(Table, WebLinkTest,
                         testing::Values(Scheme{"http://example.org", true},
                                         Scheme{"https://example.org/privacy.html", true},
                                         Scheme{"HTTPS://example.org", false},
                                         Scheme{"ftp://example.org", false},
                                         Scheme{"file:///etc/passwd", false},
                                         Scheme{"javascript:alert(1)", false},
                                         Scheme{"credits", false}, Scheme{"", false}));

TEST(VersionHandlerTest, HoldsTheVersionAndMigratesTheAppsStore) {
  engine::App app;
  auto& handler =
      app.scenes().active().CreateObject("Menu").AddComponent<DLW::UI::VersionHandler>();
  EXPECT_EQ(handler.GetCurrentVersion(), "1.07");
  // These are the separate win counts that an older store holds; the migration must add them up, 2
  // + 3 = 5.
  app.prefs().SetInt("EasyWin", 2);
  app.prefs().SetInt("HardWin", 3);
  handler.HandleVersions();
  EXPECT_EQ(persist::Get(app.prefs(), persist::kTotalWin), 5);
  // A single HandleVersions call must set both markers, so a store that has neither passes through
  // both steps at once.
  EXPECT_EQ(persist::Get(app.prefs(), persist::kChanges107), 1);
  EXPECT_EQ(persist::Get(app.prefs(), persist::kChanges104), 1);
}

}  // namespace
