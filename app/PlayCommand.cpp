// `cribbage` or `cribbage play`: the game in a window.
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/Bootstrap.h"
#include "app/Command.h"
#include "app/GameCommands.h"
#include "art/StoredCopies.h"
#include "platform/Parallel.h"
#include "platform/headless/FirstFrame.h"
#include "platform/headless/Png.h"
#include "platform/sdl/SdlPlatform.h"
#include "scenes/SceneNames.h"

namespace {

constexpr const char* kName = app::kPlayCommand.name;
constexpr uint64_t kMaxFrames = 100000000;
// With --frames, the last frame drawn in the window is also saved to this PNG file, to check
// what the window really shows.
constexpr const char* kCaptureVariable = "CRIBBAGE_WINDOW_CAPTURE";

struct Options {
  app::BootConfig boot;
  std::string scene;
  sdl::WindowOptions window;
};

std::string Parse(std::vector<std::string> args, Options* o) {
  std::string error = app::TakeSharedOptions(args, &o->boot.shared);
  if (!error.empty()) return error;
  std::string value;
  if (app::TakeOption(args, "scene", &o->scene) && o->scene.empty()) return "--scene needs a name";
  if (app::TakeOption(args, "size", &value)) {
    auto size = app::ParseSize(value);
    if (!size) return "--size must be WIDTHxHEIGHT (for example 1280x720), not '" + value + "'";
    o->window.width = size->first;
    o->window.height = size->second;
  }
  if (app::TakeOption(args, "frames", &value)) {
    auto frames = app::ParseWhole(value, 1, kMaxFrames);
    if (!frames) return "--frames must be a whole number of at least 1, not '" + value + "'";
    o->window.quitAfterFrames = static_cast<int>(*frames);
  }
  if (!args.empty()) return "unexpected '" + args[0] + "' (see cribbage --help)";
  // Without --seed every start deals new cards; the same seed plays the same game.
  std::random_device entropy;
  o->boot.defaultSeed = (uint64_t{entropy()} << 32) | entropy();
  o->boot.firstScene = o->scene.empty() ? scenes::kFirst : o->scene;
  o->boot.width = o->window.width;
  o->boot.height = o->window.height;
  return {};
}

int NoDisplay(const std::string& why) {
  std::fprintf(stderr,
               "cribbage: no display to open the game's window on (%s); `cribbage screenshot "
               "--scene gallery --out FILE.png` draws without one, and `cribbage --help` lists "
               "every command\n",
               why.c_str());
  return app::kExitUsage;
}

// What the start makes while the window opens: the session, its first scene and that scene's
// first frame, or the player's line on why not.
struct Started {
  std::unique_ptr<app::Session> session;
  std::unique_ptr<art::StoredCopies> copies;  // the first frame's scaled copies, between starts
  std::unique_ptr<engine::DrawnFrame> firstFrame;
  std::string error;
};

Started StartGame(const app::BootConfig& boot, std::string* scene,
                  std::future<engine::Image>& canvas) {
  Started s;
  s.session = app::Session::Start(boot, &s.error);
  if (!s.session) return s;
  engine::App& game = s.session->app();
  if (scene->empty()) *scene = app::DefaultScene(game);
  s.error = app::UnknownSceneError(game, *scene);
  if (!s.error.empty()) return s;
  s.session->OpenScene(*scene);
  s.copies = std::make_unique<art::StoredCopies>();
  s.firstFrame = engine::DrawFirstFrame(game, &s.session->fonts(), s.copies.get(), canvas.get());
  return s;
}

int RunPlay(const std::vector<std::string>& args) {
  Options o;
  std::string error = Parse(args, &o);
  if (!error.empty()) return app::UsageError(kName, error);
  if (!sdl::DisplayNamed()) return NoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
  // A scene the game does not have is said before a window opens.
  error = o.scene.empty() ? std::string() : app::UnknownSceneError(o.scene);
  if (!error.empty()) return app::UsageError(kName, error);
  engine::Image capture;
  const char* capturePath = std::getenv(kCaptureVariable);
  if (capturePath && *capturePath && o.window.quitAfterFrames > 0) o.window.capture = &capture;
  // The data folder, the store, the fonts, the scenes, and the first scene with its first frame
  // are made on a thread of their own while the window opens (and the first frame's memory on
  // another): neither waits for the other. A session that cannot start is said first.
  auto canvas =
      std::async(std::launch::async, engine::FrameCanvas, o.window.width, o.window.height);
  auto starting =
      std::async(std::launch::async, [&o, &canvas] { return StartGame(o.boot, &o.scene, canvas); });
  // The threads the first frame's work is spread over are made while the window opens.
  engine::StartCores();
  auto window = sdl::SdlPlatform::Open(o.window, &error);
  Started started = starting.get();
  if (!started.session) return app::UsageError(kName, started.error);
  if (!window) return NoDisplay(error);
  if (!started.error.empty()) return app::UsageError(kName, started.error);
  window->SetText(&started.session->fonts());
  // A window that keeps the pictures as textures needs their pixels no more once drawn.
  if (window->KeepsPictures()) started.session->app().resources().LendPixels();
  window->SetFirstFrame(std::move(started.firstFrame));
  started.session->Run(*window);
  window.reset();
  if (o.window.capture && !engine::WritePng(capture, capturePath, &error)) {
    return app::UsageError(kName, error);
  }
  return app::kExitOk;
}

const app::CommandRegistration kRegistration(app::WithRun(app::kPlayCommand, RunPlay));

}  // namespace
