// The window, its events turned into the engine's input and notices, and the paced frame loop.
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "platform/Log.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SoftwareWindowStage.h"

namespace sdl {
namespace {

constexpr int kMinWidth = 640;
constexpr int kMinHeight = 360;
constexpr int kFallbackFrameRate = 60;  // when the app asks for no particular rate
// The longest sleep on an unchanging screen: a safety net for work the app cannot announce,
// such as a flag a service's thread sets for a component's Update to act on.
constexpr double kMaxRestSeconds = 0.5;
constexpr double kFastForwardFrameSeconds = 1.0 / 60.0;
constexpr size_t kShownVariableLength = 60;

// A plain letter going down; with Ctrl, Alt or the system key held it belongs to the desktop.
bool IsShortcut(const SDL_KeyboardEvent& key) {
  const SDL_Keycode sym = key.keysym.sym;
  return !key.repeat && sym >= SDLK_a && sym <= SDLK_z &&
         !(key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI));
}

bool EnvSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// "frames", "textures" or nothing, as the environment asks; anything else is said and ignored.
std::string AskedDrawing() {
  const char* asked = std::getenv(kWindowDrawingVariable);
  const std::string drawing = asked ? asked : "";
  if (drawing.empty() || drawing == "frames" || drawing == "textures") return drawing;
  engine::Log::Warning(std::string(kWindowDrawingVariable) + " must be frames or textures, not '" +
                       drawing + "'; the window draws as its renderer suits");
  return {};
}

void SayRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0)
    engine::Log::Info(std::string("drawing with the ") + info.name + " renderer");
}

// A renderer on a graphics card draws the pictures as textures. Without one SDL would draw in
// software, and cannot blend premultiplied pixels: the game's software renderer draws the frames
// onto the window's own surface instead, unless the environment asks for textures. Null, with
// SDL's error, when the window cannot be drawn on at all.
std::unique_ptr<WindowStage> MakeStage(SDL_Window* window, SDL_Renderer** renderer) {
  const std::string drawing = AskedDrawing();
  if (SDL_Renderer* r =
          SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
    auto textured = std::make_unique<SdlRenderer>(r, nullptr);
    if (textured->BlendsPremultiplied()) {
      SayRenderer(r);
      *renderer = r;
      return textured;
    }
    textured.reset();
    SDL_DestroyRenderer(r);
  } else {
    engine::Log::Info(std::string("no accelerated renderer (") + SDL_GetError() +
                      "); drawing in software");
  }
  if (drawing == "textures") {
    *renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!*renderer) return nullptr;
    SayRenderer(*renderer);
    engine::Log::Info("the renderer blends straight alpha; pictures are converted");
    return std::make_unique<SdlRenderer>(*renderer, nullptr);
  }
  if (!SDL_GetWindowSurface(window)) return nullptr;
  engine::Log::Info("frames are drawn by the game's software renderer onto the window");
  return std::make_unique<SoftwareWindowStage>(window, nullptr);
}

