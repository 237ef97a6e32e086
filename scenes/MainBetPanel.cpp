// The bet panel built in code, in the reference pixels of its own canvas.
#include "scenes/MainBetPanel.h"

#include <string>

#include "economy/BetRules.h"
#include "economy/BetScreenButtons.h"
#include "economy/SkunkPopUpHandler.h"
#include "platform/App.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "scenes/PopUpParts.h"
#include "ui/MainMenuButtons.h"
#include "ui/SliderFill.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vec2;
using namespace menu;

constexpr Vec2 kPanelSize{1160, 930};
constexpr float kPanelY = -22;
constexpr Vec2 kRibbonAt{0, 432};
constexpr Vec2 kRibbonSize{760, 166};
constexpr Vec2 kCloseAt{540, 408};
constexpr float kCloseSize = 112;

constexpr float kDifficultyCaptionY = 318;
constexpr float kDifficultyY = 226;
constexpr Vec2 kDifficultySize{240, 100};
constexpr float kDifficultyStep = 262;
constexpr const char* kDifficultyNames[] = {"Easy", "Medium", "Hard", "Expert"};
// The chosen difficulty is the one that cannot be pressed: it shows gold, the others slate.
const engine::Color kChoiceColour = engine::Color::FromBytes(112, 128, 168);
const engine::Color kChoicePressed = engine::Color::FromBytes(90, 104, 140);
const engine::Color kChosenColour = engine::Color::FromBytes(252, 196, 64);
constexpr float kBonusY = 140;

constexpr float kStakeCaptionY = 66;
constexpr Vec2 kStakeAt{0, -16};
constexpr Vec2 kStakeSize{440, 104};
constexpr int kStakeDigits = 7;  // the largest stake, 1000000, has seven
constexpr float kSliderY = -118;
constexpr Vec2 kSliderSize{760, 30};
constexpr float kSliderTouchHeight = 80;
constexpr float kKnobSize = 78;
constexpr float kSliderLabelGap = 36;
constexpr float kWarningY = -178;
constexpr Vec2 kSkunkAt{0, -238};
constexpr Vec2 kSkunkLineSize{460, 76};
constexpr float kSkunkInfoX = -180;
constexpr Vec2 kSkunkPopupAt{0, -84};
constexpr Vec2 kSkunkPopupSize{820, 250};
constexpr float kStartY = -352;
constexpr Vec2 kStartSize{460, 132};
constexpr float kWatchCaption = 44;  // a smaller caption leaves room for the video mark

constexpr const char* kSkunkExplanation =
    "Skunk: win by more than 30 points and you are paid three stakes instead of two. Lose by "
    "more than 30 and a second stake is taken. The rule is on when your coins cover a second "
    "stake.";

void Header(const MenuBuilder& b, SceneObject& panel, economy::BetScreenButtons& bet) {
  SceneObject& ribbon = MenuBuilder::Child(panel, "Title", kRibbonAt);
  b.Image(ribbon, "UI/RibbonGold", kRibbonSize);
  Caption(ribbon, "Text", {0, 14}, "PLACE YOUR BET", 54, engine::kWhite);
  b.RoundButton(panel, "CloseButton", kCloseAt, "UI/ButtonRound", "Icons/Close", kCloseSize,
                [&bet] { bet.CloseBetCanvas(); });
}

engine::Button& DifficultyButton(const MenuBuilder& b, SceneObject& panel, int index,
                                 economy::BetScreenButtons& bet) {
  const float x = (static_cast<float>(index) - 1.5f) * kDifficultyStep;
  engine::Button& button = b.Button(
      panel, std::string(kDifficultyNames[index]) + "Button", {x, kDifficultyY}, "UI/ButtonChoice",
      kDifficultySize, kDifficultyNames[index], [&bet, index] { bet.SelectDifficulty(index); });
  button.normalColor = kChoiceColour;
  button.pressedColor = kChoicePressed;
  button.disabledColor = kChosenColour;
  return button;
}

void Difficulties(const MenuBuilder& b, SceneObject& panel, economy::BetScreenButtons& bet) {
  Caption(panel, "DifficultyCaption", {0, kDifficultyCaptionY}, "CHOOSE THE DIFFICULTY", 34, kGold);
  bet.easyDifficultyButton = &DifficultyButton(b, panel, 0, bet);
  bet.mediumDifficultyButton = &DifficultyButton(b, panel, 1, bet);
  bet.hardDifficultyButton = &DifficultyButton(b, panel, 2, bet);
  bet.expertDifficultyButton = &DifficultyButton(b, panel, 3, bet);
  SceneObject& bonus = MenuBuilder::Child(panel, "Bonus", {0, kBonusY});
  engine::TextLabel& words = MenuBuilder::Label(bonus, "Caption", {-12, 0}, "Win bonus", 34, kCream,
                                                engine::TextAlign::Right);
  bet.bonusCaption = &words.object();
  bet.bonusBet = &Caption(bonus, "Value", {12, 0}, "", 38, kGold);
  bet.bonusBet->align = engine::TextAlign::Left;
}

