// The bet panel built in code, in the reference pixels of its own canvas.
#include "scenes/MainBetPanel.h"

#include <string>

#include "economy/BetRules.h"
#include "economy/BetScreenButtons.h"
#include "economy/SkunkPopUpHandler.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "scenes/CanvasKit.h"
#include "ui/MainMenuButtons.h"
#include "ui/SliderFill.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vec2;
using namespace kit;

constexpr Vec2 kPanelSize{1160, 930};
constexpr float kPanelY = -22;
constexpr Vec2 kRibbonAt{0, 432};
constexpr Vec2 kRibbonSize{760, 166};
constexpr Vec2 kCloseAt{540, 408};
constexpr float kCloseSize = 112;

constexpr float kDifficultyCaptionY = 318;
constexpr float kDifficultyY = 226;
constexpr Vec2 kDifficultySize{240, 100};
// Buttons 240 wide leave a gap of 22. The outer two are centred at -393 and 393 and end at 513,
// inside the panel's half width of 580.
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
// The touch area is taller than the 30 pixel track and just covers the 78 pixel knob, so the knob
// can be grabbed by its edge.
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

constexpr const char* kSkunkExplanation =
    "Skunk: win by more than 30 points and you are paid three stakes instead of two. Lose by "
    "more than 30 and a second stake is taken. The rule is on when your coins cover a second "
    "stake.";

void Header(SceneObject& panel, economy::BetScreenButtons& bet) {
  SceneObject& ribbon = Child(panel, "Title", kRibbonAt);
  Picture(ribbon, "UI/RibbonGold", kRibbonSize);
  Label(Child(ribbon, "Text", {0, 14}), "PLACE YOUR BET", 54, engine::kWhite);
  IconButton(panel, "CloseButton", kCloseAt, "UI/ButtonRound", "Icons/Close", kCloseSize,
             [&bet] { bet.CloseBetCanvas(); });
}

// The index must be 0 to 3, as it picks the name and is passed on as the difficulty. Subtracting
// 1.5 centres the four: index 0 gives x -393, index 1 gives -131, then 131 and 393.
engine::Button& DifficultyButton(SceneObject& panel, int index, economy::BetScreenButtons& bet) {
  const float x = (static_cast<float>(index) - 1.5f) * kDifficultyStep;
  engine::Button& button = Button(
      panel, std::string(kDifficultyNames[index]) + "Button", {x, kDifficultyY}, "UI/ButtonChoice",
      kDifficultySize, kDifficultyNames[index], 40, [&bet, index] { bet.SelectDifficulty(index); });
  button.normalColor = kChoiceColour;
  button.pressedColor = kChoicePressed;
  // Disabling a button is enough to mark it as chosen, so no separate picture or flag is needed
  // for the choice.
  button.disabledColor = kChosenColour;
  return button;
}

void Difficulties(SceneObject& panel, economy::BetScreenButtons& bet) {
  Label(Child(panel, "DifficultyCaption", {0, kDifficultyCaptionY}), "CHOOSE THE DIFFICULTY", 34,
        kGold);
  // The indices follow the order of kDifficultyNames; a field and its index have to stay paired,
  // or a button would select another difficulty than the one it is stored as.
  bet.easyDifficultyButton = &DifficultyButton(panel, 0, bet);
  bet.mediumDifficultyButton = &DifficultyButton(panel, 1, bet);
  bet.hardDifficultyButton = &DifficultyButton(panel, 2, bet);
  bet.expertDifficultyButton = &DifficultyButton(panel, 3, bet);
  SceneObject& bonus = Child(panel, "Bonus", {0, kBonusY});
  // The caption ends at -12 and the value begins at 12. Aligned away from each other, they keep a
  // gap of 24 however long either text becomes.
  SceneObject& caption = Child(bonus, "Caption", {-12, 0});
  engine::TextLabel& words = Label(caption, "Win bonus", 34, kCream, false);
  words.align = engine::TextAlign::Right;
  bet.bonusCaption = &caption;
  bet.bonusBet = &Label(Child(bonus, "Value", {12, 0}), "", 38, kGold);
  bet.bonusBet->align = engine::TextAlign::Left;
}

void StakeField(SceneObject& panel, economy::BetScreenButtons& bet) {
  Label(Child(panel, "StakeCaption", {0, kStakeCaptionY}), "YOUR STAKE", 34, kGold);
  SceneObject& field = Child(panel, "BetArea", kStakeAt);
  Picture(field, "UI/InputField", kStakeSize, true);
  field.AddComponent<engine::UiRect>(kStakeSize);
  Picture(Child(field, "Coin", {-kStakeSize.x / 2 + 60, 0}), "Icons/Coin", {70, 70});
  auto& input = field.AddComponent<engine::TextInput>();
  input.digitsOnly = true;
  // This limits the length, not the value: 9999999 can still be typed, so the largest stake is not
  // enforced here.
  input.characterLimit = kStakeDigits;
  engine::TextLabel& text = Label(Child(field, "Text", {20, 0}), "", 56, kInk);
  text.outlineWidth = 0;
  input.textLabel = &text;
  // The placeholder stands at the same spot as the typed text and differs by its smaller size and
  // its faint ink.
  engine::TextLabel& hint = Label(Child(field, "Placeholder", {20, 0}), "Stake", 44, kInk, false);
  hint.outlineWidth = 0;
  hint.color = kInk.WithAlpha(0.45f);
  input.placeholder = &hint;
  // The edited string is ignored, since the handler takes no argument; the screen has the field
  // itself through betArea.
  input.onEndEdit.AddListener([&bet](const std::string&) { bet.OnWrittenBet(); });
  bet.betArea = &input;
}

