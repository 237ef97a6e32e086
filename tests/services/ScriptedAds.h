// An ad mediation the test drives: it records what it is asked, and the test fires its callbacks
// through the listener the controller registered.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Advertising.h"

namespace fake {

struct ScriptedAds final : engine::Advertising {
  engine::AdListener* listener = nullptr;
  std::optional<engine::AdSettings> started;
  std::optional<bool> canRequest;
  bool interstitialReady = false;
  bool rewardedReady = false;
  std::vector<std::string> calls;  // "load interstitial", "show rewarded", ...

  static const char* Name(engine::AdFormat f) {
    return f == engine::AdFormat::Interstitial ? "interstitial" : "rewarded";
  }
  bool& Ready(engine::AdFormat f) {
    return f == engine::AdFormat::Interstitial ? interstitialReady : rewardedReady;
  }

  void SetListener(engine::AdListener* l) override { listener = l; }
  void Start(const engine::AdSettings& s) override { started = s; }
  void SetCanRequestAds(bool can) override { canRequest = can; }
  void Load(engine::AdFormat f) override { calls.push_back(std::string("load ") + Name(f)); }
  bool IsReady(engine::AdFormat f) const override {
    return f == engine::AdFormat::Interstitial ? interstitialReady : rewardedReady;
  }
  bool Show(engine::AdFormat f) override {
    if (!Ready(f)) return false;
    Ready(f) = false;
    calls.push_back(std::string("show ") + Name(f));
    return true;
  }
};

}  // namespace fake
