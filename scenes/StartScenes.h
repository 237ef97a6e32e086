// The start-up scenes: "first", which holds the run's objects and routes, and "consent".
#pragma once

namespace engine {
class Scene;
}

namespace scenes {

void BuildFirst(engine::Scene& scene);
void BuildConsent(engine::Scene& scene);

// The privacy policy the consent scene links to.
inline constexpr const char* kPrivacyPolicyAddress = "https://cribbage.example/privacy.html";

}  // namespace scenes
