// The first scene's router, the consent scene's accept button and the two service starters.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Sequence.h"

namespace engine {
class App;
class FrameTelemetry;
}  // namespace engine

namespace services {

// At the first scene's start: the consent scene until the privacy terms are accepted, then the
// main menu; starts the ad service when consent was given on an earlier run.
class ContinuePlayingDirector : public engine::Component {
 public:
  void Start() override;
};

// The consent scene's controller.
class ConsentScreen : public engine::Component {
 public:
  void AcceptClicked();

 private:
  bool accepted_ = false;  // a second press before the menu opens changes nothing
};

// Starts the engine's online-services runtime; a failure goes to the crash reporter. Its object
// stays across the first scene change until the runtime has answered.
class OnlineServicesStarter : public engine::Component {
 public:
  std::string environment = "production";
  void Start() override;

 private:
  engine::Sequence AwaitAnswer();
};

// Starts the frame-pacing telemetry for the main menu and logs what it says.
class GamePerformanceManager {
 public:
  engine::FrameTelemetry* tuner = nullptr;  // the app's telemetry, taken when first started

  // Started by the main menu at each of its scene starts.
  engine::Sequence Initialize(engine::App& app);
  // The same on a new holder object of the active scene, so the menu's own sequences keep
  // apart from it.
  void StartOnHolder(engine::App& app);
};

}  // namespace services
