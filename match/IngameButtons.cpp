// The in-game menu: its controls stop the game's clock, give the game up or leave it.
#include "match/IngameButtons.h"

#include "economy/EconomyConstants.h"
#include "economy/GameInfo.h"
#include "match/GameManager.h"
#include "match/MatchReports.h"
#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "scenes/SceneNames.h"
#include "services/Ads.h"
#include "services/AnalyticsEvents.h"

namespace match {

void IngameButtons::Start() {
  // The menu is closed when the scene begins, whatever clock the last scene left behind.
  app().clock().timeScale = 1;
  SetVolumes(persist::Get(app().prefs(), persist::kVolume) != 0);
}

void IngameButtons::Update() {
  if (pauseButton) pauseButton->SetActive(!gameManager->GameWon());
  // A game that is over cannot be given up; its end screen leaves through its own control.
  if (!app().input().backPressed() || gameManager->GameWon()) return;
  OpenSurrender();
  MenuButton();
  if (!menuOut) mainMenuSure->SetActive(false);
}

void IngameButtons::MenuButton() {
  if (menuOut) {
    surrenderSure->SetActive(false);
    pauseScreen->SetActive(false);
    app().clock().timeScale = 1;
  } else {
    gameManager->ReturnHeldCard();
    pauseScreen->SetActive(true);
    // Every wait, move and animation of the match stands still while the menu is open.
    app().clock().timeScale = 0;
  }
  menuOut = !menuOut;
}

void IngameButtons::OpenSurrender() {
  surrenderText->text = ComputerSkunkAhead() ? kSkunkSurrenderQuestion : kSurrenderQuestion;
  surrenderSure->SetActive(true);
}

void IngameButtons::Surrender() {
  gameManager->ForgetSave();  // a game given up is over
  engine::PreferenceStore& prefs = app().prefs();
  const int dif = persist::Get(prefs, persist::kDif);
  services::ReportSurrender(app(), dif, gameManager->humanTotalScore - gameManager->compTotalScore);
  const persist::IntKeyName loss = persist::LoseKey(dif);
  persist::Set(prefs, loss, persist::Get(prefs, loss) + 1);
  // The stake went when the game began; the profile takes the second one of a skunk.
  if (ComputerSkunkAhead()) {
    if (economy::GameInfo* profile = economy::GameInfo::instance(app())) {
      profile->LoseCoin(gameManager->compTotalScore - gameManager->humanTotalScore, dif, true);
    } else {
      engine::Log::Error("no profile: the second stake of a skunk surrender is not taken");
    }
  }
  services::Ads::ShowInterstitialAd(app());
  app().scenes().LoadScene(scenes::kMain);
}

void IngameButtons::OpenMainMenu() {
  mainMenuSure->SetActive(true);
}

void IngameButtons::ReturnMainMenu() {
  services::Ads::ShowInterstitialAd(app());
  app().scenes().LoadScene(scenes::kMain);
}

void IngameButtons::NoButton() {
  surrenderSure->SetActive(false);
  mainMenuSure->SetActive(false);
}

void IngameButtons::Mute() {
  persist::Set(app().prefs(), persist::kVolume, 0);
  SetVolumes(false);
}

void IngameButtons::UnMute() {
  persist::Set(app().prefs(), persist::kVolume, 1);
  SetVolumes(true);
}

void IngameButtons::OkayButton() {
  // Only the round's table waits for it; a second press while it closes changes nothing.
  if (gameManager->phase != phases::WAITSUBMIT) return;
  StartSequence(gameManager->RoundEndEndEffect());
}

bool IngameButtons::ComputerSkunkAhead() const {
  return gameManager->skunk &&
         gameManager->compTotalScore - gameManager->humanTotalScore > economy::kSkunkLead;
}

void IngameButtons::SetVolumes(bool on) {
  source1->volume = on ? kSource1Volume : 0;
  source2->volume = on ? kSource2Volume : 0;
  lowSound->SetActive(on);
  highSound->SetActive(!on);
}

}  // namespace match
