// The app context: its default store, clock, data folder and services, and replacing them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/DateTime.h"
#include "platform/MemoryPreferenceStore.h"

namespace {

using engine::AdFormat;
using engine::App;
using engine::DateTime;

// Checks what an App offers before anything is set up, and how its parts are swapped. The
// preference store, the wall clock and the services each have a built-in default; a setter puts
// the caller's object in its place, and null brings the default back. The caller keeps ownership,
// so a replacement has to outlive its use. The data folder has no default, and without one no file
// name is given out.
TEST(AppContextTest, AFreshAppKeepsPreferencesInMemory) {
  App app;
  app.prefs().SetInt("Coin", 250);
  EXPECT_EQ(app.prefs().GetInt("Coin"), 250);

  engine::MemoryPreferenceStore file;
  app.SetPreferenceStore(&file);
  app.prefs().SetString("Consent", "1");
  EXPECT_EQ(file.GetString("Consent"), "1");
  // Switching stores copies nothing across; Coin stays behind in the app's own store.
  EXPECT_FALSE(app.prefs().HasKey("Coin"));

  app.SetPreferenceStore(nullptr);  // back to the app's own store, as it was left
  EXPECT_EQ(app.prefs().GetInt("Coin"), 250);
  EXPECT_FALSE(app.prefs().HasKey("Consent"));
}

TEST(AppContextTest, ATestSetsWhatTimeItIs) {
  App app;
  const DateTime morning = *DateTime::Parse("2024-03-10 09:00:00");
  engine::ManualClock manual(morning);
  app.SetWallClock(&manual);
  EXPECT_EQ(app.wallClock().LocalNow(), morning);
  // 24 * 3600 seconds is one day, and the app sees it at once because it reads the caller's clock,
  // not a copy.
  manual.Advance(24 * 3600);
  EXPECT_EQ(app.wallClock().LocalNow().ToText(), "2024-03-11 09:00:00");
  app.SetWallClock(nullptr);
  // Compared by address, since the time of the default clock cannot be foretold.
  EXPECT_NE(&app.wallClock(), &manual);
}

TEST(AppContextTest, DataFilesArePlainNamesInTheDataFolder) {
  App app;
  EXPECT_FALSE(app.DataFile("previousgame.dlw")) << "no folder, no files";
  app.SetDataFolder("/home/player/.local/share/cribbage");
  EXPECT_EQ(app.DataFile("previousgame.dlw"),
            std::filesystem::path("/home/player/.local/share/cribbage/previousgame.dlw"));
  // Refused are the empty name, the two dot names, anything with a slash and a name with a zero
  // byte. The length 17 is needed for the last one: without it the string would end at the zero
  // byte and become plain "previous".
  for (const std::string& name :
       {std::string(), std::string("."), std::string(".."), std::string("../prefs.sqlite"),
        std::string("saves/previousgame.dlw"), std::string("/etc/passwd"),
        std::string("previous\0game.dlw", 17)}) {
    EXPECT_FALSE(app.DataFile(name)) << name;
  }
}

TEST(AppContextTest, EveryServiceAnswersHarmlesslyByDefault) {
  App app;
  engine::Services& services = app.services();
  EXPECT_FALSE(services.ads().IsReady(AdFormat::Interstitial));
  EXPECT_FALSE(services.ads().Show(AdFormat::Rewarded));
  // Even the default answers through a finished request, so callers waiting on it go on.
  EXPECT_TRUE(services.primaryAnalytics().CheckReady()->ok());
  // These calls return nothing to check; the test is that they can be made with no service behind
  // them.
  services.pathAnalytics().LogPath("LogEvent:Game:GameStarted", 3.0f);
  services.eventAnalytics().LogEvent("level_end", R"({"action":"EasyGameCompleted"})");
  services.crashReporter().ReportNonFatal("no consent information");

  auto flow = services.reviewPrompt().RequestFlow();
  // Done at once but with an error, so a caller has to look at the error and not only at done().
  ASSERT_TRUE(flow->done());
  EXPECT_EQ(flow->error(), engine::NullReviewPrompt::kNoStore);
}

// A schedule is kept by id: Send gives a new positive id even for the same content, and Replace
// works only on an id that is scheduled.
TEST(AppContextTest, LocalNotificationsKeepTheirSchedule) {
  App app;
  engine::Notifications& n = app.services().notifications();
  EXPECT_EQ(n.ApiLevel(), 0);
  EXPECT_EQ(n.permission(), engine::NotificationPermission::NotRequested);
  n.RequestPermission();
  EXPECT_EQ(n.permission(), engine::NotificationPermission::Allowed);

  engine::LocalNotification reminder{
      "We missed you! Get 250 coins on us!", "Click", "", {}, "250", "default_channel"};
  const int first = n.Send(reminder);
  const int second = n.Send(reminder);
  EXPECT_GT(first, 0);
  EXPECT_NE(first, second);
  EXPECT_TRUE(n.IsScheduled(first));
  reminder.intentData = "300";
  EXPECT_TRUE(n.Replace(first, reminder));
  // An id that was not handed out. Replace must refuse it and, as the next line checks, must not
  // create it.
  EXPECT_FALSE(n.Replace(second + 1, reminder)) << "nothing scheduled under that id";
  EXPECT_FALSE(n.IsScheduled(second + 1));
  n.ClearShown();
  EXPECT_TRUE(n.IsScheduled(first)) << "clearing the tray keeps what is scheduled";
  // Empty unless the app was started from a notification, which is not the case here.
  EXPECT_FALSE(n.LaunchedFrom());
}

TEST(AppContextTest, AServicePutInPlaceIsUsedUntilUnset) {
  App app;
  engine::LoggingBrowser mine;
  app.services().SetBrowser(&mine);
  EXPECT_TRUE(app.services().browser().Open("https://example.org/privacy.html"));
  EXPECT_EQ(mine.opened(), std::vector<std::string>{"https://example.org/privacy.html"});
  app.services().SetBrowser(nullptr);
  EXPECT_TRUE(app.services().browser().Open("http://example.org/"));
  // Still one: after the reset the second address went to the default browser.
  EXPECT_EQ(mine.opened().size(), 1u);
}

}  // namespace