// The drivers of the displays the environment names, in SDL's own order. Left to itself, SDL
// falls back to a driver that draws where nobody sees when it reaches none of them, and the game
// would run on unseen.
std::string NamedDisplayDrivers() {
  std::string drivers;
  if (EnvSet("DISPLAY")) drivers = "x11";
  if (EnvSet("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
  return drivers;
}

// "DISPLAY=:99" as one line can show it: cut short, with no control characters.
std::string Shown(const char* name) {
  std::string value = std::string(std::getenv(name)).substr(0, kShownVariableLength);
  for (char& c : value) {
    if (static_cast<unsigned char>(c) < ' ') c = '?';
  }
  return std::string(name) + "=" + value;
}

std::string UnreachableDisplays() {
  std::string names;
  for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    if (EnvSet(name)) names += (names.empty() ? "" : " and ") + Shown(name);
  }
  return names + " cannot be reached";
}

double Seconds(Uint64 counts) {
  return static_cast<double>(counts) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// When the window first shows a frame, on the system's steady clock, for measuring start-up
// from outside: a tool that started the game on the same clock subtracts its start.
void LogFirstFrameShown() {
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  engine::Log::FileOnly(engine::LogLevel::Info,
                        std::string(kFirstFrameShown) + " " + std::to_string(seconds));
}

double FramePeriod(engine::App& app) {
  const int rate = app.clock().targetFrameRate;
  return 1.0 / (rate > 0 ? rate : kFallbackFrameRate);
}

}  // namespace

bool DisplayNamed() {
  return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY") || EnvSet("SDL_VIDEODRIVER");
}

std::unique_ptr<SdlPlatform> SdlPlatform::Open(const WindowOptions& options, std::string* error) {
  // One touch is one touch: SDL must not also report it as a mouse, nor the mouse as a touch.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // A driver chosen by hand is honoured as it is, an off-screen one too (a test that reads the
  // window back runs on one).
  const bool chosen = EnvSet("SDL_VIDEODRIVER");
  const std::string named = NamedDisplayDrivers();
  if (!chosen && named.empty()) {
    *error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
  }
  if (!chosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, named.c_str());
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *error = chosen ? std::string("the display cannot be opened (") + SDL_GetError() + ")"
                    : UnreachableDisplays();
    SDL_Quit();  // whatever the failed start did set up goes too
    return nullptr;
  }
  std::unique_ptr<SdlPlatform> p(new SdlPlatform);
  p->options_ = options;
  // Hidden until it runs the game: a start that fails after the window opened shows nothing.
  p->window_ =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (p->window_) p->stage_ = MakeStage(p->window_, &p->renderer_);
  if (!p->stage_) {
    *error = std::string("no window can be opened (") + SDL_GetError() + ")";
    return nullptr;
  }
  SDL_SetWindowMinimumSize(p->window_, kMinWidth, kMinHeight);
  return p;
}

SdlPlatform::~SdlPlatform() {
  audio_.reset();
  stage_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool SdlPlatform::KeepsPictures() const {
  return stage_->KeepsPictures();
}

void SdlPlatform::SetText(engine::TextRasterizer* text) {
  stage_->SetText(text);
}

void SdlPlatform::UpdateScreenSize(engine::App& app) {
  int w = 0, h = 0, ww = 0, wh = 0;
  stage_->OutputSize(&w, &h);
  SDL_GetWindowSize(window_, &ww, &wh);
  pointerScale_ = ww > 0 ? static_cast<float>(w) / ww : 1;
  app.SetScreenSize(w, h);
}

void SdlPlatform::ToggleFullscreen() {
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlPlatform::OnWindowEvent(engine::App& app, int event) {
  switch (event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      UpdateScreenSize(app);
      stage_->Invalidate();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      stage_->Invalidate();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      app.NotifyFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      app.NotifyFocus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      stage_->SetHidden(true);
      app.NotifyPause(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      if (!minimised_) break;
      minimised_ = false;
      stage_->SetHidden(false);
      stage_->Invalidate();
      app.NotifyPause(false);
      break;
    default:
      break;
  }
}

void SdlPlatform::Pump(engine::App& app) {
  engine::Input& input = app.input();
  int w = app.screenWidth(), h = app.screenHeight();
  auto mouseAt = [this](int x, int y) {
    return engine::Vec2{x * pointerScale_, y * pointerScale_};
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT:
        OnWindowEvent(app, e.window.event);
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) input.BackKey();
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
        if (IsShortcut(e.key)) input.ShortcutKey(static_cast<char>(e.key.keysym.sym));
        if (e.key.keysym.sym == SDLK_BACKSPACE) input.BackspaceKey();
        if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) input.EnterKey();
        break;
      case SDL_TEXTINPUT:
        input.TextTyped(e.text.text);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID ||
            finger_ >= 0)
          break;
        mouseDown_ = true;
        input.PointerDown(mouseAt(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID)
          input.PointerMove(mouseAt(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        mouseDown_ = false;
        input.PointerUp(mouseAt(e.button.x, e.button.y));
        break;
      // Touches come in window fractions; only the first finger down stands for the touch.
      case SDL_FINGERDOWN:
        if (finger_ >= 0 || mouseDown_) break;
        finger_ = static_cast<long long>(e.tfinger.fingerId);
        input.PointerDown({e.tfinger.x * w, e.tfinger.y * h});
        break;
      case SDL_FINGERMOTION:
        if (static_cast<long long>(e.tfinger.fingerId) == finger_)
          input.PointerMove({e.tfinger.x * w, e.tfinger.y * h});
        break;
      case SDL_FINGERUP:
        if (static_cast<long long>(e.tfinger.fingerId) != finger_) break;
        finger_ = -1;
        input.PointerUp({e.tfinger.x * w, e.tfinger.y * h});
        break;
      default:
        break;
    }
  }
}

// Sleeps away what is left of the frame's share of a second; a frame that ran long is not made
// up for.
void SdlPlatform::Pace(engine::App& app, unsigned long long frameStart) {
  double remaining = FramePeriod(app) - Seconds(SDL_GetPerformanceCounter() - frameStart);
  if (remaining > 0) SDL_Delay(static_cast<Uint32>(remaining * 1000));
}

// After a frame that changed nothing on the screen: sleeps until an event comes or the app's
// next timed thing is due (at most kMaxRestSeconds), and gives the seconds slept. With
// something due within a frame it only paces.
double SdlPlatform::Rest(engine::App& app, unsigned long long frameStart) {
  const double due = app.IdleSeconds();
  if (due <= FramePeriod(app)) {
    Pace(app, frameStart);
    return 0;
  }
  const Uint64 before = SDL_GetPerformanceCounter();
  SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(std::min(due, kMaxRestSeconds) * 1000)));
  return Seconds(SDL_GetPerformanceCounter() - before);
}

