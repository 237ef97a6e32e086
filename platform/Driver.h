// The one way an app is run: a backend lends it a screen, drawing and sound, then runs frames.
#pragma once

namespace engine {

class App;
struct Image;

// How long a run lasts and what it keeps of it.
struct RunLimits {
  int quitAfterFrames = 0;   // 0: run until the app quits (or the window closes)
  Image* capture = nullptr;  // the last frame drawn is also kept here
};

class Driver {
 public:
  virtual ~Driver() = default;
  // Hands the app its drawing and sound (and takes them back at the end), then runs frames
  // until the app quits, the backend closes or the frame limit is reached.
  virtual void Run(App& app) = 0;
};

}  // namespace engine
