// The desktop's ad mediation: house ads only, drawn by the game over whatever scene is open.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/Advertising.h"
#include "platform/Random.h"

namespace engine {
class App;
class SceneObject;
}  // namespace engine

namespace engine::ads {

// Whether a load finds an ad: every time, never, or on the toss of a coin.
enum class AdFill { Always, Never, Random };

// "always", "never" or "random"; none for anything else.
std::optional<AdFill> ParseAdFill(std::string_view text);
// A finite revenue of 0 or more per impression, in the decimal form "0.25"; none otherwise.
std::optional<double> ParseAdRevenue(std::string_view text);

struct HouseAdSettings {
  AdFill fill = AdFill::Always;
  double revenue = 0;  // reported with every impression
  uint64_t seed = 1;   // the coin of AdFill::Random
};

// What every house ad reports about itself.
inline constexpr const char* kHouseNetwork = "House";
inline constexpr const char* kHouseCurrency = "USD";
// The root of the panel on screen, kept across scene loads while it shows.
inline constexpr const char* kHouseAdPanel = "HouseAd";
// An interstitial can be closed after this long; a rewarded video lasts this long.
inline constexpr double kInterstitialLockSeconds = 3;
inline constexpr double kRewardedSeconds = 5;

// Callbacks come on the frame loop, from the call that causes them or from the panel's own
// sequence. The app must outlive this object's panel: the destructor takes the panel down.
class HouseAds final : public Advertising {
 public:
  HouseAds(App& app, const HouseAdSettings& settings);
  ~HouseAds() override;
  HouseAds(const HouseAds&) = delete;
  HouseAds& operator=(const HouseAds&) = delete;

  void SetListener(AdListener* listener) override { listener_ = listener; }
  void Start(const AdSettings& settings) override;
  void SetCanRequestAds(bool canRequest) override { canRequest_ = canRequest; }
  void Load(AdFormat format) override;
  bool IsReady(AdFormat format) const override;
  bool Show(AdFormat format) override;

  bool started() const { return started_; }
  const AdSettings& startSettings() const { return settings_; }
  bool showing() const { return panel_ != nullptr; }

  // Told by the panel on screen.
  void PanelCompleted();
  void PanelClosed(AdFormat format);
  void PanelGone(const SceneObject* panel);

 private:
  bool Fills();
  void TakeDown();

  App& app_;
  HouseAdSettings house_;
  Random coin_;
  AdListener* listener_ = nullptr;
  AdSettings settings_;
  bool started_ = false;
  bool canRequest_ = false;
  bool ready_[2] = {false, false};  // by AdFormat
  SceneObject* panel_ = nullptr;
};

}  // namespace engine::ads