// The frame drawn before the window opened, shown as its first when the window can take it over.
// Its sounds are played either way, once it is shown: the first sound waits for the device.
bool SdlPlatform::ShowFirstFrame(engine::App& app) {
  std::unique_ptr<engine::DrawnFrame> first = std::move(first_);
  if (!first) return false;
  const bool fits =
      app.screenWidth() == first->pixels.width && app.screenHeight() == first->pixels.height;
  if (fits && options_.quitAfterFrames == 1 && options_.capture)
    stage_->CaptureNextFrame(options_.capture);
  const bool shown = fits && stage_->ShowDrawn(*first);
  if (shown) LogFirstFrameShown();
  first->sounds.PlayInto(*audio_);
  return shown;
}

void SdlPlatform::Run(engine::App& app) {
  // Shown, and the sound device opened (on a thread of its own), once there is a game to run.
  SDL_ShowWindow(window_);
  if (!audio_) audio_ = std::make_unique<SdlAudio>();
  UpdateScreenSize(app);
  app.SetRenderStage(stage_.get());
  app.SetAudioDevice(audio_.get());
  app.services().SetBrowser(&browser_);
  int frame = ShowFirstFrame(app) ? 2 : 1;
  const int limit = options_.quitAfterFrames;
  Uint64 last = SDL_GetPerformanceCounter();
  double slept = 0;  // of the time since the last frame, what Rest slept on purpose
  for (; !quit_ && !app.quitRequested() && !(limit > 0 && frame > limit); ++frame) {
    Uint64 start = SDL_GetPerformanceCounter();
    Pump(app);
    if (quit_) break;
    bool lastFrame = options_.quitAfterFrames > 0 && frame >= options_.quitAfterFrames;
    if (lastFrame && options_.capture) stage_->CaptureNextFrame(options_.capture);
    const int drawnBefore = stage_->framesDrawn();
    // A game playing itself up to a saved point takes whole frames of time and no rest.
    const bool fast = app.fastForward();
    app.Frame(fast ? kFastForwardFrameSeconds : Seconds(start - last), slept);
    if (drawnBefore == 0 && stage_->framesDrawn() > 0) LogFirstFrameShown();
    last = start;
    if (lastFrame) break;
    slept = 0;
    if (fast) continue;
    // A run with a frame limit keeps every frame, so it lasts as many frames and seconds as asked.
    const bool unchanged = stage_->framesDrawn() == drawnBefore && options_.quitAfterFrames == 0;
    if (unchanged) {
      slept = Rest(app, start);
    } else {
      Pace(app, start);
    }
  }
  app.NotifyQuit();
  app.services().SetBrowser(nullptr);
  app.SetRenderStage(nullptr);
  app.SetAudioDevice(nullptr);
}

}  // namespace sdl
