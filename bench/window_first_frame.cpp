// The window's first frame, run by hand: the game's window process against a bare SDL window's,
// both timed from start to exit after the first present, in one run, with ratios.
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
#include <string>
#include <vector>

namespace {

constexpr int kDefaultRuns = 7;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr const char* kScene = "Ingame";

// The least a window's first frame costs: open, clear, present, close.
int BareWindow() {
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
    SDL_DestroyRenderer(renderer);
  }
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
  return renderer ? 0 : 1;
}

// Seconds from starting the program to its exit; negative when it fails.
double Timed(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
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
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "--bare") return BareWindow();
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
  std::vector<double> bare, cold, warm;
  for (int i = 0; i < runs; ++i) {
    const std::string data = (scratch / std::to_string(i)).string();
    const std::vector<std::string> play = {game, "play",     "--scene", kScene,       "--size",
                                           size, "--frames", "1",       "--data-dir", data};
    bare.push_back(Timed({self, "--bare"}));
    cold.push_back(Timed(play));  // a fresh data folder: nothing kept yet
    warm.push_back(Timed(play));  // the same folder: the pictures the first run kept
  }
  std::filesystem::remove_all(scratch);
  for (const auto* v : {&bare, &cold, &warm}) {
    if (std::find_if(v->begin(), v->end(), [](double s) { return s < 0; }) != v->end()) {
      std::fprintf(stderr, "a run failed (is there a display or SDL_VIDEODRIVER?)\n");
      return 1;
    }
  }
  const double b = Median(bare), c = Median(cold), w = Median(warm);
  std::printf("medians of %d runs, start to exit after the first present, %s, scene %s:\n", runs,
              size.c_str(), kScene);
  std::printf("  bare SDL window  %7.1f ms  (the reference)\n", b * 1e3);
  std::printf("  game, cold       %7.1f ms  %.2fx the reference\n", c * 1e3, c / b);
  std::printf("  game, warm       %7.1f ms  %.2fx the reference\n", w * 1e3, w / b);
  return 0;
}
