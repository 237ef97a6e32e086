// The game-over and surrender reports, and the rule of the interstitial between rounds.
#include "match/MatchReports.h"

#include <initializer_list>
#include <vector>

#include "persist/PrefKeys.h"
#include "platform/Services.h"

namespace match {
namespace {

constexpr const char* kWon = "Win";
constexpr const char* kLost = "Lose";
constexpr const char* kFirstSessionPart = "FirstSession";
constexpr const char* kFirstSessionSuffix = "_FirstSession";
constexpr const char* kGamePart = "Game";
constexpr const char* kEventPath = "LogEvent:";
// The primary service's predefined level end and its parameters; the level exit is a custom
// event with one text parameter.
constexpr const char* kLevelEnd = "level_end";
constexpr const char* kLevelName = "level_name";
constexpr const char* kLevelSuccess = "success";
constexpr const char* kLevelScore = "score";
constexpr const char* kLevelExit = "level_exit";
constexpr const char* kAction = "action";

// Every second round played, and only from the second on.
constexpr int kRoundsBetweenAds = 2;

std::string Path(std::initializer_list<std::string> parts) {
  std::string path = kEventPath;
  bool first = true;
  for (const std::string& part : parts) {
    if (!first) path += ':';
    path += part;
    first = false;
  }
  return path;
}

// The names are the game's own, so they need no escaping inside the JSON text.
std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

}  // namespace

std::string CompletedName(int dif) {
  return std::string(persist::DifficultyName(dif)) + "GameCompleted";
}

std::string SurrenderedName(int dif) {
  return std::string(persist::DifficultyName(dif)) + "GameSurrendered";
}

void ReportGameOver(engine::Services& services, int dif, bool won, int difference,
                    bool firstSession) {
  const std::string action = CompletedName(dif);
  const std::string result = won ? kWon : kLost;
  const auto value = static_cast<float>(difference);
  if (firstSession) {
    services.pathAnalytics().LogPath(
        Path({kFirstSessionPart, action + kFirstSessionSuffix, result}), value);
  }
  services.pathAnalytics().LogPath(Path({kGamePart, action, result}), value);
  std::vector<engine::AnalyticsParameter> level{{kLevelName, action}, {kLevelSuccess, result}};
  // The predefined level end leaves out a score of 0.
  if (difference != 0) level.push_back({kLevelScore, int64_t{difference}});
  services.primaryAnalytics().LogEvent(kLevelEnd, level);
  // The payload's form is fixed: no spaces, but one before "score".
  services.eventAnalytics().LogEvent(
      kLevelEnd, "{\"action\":" + Quoted(action) + ",\"winlose\":" + Quoted(result) +
                     ", \"score\":" + std::to_string(difference) + "}");
}

void ReportSurrender(engine::Services& services, int dif, int difference, bool firstSession) {
  const std::string action = SurrenderedName(dif);
  const auto value = static_cast<float>(difference);
  if (firstSession) {
    services.pathAnalytics().LogPath(Path({kFirstSessionPart, action + kFirstSessionSuffix}),
                                     value);
  }
  services.pathAnalytics().LogPath(Path({kGamePart, action}), value);
  services.primaryAnalytics().LogEvent(kLevelExit, {{kAction, action}});
  services.eventAnalytics().LogEvent(kLevelExit, "{\"action\":" + Quoted(action) + "}");
}

bool RoundInterstitialDue(int rounds, int draw) {
  return rounds >= kRoundsBetweenAds && rounds % kRoundsBetweenAds == 0 && draw == 0;
}

}  // namespace match
