// The game scene built in code: every object, path, tag, layer and wired field of the match.
#include "scenes/IngameScene.h"

#include <memory>
#include <string>

#include "look/Cards.h"
#include "look/Pictures.h"
#include "match/CardTemplate.h"
#include "match/Computer.h"
#include "match/GameManager.h"
#include "match/Human.h"
#include "opponent/AI.h"
#include "platform/Animator.h"
#include "platform/App.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "scenes/IngameBuilder.h"
#include "scenes/IngameEndObjects.h"
#include "scenes/IngameLayout.h"
#include "scenes/IngameShowObjects.h"
#include "scenes/Layout.h"
#include "scenes/PegboardObjects.h"
#include "scoring/PinMover.h"

namespace scenes {
namespace {

using engine::DrawLayer;
using engine::SceneObject;
using engine::Vec2;
using namespace ingame;

// Draw orders on the Default layer, under the cards and their shadows.
constexpr int kBackdropOrder = -200;
constexpr int kTableOrder = -100;
// Boxes lie under panels and panels under slots. The piles use kSlotOrder + 1 and + 2, that is -9
// and -8, which still keeps them below zero.
constexpr int kBoxOrder = -30;
constexpr int kPanelOrder = -20;
constexpr int kSlotOrder = -10;
constexpr float kBoxAlpha = 0.32f;

// A card as the hand shows it, in layout units; card slots and piles are drawn this size.
constexpr Vec2 kCardSize{look::kCardWorldWidth * kCardScale * kCardsScale,
                         look::kCardWorldHeight* kCardScale* kCardsScale};
// A slot is drawn 5 percent larger than a card, so a thin rim stays visible around a card that
// lies on it.
constexpr float kSlotMargin = 1.05f;

// The score bubble pops up at its place, rises (or, under the computer's hand, sinks) a little
// and goes.
constexpr float kBubblePopSeconds = 0.18f;
// The pop must be shorter than this time, because the sequence ends by hiding the bubble and
// setting its full scale.
constexpr double kBubbleShownSeconds = 1.4;
constexpr float kBubbleRise = 0.8f;
constexpr float kBubbleStartScale = 0.4f;

// A coroutine that outlives the call which starts it, so its arguments are taken by value. The
// resting scale is passed in and not read from the bubble, which may still be part way through an
// earlier pop.
engine::Sequence BubblePop(SceneObject* bubble, engine::Vec3 scale, float rise) {
  engine::TweenManager& tweens = bubble->app().tweens();
  // A second score can arrive while the bubble is still moving; the old tweens would otherwise
  // pull at the same scale and position as the new ones.
  tweens.KillAll(*bubble);
  bubble->SetActive(true);
  bubble->localScale = scale * kBubbleStartScale;
  tweens.ScaleTo(*bubble, scale, kBubblePopSeconds);
  // The move is relative, so it starts from wherever the bubble stands. The sequence restores the
  // scale at its end, but not the position.
  tweens.MoveBy(*bubble, {0, rise, 0}, static_cast<float>(kBubbleShownSeconds));
  // The wait equals the length of the move, so the bubble is hidden as its travel ends, long after
  // the 0.18 second pop.
  co_await engine::Wait(kBubbleShownSeconds);
  bubble->SetActive(false);
  bubble->localScale = scale;
}

void Camera(SceneObject& camera) {
  // The camera stands at z -10, in front of the table at 10 and the backdrop at 20.
  camera.localPosition = {0, 0, -10};
  auto& c = camera.AddComponent<engine::Camera>();
  // An orthographic size is half the visible height, hence the half-height constant.
  c.orthographicSize = kCameraHalfHeight;
  c.background = engine::Color::FromBytes(18, 24, 22);
}

// The backdrop covers the whole screen whatever its shape; the felt table is stretched to it
// with its rails and corners kept, so it reads as a table at every size.
void Table(const Builder& b, match::GameManager& gm) {
  const match::ScreenFit& fit = b.fit();
  SceneObject& backdrop = b.scene().CreateObject("Backdrop");
  // The larger factor is used for both sides, so the picture keeps its proportions and overshoots
  // on one axis. With fit.h 1.2 and fit.g 1 it is 1.2 times the frame both ways, and a fifth more
  // than needed in height.
  const float cover = fit.h > fit.g ? fit.h : fit.g;
  backdrop.localPosition = {0, 0, 20};
  gm.mainBg1 = &b.Picture(backdrop, look::BackgroundPicture(0),
                          {2 * kCameraHalfWidth * cover, 2 * kCameraHalfHeight * cover},
                          DrawLayer::Default, kBackdropOrder);
  SceneObject& table = b.Root("Table", {0, 0});
  table.localPosition.z = 10;
  const float u = b.uniform();
  // Unlike the backdrop, the table takes each axis's own factor. Dividing by u cancels the uniform
  // scale of its root, as in ScreenCover.
  gm.tableType =
      &b.Picture(table, look::TablePicture(0), {kTableSize.x * fit.h / u, kTableSize.y * fit.g / u},
                 DrawLayer::Default, kTableOrder);
  // Sliced drawing is what keeps the corners unstretched; it needs the border set below to know
  // where they end.
  gm.tableType->drawMode = engine::SpriteDrawMode::Sliced;
  // Backdrop and table stay put all game: the renderer keeps them composed.
  gm.mainBg1->still = true;
  gm.tableType->still = true;
  // The slicing stays with the table when the chosen one is shown at scene start.
  auto slicing = std::make_shared<engine::Sprite>();
  slicing->border = {kTableSlice, kTableSlice, kTableSlice, kTableSlice};
  gm.tableType->sprite = slicing;
}

// Fills the caller's pointer through the reference. Both piles are built with this function and
// stand at the same place, kDeck.
void Pile(const Builder& b, SceneObject*& pile, const char* name) {
  SceneObject& o = b.Root(name, kDeck);
  b.Picture(o, look::PileBackPicture(0), kCardSize, DrawLayer::Default, kSlotOrder + 2);
  // The shadow is a child of the pile but has the lower order, so it shows only where its offset
  // and its extra 12 percent reach past the card back.
  SceneObject& shadow = Builder::Child(o, "Shadow", {0.08f, -0.12f});
  b.Picture(shadow, look::kCardShadowPicture, kCardSize * 1.12f, DrawLayer::Default,
            kSlotOrder + 1);
  pile = &o;
}

SceneObject& Slots(const Builder& b, const char* name, Vec2 at, int count, float step) {
  SceneObject& row = b.Root(name, at);
  for (int i = 0; i < count; ++i) {
    // Centres the row on its root: four slots with a step of 2 stand at -3, -1, 1 and 3, and an
    // odd count puts the middle one at 0. Division by 2.0f keeps the half steps of an even count.
    const float x = (static_cast<float>(i) - (count - 1) / 2.0f) * step;
    Builder::Child(row, "Slot" + std::to_string(i), {x, 0});
  }
  return row;
}

void StartOverlay(const Builder& b, SceneObject& scaler1, match::GameManager& gm) {
  Builder::Label(b.Upright(scaler1, "StartText", kStartText), "Tap a card to cut for the crib",
                 kTitleText, kCream, DrawLayer::PopUp, 0)
      .outlineColor = kShade;
  // Both crib notices stand at the same place and start hidden, so only the one that matches the
  // cut should be switched on.
  SceneObject& hum = b.Upright(scaler1, "StartHumCrib", kFirstCribNotice);
  Builder::Label(hum, "You cut lower: the first crib is yours", kBodyText, kGold, DrawLayer::PopUp,
                 0)
      .outlineColor = kShade;
  hum.SetActive(false);
  SceneObject& comp = b.Upright(scaler1, "StartCompCrib", kFirstCribNotice);
  Builder::Label(comp, "The computer cut lower: the first crib is theirs", kBodyText, kGold,
                 DrawLayer::PopUp, 0)
      .outlineColor = kShade;
  comp.SetActive(false);
  Builder::Label(b.Upright(scaler1, "HumanCut", {kStartHumCard.x, kCutCaptionY}), "You", kBodyText,
                 kCream, DrawLayer::PopUp, 0)
      .outlineColor = kShade;
  Builder::Label(b.Upright(scaler1, "CompCut", {kStartCompCard.x, kCutCaptionY}), "Computer",
                 kBodyText, kCream, DrawLayer::PopUp, 0)
      .outlineColor = kShade;
  gm.startHumCrib = &hum;
  gm.startCompCrib = &comp;
  // These two roots are empty markers for the cut cards. Their references are dropped here, so the
  // names are what identifies them.
  b.Root("StartHumCard", kStartHumCard);
  b.Root("StartCompCard", kStartCompCard);
}

// One side's info card: portrait, name, "0/121" and the marker shown while the crib is theirs.
struct InfoCard {
  // These pointers do not own anything: the objects belong to the scene, and BoardInterface copies
  // the pointers into the match controller.
  engine::SpriteRenderer* portrait;
  engine::TextLabel* name;
  engine::TextLabel* score;
  SceneObject* cribPin;
};

// The names are parameters because the two sides use different object names, while the layout
// inside the card is the same.
InfoCard Info(const Builder& b, SceneObject& background, const char* name, const char* scoreName,
              const char* scoreText, Vec2 at) {
  SceneObject& card = b.Upright(background, name, at);
  // Only the card's panel is marked still; the portrait, the texts and the marker on it can change
  // during a game.
  b.Panel(card, "UI/PanelDark", kInfoCardSize, DrawLayer::Default, kPanelOrder).still = true;
  InfoCard info{};
  SceneObject& portrait = Builder::Child(card, "Portrait", {-1.7f, 0});
  info.portrait = &b.Picture(portrait, look::AvatarPicture(0), {2.8f, 2.8f}, DrawLayer::Default,
                             kPanelOrder + 1);
  SceneObject& score = Builder::Child(card, scoreName, {1.4f, 0});
  info.name = &Builder::Label(Builder::Child(score, "Name", {0, 0.85f}), "", kBodyText, kCream,
                              DrawLayer::Between, 0);
  info.score = &Builder::Label(Builder::Child(score, scoreText, {0, -0.75f}), "0/121", kScoreText,
                               kGold, DrawLayer::Between, 1);
  info.cribPin = &Builder::Child(card, "CribPin", {2.8f, 1.75f});
  b.Picture(*info.cribPin, look::kCribMarkerPicture, {1.3f, 1.3f}, DrawLayer::Default,
            kPanelOrder + 2);
  info.cribPin->SetActive(false);
  return info;
}

void BoardInterface(const Builder& b, SceneObject& scaler2, match::GameManager& gm) {
  SceneObject& background = Builder::Child(scaler2, "Background");
  const InfoCard human =
      Info(b, background, "HumanInfoCard", "score_hum", "HumanText", kHumanInfoCard);
  const InfoCard comp =
      Info(b, background, "CompInfoCard", "score_comp", "CompText", kCompInfoCard);
  // From here on the controller reaches the cards through these fields, so a field left out would
  // stay unset.
  gm.humanPortrait = human.portrait;
  gm.humanName = human.name;
  gm.humanText = human.score;
  gm.humCribPin = human.cribPin;
  gm.compPortrait = comp.portrait;
  gm.compName = comp.name;
  gm.compText = comp.score;
  gm.compCribPin = comp.cribPin;

  SceneObject& box = b.Upright(scaler2, "PeggingBox", kPegging);
  // White leaves the picture's own colours as they are, so only its opacity changes, to 0.32.
  b.Panel(box, "UI/PanelDark", kPegBoxSize, DrawLayer::Default, kBoxOrder).color =
      engine::kWhite.WithAlpha(kBoxAlpha);
  SceneObject& count = Builder::Child(box, "peggingpoint", {kPegCountOffset, 0});
  b.Picture(count, "UI/CountBox", {2.8f, 2.8f}, DrawLayer::Default, kPanelOrder);
  gm.pegText = &Builder::Label(Builder::Child(count, "PegText"), "0", kTitleText, kCream,
                               DrawLayer::Between, 1);
  gm.pegBox = &box;
}

void CribArea(const Builder& b, match::GameManager& gm) {
  // The box and the screen below share one place but are separate roots, so the box can stay
  // visible while the screen with its slots and button is hidden.
  SceneObject& box = b.Root("CribBox", kCribScreen);
  b.Panel(box, "UI/PanelDark", kCribBoxSize, DrawLayer::Default, kBoxOrder).color =
      engine::kWhite.WithAlpha(kBoxAlpha);
  gm.cribBox = &box;

  SceneObject& screen = b.Root("CribScreen", kCribScreen);
  for (int i = 0; i < 2; ++i) {
    const float x = (i == 0 ? -1.0f : 1.0f) * kCribSlotOffset;
    SceneObject& slot = Builder::Child(screen, "Slot" + std::to_string(i), {x, 0});
    b.Picture(slot, "UI/CardSlot", kCardSize * kSlotMargin, DrawLayer::Default, kSlotOrder);
  }
  SceneObject& button = b.Button(screen, "CribButton", kCribButton, "UI/ButtonPrimary",
                                 kCribButtonSize, "Done", "Submit");
  gm.cribButton = button.GetComponent<engine::SpriteRenderer>();
  // Takes the label by position, so the caption has to remain the first child that Builder::Button
  // gives the button.
  gm.cribButtonText = button.Child(0).GetComponent<engine::TextLabel>();
  Builder::Label(Builder::Child(screen, "Instruction", {0, kCribInstructionY}), "", kBodyText,
                 kCream, DrawLayer::Board, 1)
      .outlineColor = kShade;
  Builder::Label(Builder::Child(screen, "Tip", {0, kCribTipY}), "Tap a card or drag it here",
                 kSmallText, kCream, DrawLayer::Board, 1)
      .outlineColor = kShade;
  screen.SetActive(false);
  gm.cribScreen = &screen;
}

// The type and point references receive the objects that hold the labels, not the labels
// themselves.
SceneObject& Bubble(const Builder& b, const char* name, const char* picture, Vec2 at,
                    SceneObject*& type, SceneObject*& point) {
  SceneObject& bubble = b.Root(name, at, kBubbleScale);
  b.Picture(bubble, picture, {3.4f, 1.9f}, DrawLayer::PopUp, 0);
  type = &Builder::Child(bubble, "Type", {0, 0.35f});
  Builder::Label(*type, "", 0.48f, kInk, DrawLayer::PopUp, 1);
  point = &Builder::Child(bubble, "Point", {0, -0.3f});
  Builder::Label(*point, "", 0.62f, kInk, DrawLayer::PopUp, 1);
  // Read after the root has applied its scale, and captured by value, so both triggers return the
  // bubble to this same size.
  const engine::Vec3 scale = bubble.localScale;
  auto& animator = bubble.AddComponent<engine::Animator>();
  // The two triggers differ only in the sign of the travel: 0.8 up, or 0.8 down for a bubble that
  // has to move the other way.
  animator.AddTrigger("bubbleUp", [scale](engine::Animator& a) {
    a.StartSequence(BubblePop(&a.object(), scale, kBubbleRise));
  });
  animator.AddTrigger("bubbleDown", [scale](engine::Animator& a) {
    a.StartSequence(BubblePop(&a.object(), scale, -kBubbleRise));
  });
  bubble.SetActive(false);
  return bubble;
}

void Bubbles(const Builder& b, match::GameManager& gm) {
  gm.humPointLoc = &b.Root("HumPointLoc", kHumPointLoc);
  gm.compPointLoc = &b.Root("CompPointLoc", kCompPointLoc);
  // The pegging place has no bubble of its own; only the two sides get one, each starting at its
  // own marker.
  gm.pegPointLoc = &b.Root("PegPointLoc", kPegPointLoc);
  gm.bubbleHum = &Bubble(b, "BubbleHum", "UI/ScoreBubbleHuman", kHumPointLoc, gm.pointBubbleTypeHum,
                         gm.pointBubblePointHum);
  gm.bubbleComp = &Bubble(b, "BubbleComp", "UI/ScoreBubbleComputer", kCompPointLoc,
                          gm.pointBubbleTypeComp, gm.pointBubblePointComp);
}

// The board with its holes and pegs, under a root that keeps its proportions on any screen.
scoring::PinMover& Pegboard(const Builder& b) {
  PegboardPlacement placement;
  placement.scale = kPegboardMinScale;
  return BuildPegboard(b.Root("Board", kPegboard), placement);
}

// Has to run before MakeSeat, which copies the card move clip out of the controller.
void Sounds(engine::App& app, match::GameManager& gm) {
  engine::Resources& r = app.resources();
  gm.cardMoveClip = r.LoadClip("Sounds/CardMove");
  gm.cardFlipClip = r.LoadClip("Sounds/CardFlip");
  gm.bubbleClip = r.LoadClip("Sounds/Bubble");
  gm.goClip = r.LoadClip("Sounds/Go");
  gm.winClip = r.LoadClip("Sounds/Win");
  gm.loseClip = r.LoadClip("Sounds/Lose");
}

// Works for a component type that has handParent, gameManager, cardMoveClip and source. It copies
// the controller's current pointers, so a later change of gm.source would not reach the seat.
template <class Seat>
Seat& MakeSeat(const Builder& b, const char* name, SceneObject& hand, match::GameManager& gm) {
  SceneObject& o = b.scene().CreateObject(name);
  Seat& seat = o.AddComponent<Seat>();
  seat.handParent = &hand;
  seat.gameManager = &gm;
  seat.cardMoveClip = gm.cardMoveClip;
  // The seats play through the controller's source, so the sound switch reaches them too.
  seat.source = gm.source;
  return seat;
}

void Wire(match::GameManager& gm, const Overlays& overlays) {
  gm.selfCountScreen = overlays.selfCountScreen;
}

}  // namespace

// The order below matters, because later steps read pointers that earlier ones store in gm. Sounds
// and rows come before the seats, the pegboard and overlays before the show objects, and the menu
// comes last.
void BuildIngame(engine::Scene& scene) {
  SceneObject& cameraObject = scene.CreateObject("Main Camera");
  Camera(cameraObject);
  const Builder b(scene, cameraObject.app());

  // The controller comes first, so it has read the settings when the seats and the AI start.
  SceneObject& controller = scene.CreateObject("GameManager");
  auto& gm = controller.AddComponent<match::GameManager>();
  // Set this early: the seats and the menu both copy this pointer.
  gm.source = &controller.AddComponent<engine::AudioSource>();
  gm.cardScale = kCardScale;
  Sounds(b.app(), gm);

  Table(b, gm);
  gm.scaler1 = &scene.CreateObject("Scaler1");
  gm.scaler2 = &scene.CreateObject("Scaler2");
  StartOverlay(b, *gm.scaler1, gm);
  BoardInterface(b, *gm.scaler2, gm);
  // BuildShowObjects copies this pointer and BuildIngameMenu reads the mover's source through it,
  // so the board comes before both.
  gm.pinMover = &Pegboard(b);
  Pile(b, gm.topPile, "TopPile");
  Pile(b, gm.topPile2, "TopPile2");
  gm.humanHandParent = &Slots(b, "HumanHand", kHumanHand, kHandSlots, kHumanSlotStep);
  gm.compHandParent = &Slots(b, "CompHand", kCompHand, kHandSlots, kCompSlotStep);
  Slots(b, "Pegging", kPegging, kPeggingSlots, kPeggingSlotStep);
  CribArea(b, gm);
  SceneObject& cribloc1 = b.Root("CribLoc1", kCribLoc1);
  SceneObject& cribloc2 = b.Root("CribLoc2", kCribLoc2);
  Bubbles(b, gm);
  // The self-count screen has to be in gm before the next call, which looks up its children.
  Wire(gm, BuildOverlays(b));
  BuildShowObjects(b, gm);
  BuildEndScreens(b, gm);

  // The deck's cards are made at scene start; they live in "Cards", at home left of the table.
  SceneObject& cards = scene.CreateObject("Cards");
  cards.localPosition = {-22, 0, 0};
  // Together with the card's own kCardScale this gives the size of kCardSize, so cards match their
  // slots and piles. The uniform factor is applied by hand because this object is not made with
  // Builder::Root.
  cards.localScale = {kCardsScale * b.uniform(), kCardsScale * b.uniform(), 1};
  gm.parentCard = &cards;

  auto& human = MakeSeat<match::Human>(b, "Human", *gm.humanHandParent, gm);
  auto& computer = MakeSeat<match::Computer>(b, "Computer", *gm.compHandParent, gm);
  computer.cribloc1 = &cribloc1;
  computer.cribloc2 = &cribloc2;
  // The AI sits on the computer's own object, and the two hold pointers to each other.
  auto& ai = computer.object().AddComponent<opponent::AI>();
  ai.gameManager = &gm;
  ai.compScript = &computer;
  computer.AIScript = &ai;
  gm.humanScript = &human;
  gm.compScript = &computer;
  // Comes after BuildEndScreens and the pegboard, because it binds the okay buttons and reads
  // gm.pinMover.
  BuildIngameMenu(b, gm);
}

}  // namespace scenes
