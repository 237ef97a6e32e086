// The free-coin buttons and pop-ups built in code, in reference pixels.
#include "scenes/MainRewards.h"

#include "economy/DailyCountdown.h"
#include "platform/App.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "scenes/CanvasKit.h"
#include "ui/MainMenuButtons.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vec2;
using namespace kit;

constexpr Vec2 kDailySize{420, 130};
constexpr Vec2 kWatchAt{0, -160};
constexpr Vec2 kWatchSize{420, 130};
constexpr Vec2 kBloomSize{460, 460};
constexpr float kBloomSpinSeconds = 12;
const engine::Color kWatchWaiting = engine::Color::FromBytes(150, 150, 158, 235);
constexpr Vec2 kFreeTagAt{170, 58};
constexpr Vec2 kFreeTagSize{140, 64};
// Half faded until the menu finds the reward ready.
const engine::Color kDailyLocked = engine::Color::FromBytes(184, 191, 255).WithAlpha(0.5f);
const engine::Color kDailyPlate = engine::Color::FromBytes(60, 64, 90);

constexpr Vec2 kDialogSize{920, 540};
constexpr Vec2 kDialogRibbonAt{0, 262};
constexpr Vec2 kRibbonSize{640, 150};
constexpr Vec2 kDialogButtonSize{320, 116};

constexpr Vec2 kRaysSize{920, 920};
constexpr Vec2 kGiftAt{0, 40};
constexpr float kGiftSize = 320;
constexpr Vec2 kGiftBackingSize{1000, 960};

void DailyButton(SceneObject& parent, ui::MainMenuButtons& menu) {
  SceneObject& daily = Child(parent, "DailyButton");
  daily.AddComponent<engine::UiRect>(kDailySize);
  // The picture and text are tinted by the menu, so the button has no picture of its own.
  auto& button = daily.AddComponent<engine::Button>();
  button.onClick.AddListener([&menu] { menu.Daily(); });
  menu.dailyButton = &button;
  // A solid plate under the tinted badge, so a faded badge still carries a readable countdown.
  Picture(Child(daily, "Plate"), "UI/DailyBadge", kDailySize, true).color = kDailyPlate;
  menu.dailyImage = &Picture(Child(daily, "Image"), "UI/DailyBadge", kDailySize, true);
  menu.dailyImage->color = kDailyLocked;
  Picture(Child(daily, "Icon", {-kDailySize.x / 2 + 72, 2}), "Icons/Gift", {104, 104});
  menu.dailyText =
      &Label(Child(daily, "Text", {52, 0}), economy::kDailyRewardText, 32, kDailyLocked);
}

void WatchButton(SceneObject& parent, ui::MainMenuButtons& menu) {
  SceneObject& bloom = Child(parent, "Bloom", kWatchAt);
  engine::SpriteRenderer& rays = Picture(bloom, "UI/Rays", kBloomSize);
  rays.color = kGold;
  Picture(Child(bloom, "Glow"), "UI/Glow", kBloomSize * 0.7f).color = kGold.WithAlpha(0.6f);
  parent.app()
      .tweens()
      .RotateBy(bloom, {0, 0, -360}, kBloomSpinSeconds, engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Restart);
  bloom.SetActive(false);
  menu.bloom = &bloom;

  engine::Button& watch = Button(parent, "WatchButton", kWatchAt, "UI/ButtonGold", kWatchSize,
                                 "FREE COINS", 40, [&menu] { menu.WatchButton(); });
  // Until a video is ready the button stays dim but solid, so it still reads as a button.
  watch.disabledColor = kWatchWaiting;
  watch.interactable = false;
  watch.object().Find("Text")->localPosition.x = 40;
  Picture(Child(watch.object(), "Icon", {-140, 4}), "Icons/Video", {86, 86});
  menu.waeButton = &watch;

  SceneObject& tag = Child(parent, "FakeButton", kWatchAt + kFreeTagAt);
  Picture(tag, "UI/NoticePill", kFreeTagSize, true);
  Label(Child(tag, "Text", {0, 2}), "FREE", 30, engine::kWhite);
  tag.SetActive(false);
  menu.fakeButton = &tag;
}

SceneObject& Dialog(engine::Scene& scene, ui::MainMenuButtons& menu) {
  SceneObject& canvas = CanvasRoot(scene, "WatchAdCanvas", kWatchAdCanvasOrder);
  Veil(canvas);
  SceneObject& panel = DarkPanel(canvas, "Panel", {}, kDialogSize);
  SceneObject& ribbon = Child(panel, "Title", kDialogRibbonAt);
  Picture(ribbon, "UI/RibbonGold", kRibbonSize);
  Label(Child(ribbon, "Text", {0, 12}), "FREE COINS", 50, engine::kWhite);
  Picture(Child(panel, "Icon", {0, 100}), "Icons/Video", {150, 150});
  menu.watchAdText = &Label(Child(panel, "Text", {0, -28}), "", 40, kCream);
  menu.cancelButton = &Button(panel, "CancelButton", {-190, -158}, "UI/ButtonSecondary",
                              kDialogButtonSize, "NO, THANKS", 38, [&menu] { menu.WatchCancel(); });
  menu.okButton = &Button(panel, "OkButton", {190, -158}, "UI/ButtonPrimary", kDialogButtonSize,
                          "WATCH", 44, [&menu] { menu.Watch(); });
  canvas.SetActive(false);
  return canvas;
}

// Its children 1 and 2 spin and bob (started with the menu), child 3 shows the amount.
SceneObject& Gift(engine::Scene& scene, ui::MainMenuButtons& menu) {
  SceneObject& canvas = CanvasRoot(scene, "GiftCanvas", kGiftCanvasOrder);
  // A dark card under the gift, part of the veil so that the animated children keep their places.
  DarkPanel(Veil(canvas), "Backing", {}, kGiftBackingSize);
  Picture(Child(canvas, "Rays", kGiftAt), "UI/Rays", kRaysSize).color = kGold;
  Picture(Child(canvas, "Gift", kGiftAt), "Icons/Gift", {kGiftSize, kGiftSize});
  Label(Child(canvas, "Amount", {0, -210}), "", 120, kGold).outlineWidth = 6;
  Label(Child(canvas, "Caption", {0, -300}), "COINS ADDED", 40, kCream);
  SceneObject& ribbon = Child(canvas, "Title", {0, 380});
  Picture(ribbon, "UI/RibbonGold", {760, 166});
  Label(Child(ribbon, "Text", {0, 14}), "A GIFT FOR YOU!", 54, engine::kWhite);
  Button(canvas, "CollectButton", {0, -410}, "UI/ButtonPrimary", {400, 124}, "COLLECT", 50,
         [&menu] { menu.CloseGift(); });
  canvas.SetActive(false);
  return canvas;
}

}  // namespace

void BuildRewardButtons(SceneObject& parent, ui::MainMenuButtons& menu) {
  DailyButton(parent, menu);
  WatchButton(parent, menu);
}

void BuildRewardPopUps(engine::Scene& scene, ui::MainMenuButtons& menu) {
  menu.watchAdCanvas = &Dialog(scene, menu);
  menu.giftCanvas = &Gift(scene, menu);
}

}  // namespace scenes
