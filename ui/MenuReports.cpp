// The main menu's analytics events, each sent to the services the event table names.
#include "ui/MenuReports.h"

#include <cstdio>
#include <vector>

#include "platform/Analytics.h"
#include "platform/App.h"
#include "services/Reports.h"

namespace ui {
namespace {

// Each report function turns one menu action into events for the analytics services. Screen, low
// coin and missed-you reports hand a path and an event name to ReportEverywhere, while feedback,
// tutorial and profile reports call the services directly because the names or the payload differ
// between them. Nothing is kept between calls.
constexpr std::string_view kScreenPath = "LogScreen:";
constexpr std::string_view kMainMenuScreen = "Main Menu";
constexpr std::string_view kFeedbackParameter = "feedback_text";

// The same event name on the primary service (a custom event without parameters) and the
// second one.
void Named(engine::App& app, std::string_view name) {
  app.services().primaryAnalytics().LogEvent(name, {});
  app.services().eventAnalytics().LogEvent(name);
}

}  // namespace

// Gives the text as a quoted JSON string, escaping quotes, backslashes and control characters.
// Bytes from 0x20 up otherwise pass unchanged, so UTF-8 letters stay whole.
std::string JsonString(std::string_view text) {
  std::string out = "\"";
  // The bytes must be unsigned: where char is signed, those above 0x7F would be negative and be
  // taken for control characters.
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

void ReportMainMenu(engine::App& app) {
  services::ReportEverywhere(app.services(),
                             std::string(kScreenPath) + std::string(kMainMenuScreen), "main_menu");
}

void ReportLowCoin(engine::App& app, int level) {
  services::ReportEverywhere(app.services(), services::EventPath({"General", "LowCoin"}),
                             "low_on_coins", static_cast<float>(level));
}

void ReportMissedYouCollected(engine::App& app) {
  services::ReportEverywhere(
      app.services(), services::EventPath({"Notification", "MissedYouNotificationCollected"}),
      "missed_you_notification_collected");
}

void ReportFeedback(engine::App& app, std::string_view text) {
  app.services().pathAnalytics().LogPath(services::EventPath({"Feedback", text}));
  app.services().primaryAnalytics().LogEvent(
      "feedback", {engine::AnalyticsParameter{std::string(kFeedbackParameter), std::string(text)}});
  // This service takes its parameters as JSON text, so what the player typed has to be escaped or
  // a quote in it would end the string early.
  app.services().eventAnalytics().LogEvent(
      "feedback", "{" + JsonString(kFeedbackParameter) + ":" + JsonString(text) + "}");
}

// The primary service's own tutorial events go by these names.
void ReportTutorialStart(engine::App& app) {
  app.services().primaryAnalytics().LogEvent("tutorial_begin", {});
  app.services().eventAnalytics().LogEvent("tutorial_start");
}

void ReportTutorialEnd(engine::App& app) {
  app.services().primaryAnalytics().LogEvent("tutorial_complete", {});
  app.services().eventAnalytics().LogEvent("tutorial_end");
}

void ReportProfile(engine::App& app, bool opened) {
  Named(app, opened ? "open_profile" : "close_profile");
}

}  // namespace ui
