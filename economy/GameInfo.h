// The player's profile: the one object that changes coins, experience and level in the store.
#pragma once

#include "platform/PersistentSingleton.h"

namespace engine {
class App;
class TextLabel;
}  // namespace engine

namespace economy {

// Offered by the main menu on the main camera's object: the pop-up that announces a coin gift.
class GiftPopUp {
 public:
  virtual ~GiftPopUp() = default;
  virtual void OpenGift(int value) = 0;
};

// Lives for the whole run: the first copy becomes the app's instance and survives scene loads,
// a later copy removes its object. Keeps no profile values of its own; every change goes
// straight to the preference store.
class GameInfo : public engine::PersistentSingleton<GameInfo> {
 public:
  // The live profile, or null while no scene has made one.
  static GameInfo* instance(engine::App& app) { return Instance(app); }

  // The experience needed in total to finish `level`.
  static int NeededExp(int level);
  // Adds what a game earned to the profile, rising at most one level, and returns it. A
  // difficulty outside 0..3 counts as Expert.
  int GetExp(int totalPoints, bool win, bool skunk, bool muggins, int dif, int perfectHand,
             int nearlyPerfectHand);
  // Pays a win of the stored stake and difficulty; returns the number shown after "+".
  int GetWinCoin(bool skunk);
  // Settles a loss with the computer `point` ahead; returns the coins shown as lost. A loss
  // costs the same at every difficulty, so `dif` is taken only to keep the callers' shape.
  int LoseCoin(int point, int dif, bool skunk);

  // Gifts on the main menu: each adds its coins, opens the gift pop-up and shows the balance.
  int GetDaily();
  int GetWatch();
  int GetMissedYou(int coin);
  // The return reminder's reward at the present level; adds nothing.
  int SetMissedYou() const;

  // The main menu's and the shop's coin labels; either may be null. A label is let go of when
  // its object is destroyed, so a later gift never writes to a label of an unloaded scene.
  void InitializeCoinUI(engine::TextLabel* coinText, engine::TextLabel* shopPlayerCoinText);
  // Writes the stored balance to the coin labels there are.
  void ShowCoins();

 private:
  friend class CoinLabelWatch;
  int GetCoin(int coin, bool mainMenu);
  void Watch(engine::TextLabel* label);
  void Forget(const engine::TextLabel* label);

  engine::TextLabel* coinText_ = nullptr;
  engine::TextLabel* shopPlayerCoinText_ = nullptr;
};

}  // namespace economy
