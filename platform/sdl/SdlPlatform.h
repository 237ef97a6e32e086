// The desktop window: SDL2 video, input and audio, and the frame loop that drives an app.
#pragma once

#include <memory>
#include <string>

#include "platform/App.h"
#include "platform/DrawList.h"
#include "platform/Driver.h"
#include "platform/Image.h"
#include "platform/headless/FirstFrame.h"
#include "platform/sdl/DesktopBrowser.h"

struct SDL_Window;
struct SDL_Renderer;

namespace sdl {

class SdlAudio;
class WindowStage;

struct WindowOptions {
  int width = 1280;
  int height = 720;
  std::string title = "Cribbage";
  int quitAfterFrames = 0;           // 0: run until the window closes or the app quits
  engine::Image* capture = nullptr;  // with quitAfterFrames: the last frame is read back here
};

// The log line, then the steady clock's seconds, written when the window first shows a frame.
inline constexpr const char* kFirstFrameShown = "first frame shown at steady-clock seconds";

// "textures" has a window whose renderer draws in software still draw picture by picture
// through SDL (as a renderer on a graphics card does); "frames", the default there, has the
// game's software renderer draw each frame. A renderer on a graphics card always takes textures.
inline constexpr const char* kWindowDrawingVariable = "CRIBBAGE_WINDOW_DRAWING";

// True when the environment names a display (X11, Wayland, or an SDL video driver chosen by
// hand), so opening a window is worth trying.
bool DisplayNamed();

class SdlPlatform final : public engine::Driver {
 public:
  // Opens the window (hidden until Run) and its renderer. Null, with the reason in `error`,
  // when no window can be opened: SDL tries only the displays that DISPLAY and WAYLAND_DISPLAY
  // name (or the driver SDL_VIDEODRIVER chooses), never an off-screen stand-in where nobody
  // would see the game. It draws no text until SetText names the fonts.
  static std::unique_ptr<SdlPlatform> Open(const WindowOptions& options, std::string* error);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // Shows the window, opens the sound device, hands the app its screen size, drawing, sound and
  // the desktop's browser, then runs frames until the window closes, the app quits or the frame
  // limit is reached. A frame that changes nothing on the screen is followed by a sleep until an
  // event comes or the app's next timed thing is due, so a game waiting for the player costs
  // next to nothing.
  void Run(engine::App& app) override;

  // True when the window keeps each picture as a texture once drawn, so the pictures' pixels
  // need not stay in memory too.
  bool KeepsPictures() const;
  // Text from now on is drawn through `text` (not owned; null: none): the window opens while the
  // fonts are found.
  void SetText(engine::TextRasterizer* text);
  // The app's first frame, drawn while the window opened (engine::DrawFirstFrame): Run shows it
  // first and plays its sounds, or, when the window cannot take it over (another size, drawing
  // by textures), plays its sounds and draws the next frame as the first.
  void SetFirstFrame(std::unique_ptr<engine::DrawnFrame> frame) { first_ = std::move(frame); }

 private:
  SdlPlatform() = default;
  void Pump(engine::App& app);
  void OnWindowEvent(engine::App& app, int event);
  void UpdateScreenSize(engine::App& app);
  bool ShowFirstFrame(engine::App& app);
  void ToggleFullscreen();
  void Pace(engine::App& app, unsigned long long frameStart);
  double Rest(engine::App& app, unsigned long long frameStart);

  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<WindowStage> stage_;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<engine::DrawnFrame> first_;
  DesktopBrowser browser_;
  bool quit_ = false;
  bool minimised_ = false;
  bool mouseDown_ = false;
  long long finger_ = -1;   // the touch that stands for the first touch, or -1
  float pointerScale_ = 1;  // drawable pixels per window coordinate
};

}  // namespace sdl