void StakeField(const MenuBuilder& b, SceneObject& panel, economy::BetScreenButtons& bet) {
  Caption(panel, "StakeCaption", {0, kStakeCaptionY}, "YOUR STAKE", 34, kGold);
  SceneObject& field = MenuBuilder::Child(panel, "BetArea", kStakeAt);
  b.Sliced(field, "UI/InputField", kStakeSize);
  field.AddComponent<engine::UiRect>(kStakeSize);
  b.Image(MenuBuilder::Child(field, "Coin", {-kStakeSize.x / 2 + 60, 0}), "Icons/Coin", {70, 70});
  auto& input = field.AddComponent<engine::TextInput>();
  input.digitsOnly = true;
  input.characterLimit = kStakeDigits;
  input.textLabel = &MenuBuilder::Label(field, "Text", {20, 0}, "", 56, kInk);
  input.textLabel->bold = true;
  input.placeholder =
      &MenuBuilder::Label(field, "Placeholder", {20, 0}, "Stake", 44, kInk.WithAlpha(0.45f));
  input.onEndEdit.AddListener([&bet](const std::string&) { bet.OnWrittenBet(); });
  bet.betArea = &input;
}

void StakeSlider(const MenuBuilder& b, SceneObject& panel, economy::BetScreenButtons& bet) {
  SceneObject& row = MenuBuilder::Child(panel, "BetSlider", {0, kSliderY});
  row.AddComponent<engine::UiRect>(Vec2{kSliderSize.x, kSliderTouchHeight});
  auto& slider = row.AddComponent<engine::Slider>();
  slider.wholeNumbers = true;
  b.Sliced(MenuBuilder::Child(row, "Track"), "UI/SliderTrack", kSliderSize);
  auto& fill = row.AddComponent<ui::SliderFill>();
  fill.slider = &slider;
  fill.fill = &b.Sliced(MenuBuilder::Child(row, "Fill"), "UI/SliderFill", kSliderSize);
  slider.handle = &MenuBuilder::Child(row, "Handle");
  b.Image(*slider.handle, "UI/SliderKnob", {kKnobSize, kKnobSize});
  const float end = kSliderSize.x / 2 + kSliderLabelGap;
  Caption(row, "MinBet", {-end, 0}, std::to_string(economy::kMinimumBet), 32, kCream).align =
      engine::TextAlign::Right;
  bet.maxBet = &Caption(row, "MaxBet", {end, 0}, "", 32, kCream);
  bet.maxBet->align = engine::TextAlign::Left;
  slider.onValueChanged.AddListener([&bet](float value) { bet.OnSliderValueUpdate(value); });
  bet.betSlider = &slider;
}

void Skunk(const MenuBuilder& b, SceneObject& panel, economy::BetScreenButtons& bet) {
  bet.warningText = &Caption(panel, "Warning", {0, kWarningY}, "", 32, kWarningRed);
  // The line's first word is a link; the info mark beside it says there is more to read.
  bet.skunkText = &Caption(panel, "SkunkText", kSkunkAt, "", 40, kCream);
  bet.skunkText->richText = true;
  SceneObject& line = bet.skunkText->object();
  line.AddComponent<engine::UiRect>(kSkunkLineSize);
  b.Image(MenuBuilder::Child(line, "Info", {kSkunkInfoX, 0}), "Icons/Info", {46, 46}).color = kGold;
  auto& handler = line.AddComponent<economy::SkunkPopUpHandler>();

  SceneObject& popup = MenuBuilder::Child(panel, "SkunkPopup", kSkunkPopupAt);
  b.Sliced(popup, "UI/Panel", kSkunkPopupSize);
  popup.AddComponent<engine::UiRect>(kSkunkPopupSize);
  // A tap on the explanation puts it away again.
  popup.AddComponent<engine::Button>().onClick.AddListener([&popup] { popup.SetActive(false); });
  MenuBuilder::Label(popup, "Text", {}, kSkunkExplanation, 30, kInk).maxWidth =
      kSkunkPopupSize.x - 100;
  popup.SetActive(false);
  handler.skunkPopup = &popup;
  bet.skunkPopup = &popup;
}

void StartButtons(const MenuBuilder& b, SceneObject& panel, economy::BetScreenButtons& bet) {
  engine::Button& play = b.Button(panel, "PlayButton", {0, kStartY}, "UI/ButtonPrimary", kStartSize,
                                  "PLAY", [&bet] { bet.StartGame(); });
  b.Image(MenuBuilder::Child(play.object(), "Icon", {-150, 4}), "Icons/Play", {70, 70});
  engine::Button& watch = b.Button(panel, "WatchAdButton", {0, kStartY}, "UI/ButtonGold",
                                   kStartSize, "WATCH & PLAY", [&bet] { bet.WatchAdThenStart(); });
  CaptionSize(watch, kWatchCaption);
  watch.object().Find("Text")->localPosition.x = 36;
  b.Image(MenuBuilder::Child(watch.object(), "Icon", {-170, 4}), "Icons/Video", {80, 80});
  watch.object().SetActive(false);
  bet.playButton = &play;
  bet.watchAdButton = &watch;
}

}  // namespace

economy::BetScreenButtons& BuildBetPanel(engine::Scene& scene, ui::MainMenuButtons& menu) {
  const MenuBuilder b(scene, menu.app());
  SceneObject& holder = scene.CreateObject("BetScreen");
  auto& bet = holder.AddComponent<economy::BetScreenButtons>();
  bet.mainMenuButtons = &menu;
  bet.audioSource = menu.source;

  SceneObject& canvas = b.Canvas("BetCanvas", kBetCanvasOrder);
  b.Dim(canvas);
  SceneObject& panel = DarkPanel(b, canvas, "Panel", {0, kPanelY}, kPanelSize);
  Header(b, panel, bet);
  Difficulties(b, panel, bet);
  StakeField(b, panel, bet);
  StakeSlider(b, panel, bet);
  Skunk(b, panel, bet);
  StartButtons(b, panel, bet);
  canvas.SetActive(false);
  bet.betCanvas = &canvas;
  return bet;
}

}  // namespace scenes
