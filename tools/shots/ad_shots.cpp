// Draws the consent scene and the house ads over the main menu, as a new player meets them, and
// writes a PNG of each, for judging the look: ad_shots OUT_DIR [WxH].
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "art/ResourceBridge.h"
#include "persist/FirstRun.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Scene.h"
#include "platform/ads/HouseAds.h"
#include "platform/headless/HeadlessRenderStage.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/Png.h"
#include "platform/headless/SoftwareRenderer.h"
#include "platform/text/TtfText.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "tools/shots/ShotFile.h"

namespace {

// Seconds() multiplies by this to get whole frames, so 2.5 becomes 150 and 3.5 becomes 210.
constexpr int kFramesPerSecond = 60;

// Each of fonts, renderer and stage is handed to the next, so they are declared in that order. The
// app gets plain pointers to prefs, fonts, stage and ads, and all four have to outlive it.
struct Shots {
  engine::MemoryPreferenceStore prefs;
  text::TtfText fonts;
  engine::SoftwareRenderer renderer{&fonts};
  engine::HeadlessRenderStage stage{renderer};
  std::unique_ptr<engine::App> app;
  std::unique_ptr<engine::ads::HouseAds> ads;
  std::unique_ptr<engine::HeadlessRunner> run;
  std::filesystem::path out;
  std::string suffix;

  // The stores, fonts, stage, resources and ads are in place before the first scene loads, so that
  // scene starts with them. The three frames let it settle before a shot.
  void Open(int width, int height) {
    app = std::make_unique<engine::App>(engine::AppConfig{7, width, height});
    app->SetPreferenceStore(&prefs);
    app->SetFontMetrics(&fonts);
    app->SetRenderStage(&stage);
    art::InstallResources(app->resources());
    ads = std::make_unique<engine::ads::HouseAds>(*app, engine::ads::HouseAdSettings{});
    app->services().SetAds(ads.get());
    scenes::RegisterScenes(*app);
    app->scenes().LoadSceneImmediately(scenes::kFirst);
    run = std::make_unique<engine::HeadlessRunner>(*app);
    run->RunFrames(3);
  }
  // By declaration order ads would go before the app, which still holds a pointer to it. Resetting
  // the runner and then the app by hand keeps ads alive until both are gone.
  ~Shots() {
    run.reset();
    app.reset();
  }
  // Drawing runs the app one step further, so each shot also moves time on by a frame.
  void Shot(const std::string& name) {
    shots::DrawAndWrite(*app, stage, (out / (name + "_" + suffix + ".png")).string());
  }
  void Seconds(double seconds) { run->RunFrames(static_cast<int>(seconds * kFramesPerSecond)); }
  void Tap(const std::string& path) {
    if (!run->TapObject(path)) std::fprintf(stderr, "nothing to tap at %s\n", path.c_str());
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: ad_shots OUT_DIR [WxH]\n");
    return 2;
  }
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  int width = 1920, height = 1080;
  // Both numbers must be read: "1280x720" gives 2 and passes, "1280" gives 1 and ends the run with
  // code 2.
  if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "ad_shots: the size must be WxH, not '%s'\n", argv[2]);
    return 2;
  }
  Shots s;
  s.out = argv[1];
  s.suffix = std::to_string(width) + "x" + std::to_string(height);
  s.Open(width, height);
  s.Shot("consent");
  s.Tap("ConsentCanvas/Panel/AcceptButton");
  s.Seconds(1);
  s.ads->Show(engine::AdFormat::Interstitial);
  s.Seconds(1);
  s.Shot("interstitial_locked");
  // With the second before the last shot, this one comes about 3.5 seconds after Show.
  s.Seconds(2.5);
  s.Shot("interstitial_closable");
  s.Tap("HouseAd/Panel/Close");
  s.Seconds(0.5);
  s.ads->Show(engine::AdFormat::Rewarded);
  s.Seconds(2);
  s.Shot("rewarded_running");
  s.Seconds(3.5);
  s.Shot("rewarded_complete");
  return 0;
}
