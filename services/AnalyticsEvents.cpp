// The event table: each happening sent to the third service (through Analytics), the primary
// one (through VantageController) and the second one, in that order unless a row says otherwise.
#include "services/AnalyticsEvents.h"

#include <iterator>

#include "persist/PrefKeys.h"
#include "platform/Advertising.h"
#include "platform/App.h"
#include "platform/JsonText.h"
#include "services/Analytics.h"
#include "services/VantageController.h"

namespace services {
namespace {

using engine::JsonString;

// Words one game happening in up to three ways: a colon-joined path, a named event with typed
// parameters, and a named event with a JSON payload. The Report functions keep no state of their
// own: level, coins, player name and first-session flag are read from the preferences during the
// call, so what a caller has stored by then decides what is sent. Rows of a common shape run
// through the helpers of the unnamed namespace; the others spell out their calls. The primary
// controller is looked up per event and skipped when there is none, without holding back the other
// services.
constexpr const char* kFirstSessionPart = "FirstSession";
constexpr const char* kFirstSessionSuffix = "_FirstSession";
// The result goes into the path, the primary service's level end and the payload, so these two
// spellings keep all three alike.
constexpr const char* kWon = "Win";
constexpr const char* kLost = "Lose";
constexpr const char* kFeedbackParameter = "feedback_text";
constexpr const char* kScoreDiffParameter = "score_diff";
constexpr const char* kActionParameter = "action";
constexpr const char* kCoinCurrency = "coin";
// The counts of parameters the predefined events carry.
constexpr int kLevelUpParameters = 2;
constexpr int kLevelStartParameters = 1;
constexpr int kLevelEndParameters = 3;
constexpr int kSpendParameters = 3;
// Platform, format, network, currency and revenue. The held-event code only asks whether a count
// is 0, so the number itself does not cut the list.
constexpr int kImpressionParameters = 5;
// Platform and format only: with no ad there is no network, currency or revenue to name.
constexpr int kNoImpressionParameters = 2;

// May be null, so callers test the pointer before sending.
VantageController* Primary(engine::App& app) {
  return VantageController::Instance(app);
}

void Custom(engine::App& app, std::string_view name) {
  if (VantageController* primary = Primary(app)) primary->SendCustomEvent(name);
}

// Without a payload the event goes out under its name alone, with an empty text in the payload's
// place.
void Second(engine::App& app, std::string_view name, std::string_view payload = {}) {
  app.services().eventAnalytics().LogEvent(name, payload);
}

// The same name as a custom event of the primary service and an event of the second one.
void Named(engine::App& app, std::string_view name) {
  Custom(app, name);
  Second(app, name);
}

// Read afresh on each call, so a level stored just before a report is already the one reported.
float StoredLevel(engine::App& app) {
  return static_cast<float>(persist::Get(app.prefs(), persist::kLevel));
}

// The commonest row: a path of two parts to the third service, then `name` to the other two.
void Everywhere(engine::App& app, std::string_view part0, std::string_view part1,
                std::string_view name) {
  // With "Consent" and "Accept" the path reads "LogEvent:Consent:Accept".
  Analytics::LogEvent(app, part0, part1);
  Named(app, name);
}

// The same with the stored level as the path's number.
void EverywhereWithLevel(engine::App& app, std::string_view part0, std::string_view part1,
                         std::string_view name) {
  Analytics::LogEvent(app, part0, part1, StoredLevel(app));
  Named(app, name);
}

// Only a stored 1 counts as the first session; with another value the extra first-session paths
// are left out.
bool FirstSession(engine::App& app) {
  return persist::Get(app.prefs(), persist::kFirstSession) == 1;
}

// `format` does double duty: it is the ad format of the primary service's impression and the event
// name at the second service. The empty texts and kNoDouble mark the details that do not exist
// without an ad.
void AdNotThere(engine::App& app, const char* pathPart, const char* format) {
  Analytics::LogEvent(app, "Ads", pathPart, StoredLevel(app));
  if (VantageController* primary = Primary(app)) {
    primary->SendAdImpressionEvent(kNoImpressionParameters, kFallbackPlatformLabel, format, {}, {},
                                   {}, kNoDouble);
  }
  Second(app, format);
}

// The path service is told through its own ad call rather than an event path. The second service
// hears twice: a named event without details, then the revenue with its currency, format and
// network.
void Impression(engine::App& app, engine::AdFormat format, const engine::AdImpression& shown) {
  const bool rewarded = format == engine::AdFormat::Rewarded;
  app.services().pathAnalytics().LogAdShown(format, shown.network, shown.adSpace);
  if (VantageController* primary = Primary(app)) {
    // The empty text between network and currency stays out of the count: platform, format,
    // network, currency and revenue make the five.
    primary->SendAdImpressionEvent(kImpressionParameters, kMediationPlatformLabel,
                                   rewarded ? "Rewarded" : "Interstitial", shown.network, {},
                                   shown.currency, shown.revenue);
  }
  Second(app, rewarded ? "rewarded_ad_shown" : "ad_impression");
  app.services().eventAnalytics().LogAdRevenue(shown.revenue, shown.currency, format,
                                               shown.network);
}

// One purchase's two names: the item type for the primary and second services, the path part for
// the third.
struct CosmeticNames {
  ItemTypes type;
  const char* pathPart;
};

// CardBack leaves the switch and shares the final return, so a value outside the enum is also
// reported as a card back and the function returns on every path.
CosmeticNames NamesOf(economy::Cosmetic item) {
  switch (item) {
    case economy::Cosmetic::Background:
      return {ItemTypes::background, "BackgroundBought"};
    case economy::Cosmetic::CardType:
      return {ItemTypes::suit_style, "SuitStyleBought"};
    case economy::Cosmetic::CardBack:
      break;
  }
  return {ItemTypes::card_back, "CardBackBought"};
}

}  // namespace

std::string FeedbackPayload(std::string_view text) {
  // The text is the player's own, so it goes through JsonString instead of being pasted between
  // quotes.
  return "{" + JsonString(kFeedbackParameter) + ":" + JsonString(text) + "}";
}

std::string GameStartedPayload(std::string_view difficultyName) {
  return "{\"difficulty\":" + JsonString(difficultyName) + "}";
}

// The difference is a bare JSON number and may be negative: -4 gives {"score_diff":-4}.
std::string RoundEndPayload(int scoreDiff) {
  return "{\"score_diff\":" + std::to_string(scoreDiff) + "}";
}

// No spaces, but one before "score".
std::string GameOverPayload(std::string_view action, std::string_view result, int difference) {
  // An easy game won by 12 gives {"action":"EasyGameCompleted","winlose":"Win", "score":12}.
  return "{\"action\":" + JsonString(action) + ",\"winlose\":" + JsonString(result) +
         ", \"score\":" + std::to_string(difference) + "}";
}

std::string SurrenderPayload(std::string_view action) {
  return "{\"action\":" + JsonString(action) + "}";
}

// One space after each comma; the price goes as a string.
std::string MoneySpentPayload(std::string_view type, int price) {
  // A price of 500 becomes "cost":"500", because the number is turned into text before JsonString
  // quotes it.
  return "{\"type\":" + JsonString(type) + ", \"currency\":" + JsonString(kCoinCurrency) +
         ", \"cost\":" + JsonString(std::to_string(price)) + "}";
}

// The result serves as path part, level name and payload action, so a change here renames the
// event at all three services.
std::string CompletedName(int dif) {
  return std::string(persist::DifficultyName(dif)) + "GameCompleted";
}

std::string SurrenderedName(int dif) {
  return std::string(persist::DifficultyName(dif)) + "GameSurrendered";
}

void ReportFirstOpen(engine::App& app) {
  Second(app, "first_open");
}

void ReportConsentAccepted(engine::App& app) {
  Everywhere(app, "Consent", "Accept", "privacy_policy_accepted");
}

void ReportPrivacyPolicyOpened(engine::App& app) {
  Everywhere(app, "Consent", "PrivacyPolicy", "privacy_policy_popup");
}

// The third service gets a screen path here, "LogScreen:Main Menu", in place of an event path.
void ReportMainMenuStarted(engine::App& app) {
  Analytics::LogScreen(app, "Main Menu");
  Named(app, "main_menu");
}

void ReportLowOnCoins(engine::App& app) {
  EverywhereWithLevel(app, "General", "LowCoin", "low_on_coins");
}

void ReportMissedYouCollected(engine::App& app) {
  Everywhere(app, "Notification", "MissedYouNotificationCollected",
             "missed_you_notification_collected");
}

// The same text travels in three forms: as the last part of the path, as a named parameter, and
// inside a JSON object.
void ReportFeedback(engine::App& app, std::string_view text) {
  Analytics::LogEvent(app, "Feedback", text);
  if (VantageController* primary = Primary(app)) {
    primary->SendCustomEvent("feedback", kFeedbackParameter, text);
  }
  Second(app, "feedback", FeedbackPayload(text));
}

// The primary service has predefined tutorial events, so this does not go through Named, which
// would send a custom one.
void ReportTutorialOpened(engine::App& app) {
  if (VantageController* primary = Primary(app)) primary->SendTutorialStartEvent();
  Second(app, "tutorial_start");
}

void ReportTutorialClosed(engine::App& app) {
  if (VantageController* primary = Primary(app)) primary->SendTutorialEndEvent();
  Second(app, "tutorial_end");
}

// Goes to the primary and second services only; no path is sent.
void ReportProfileOpened(engine::App& app) {
  Named(app, "open_profile");
}

void ReportProfileClosed(engine::App& app) {
  Named(app, "close_profile");
}

void ReportDailyRewardTaken(engine::App& app) {
  EverywhereWithLevel(app, "General", "DailyRewardTaken", "daily_reward_taken");
}

void ReportDailyNotificationSet(engine::App& app) {
  Everywhere(app, "Notification", "DailyRewardNotificationSet", "daily_reward_notification_set");
}

void ReportDailyNotificationClicked(engine::App& app) {
  Everywhere(app, "Notification", "DailyRewardNotificationClicked",
             "daily_reward_notification_clicked");
}

void ReportMissedYouNotificationSet(engine::App& app) {
  Everywhere(app, "Notification", "MissedYouNotificationSet", "missed_you_notification_set");
}

void ReportMissedYouNotificationPostponed(engine::App& app) {
  Everywhere(app, "Notification", "MissedYouNotificationPostponed",
             "missed_you_notification_postponed");
}

// The bet screen's order: the first-session path, the level start, the game path, the payload.
void ReportGameStarted(engine::App& app, int dif) {
  const std::string_view name = persist::DifficultyName(dif);
  // Sent in addition to the usual path below, not in its place: an easy game in the first session
  // gives both "LogEvent:FirstSession:GameStarted_FirstSession:Easy" and a "Game" path that ends
  // with the level.
  if (FirstSession(app))
    Analytics::LogEvent(app, kFirstSessionPart, "GameStarted_FirstSession", name);
  if (VantageController* primary = Primary(app)) {
    primary->SendLevelStartEvent(kLevelStartParameters, name);
  }
  Analytics::LogEvent(app, "Game", "GameStarted", name, StoredLevel(app));
  Second(app, "level_start", GameStartedPayload(name));
}

void ReportGameScreen(engine::App& app, int dif) {
  Analytics::LogScreen(app, persist::DifficultyName(dif));
}

void ReportRoundStart(engine::App& app) {
  Named(app, "round_start");
}

void ReportRoundEnd(engine::App& app, int scoreDiff) {
  if (VantageController* primary = Primary(app)) {
    // The empty text and kNoDouble mark the two value kinds not used here, which leaves the whole
    // number as the parameter's value.
    primary->SendCustomEvent("round_end", kScoreDiffParameter, {}, kNoDouble, scoreDiff);
  }
  Second(app, "round_end", RoundEndPayload(scoreDiff));
}

// The paths take the difference as a float, while the primary service and the payload get the
// whole number.
void ReportGameOver(engine::App& app, int dif, bool won, int difference) {
  const std::string action = CompletedName(dif);
  const char* result = won ? kWon : kLost;
  const auto value = static_cast<float>(difference);
  if (FirstSession(app)) {
    // An easy game completed in the first session has the part "EasyGameCompleted_FirstSession";
    // the plain path below still follows.
    Analytics::LogEvent(app, kFirstSessionPart, action + kFirstSessionSuffix, result, value);
  }
  Analytics::LogEvent(app, "Game", action, result, value);
  if (VantageController* primary = Primary(app)) {
    primary->SendLevelEndEvent(kLevelEndParameters, action, result, difference);
  }
  Second(app, "level_end", GameOverPayload(action, result, difference));
}

// A surrender has no win or loss, so the primary service gets a custom "level_exit" instead of a
// level end. The difference reaches only the third service's paths.
void ReportSurrender(engine::App& app, int dif, int difference) {
  const std::string action = SurrenderedName(dif);
  const auto value = static_cast<float>(difference);
  if (FirstSession(app)) {
    Analytics::LogEvent(app, kFirstSessionPart, action + kFirstSessionSuffix, value);
  }
  Analytics::LogEvent(app, "Game", action, value);
  if (VantageController* primary = Primary(app)) {
    primary->SendCustomEvent("level_exit", kActionParameter, action);
  }
  Second(app, "level_exit", SurrenderPayload(action));
}

void ReportCosmeticBought(engine::App& app, economy::Cosmetic item, int index, int price) {
  const CosmeticNames names = NamesOf(item);
  // The coins are read here, so the price must already be taken from the stored balance when this
  // is called. With 700 coins and a price of 500, the path carries 200 and the other two services
  // the 500.
  Analytics::LogEvent(app, "Shop", names.pathPart, std::to_string(index),
                      static_cast<float>(persist::Get(app.prefs(), persist::kCoin)));
  if (VantageController* primary = Primary(app)) {
    primary->SendMoneySpendEvent(kSpendParameters, names.type, CurrencyUsed::coin, price);
  }
  Second(app, "money_spent", MoneySpentPayload(ItemTypeName(names.type), price));
}

// The new level comes from the caller, so this does not depend on whether it has been stored yet;
// the player's name is read from the preferences.
void ReportLevelUp(engine::App& app, int newLevel) {
  if (VantageController* primary = Primary(app)) {
    primary->SendLevelUpEvent(kLevelUpParameters, persist::Get(app.prefs(), persist::kPlayerName),
                              newLevel);
  }
  Second(app, "level_up");
}

void ReportFirstInterstitialRequest(engine::App& app) {
  EverywhereWithLevel(app, "Ads", "FirstInterstitialAdShowed", "first_ad_impression");
}

// Only the path goes out here. The other services hear of a shown ad through
// ReportInterstitialImpression, which has the network and revenue.
void ReportInterstitialShown(engine::App& app) {
  Analytics::LogEvent(app, "Ads", "InterstitialAdShowed", StoredLevel(app));
}

void ReportInterstitialNotLoaded(engine::App& app) {
  AdNotThere(app, "InterstitialAdDidNotLoad", "interstitial_ad_did_not_load");
}

void ReportRewardedNotReady(engine::App& app) {
  AdNotThere(app, "RewardedAdNotShowed", "rewarded_ad_not_shown");
}

void ReportFirstRewardGranted(engine::App& app) {
  EverywhereWithLevel(app, "Ads", "FirstRewardedAdShowed", "first_ad_reward");
}

// Sends the path alone, on each call; the first reward has its own function, which tells all three
// services.
void ReportRewardGranted(engine::App& app) {
  Analytics::LogEvent(app, "Ads", "RewardedAdWatched", StoredLevel(app));
}

void ReportInterstitialImpression(engine::App& app, const engine::AdImpression& impression) {
  Impression(app, engine::AdFormat::Interstitial, impression);
}

void ReportRewardedImpression(engine::App& app, const engine::AdImpression& impression) {
  Impression(app, engine::AdFormat::Rewarded, impression);
}

void ReportRevenueTier(engine::App& app, int tier) {
  // Tier 1, 2, 3: the third service's part and the name of the other two.
  static constexpr const char* kTiers[][2] = {
      {"Minnow", "minnow"}, {"Dolphin", "dolphin"}, {"Whale", "whale"}};
  // The check must come before the lookups, which use tier - 1 as the index: tier 2 reads row 1,
  // "Dolphin" and "dolphin", while 0 or 4 sends nothing.
  if (tier < 1 || tier > static_cast<int>(std::size(kTiers))) return;
  Analytics::LogEvent(app, "Monetizer", kTiers[tier - 1][0]);
  Named(app, kTiers[tier - 1][1]);
}

}  // namespace services
