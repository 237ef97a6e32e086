// The bet screen's handlers: difficulty, stake, skunk line, warnings and the two starts.
#include "economy/BetScreenButtons.h"

#include <algorithm>
#include <string>

#include "economy/BetRules.h"
#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/Render.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "services/Ads.h"
#include "ui/MainMenuButtons.h"

namespace economy {

// Runs the bet panel: turns presses, slider moves and typing into one difficulty and one stake,
// and hands both to the main menu when a game starts. The stake has no member of its own; the text
// in betArea is the stake, and the slider either follows it or writes to it. Start loads the last
// difficulty and bet from the preferences, then OnShown fits the stake to the coins when Update
// sees the panel appear. Handlers that change the stake refresh the skunk line afterwards, and
// StartGame reads and checks the field again.
BetScreenButtons::BetScreenButtons() {
  std::copy(std::begin(kDifficultyBonuses), std::end(kDifficultyBonuses),
            difficultyBonuses.begin());
}

void BetScreenButtons::Start() {
  if (warningText) warningText->text.clear();
  // Position equals the difficulty number, the same order that SelectDifficulty and
  // difficultyBonuses use.
  difficulties = {easyDifficultyButton, mediumDifficultyButton, hardDifficultyButton,
                  expertDifficultyButton};
  // The clamp keeps the stored number a valid index for the arrays below: a stored 7 or -1 becomes
  // 3.
  difficulty = ClampDifficulty(persist::Get(app().prefs(), persist::kDif));
  for (size_t i = 0; i < difficulties.size(); ++i) {
    if (difficulties[i]) difficulties[i]->interactable = static_cast<int>(i) != difficulty;
  }
  if (bonusBet) bonusBet->text = difficultyBonuses[difficulty];
  if (bonusCaption) bonusCaption->SetActive(!difficultyBonuses[difficulty].empty());
  // The field opens on the last game's stake; showing the panel brings it into range.
  const int lastBet = persist::Get(app().prefs(), persist::kBet);
  if (betArea) betArea->SetTextWithoutNotify(std::to_string(lastBet > 0 ? lastBet : kMinimumBet));
}

void BetScreenButtons::Update() {
  const bool shown = betCanvas && betCanvas->activeSelf();
  // Acts on the change from hidden to shown, so a stake being edited is not reset on each frame.
  if (shown && !shown_) OnShown();
  shown_ = shown;
}

void BetScreenButtons::OnShown() {
  if (!betSlider || !betArea || !playButton || !watchAdButton) return;
  const int coins = Coins();
  betSlider->minValue = kMinimumBet;
  const bool canCover = coins >= kMinimumBet;
  if (canCover) {
    const int cap = BetCap(coins);
    betSlider->maxValue = static_cast<float>(cap);
    if (maxBet) maxBet->text = std::to_string(cap);
    watchAdButton->object().SetActive(false);
    playButton->object().SetActive(true);
    playButton->interactable = true;
    // Comes after the slider's range is set, so the value it receives lies within that range.
    SetStake(CorrectedStake(betArea->text, coins));
  } else {
    // With a video available its button takes the place of play; without one, play stays visible
    // but disabled.
    const bool video = services::Ads::RewardedAdExists(app());
    watchAdButton->object().SetActive(video);
    playButton->object().SetActive(!video);
    playButton->interactable = false;
    betSlider->maxValue = kShortSliderMax;
    if (maxBet) maxBet->text = std::to_string(kMinimumBet);
    // With 40 coins, for example, the field shows 100 on a slider running from 100 to 101, and
    // both are locked below.
    SetStake(kMinimumBet);
  }
  betSlider->interactable = canCover;
  betArea->interactable = canCover;
  SkunkController();
}

// Writes field and slider without notifying, so the change does not come back through the
// handlers. The caller must have checked betArea.
void BetScreenButtons::SetStake(int stake) {
  betArea->SetTextWithoutNotify(std::to_string(stake));
  if (betSlider) betSlider->SetValueWithoutNotify(static_cast<float>(stake));
}

void BetScreenButtons::SelectDifficulty(int index) {
  Click();
  if (index < 0 || index >= kDifficultyCount) return;
  // The old button is enabled before the new one is disabled, so choosing the current difficulty
  // again leaves its button disabled.
  if (difficulties[difficulty]) difficulties[difficulty]->interactable = true;
  if (difficulties[index]) difficulties[index]->interactable = false;
  difficulty = index;
  if (bonusBet) bonusBet->text = difficultyBonuses[index];
  if (bonusCaption) bonusCaption->SetActive(!difficultyBonuses[index].empty());
}

void BetScreenButtons::OnSliderValueUpdate(float value) {
  // Just the field is rounded: a slider at 237 keeps its position while the stake reads 230.
  if (betArea) betArea->SetTextWithoutNotify(std::to_string(SliderStake(value)));
  SkunkController();
}

void BetScreenButtons::OnWrittenBet() {
  if (!betArea) return;
  SetStake(CorrectedStake(betArea->text, Coins()));
  SkunkController();
}

void BetScreenButtons::SkunkController() {
  if (!skunkText || !betArea) return;
  skunkText->text = SkunkLine(SkunkPossible(ReadStake(betArea->text), Coins()));
}

void BetScreenButtons::StartGame() {
  Click();
  // Typed text may not have passed through OnWrittenBet, so it is read afresh. A missing field
  // counts as 0, which is below the minimum.
  const int stake = betArea ? ReadStake(betArea->text) : 0;
  if (const char* warning = StartWarning(stake, Coins())) {
    if (warningText) warningText->text = warning;
    return;
  }
  if (warningText) warningText->text.clear();
  if (skunkPopup) skunkPopup->SetActive(false);
  // No coins are taken here; the stake and difficulty are only passed on.
  if (mainMenuButtons) mainMenuButtons->SwitchToGameScreen(stake, difficulty);
}

void BetScreenButtons::WatchAdThenStart() {
  // Stored before the ad call and the scene switch, so the flag is already set when either runs.
  persist::Set(app().prefs(), persist::kStartGameRewardedAd, 1);
  // The game starts at once, whether or not a video could be shown.
  services::Ads::ShowRewardedAd(app());
  if (mainMenuButtons) mainMenuButtons->SwitchToGameScreen(kMinimumBet, difficulty);
}

void BetScreenButtons::CloseBetCanvas() {
  Click();
  if (betCanvas) betCanvas->SetActive(false);
}

void BetScreenButtons::Click() {
  if (audioSource) audioSource->Play();
}

int BetScreenButtons::Coins() const {
  return persist::Get(app().prefs(), persist::kCoin);
}

}  // namespace economy
