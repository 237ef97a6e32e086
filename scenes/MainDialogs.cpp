// The small dialogs of the main menu: feedback, credits and leaving the game.
#include <string>

#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "scenes/MainParts.h"
#include "ui/MainMenuButtons.h"

namespace scenes::menu {
namespace {

using engine::SceneObject;
using engine::Vec2;

// Assembles the menu's feedback, credits and exit pop-ups on panels obtained from the builder. The
// functions here settle layout and wording; a button press runs a lambda that calls the menu
// controller, which therefore has to outlive the dialogs. A finished dialog is handed over by
// storing the panel's parent in the controller and then switching that parent off, so it stays out
// of sight until it is activated again. The feedback dialog also hands over its text field.
constexpr Vec2 kReportSize{1140, 640};
constexpr Vec2 kReportFieldSize{940, 180};
constexpr int kFeedbackLimit = 160;
constexpr Vec2 kCreditsSize{1100, 720};
constexpr Vec2 kExitSize{900, 480};
constexpr Vec2 kDialogButton{320, 104};

// The call to Label passes no width, so the limit is set on the label it returns, in the same
// units as the position.
void Paragraph(SceneObject& panel, const char* name, Vec2 at, const char* text, float size,
               engine::Color colour, float width) {
  MenuBuilder::Label(panel, name, at, text, size, colour).maxWidth = width;
}

}  // namespace

void BuildReport(const MenuBuilder& b, ui::MainMenuButtons& menu) {
  SceneObject& panel = b.Dialog("ReportCanvas", kReportOrder, "Report", kReportSize, "Feedback",
                                [&menu] { menu.CloseReport(); });
  Paragraph(panel, "Intro", {0, 170}, "Found a problem or have an idea? Tell us about it.", 34,
            kInk, 980);
  SceneObject& field = MenuBuilder::Child(panel, "Input", {0, 10});
  // Picture and UiRect share one size constant, so the two keep matching when the field is
  // resized.
  b.Sliced(field, "UI/InputField", kReportFieldSize);
  field.AddComponent<engine::UiRect>(kReportFieldSize);
  auto& input = field.AddComponent<engine::TextInput>();
  input.characterLimit = kFeedbackLimit;
  input.placeholder =
      &MenuBuilder::Label(field, "Placeholder", {}, "Type your message here", 32, kMutedInk);
  input.textLabel = &MenuBuilder::Label(field, "Text", {}, "", 32, kInk);
  // Typed text gets 940 - 60 = 880 units, which leaves room at the sides of the field's picture.
  input.textLabel->maxWidth = kReportFieldSize.x - 60;
  // The two 320 wide buttons stand at -180 and 180, so their inner edges are at -20 and 20 with a
  // gap of 40 between them.
  b.Button(panel, "Cancel", {-180, -190}, "UI/ButtonSecondary", kDialogButton, "Cancel",
           [&menu] { menu.CloseReport(); });
  b.Button(panel, "Send", {180, -190}, "UI/ButtonPrimary", kDialogButton, "Send",
           [&menu] { menu.SubmitFeedback(); });
  menu.reportCanvas = panel.parent();
  menu.reportInputField = &input;
  menu.reportCanvas->SetActive(false);
}

void BuildCredits(const MenuBuilder& b, ui::MainMenuButtons& menu) {
  SceneObject& panel = b.Dialog("CreditsCanvas", kCreditsOrder, "Credits", kCreditsSize, "Credits",
                                [&menu] { menu.CloseCredits(); });
  MenuBuilder::Label(panel, "Game", {0, 210}, "Cribbage", 64, kInk).serif = true;
  Paragraph(panel, "Made", {0, 110}, "Design, rules, code and art by the Cribbage team.", 34, kInk,
            900);
  Paragraph(panel, "Art", {0, 20},
            "Every card, table, pegboard and portrait is drawn by the game itself as it starts.",
            30, kMutedInk, 900);
  Paragraph(panel, "Fonts", {0, -70}, "Lettering in free, open fonts.", 30, kMutedInk, 900);
  Paragraph(panel, "Thanks", {0, -180},
            "Thank you for playing, and may your crib be full of fives!", 32, kInk, 1000);
  menu.creditsCanvas = panel.parent();
  menu.creditsCanvas->SetActive(false);
}

// Stay and the callback given to Dialog both end in CloseExitCanvas; LeaveGame is reached from the
// Leave button alone.
void BuildExit(const MenuBuilder& b, ui::MainMenuButtons& menu) {
  SceneObject& panel = b.Dialog("ExitCanvas", kExitOrder, "Exit", kExitSize, "Leave",
                                [&menu] { menu.CloseExitCanvas(); });
  MenuBuilder::Label(panel, "Question", {0, 90}, "Leave the game?", 52, kInk).bold = true;
  Paragraph(panel, "Saved", {0, 10}, "Your coins, statistics and settings are kept.", 30, kMutedInk,
            760);
  b.Button(panel, "Stay", {-180, -120}, "UI/ButtonSecondary", kDialogButton, "Stay",
           [&menu] { menu.CloseExitCanvas(); });
  b.Button(panel, "Leave", {180, -120}, "UI/ButtonDanger", kDialogButton, "Leave",
           [&menu] { menu.LeaveGame(); });
  menu.exitCanvas = panel.parent();
  menu.exitCanvas->SetActive(false);
}

}  // namespace scenes::menu
