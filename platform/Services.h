// The platform services a running app offers its components, each with a harmless default.
#pragma once

#include "platform/Advertising.h"
#include "platform/Analytics.h"
#include "platform/Browser.h"
#include "platform/Consent.h"
#include "platform/Notifications.h"
#include "platform/ReviewPrompt.h"
#include "platform/ServiceStarts.h"

namespace engine {

// Every service starts as its null or local implementation, so a component can always call it;
// a launcher or a test puts others in place (not owned). Setting null restores the default.
class Services {
 public:
  Services() = default;
  Services(const Services&) = delete;  // the pointers may point at this object's defaults
  Services& operator=(const Services&) = delete;

  Advertising& ads() const { return *ads_; }
  PrimaryAnalytics& primaryAnalytics() const { return *primary_; }
  CrashReporter& crashReporter() const { return *crashes_; }
  EventAnalytics& eventAnalytics() const { return *events_; }
  PathAnalytics& pathAnalytics() const { return *paths_; }
  ReviewPrompt& reviewPrompt() const { return *review_; }
  Notifications& notifications() const { return *notifications_; }
  Browser& browser() const { return *browser_; }
  ConsentPlatform& consent() const { return *consent_; }
  OnlineServices& onlineServices() const { return *online_; }
  FrameTelemetry& telemetry() const { return *telemetry_; }

  void SetAds(Advertising* s) { ads_ = s ? s : &nullAds_; }
  void SetPrimaryAnalytics(PrimaryAnalytics* s) { primary_ = s ? s : &nullAnalytics_; }
  void SetCrashReporter(CrashReporter* s) { crashes_ = s ? s : &nullAnalytics_; }
  void SetEventAnalytics(EventAnalytics* s) { events_ = s ? s : &nullAnalytics_; }
  void SetPathAnalytics(PathAnalytics* s) { paths_ = s ? s : &nullAnalytics_; }
  void SetReviewPrompt(ReviewPrompt* s) { review_ = s ? s : &nullReview_; }
  void SetNotifications(Notifications* s) { notifications_ = s ? s : &localNotifications_; }
  void SetBrowser(Browser* s) { browser_ = s ? s : &logBrowser_; }
  void SetConsent(ConsentPlatform* s) { consent_ = s ? s : &localConsent_; }
  void SetOnlineServices(OnlineServices* s) { online_ = s ? s : &localOnline_; }
  void SetTelemetry(FrameTelemetry* s) { telemetry_ = s ? s : &localTelemetry_; }

 private:
  NullAdvertising nullAds_;
  NullAnalytics nullAnalytics_;
  NullReviewPrompt nullReview_;
  MemoryNotifications localNotifications_;
  LoggingBrowser logBrowser_;
  LocalConsent localConsent_;
  LocalOnlineServices localOnline_;
  LocalFrameTelemetry localTelemetry_;

  Advertising* ads_ = &nullAds_;
  PrimaryAnalytics* primary_ = &nullAnalytics_;
  CrashReporter* crashes_ = &nullAnalytics_;
  EventAnalytics* events_ = &nullAnalytics_;
  PathAnalytics* paths_ = &nullAnalytics_;
  ReviewPrompt* review_ = &nullReview_;
  Notifications* notifications_ = &localNotifications_;
  Browser* browser_ = &logBrowser_;
  ConsentPlatform* consent_ = &localConsent_;
  OnlineServices* online_ = &localOnline_;
  FrameTelemetry* telemetry_ = &localTelemetry_;
};

}  // namespace engine