void StakeSlider(SceneObject& panel, economy::BetScreenButtons& bet) {
  SceneObject& row = Child(panel, "BetSlider", {0, kSliderY});
  // The rectangle belongs to the whole row, so a touch on the track counts as well as one on the
  // knob.
  row.AddComponent<engine::UiRect>(Vec2{kSliderSize.x, kSliderTouchHeight});
  auto& slider = row.AddComponent<engine::Slider>();
  // Stakes are whole coins, so the slider must not stop between them. Its range is not set here.
  slider.wholeNumbers = true;
  Picture(Child(row, "Track"), "UI/SliderTrack", kSliderSize, true);
  auto& fill = row.AddComponent<ui::SliderFill>();
  // The fill needs both the slider to follow and the picture to show. That picture is built at the
  // track's full size.
  fill.slider = &slider;
  fill.fill = &Picture(Child(row, "Fill"), "UI/SliderFill", kSliderSize, true);
  slider.handle = &Child(row, "Handle");
  Picture(*slider.handle, "UI/SliderKnob", {kKnobSize, kKnobSize});
  // The labels begin 36 beyond the track's ends, at -416 and 416. The left one is right-aligned
  // and the right one left-aligned, so longer numbers grow outwards and not over the track.
  const float end = kSliderSize.x / 2 + kSliderLabelGap;
  engine::TextLabel& least =
      Label(Child(row, "MinBet", {-end, 0}), std::to_string(economy::kMinimumBet), 32, kCream);
  least.align = engine::TextAlign::Right;
  // The least stake is a constant and is written at once, while the greatest starts empty and is
  // filled through this pointer.
  bet.maxBet = &Label(Child(row, "MaxBet", {end, 0}), "", 32, kCream);
  bet.maxBet->align = engine::TextAlign::Left;
  slider.onValueChanged.AddListener([&bet](float value) { bet.OnSliderValueUpdate(value); });
  bet.betSlider = &slider;
}

void Skunk(SceneObject& panel, economy::BetScreenButtons& bet) {
  bet.warningText = &Label(Child(panel, "Warning", {0, kWarningY}), "", 32, kWarning);
  // The line's first word is a link; the info mark beside it says there is more to read.
  SceneObject& line = Child(panel, "SkunkText", kSkunkAt);
  bet.skunkText = &Label(line, "", 40, kCream);
  // Needed for the link in the line, which is written as markup inside the text.
  bet.skunkText->richText = true;
  line.AddComponent<engine::UiRect>(kSkunkLineSize);
  Picture(Child(line, "Info", {kSkunkInfoX, 0}), "Icons/Info", {46, 46}).color = kGold;
  auto& handler = line.AddComponent<economy::SkunkPopUpHandler>();

  SceneObject& popup = Child(panel, "SkunkPopup", kSkunkPopupAt);
  Picture(popup, "UI/Panel", kSkunkPopupSize, true);
  popup.AddComponent<engine::UiRect>(kSkunkPopupSize);
  // A tap on the explanation puts it away again.
  popup.AddComponent<engine::Button>().onClick.AddListener([&popup] { popup.SetActive(false); });
  engine::TextLabel& words = Label(Child(popup, "Text"), kSkunkExplanation, 30, kInk, false);
  words.outlineWidth = 0;
  // Leaves 50 pixels free on either side of the explanation.
  words.maxWidth = kSkunkPopupSize.x - 100;
  popup.SetActive(false);
  // The handler on the line and the bet screen share the popup, so either can show or hide it. It
  // starts hidden.
  handler.skunkPopup = &popup;
  bet.skunkPopup = &popup;
}

void StartButtons(SceneObject& panel, economy::BetScreenButtons& bet) {
  engine::Button& play = Button(panel, "PlayButton", {0, kStartY}, "UI/ButtonPrimary", kStartSize,
                                "PLAY", 56, [&bet] { bet.StartGame(); });
  Picture(Child(play.object(), "Icon", {-150, 4}), "Icons/Play", {70, 70});
  // Both buttons have the same place and size, so only one may be active at a time. Play is the
  // one shown at first.
  engine::Button& watch = Button(panel, "WatchAdButton", {0, kStartY}, "UI/ButtonGold", kStartSize,
                                 "WATCH & PLAY", 44, [&bet] { bet.WatchAdThenStart(); });
  // Moves the longer caption to the right, clear of the icon, which reaches from -210 to -130.
  watch.object().Find("Text")->localPosition.x = 36;
  Picture(Child(watch.object(), "Icon", {-170, 4}), "Icons/Video", {80, 80});
  watch.object().SetActive(false);
  bet.playButton = &play;
  bet.watchAdButton = &watch;
}

}  // namespace

// Returns the screen's component with its canvas hidden. The component sits on its own object
// beside the canvas, so hiding the canvas does not deactivate it.
economy::BetScreenButtons& BuildBetPanel(engine::Scene& scene, ui::MainMenuButtons& menu) {
  SceneObject& holder = scene.CreateObject("BetScreen");
  auto& bet = holder.AddComponent<economy::BetScreenButtons>();
  bet.mainMenuButtons = &menu;
  // The pointer is copied now, so the menu's source has to be set before this function is called.
  bet.audioSource = menu.source;

  SceneObject& canvas = CanvasRoot(scene, "BetCanvas", kBetCanvasOrder);
  Veil(canvas);
  SceneObject& panel = DarkPanel(canvas, "Panel", {0, kPanelY}, kPanelSize);
  Header(panel, bet);
  Difficulties(panel, bet);
  StakeField(panel, bet);
  StakeSlider(panel, bet);
  Skunk(panel, bet);
  StartButtons(panel, bet);
  // Hidden only after the sections are built; the screen keeps the canvas pointer so that it can
  // be shown later.
  canvas.SetActive(false);
  bet.betCanvas = &canvas;
  return bet;
}

}  // namespace scenes
