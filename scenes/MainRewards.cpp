// The free-coin buttons and pop-ups built in code, in reference pixels.
#include "scenes/MainRewards.h"

#include <string>
#include <string_view>
#include "economy/DailyCountdown.h"

#include "platform/App.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "scenes/PopUpParts.h"
#include "ui/MainMenuButtons.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vec2;
using namespace menu;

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

constexpr Vec2 kDialogSize{920, 540};
constexpr Vec2 kDialogRibbonAt{0, 262};
constexpr Vec2 kRibbonSize{640, 150};
constexpr Vec2 kDialogButtonSize{320, 116};
constexpr float kDialogButtonsX = 190;
constexpr float kDialogButtonsY = -158;
constexpr float kDialogCaption = 38;  // "NO, THANKS" fits its button
constexpr float kWatchCaption = 40;   // beside the video mark

constexpr Vec2 kRaysSize{920, 920};
constexpr Vec2 kGiftAt{0, 40};
constexpr float kGiftSize = 320;
constexpr Vec2 kGiftBackingSize{1000, 960};

void DailyButton(const MenuBuilder& b, SceneObject& parent, ui::MainMenuButtons& menu) {
  SceneObject& daily = MenuBuilder::Child(parent, "DailyButton");
  daily.AddComponent<engine::UiRect>(kDailySize);
  // The picture and text are tinted by the menu, so the button has no picture of its own.
  auto& button = daily.AddComponent<engine::Button>();
  button.onClick.AddListener([&menu] { menu.Daily(); });
  menu.dailyButton = &button;
  menu.dailyImage = &b.Sliced(MenuBuilder::Child(daily, "Image"), "UI/DailyBadge", kDailySize);
  menu.dailyImage->color = kDailyLocked;
  b.Image(MenuBuilder::Child(daily, "Icon", {-kDailySize.x / 2 + 72, 2}), "Icons/Gift", {104, 104});
  menu.dailyText = &Caption(daily, "Text", {52, 0}, economy::kDailyRewardText, 32, kDailyLocked);
}

void WatchButton(const MenuBuilder& b, SceneObject& parent, ui::MainMenuButtons& menu) {
  SceneObject& bloom = MenuBuilder::Child(parent, "Bloom", kWatchAt);
  b.Image(bloom, "UI/Rays", kBloomSize).color = kGold;
  b.Image(MenuBuilder::Child(bloom, "Glow"), "UI/Glow", kBloomSize * 0.7f).color =
      kGold.WithAlpha(0.6f);
  b.app()
      .tweens()
      .RotateBy(bloom, {0, 0, -360}, kBloomSpinSeconds, engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Restart);
  bloom.SetActive(false);
  menu.bloom = &bloom;

  engine::Button& watch = b.Button(parent, "WatchButton", kWatchAt, "UI/ButtonGold", kWatchSize,
                                   "FREE COINS", [&menu] { menu.WatchButton(); });
  CaptionSize(watch, kWatchCaption);
  // Until a video is ready the button stays dim but solid, so it still reads as a button.
  watch.disabledColor = kWatchWaiting;
  watch.interactable = false;
  watch.object().Find("Text")->localPosition.x = 40;
  b.Image(MenuBuilder::Child(watch.object(), "Icon", {-140, 4}), "Icons/Video", {86, 86});
  menu.waeButton = &watch;

  SceneObject& tag = MenuBuilder::Child(parent, "FakeButton", kWatchAt + kFreeTagAt);
  b.Sliced(tag, "UI/NoticePill", kFreeTagSize);
  Caption(tag, "Text", {0, 2}, "FREE", 30, engine::kWhite);
  tag.SetActive(false);
  menu.fakeButton = &tag;
}

engine::Button& DialogButton(const MenuBuilder& b, SceneObject& panel, std::string name, float x,
                             std::string_view picture, std::string caption, menu::Action onClick) {
  engine::Button& button = b.Button(panel, std::move(name), {x, kDialogButtonsY}, picture,
                                    kDialogButtonSize, std::move(caption), std::move(onClick));
  CaptionSize(button, kDialogCaption);
  return button;
}

SceneObject& Dialog(const MenuBuilder& b, ui::MainMenuButtons& menu) {
  SceneObject& canvas = b.Canvas("WatchAdCanvas", kWatchAdCanvasOrder);
  b.Dim(canvas);
  SceneObject& panel = DarkPanel(b, canvas, "Panel", {}, kDialogSize);
  SceneObject& ribbon = MenuBuilder::Child(panel, "Title", kDialogRibbonAt);
  b.Image(ribbon, "UI/RibbonGold", kRibbonSize);
  Caption(ribbon, "Text", {0, 12}, "FREE COINS", 50, engine::kWhite);
  b.Image(MenuBuilder::Child(panel, "Icon", {0, 100}), "Icons/Video", {150, 150});
  menu.watchAdText = &Caption(panel, "Text", {0, -28}, "", 40, kCream);
  menu.cancelButton =
      &DialogButton(b, panel, "CancelButton", -kDialogButtonsX, "UI/ButtonSecondary", "NO, THANKS",
                    [&menu] { menu.WatchCancel(); });
  menu.okButton = &DialogButton(b, panel, "OkButton", kDialogButtonsX, "UI/ButtonPrimary", "WATCH",
                                [&menu] { menu.Watch(); });
  canvas.SetActive(false);
  return canvas;
}

// Its children 1 and 2 spin and bob (started with the menu), child 3 shows the amount.
SceneObject& Gift(const MenuBuilder& b, ui::MainMenuButtons& menu) {
  SceneObject& canvas = b.Canvas("GiftCanvas", kGiftCanvasOrder);
  // A dark card under the gift, part of the dim so that the animated children keep their places.
  DarkPanel(b, b.Dim(canvas), "Backing", {}, kGiftBackingSize);
  b.Image(MenuBuilder::Child(canvas, "Rays", kGiftAt), "UI/Rays", kRaysSize).color = kGold;
  b.Image(MenuBuilder::Child(canvas, "Gift", kGiftAt), "Icons/Gift", {kGiftSize, kGiftSize});
  Caption(canvas, "Amount", {0, -210}, "", 120, kGold).outlineWidth = 6;
  Caption(canvas, "Caption", {0, -300}, "COINS ADDED", 40, kCream);
  SceneObject& ribbon = MenuBuilder::Child(canvas, "Title", {0, 380});
  b.Image(ribbon, "UI/RibbonGold", {760, 166});
  Caption(ribbon, "Text", {0, 14}, "A GIFT FOR YOU!", 54, engine::kWhite);
  b.Button(canvas, "CollectButton", {0, -410}, "UI/ButtonPrimary", {400, 124}, "COLLECT",
           [&menu] { menu.CloseGift(); });
  canvas.SetActive(false);
  return canvas;
}

}  // namespace

void BuildRewardButtons(SceneObject& parent, ui::MainMenuButtons& menu) {
  const MenuBuilder b(*menu.object().scene(), menu.app());
  DailyButton(b, parent, menu);
  WatchButton(b, parent, menu);
}

void BuildRewardPopUps(engine::Scene& scene, ui::MainMenuButtons& menu) {
  const MenuBuilder b(scene, menu.app());
  menu.watchAdCanvas = &Dialog(b, menu);
  menu.giftCanvas = &Gift(b, menu);
}

}  // namespace scenes
