// The profile: level and experience, the name, the portrait and the statistics table.
#include <algorithm>
#include <cmath>
#include <string>

#include "economy/EconomyConstants.h"
#include "look/Pictures.h"
#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "ui/MainMenuButtons.h"
#include "ui/PlayerName.h"
#include "ui/Statistics.h"

namespace ui {
namespace {

// Progress kept in the preferences is turned into the texts, the experience bar, the portrait and
// the statistics rows. ShowProfile and SetStatistics read the store again on every call, so a
// change has to be stored before they run, as EndEditingName does. The statistics go through
// FillRow, once for each difficulty and once for the total, and the win rate in the rows and in
// the summary comes from the same WinRateText.
constexpr std::string_view kPlaceholderPath = "ProfileCanvas/Profile/Name/Placeholder";
constexpr int kWinsText = 0;
constexpr int kLossesText = 1;
constexpr int kRateText = 2;
constexpr int kRowTexts = 3;

// The row is looked up by its path on each call. A missing row, or one with fewer than three
// children, is logged and skipped, and the caller goes on with the others.
void FillRow(engine::App& app, std::string_view row, int wins, int losses) {
  engine::SceneObject* texts = app.scenes().Find(std::string(kStatisticsPath) + std::string(row));
  if (!texts || texts->ChildCount() < kRowTexts) {
    engine::Log::Warning("the statistics table has no row " + std::string(row));
    return;
  }
  auto put = [texts](int child, std::string text) {
    if (auto* label = texts->Child(child).GetComponent<engine::TextLabel>())
      label->text = std::move(text);
  };
  put(kWinsText, std::to_string(std::max(wins, 0)));
  put(kLossesText, std::to_string(std::max(losses, 0)));
  put(kRateText, WinRateText(wins, losses));
}

}  // namespace

std::string RecordText(int wins, int losses) {
  if (WinRateText(wins, losses) == kNoGames) return "No games yet";
  return std::to_string(std::max(wins, 0)) + " won, " + std::to_string(std::max(losses, 0)) +
         " lost\n" + WinRateText(wins, losses) + " of games won";
}

std::string WinRateText(int wins, int losses) {
  const double w = std::max(wins, 0);
  const double played = w + std::max(losses, 0);
  // With no games played the division below would be zero by zero.
  if (played <= 0) return std::string(kNoGames);
  // Rounding is done in whole tenths of a percent, so the digits can be taken apart as integers.
  // Two wins and one loss give 667, shown as 66.7%; one of each gives 500, shown as 50% without a
  // decimal.
  const long long tenths = std::llround(w / played * 100 * 10);
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  return text + "%";
}

void MainMenuButtons::SetStatistics() {
  const engine::PreferenceStore& prefs = app().prefs();
  for (int dif = 0; dif < economy::kDifficultyCount; ++dif) {
    FillRow(app(), persist::DifficultyName(dif), persist::Get(prefs, persist::WinKey(dif)),
            persist::Get(prefs, persist::LoseKey(dif)));
  }
  // The total has its own stored counters and is not added up from the rows above.
  const int wins = persist::Get(prefs, persist::kTotalWin);
  const int losses = persist::Get(prefs, persist::kTotalLose);
  FillRow(app(), kTotalRow, wins, losses);
  if (recordText) recordText->text = RecordText(wins, losses);
}

// Level, experience and name as the menu shows them.
void MainMenuButtons::ShowProfile() {
  const engine::PreferenceStore& prefs = app().prefs();
  const int current = persist::Get(prefs, persist::kCurrentExp);
  const int needed = persist::Get(prefs, persist::kNeededExp);
  if (levelText) levelText->text = std::to_string(persist::Get(prefs, persist::kLevel));
  if (neededExp) neededExp->text = std::to_string(current) + "/" + std::to_string(needed);
  if (expBar) {
    // 30 of 120 gives a quarter of the bar. The clamp keeps the bar within its frame when the
    // stored numbers are out of step, while the label above still shows them unchanged.
    const float share =
        needed > 0 ? std::clamp(static_cast<float>(current) / needed, 0.0f, 1.0f) : 0.0f;
    expBar->localScale = {share, 1, 1};
  }
  const std::string name = ShownName(persist::Get(prefs, persist::kPlayerName));
  if (playerNameText) playerNameText->text = name;
  if (engine::SceneObject* placeholder = app().scenes().Find(kPlaceholderPath)) {
    if (auto* label = placeholder->GetComponent<engine::TextLabel>()) label->text = name;
  }
}

// An edit that leaves the field empty keeps the stored name, which the placeholder still shows:
// tapping the field and away must not wipe the name.
void MainMenuButtons::EndEditingName() {
  if (!playerName || playerName->text.empty()) return;
  persist::Set(app().prefs(), persist::kPlayerName, playerName->text);
  ShowProfile();
}

void MainMenuButtons::PortraitSettingChanged(int index) {
  // The index is stored as given; only the drawing clamps it.
  persist::Set(app().prefs(), persist::kChosenPortrait, index);
  currentPortrait = index;
  ShowPortrait(index);
}

int MainMenuButtons::ClampedPortrait(int index) {
  // std::clamp needs its lower bound not to exceed the upper, so kAvatarCount must be at least 1.
  return std::clamp(index, 0, economy::kAvatarCount - 1);
}

// A stored index without a picture (a damaged store) shows the first portrait.
void MainMenuButtons::ShowPortrait(int index) {
  if (!portraitImage) return;
  portraitImage->sprite = app().resources().LoadSprite(look::AvatarPicture(ClampedPortrait(index)));
}

}  // namespace ui
