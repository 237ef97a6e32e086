// The window's first frame, run by hand: the game's window process against a bare SDL window's,
// both timed from start to the first present and from start to exit, in one run, with ratios.
//   window_first_frame PATH/TO/cribbage [RUNS]
// Without a display, set SDL_VIDEODRIVER=dummy (or offscreen); the tool says which it used.
#include <SDL.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/SdlPlatform.h"

namespace {

constexpr int kDefaultRuns = 7;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr const char* kScene = "Ingame";

constexpr const char* kGameLog = "cribbage.log";
constexpr const char* kCacheFolder = "cache";  // in the data folder named on the command line

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The least a window's first frame costs: open, clear, present, close. The moment of the
// present goes to `shownLog` the way the game logs its own.
int BareWindow(const char* shownLog) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kWidth, kHeight, SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
             : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer) {
    SDL_SetRenderDrawColor(renderer, 20, 60, 40, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::ofstream(shownLog) << sdl::kFirstFrameShown << " " << std::to_string(SteadySeconds())
                            << "\n";
    SDL_DestroyRenderer(renderer);
  }
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
  return renderer ? 0 : 1;
}

// Seconds from starting a program to its first present (as its log says) and to its exit;
// negative when it fails.
struct Times {
  double shown = -1;
  double exited = -1;
};

// The steady-clock seconds of the last first-frame line in a log; negative without one.
double ShownAt(const std::filesystem::path& log) {
  std::ifstream in(log);
  const std::string key = sdl::kFirstFrameShown;
  double at = -1;
  for (std::string line; std::getline(in, line);) {
    const size_t found = line.find(key);
    if (found != std::string::npos) at = std::atof(line.c_str() + found + key.size());
  }
  return at;
}

Times Timed(const std::vector<std::string>& args, const std::filesystem::path& log) {
  std::vector<char*> argv;
  for (const std::string& a : args)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const double start = SteadySeconds();
  const pid_t child = fork();
  if (child == 0) {
    // The program's own messages (no sound device and the like) are not part of the figure.
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return {};
  const double exited = SteadySeconds() - start;
  const double shown = ShownAt(log);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || shown < start) return {};
  return {shown - start, exited};
}

double Median(const std::vector<Times>& times, double Times::*which) {
  std::vector<double> v;
  for (const Times& t : times)
    v.push_back(t.*which);
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--bare") return BareWindow(argv[2]);
  if (argc < 2) {
    std::fprintf(stderr, "usage: window_first_frame PATH/TO/cribbage [RUNS]\n");
    return 2;
  }
  const std::string self = std::filesystem::canonical("/proc/self/exe").string();
  const std::string game = argv[1];
  const int runs = argc >= 3 ? std::max(1, std::atoi(argv[2])) : kDefaultRuns;
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  std::printf("video driver: %s\n", driver && *driver ? driver : "(SDL's choice)");
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("window_first_frame." + std::to_string(getpid()));
  const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
  std::vector<Times> bare, cold, warm;
  auto play = [&](const std::filesystem::path& data) {
    return std::vector<std::string>{game, "play",     "--scene", kScene,       "--size",
                                    size, "--frames", "1",       "--data-dir", data.string()};
  };
  std::filesystem::create_directories(scratch);
  for (int i = 0; i < runs; ++i) {
    const std::string n = std::to_string(i);
    const std::filesystem::path bareLog = scratch / ("bare" + n + ".log");
    const std::filesystem::path coldData = scratch / ("cold" + n),
                                warmData = scratch / ("warm" + n);
    bare.push_back(Timed({self, "--bare", bareLog.string()}, bareLog));
    cold.push_back(Timed(play(coldData), coldData / kGameLog));  // nothing kept yet
    // A new game as the cold run's, with only the pictures and sounds that run kept: a saved
    // game would be played up to its point first, which is another start.
    std::filesystem::create_directories(warmData);
    std::filesystem::copy(coldData / kCacheFolder, warmData / kCacheFolder,
                          std::filesystem::copy_options::recursive);
    warm.push_back(Timed(play(warmData), warmData / kGameLog));
  }
  std::filesystem::remove_all(scratch);
  for (const auto* v : {&bare, &cold, &warm}) {
    if (std::find_if(v->begin(), v->end(), [](const Times& t) { return t.exited < 0; }) !=
        v->end()) {
      std::fprintf(stderr, "a run failed (is there a display or SDL_VIDEODRIVER?)\n");
      return 1;
    }
  }
  std::printf("medians of %d runs, %s, scene %s, from start to the first present / to exit:\n",
              runs, size.c_str(), kScene);
  const double bs = Median(bare, &Times::shown), be = Median(bare, &Times::exited);
  std::printf("  bare SDL window  %7.1f / %7.1f ms  (the reference)\n", bs * 1e3, be * 1e3);
  for (const auto& [name, v] : {std::pair{"cold", &cold}, std::pair{"warm", &warm}}) {
    const double s = Median(*v, &Times::shown), e = Median(*v, &Times::exited);
    std::printf("  game, %s       %7.1f / %7.1f ms  %.2fx / %.2fx the reference\n", name, s * 1e3,
                e * 1e3, s / bs, e / be);
  }
  return 0;
}
