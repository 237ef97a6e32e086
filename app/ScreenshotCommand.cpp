// `cribbage screenshot`: runs a scene headless for some frames and writes the last one to PNG.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Bootstrap.h"
#include "app/Command.h"
#include "app/GameCommands.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/headless/Png.h"

namespace {

// Draws a scene without a window and saves the picture as a PNG file. RunScreenshot refuses what
// it can before it draws: the options, then the output path, then a session that does not start,
// then a scene that session does not have. After that the driver runs the frames into one image,
// which WritePng saves. Each refusal goes out through UsageError, and the line on standard output
// appears only once the file is written.
constexpr const char* kName = app::kScreenshotCommand.name;
constexpr uint64_t kMaxFrames = 1000000;

struct Options {
  app::BootConfig boot;
  std::string scene;
  std::string out;
  int frames = 1;
};

// Reads the options; gives an empty text or what is wrong with them.
std::string Parse(std::vector<std::string> args, Options* o) {
  std::string error = app::TakeSharedOptions(args, &o->boot.shared);
  if (!error.empty()) return error;
  std::string value;
  // Missing and empty are refused alike, since `--scene=` and a trailing `--scene` both count as
  // found with an empty value.
  if (!app::TakeOption(args, "scene", &o->scene) || o->scene.empty()) {
    return "which scene? give --scene NAME";
  }
  if (!app::TakeOption(args, "out", &o->out) || o->out.empty()) {
    return "where to? give --out FILE.png";
  }
  if (app::TakeOption(args, "frames", &value)) {
    auto frames = app::ParseWhole(value, 1, kMaxFrames);
    if (!frames)
      return "--frames must be a whole number from 1 to " + std::to_string(kMaxFrames) + ", not '" +
             value + "'";
    o->frames = static_cast<int>(*frames);
  }
  if (app::TakeOption(args, "size", &value)) {
    auto size = app::ParseSize(value);
    if (!size) {
      return "--size must be WIDTHxHEIGHT, each " + std::to_string(app::kMinSide) + " to " +
             std::to_string(app::kMaxSide) + " pixels (for example 1920x1080), not '" + value + "'";
    }
    // Without --size the sides that BootConfig starts with stay in force.
    o->boot.width = size->first;
    o->boot.height = size->second;
  }
  if (!args.empty()) return "unexpected '" + args[0] + "' (see cribbage --help)";
  return {};
}

int RunScreenshot(const std::vector<std::string>& args) {
  Options o;
  std::string error = Parse(args, &o);
  if (!error.empty()) return app::UsageError(kName, error);
  // Before any drawing, so a long render never ends in a file that cannot be written.
  error = engine::CheckPngPath(o.out);
  if (!error.empty()) return app::UsageError(kName, error);
  auto session = app::Session::Start(o.boot, &error);
  if (!session) return app::UsageError(kName, error);
  engine::App& game = session->app();
  // Asked of the started app, so the session has to exist first; an unknown name stops here and
  // never reaches OpenScene.
  error = app::UnknownSceneError(game, o.scene);
  if (!error.empty()) return app::UsageError(kName, error);

  engine::Image shot;
  // The driver keeps to the address of shot, so shot must outlive the run, and it is read only
  // after Run has returned.
  engine::HeadlessDriver driver({o.frames, &shot}, &session->fonts());
  session->OpenScene(o.scene);
  session->Run(driver);
  if (!engine::WritePng(shot, o.out, &error)) return app::UsageError(kName, error);
  std::printf("wrote %s: scene %s, %dx%d, after %d frame%s\n", o.out.c_str(), o.scene.c_str(),
              shot.width, shot.height, driver.framesRun(), driver.framesRun() == 1 ? "" : "s");
  return app::kExitOk;
}

const app::CommandRegistration kRegistration(app::WithRun(app::kScreenshotCommand, RunScreenshot));

}  // namespace
