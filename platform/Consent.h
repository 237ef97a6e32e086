// The privacy-consent platform: what the player agreed to about ads, and its consent form.
#pragma once

#include <functional>
#include <string>

namespace engine {

// Each answer comes once, perhaps later; an empty text means success, else it names the error.
class ConsentPlatform {
 public:
  using Answer = std::function<void(const std::string& error)>;
  virtual ~ConsentPlatform() = default;
  // Refreshes what the platform knows of the player's consent, with default request settings.
  virtual void RequestInfoUpdate(Answer answer) = 0;
  // Loads and shows the platform's consent form when one is required; answers once dismissed.
  virtual void LoadAndShowFormIfRequired(Answer dismissed) = 0;
  virtual bool CanRequestAds() const = 0;
};

// On a desktop the game's own consent scene is the only form, and the house ads it shows hold
// nothing personal: every update answers at once, no form is required, ads may be requested.
class LocalConsent final : public ConsentPlatform {
 public:
  void RequestInfoUpdate(Answer answer) override { answer({}); }
  void LoadAndShowFormIfRequired(Answer dismissed) override { dismissed({}); }
  bool CanRequestAds() const override { return true; }
};

}  // namespace engine
