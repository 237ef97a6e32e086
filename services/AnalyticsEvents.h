// Every analytics event the game sends, one function per happening, each reaching the services
// that hear of it with the names, parameters and payloads they expect.
#pragma once

#include <string>
#include <string_view>

#include "economy/Cosmetics.h"

namespace engine {
class App;
struct AdImpression;
}  // namespace engine

namespace services {

// The mediation's label on impressions, and the label when no ad was there to show.
inline constexpr const char* kMediationPlatformLabel = "house_ads";
inline constexpr const char* kFallbackPlatformLabel = "house_ads_fallback";

// Start-up and consent.
void ReportFirstOpen(engine::App& app);
void ReportConsentAccepted(engine::App& app);
void ReportPrivacyPolicyOpened(engine::App& app);

// The main menu. The low-coin value is the stored level.
void ReportMainMenuStarted(engine::App& app);
void ReportLowOnCoins(engine::App& app);
void ReportMissedYouCollected(engine::App& app);
void ReportFeedback(engine::App& app, std::string_view text);
void ReportTutorialOpened(engine::App& app);
void ReportTutorialClosed(engine::App& app);
void ReportProfileOpened(engine::App& app);
void ReportProfileClosed(engine::App& app);
void ReportDailyRewardTaken(engine::App& app);

// Reminders.
void ReportDailyNotificationSet(engine::App& app);
void ReportDailyNotificationClicked(engine::App& app);
void ReportMissedYouNotificationSet(engine::App& app);
void ReportMissedYouNotificationPostponed(engine::App& app);

// A game. `dif` is the stored difficulty (0 Easy .. 3 Expert); `difference` is the human's
// total minus the computer's; the first-session forms follow the stored "FirstSession".
void ReportGameStarted(engine::App& app, int dif);
void ReportGameScreen(engine::App& app, int dif);
void ReportRoundStart(engine::App& app);
void ReportRoundEnd(engine::App& app, int scoreDiff);
void ReportGameOver(engine::App& app, int dif, bool won, int difference);
void ReportSurrender(engine::App& app, int dif, int difference);

// The economy. The shop's value is the coins left after buying.
void ReportCosmeticBought(engine::App& app, economy::Cosmetic item, int index, int price);
void ReportLevelUp(engine::App& app, int newLevel);

// Advertising. `tier` is the revenue tier just reached: 1 minnow, 2 dolphin, 3 whale.
void ReportFirstInterstitialRequest(engine::App& app);
void ReportInterstitialShown(engine::App& app);
void ReportInterstitialNotLoaded(engine::App& app);
void ReportRewardedNotReady(engine::App& app);
void ReportFirstRewardGranted(engine::App& app);
void ReportRewardGranted(engine::App& app);
void ReportInterstitialImpression(engine::App& app, const engine::AdImpression& impression);
void ReportRewardedImpression(engine::App& app, const engine::AdImpression& impression);
void ReportRevenueTier(engine::App& app, int tier);

// The second service's payloads, exactly as sent.
std::string FeedbackPayload(std::string_view text);
std::string GameStartedPayload(std::string_view difficultyName);
std::string RoundEndPayload(int scoreDiff);
std::string GameOverPayload(std::string_view action, std::string_view result, int difference);
std::string SurrenderPayload(std::string_view action);
std::string MoneySpentPayload(std::string_view type, int price);

// "EasyGameCompleted" .. "ExpertGameCompleted", and the same with "Surrendered"; a difficulty
// outside 0..3 is named as Expert, as it plays.
std::string CompletedName(int dif);
std::string SurrenderedName(int dif);

}  // namespace services
