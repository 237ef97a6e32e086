// The panel of one house ad on screen: an interstitial to close, or a rewarded video to sit out.
#pragma once

#include "platform/Advertising.h"
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace engine {
class App;
class SceneObject;
class TextLabel;
class SpriteRenderer;
}  // namespace engine

namespace engine::ads {

class HouseAds;

// Runs on the real clock, so a game paused beneath it does not stop the countdown.
class HouseAdPanel : public Component {
 public:
  HouseAdPanel(HouseAds* owner, AdFormat format) : owner_(owner), format_(format) {}
  ~HouseAdPanel() override;

  AdFormat format() const { return format_; }
  bool closable() const { return closable_; }
  bool completed() const { return completed_; }

  SceneObject* closeButton = nullptr;      // shown once the ad may be closed
  SceneObject* skipButton = nullptr;       // a rewarded video given up early: no reward
  SceneObject* waitBadge = nullptr;        // the seconds left before the interstitial closes
  TextLabel* waitText = nullptr;           // the seconds left, on the badge or under the bar
  SpriteRenderer* progressFill = nullptr;  // the rewarded video's bar
  SceneObject* spinner = nullptr;          // turns behind the rewarded video's coin

  void Start() override;
  // The player's buttons.
  void Close();
  void Skip();
  // The owner goes first: nothing is told any more.
  void Detach() { owner_ = nullptr; }

 private:
  Sequence Run();
  void Show(double elapsed);
  void Unlock();
  void Finish();

  HouseAds* owner_;
  AdFormat format_;
  bool closable_ = false;
  bool completed_ = false;
  bool closed_ = false;
};

// Builds the panel over the current scene, kept across scene loads until it is closed.
SceneObject& BuildHouseAdPanel(App& app, HouseAds& owner, AdFormat format);

}  // namespace engine::ads
