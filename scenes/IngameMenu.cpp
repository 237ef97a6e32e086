// The in-game menu's objects: the pause control, the pause menu with the sound switch, and the
// surrender and return-to-menu dialogs.
#include <utility>

#include "match/GameManager.h"
#include "match/Hint.h"
#include "match/IngameButtons.h"
#include "match/MenuControl.h"
#include "platform/Physics2D.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "scenes/IngameEndObjects.h"
#include "scenes/IngameLayout.h"
#include "scenes/Layout.h"
#include "scoring/PinMover.h"

namespace scenes::ingame {
namespace {

using engine::SceneObject;
using engine::Vec2;

// The pause control sits in the table's lower left corner, clear of the hand and the bubbles.
constexpr Vec2 kPauseAt{-22.4f, -11.4f};
constexpr Vec2 kRoundSize{2.8f, 2.8f};
constexpr Vec2 kGlyphSize{1.9f, 1.9f};
constexpr float kGlyphLift = 0.1f;  // the round button's lip is below its face

constexpr Vec2 kMenuPanel{15.0f, 16.2f};
constexpr float kMenuTitleY = 6.2f;
constexpr Vec2 kMenuButtonSize{10.0f, 2.4f};
constexpr float kMenuFirstY = 3.1f;
// The step runs from centre to centre, so buttons 2.4 tall leave a gap of 0.55. Four entries stand
// at 3.1, 0.15, -2.8 and -5.75, and the last one's lower edge, -6.95, stays inside the panel's
// -8.1.
constexpr float kMenuStep = 2.95f;
constexpr Vec2 kSoundAt{5.6f, 6.3f};

// The hint's line rises between the hand and the pegging row, clear of both.
constexpr Vec2 kHintAt{0.0f, -6.3f};
constexpr Vec2 kHintPanel{27.0f, 1.7f};
constexpr int kHintOrder = 140;
constexpr Vec2 kSoundSize{2.4f, 2.4f};

constexpr Vec2 kDialogPanel{19.0f, 11.0f};
constexpr float kQuestionY = 1.4f;
constexpr float kQuestionWidth = 16.5f;
constexpr float kAnswerY = -3.2f;
// With buttons 7 wide, the two answers leave 1.4 between them and end at 7.7, inside the panel's
// half width of 9.5.
constexpr float kAnswerX = 4.2f;
constexpr Vec2 kAnswerSize{7.0f, 2.3f};

constexpr const char* kMainMenuQuestion =
    "Return to the main menu?\n\nThe game ends here; its stake is not returned.";

// A round button with a white glyph on it.
SceneObject& RoundControl(SceneObject& parent, const Builder& b, std::string name, Vec2 at,
                          Vec2 size, std::string_view glyph, int order, std::function<void()> tap) {
  // The empty caption makes Control skip its text label, which leaves the face free for the glyph.
  SceneObject& control = Control(parent, b, std::move(name), at, "UI/ButtonRoundDark", size, "",
                                 order, std::move(tap));
  b.Picture(Builder::Child(control, "Glyph", {0, kGlyphLift * size.y}), glyph,
            kGlyphSize * (size.x / kRoundSize.x), engine::DrawLayer::PopUp, order + 1);
  return control;
}

// The callbacks hold menu and hint by reference, so both components must live as long as these
// controls. The returned root is still hidden, as DimmedPanel left it.
SceneObject& PauseMenu(const Builder& b, match::IngameButtons& menu, match::Hint& hint) {
  const int o = kPauseScreenOrder;
  SceneObject& screen = DimmedPanel(b, "PauseScreen", {0, 0}, kMenuPanel, "UI/PanelDark", o);
  // The lookup relies on DimmedPanel naming its child "Panel". A new name there has to be followed
  // here, in Dialog and in the path that BuildIngameMenu searches.
  SceneObject& panel = *screen.Find("Panel");
  // Orders stack upwards from o: the dim at o, the panel at o + 1, these contents at o + 2, and
  // their captions and glyphs at o + 3.
  PopUpText(panel, "Title", {0, kMenuTitleY}, "Paused", kTitleText * 1.3f, kGold, o + 2);
  struct Entry {
    const char* name;
    const char* picture;
    const char* caption;
    std::function<void()> tap;
  };
  // The hint closes the menu first, so the raised cards are seen and can be played.
  const Entry entries[] = {
      {"Resume", "UI/ButtonPrimary", "Resume", [&menu] { menu.MenuButton(); }},
      {"Hint", "UI/ButtonSecondary", "Hint",
       [&menu, &hint] {
         menu.MenuButton();
         hint.Show();
       }},
      {"MainMenu", "UI/ButtonSecondary", "Main menu", [&menu] { menu.OpenMainMenu(); }},
      {"Surrender", "UI/ButtonDanger", "Surrender", [&menu] { menu.OpenSurrender(); }},
  };
  float y = kMenuFirstY;
  for (const Entry& e : entries) {
    // The entries are const and end with this function, so the control receives its own copy of
    // the callback.
    Control(panel, b, e.name, {0, y}, e.picture, kMenuButtonSize, e.caption, o + 2, e.tap);
    y -= kMenuStep;
  }
  // The two sound controls share one spot and one order, and menu keeps a pointer to both. The
  // picture tells the current state, not the action: a tap on SoundOn mutes, a tap on SoundOff
  // unmutes.
  menu.lowSound = &RoundControl(panel, b, "SoundOn", kSoundAt, kSoundSize, "Icons/SoundOn", o + 2,
                                [&menu] { menu.Mute(); });
  menu.highSound = &RoundControl(panel, b, "SoundOff", kSoundAt, kSoundSize, "Icons/SoundOff",
                                 o + 2, [&menu] { menu.UnMute(); });
  return screen;
}

// A question with a yes and a no; the yes does what was asked, the no closes the dialog.
SceneObject& Dialog(const Builder& b, const char* name, const char* question,
                    match::IngameButtons& menu, void (match::IngameButtons::*yes)()) {
  const int o = kDialogOrder;
  SceneObject& dialog = DimmedPanel(b, name, {0, 0}, kDialogPanel, "UI/PanelDark", o);
  SceneObject& panel = *dialog.Find("Panel");
  engine::TextLabel& text =
      PopUpText(panel, "Question", {0, kQuestionY}, question, kBodyText, kCream, o + 2);
  // The limit leaves 1.25 free on either side of the 19 wide panel.
  text.maxWidth = kQuestionWidth;
  // The member pointer is captured by value because the parameter is gone by the time of the tap.
  // Passing it in lets one builder serve both Surrender and ReturnMainMenu.
  Control(panel, b, "Yes", {-kAnswerX, kAnswerY}, "UI/ButtonDanger", kAnswerSize, "Yes", o + 2,
          [&menu, yes] { (menu.*yes)(); });
  Control(panel, b, "No", {kAnswerX, kAnswerY}, "UI/ButtonSecondary", kAnswerSize, "No", o + 2,
          [&menu] { menu.NoButton(); });
  return dialog;
}

// Adds a tap to a control that was built elsewhere; the pointer must be set and its object must
// already carry a MenuControl.
void Bind(SceneObject* control, std::function<void()> tap) {
  control->GetComponent<match::MenuControl>()->onTap.AddListener(std::move(tap));
}

}  // namespace

// The size of the visible area in the units of a root scaled by u: dividing by u cancels that
// scale. With fit.h 1.2, fit.g 1 and u 1, the cover is 1.2 reference widths by one reference
// height.
Vec2 ScreenCover(const Builder& b) {
  const match::ScreenFit& fit = b.fit();
  const float u = b.uniform();
  return {2 * kCameraHalfWidth * fit.h / u, 2 * kCameraHalfHeight * fit.g / u};
}

SceneObject& DimmedPanel(const Builder& b, const char* name, Vec2 panelAt, Vec2 panelSize,
                         std::string_view panelPicture, int order) {
  SceneObject& screen = b.Root(name, {0, 0});
  const Vec2 cover = ScreenCover(b);
  SceneObject& dim = Builder::Child(screen, "Dim");
  b.Panel(dim, "UI/Blocker", cover, engine::DrawLayer::PopUp, order);
  // The collider is as large as the dim, not the panel, so a tap beside the panel still lands on
  // this screen.
  dim.AddComponent<engine::BoxCollider2D>(cover);
  b.Panel(Builder::Child(screen, "Panel", panelAt), panelPicture, panelSize,
          engine::DrawLayer::PopUp, order + 1);
  // The root is hidden before the callers add their titles and buttons, so those are built under
  // an inactive parent and appear together with it.
  screen.SetActive(false);
  return screen;
}

SceneObject& Control(SceneObject& parent, const Builder& b, std::string name, Vec2 at,
                     std::string_view picture, Vec2 size, std::string caption, int order,
                     std::function<void()> tap) {
  SceneObject& control = Builder::Child(parent, std::move(name), at);
  auto& body = b.Panel(control, picture, size, engine::DrawLayer::PopUp, order);
  // The collider takes the picture's size, so the area that answers a tap matches what is drawn.
  control.AddComponent<engine::BoxCollider2D>(size);
  auto& tapped = control.AddComponent<match::MenuControl>();
  tapped.body = &body;
  // Calling an empty std::function throws, so an empty tap is not registered; Bind can still add
  // one later.
  if (tap) tapped.onTap.AddListener(std::move(tap));
  if (!caption.empty()) {
    // Text follows the button's height: a menu button 2.4 tall gets letters of 0.96, raised by
    // 0.144.
    PopUpText(control, "Text", {0, size.y * 0.06f}, std::move(caption), size.y * 0.4f, kCream,
              order + 1)
        .outlineColor = kShade;
  }
  return control;
}

engine::TextLabel& PopUpText(SceneObject& parent, std::string name, Vec2 at, std::string text,
                             float size, engine::Color colour, int order) {
  return Builder::Label(Builder::Child(parent, std::move(name), at), std::move(text), size, colour,
                        engine::DrawLayer::PopUp, order);
}

namespace {

// The hint's line over the table, hidden until a hint is asked for.
match::Hint& HintLine(const Builder& b, match::GameManager& gm, match::IngameButtons& menu) {
  // The line and the Hint component live on separate objects, so hiding the line leaves the
  // component's own object active.
  SceneObject& line = b.Root("HintLine", kHintAt);
  auto& hint = b.scene().CreateObject("Hint").AddComponent<match::Hint>();
  hint.gameManager = &gm;
  hint.menu = &menu;
  hint.panel = &line;
  b.Panel(line, "UI/PanelDark", kHintPanel, engine::DrawLayer::PopUp, kHintOrder);
  hint.text = &PopUpText(line, "Text", {0, 0.05f}, "", kBodyText, kGold, kHintOrder + 1);
  line.SetActive(false);
  return hint;
}

}  // namespace

// Needs gm.source, gm.pinMover and both okay buttons to be set already, since they are read here
// and not looked up later.
match::IngameButtons& BuildIngameMenu(const Builder& b, match::GameManager& gm) {
  SceneObject& root = b.scene().CreateObject("IngameButtons");
  root.AddComponent<match::MenuInput>();
  auto& menu = root.AddComponent<match::IngameButtons>();
  menu.gameManager = &gm;
  menu.source1 = gm.source;
  menu.source2 = gm.pinMover->source;

  SceneObject& corner = b.Root("PauseControl", kPauseAt);
  menu.pauseButton = &RoundControl(corner, b, "Button", {0, 0}, kRoundSize, "Icons/Pause",
                                   kPauseControlOrder, [&menu] { menu.MenuButton(); });
  // HintLine is an argument, so the hint exists before PauseMenu captures it in the Hint entry's
  // callback.
  menu.pauseScreen = &PauseMenu(b, menu, HintLine(b, gm, menu));
  menu.surrenderSure = &Dialog(b, "SurrenderSure", match::kSurrenderQuestion, menu,
                               &match::IngameButtons::Surrender);
  // The path follows the names given in DimmedPanel and Dialog; renaming either child breaks this
  // lookup.
  menu.surrenderText =
      menu.surrenderSure->Find("Panel/Question")->GetComponent<engine::TextLabel>();
  menu.mainMenuSure =
      &Dialog(b, "MainMenuSure", kMainMenuQuestion, menu, &match::IngameButtons::ReturnMainMenu);

  Bind(gm.okayButton1, [&menu] { menu.OkayButton(); });
  // This button leaves by the same method as the main menu dialog's yes, but without asking first.
  Bind(gm.okayButton2, [&menu] { menu.ReturnMainMenu(); });
  return menu;
}

}  // namespace scenes::ingame
