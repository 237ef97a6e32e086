// The drawing commands as the built program: screenshots, their errors, and the window's.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/CliRun.h"

namespace {

namespace fs = std::filesystem;

struct Result {
  std::string err;
  int status = -1;
};

// Runs the program with some environment variables removed (-u NAME) or set (NAME=value).
Result RunCribbage(const std::vector<std::string>& env, const std::vector<std::string>& args) {
  const fs::path err =
      fs::path(testing::TempDir()) / ("render_cli_err_" + std::to_string(::getpid()));
  std::string command = "env";
  for (const std::string& e : env)
    command += " " + cli::Quote(e);
  command += " " + cli::Quote(CRIBBAGE_EXE);
  for (const std::string& a : args)
    command += " " + cli::Quote(a);
  command += " > /dev/null 2> " + cli::Quote(err.string()) + " < /dev/null";
  const int raw = std::system(command.c_str());
  Result r{cli::ReadFile(err), WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
  fs::remove(err);
  return r;
}

// Each test process gets names of its own, so runs from two checkouts at once do not collide.
fs::path Temp(const std::string& name) {
  return fs::path(testing::TempDir()) / (std::to_string(::getpid()) + "_" + name);
}

std::vector<std::string> Screenshot(const std::vector<std::string>& more) {
  std::vector<std::string> args = {"screenshot", "--data-dir", Temp("render_cli_data").string()};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

struct Png {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

Png Read(const fs::path& path) {
  Png png;
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    png.width = cairo_image_surface_get_width(s);
    png.height = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < png.height; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
      png.pixels.insert(png.pixels.end(), row, row + png.width);
    }
  }
  cairo_surface_destroy(s);
  return png;
}

// Mean difference per channel of two pictures of one size, 0..255, compared in blocks of 16 x 16
// pixels so that edges a pixel apart (two rasterizers' rounding) do not count.
double BlockDifference(const Png& a, const Png& b) {
  constexpr int kBlock = 16;
  double sum = 0;
  int blocks = 0;
  for (int by = 0; by + kBlock <= a.height; by += kBlock) {
    for (int bx = 0; bx + kBlock <= a.width; bx += kBlock, ++blocks) {
      for (int shift : {0, 8, 16}) {
        int sa = 0, sb = 0;
        for (int y = by; y < by + kBlock; ++y) {
          for (int x = bx; x < bx + kBlock; ++x) {
            sa += (a.pixels[y * a.width + x] >> shift) & 0xff;
            sb += (b.pixels[y * b.width + x] >> shift) & 0xff;
          }
        }
        sum += std::abs(sa - sb) / double(kBlock * kBlock);
      }
    }
  }
  return sum / (3.0 * blocks);
}

TEST(ScreenshotCommandTest, WritesTheSceneAtTheAskedSize) {
  const fs::path out = Temp("render_cli_gallery.png");
  Result r = RunCribbage({}, Screenshot({"--scene", "gallery", "--out", out.string(), "--size",
                                         "480x270", "--frames", "3", "--seed", "7"}));
  ASSERT_EQ(r.status, 0) << r.err;
  Png png = Read(out);
  EXPECT_EQ(png.width, 480);
  EXPECT_EQ(png.height, 270);
  // Not one flat colour: the gallery's cards and art are in it.
  size_t differing = 0;
  for (uint32_t p : png.pixels)
    differing += p != png.pixels[0];
  EXPECT_GT(differing, png.pixels.size() / 4);
  fs::remove(out);
}

struct BadCase {
  const char* name;
  std::vector<std::string> args;
  const char* says;  // a part of the one-line message
};

// Test names and failure messages show the case's name rather than its bytes.
void PrintTo(const BadCase& c, std::ostream* out) {
  *out << c.name;
}

class ScreenshotErrorTest : public testing::TestWithParam<BadCase> {};

TEST_P(ScreenshotErrorTest, SaysWhatIsWrongAndExitsWithUsage) {
  std::vector<std::string> args = GetParam().args;
  Result r =
      RunCribbage({}, std::string(GetParam().name) == "dataDir" ? std::vector<std::string>(args)
                                                                : Screenshot(args));
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
  EXPECT_EQ(cli::Lines(r.err).size(), 1u) << r.err;
}

const std::string kOut = "--out=" + Temp("render_cli_bad.png").string();

INSTANTIATE_TEST_SUITE_P(
    BadInput, ScreenshotErrorTest,
    testing::Values(
        BadCase{"sizeTooSmall", {"--scene", "gallery", kOut, "--size", "8x8"}, "--size must be"},
        BadCase{
            "sizeNotANumber", {"--scene", "gallery", kOut, "--size", "widexhigh"}, "'widexhigh'"},
        BadCase{
            "sizeTooLarge", {"--scene", "gallery", kOut, "--size", "99999x1080"}, "--size must be"},
        BadCase{"unknownScene", {"--scene", "nowhere", kOut}, "no scene 'nowhere' (scenes: "},
        BadCase{"unwritableOut",
                {"--scene", "gallery", "--out", "/nonexistent-dir/x.png", "--size", "64x36"},
                "cannot write /nonexistent-dir/x.png"},
        BadCase{"outIsADevice",
                {"--scene", "gallery", "--out", "/dev/null", "--size", "64x36"},
                "cannot write /dev/null: it is not a regular file"},
        BadCase{"outIsAFolder",
                {"--scene", "gallery", "--out", testing::TempDir(), "--size", "64x36"},
                "it is a folder"},
        BadCase{"noOut", {"--scene", "gallery"}, "--out FILE.png"},
        BadCase{"noScene", {kOut}, "--scene NAME"},
        BadCase{"zeroFrames", {"--scene", "gallery", kOut, "--frames", "0"}, "--frames must be"},
        BadCase{"hugeSeed",
                {"--scene", "gallery", kOut, "--seed", "123456789012345678901"},
                "--seed must be"},
        BadCase{"strayWord", {"--scene", "gallery", kOut, "extra"}, "unexpected 'extra'"},
        BadCase{"dataDir",
                {"screenshot", "--data-dir", "/proc/no-such-place", "--scene", "gallery", kOut},
                "--data-dir"}));

// The output path is tried before the game starts: nothing is drawn, and not even the data
// folder is made, for a picture that could not be saved.
TEST(ScreenshotCommandTest, AnUnwritableOutIsRefusedBeforeAnythingStarts) {
  const fs::path data = Temp("render_cli_unstarted");
  fs::remove_all(data);
  Result r = RunCribbage({}, {"screenshot", "--data-dir", data.string(), "--scene", "gallery",
                              "--out", "/nonexistent-dir/x.png"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("cannot write /nonexistent-dir/x.png"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(data));
}

TEST(PlayCommandTest, WithoutADisplayPointsToTheScreenshotAndHelp) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, std::vector<std::string>{"play", "--scene", "gallery"}}) {
    Result r =
        RunCribbage({"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"}, args);
    EXPECT_EQ(r.status, 2);
    ASSERT_EQ(cli::Lines(r.err).size(), 1u) << r.err;
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("cribbage screenshot"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("cribbage --help"), std::string::npos) << r.err;
  }
}

// A display that is named but cannot be reached is refused in one line; the game does not run on
// unseen on an off-screen driver. (Two frames end the run should it open after all.)
TEST(PlayCommandTest, AnUnreachableDisplayIsRefusedInOneLine) {
  constexpr const char* kDisplay = ":7341";
  if (fs::exists(std::string("/tmp/.X11-unix/X") + (kDisplay + 1))) GTEST_SKIP() << "in use";
  const std::string runtime = "XDG_RUNTIME_DIR=" + testing::TempDir();
  struct Case {
    const char* unset;                 // the other display variable
    std::vector<std::string> assigns;  // env takes these after every -u
    std::string named;
  };
  for (const Case& c : {Case{"WAYLAND_DISPLAY",
                             {std::string("DISPLAY=") + kDisplay},
                             std::string("DISPLAY=") + kDisplay},
                        Case{"DISPLAY",
                             {"WAYLAND_DISPLAY=no-such-display", runtime},
                             "WAYLAND_DISPLAY=no-such-display"}}) {
    // A session bus that is not there: with none named, D-Bus would try to start one for the
    // named X display as SDL starts.
    std::vector<std::string> env = {"-u",
                                    c.unset,
                                    "-u",
                                    "SDL_VIDEODRIVER",
                                    "SDL_AUDIODRIVER=dummy",
                                    "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus"};
    env.insert(env.end(), c.assigns.begin(), c.assigns.end());
    Result r = RunCribbage(env, {"play", "--scene", "gallery", "--frames", "2", "--data-dir",
                                 Temp("render_cli_unreachable_data").string()});
    EXPECT_EQ(r.status, 2) << c.named;
    ASSERT_EQ(cli::Lines(r.err).size(), 1u) << r.err;
    EXPECT_NE(r.err.find(c.named + " cannot be reached"), std::string::npos) << r.err;
  }
}

// The window draws what the screenshot draws, frame by frame with the game's software renderer
// (as on SDL's software renderer) and picture by picture through SDL's: a frame read back from
// a window on SDL's dummy display matches the screenshot of the same scene.
TEST(PlayCommandTest, TheWindowShowsWhatTheScreenshotShows) {
  const fs::path windowShot = Temp("render_cli_window.png"),
                 headless = Temp("render_cli_headless.png");
  const std::string data = Temp("render_cli_data").string();
  Result shot = RunCribbage({}, Screenshot({"--scene", "gallery", "--out", headless.string(),
                                            "--size", "640x360", "--frames", "2"}));
  ASSERT_EQ(shot.status, 0) << shot.err;
  const Png b = Read(headless);
  Png flat = b;
  flat.pixels.assign(b.pixels.size(), b.pixels[0]);
  // The two rasterizers round edges half a pixel apart and SDL's samples the nearest pixel,
  // which costs a few steps; a frame missing its cards or art costs far more.
  constexpr double kSame = 5.0;
  EXPECT_GT(BlockDifference(flat, b), 4 * kSame);
  // One frame: the one drawn while the window opened, which the window takes over.
  for (const auto& [drawing, frames] : {std::pair{"frames", "2"}, std::pair{"textures", "2"},
                                        std::pair{"frames", "1"}, std::pair{"textures", "1"}}) {
    Result play = RunCribbage({"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                               std::string("CRIBBAGE_WINDOW_DRAWING=") + drawing,
                               "CRIBBAGE_WINDOW_CAPTURE=" + windowShot.string()},
                              {"play", "--scene", "gallery", "--size", "640x360", "--frames",
                               frames, "--data-dir", data});
    ASSERT_EQ(play.status, 0) << drawing << ": " << play.err;
    const Png a = Read(windowShot);
    ASSERT_EQ(a.width, 640) << drawing;
    ASSERT_EQ(a.height, 360) << drawing;
    ASSERT_EQ(b.pixels.size(), a.pixels.size()) << drawing;
    EXPECT_LT(BlockDifference(a, b), kSame) << drawing;
    // Drawn by the same renderer, frame by frame the window shows the screenshot's very pixels;
    // so does a first frame drawn before the window opened, whatever the window draws with.
    if (std::string(drawing) == "frames" || std::string(frames) == "1") {
      EXPECT_LT(BlockDifference(a, b), 0.01);
    }
    fs::remove(windowShot);
  }
  fs::remove(headless);
}

// With no command and no scene the window opens on the main menu: its frame matches the main
// menu's screenshot, and not the art gallery's.
// A first launch starts in the first scene, which sends a new player to the consent scene.
TEST(PlayCommandTest, WithoutASceneAFirstLaunchOpensOnTheConsentScene) {
  const fs::path windowShot = Temp("render_cli_default.png"), menu = Temp("render_cli_consent.png"),
                 gallery = Temp("render_cli_gallery_default.png");
  const auto data = [](const char* name) { return Temp(name).string(); };
  fs::remove_all(data("render_cli_default_data"));
  Result play = RunCribbage(
      {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
       "CRIBBAGE_WINDOW_CAPTURE=" + windowShot.string()},
      {"--size", "640x360", "--frames", "3", "--data-dir", data("render_cli_default_data")});
  ASSERT_EQ(play.status, 0) << play.err;
  for (const auto& [scene, out] : {std::pair{"consent", menu}, std::pair{"gallery", gallery}}) {
    fs::remove_all(data("render_cli_default_shot"));
    Result shot =
        RunCribbage({}, {"screenshot", "--data-dir", data("render_cli_default_shot"), "--scene",
                         scene, "--out", out.string(), "--size", "640x360", "--frames", "2"});
    ASSERT_EQ(shot.status, 0) << shot.err;
  }
  const Png a = Read(windowShot), m = Read(menu), g = Read(gallery);
  ASSERT_EQ(a.pixels.size(), m.pixels.size());
  ASSERT_EQ(a.pixels.size(), g.pixels.size());
  EXPECT_LT(BlockDifference(a, m), 5.0);
  EXPECT_GT(BlockDifference(a, g), 4 * BlockDifference(a, m));
  for (const fs::path& p : {windowShot, menu, gallery})
    fs::remove(p);
}

}  // namespace
