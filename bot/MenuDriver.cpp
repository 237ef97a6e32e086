// The menu's way into a game and back, by taps and typing only.
#include "bot/MenuDriver.h"

#include "bot/StartAndAds.h"
#include "economy/EconomyConstants.h"
#include "match/GameManager.h"
#include "persist/PrefKeys.h"
#include "platform/App.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "platform/headless/HeadlessRunner.h"
#include "scenes/SceneNames.h"

namespace bot {
namespace {

constexpr const char* kMenuPlay = "MenuCanvas/Menu/PlayButton";
constexpr const char* kGiftPopUp = "GiftCanvas";
constexpr const char* kGiftCollect = "GiftCanvas/CollectButton";
constexpr const char* kBetPanel = "BetCanvas/Panel/";
constexpr const char* kDifficultyButtons[] = {"EasyButton", "MediumButton", "HardButton",
                                              "ExpertButton"};
// A scene change and a panel's opening each take a frame or two; this is far more.
constexpr int kSettleFrames = 600;
constexpr int kStakeDigits = 7;

std::string PathOf(const engine::SceneObject& object) {
  std::string path = object.name();
  for (const engine::SceneObject* up = object.parent(); up; up = up->parent())
    path = up->name() + "/" + path;
  return path;
}

bool InScene(engine::App& app, const char* name) {
  return app.scenes().active().name() == name;
}

// A button on the bet panel that is shown and can be pressed.
bool Pressable(engine::App& app, const char* name) {
  const engine::SceneObject* object = app.scenes().Find(std::string(kBetPanel) + name);
  const auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
  return button && object->ActiveInHierarchy() && button->interactable;
}

void TypeStake(engine::HeadlessRunner& run, int stake) {
  run.TapObject(std::string(kBetPanel) + "BetArea");
  for (int i = 0; i < kStakeDigits; ++i)
    run.app().input().BackspaceKey();
  run.app().input().TextTyped(std::to_string(stake));
  run.app().input().EnterKey();
  run.RunFrames(1);
}

// A coin gift (the reward of the reminder that opened the app) covers the menu until collected.
void CollectGift(engine::HeadlessRunner& run) {
  const engine::SceneObject* gift = run.app().scenes().Find(kGiftPopUp);
  if (!gift || !gift->ActiveInHierarchy()) return;
  run.TapObject(kGiftCollect);
  run.RunFrames(1);
}

int Coins(engine::App& app) {
  return persist::Get(app.prefs(), persist::kCoin);
}

}  // namespace

void MenuDriver::Run(engine::App& app) {
  result_ = MenuGame{};
  engine::HeadlessRunner run(app);
  if (InScene(app, scenes::kMain)) {
    run.RunFrames(1);
  } else if (!PassConsent(run)) {
    result_.why = "the start-up did not reach the main menu";
    result_.coinsAfter = Coins(app);
    return;
  }
  ClearAdPanels(run);
  CollectGift(run);
  result_.coinsBefore = Coins(app);
  if (!run.TapObject(kMenuPlay)) {
    result_.why = "the main menu offers no play button";
    return;
  }
  run.RunFrames(1);
  const int level = choice_.difficulty;
  if (level >= 0 && level < economy::kDifficultyCount && Pressable(app, kDifficultyButtons[level]))
    run.TapObject(std::string(kBetPanel) + kDifficultyButtons[level]);
  if (choice_.stake) TypeStake(run, *choice_.stake);
  const char* start = Pressable(app, "PlayButton")      ? "PlayButton"
                      : Pressable(app, "WatchAdButton") ? "WatchAdButton"
                                                        : nullptr;
  if (!start) {
    result_.why = "fewer than 100 coins and no video ready: the bet screen cannot start a game";
    result_.coinsAfter = Coins(app);
    return;
  }
  run.TapObject(std::string(kBetPanel) + start);
  if (!run.RunUntil([&app] { return InScene(app, scenes::kIngame); }, kSettleFrames)) {
    result_.why = "the bet screen did not start the game";
    result_.coinsAfter = Coins(app);
    return;
  }
  result_.started = true;
  result_.stake = persist::Get(app.prefs(), persist::kBet);
  BotDriver game(style_, limits_);
  game.Run(app);
  result_.game = game.record();
  const engine::SceneObject* controller = app.scenes().Find("GameManager");
  const auto* gm = controller ? controller->GetComponent<match::GameManager>() : nullptr;
  if (result_.game.end == GameEnd::Finished && gm && gm->okayButton2) {
    // The game's last interstitial may still cover the end screen.
    ClearAdPanels(run);
    run.TapObject(PathOf(*gm->okayButton2));
    result_.backAtMenu =
        run.RunUntil([&app] { return InScene(app, scenes::kMain); }, kSettleFrames);
    // Leaving the game brings one more interstitial, over the menu.
    ClearAdPanels(run);
  }
  result_.coinsAfter = Coins(app);
}

}  // namespace bot
