// The two house ads' layouts: the shop's interstitial and the coin video, over a dark veil.
#include <functional>
#include <string>
#include <string_view>

#include "platform/App.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Ui.h"
#include "platform/ads/HouseAdPanel.h"
#include "platform/ads/HouseAds.h"

namespace engine::ads {
namespace {

// Above every canvas the game builds.
constexpr int kPanelOrder = 10000;
constexpr Vec2 kVeilSize{8000, 8000};
constexpr Vec2 kPanelSize{1320, 760};
constexpr Vec2 kRibbonSize{640, 140};
// Half the panel's height, 760 / 2 = 380, so the ribbon straddles the top edge.
constexpr Vec2 kRibbonAt{0, 380};
constexpr float kRoundSize = 96;
// The panel reaches 660 by 380 from its centre, so this point lies 60 in from both edges; a round
// button of 96 reaches 48 of that and leaves 12 clear.
constexpr Vec2 kCornerAt{600, 320};
constexpr Vec2 kButtonSize{340, 108};
// Five to seven, 42 units to each part; keep the ratio when resizing, or the card pictures
// distort.
constexpr Vec2 kCardSize{210, 294};
constexpr float kFanDegrees = 11;
constexpr float kFanStep = 100;
// Shared by the track and its fill, so a full bar covers the track exactly.
constexpr Vec2 kBarSize{880, 40};

const Color kCream = Color::FromBytes(255, 246, 225);
const Color kInk = Color::FromBytes(60, 40, 28);
const Color kMuted = Color::FromBytes(120, 100, 80);
const Color kGold = Color::FromBytes(255, 214, 102);
const Color kOutline{0, 0, 0, 0.55f};
constexpr float kOutlineWidth = 3;

// The position is relative to the parent, which also holds the new object; the reference is for
// setting it up further.
SceneObject& Child(SceneObject& parent, std::string name, Vec2 at = {}) {
  SceneObject& child = parent.AddChild(std::move(name));
  child.localPosition = {at.x, at.y, 0};
  return child;
}

// The size is set explicitly, so the layout does not depend on the picture's own dimensions.
// Slicing stretches the middle and keeps the borders, which suits panels and bars but not icons.
SpriteRenderer& Picture(SceneObject& object, std::string_view path, Vec2 size,
                        bool sliced = false) {
  auto& sprite = object.AddComponent<SpriteRenderer>(object.app().resources().LoadSprite(path));
  sprite.size = size;
  if (sliced) sprite.drawMode = SpriteDrawMode::Sliced;
  return sprite;
}

TextLabel& Text(SceneObject& parent, std::string name, Vec2 at, std::string text, float size,
                Color colour, float width = 0) {
  auto& label = Child(parent, std::move(name), at).AddComponent<TextLabel>(std::move(text), size);
  label.color = colour;
  label.maxWidth = width;
  return label;
}

// Light bold text with a dark outline stays readable over both pictures and dark panels; plain
// Text is for body copy.
TextLabel& Caption(SceneObject& parent, std::string name, Vec2 at, std::string text, float size) {
  TextLabel& label = Text(parent, std::move(name), at, std::move(text), size, kCream);
  label.bold = true;
  label.outlineColor = kOutline;
  label.outlineWidth = kOutlineWidth;
  return label;
}

// A round button keeps its picture whole; a wide one stretches its middle.
SceneObject& Button(SceneObject& parent, std::string name, Vec2 at, std::string_view picture,
                    Vec2 size, std::function<void()> onClick) {
  SceneObject& object = Child(parent, std::move(name), at);
  // 340 by 108 is sliced, 96 by 96 is not.
  Picture(object, picture, size, size.x > size.y);
  // The touch area matches the picture. The event system finds elements by their UiRect, so
  // without one the button could not be pressed.
  object.AddComponent<UiRect>(size);
  // Qualified, because inside this namespace the plain name means the function being defined here.
  object.AddComponent<engine::Button>().onClick.AddListener(std::move(onClick));
  return object;
}

SceneObject& CloseButton(SceneObject& panel, HouseAdPanel& ad) {
  // The callback holds the ad by reference; that component sits on the canvas above this button,
  // in the same tree.
  SceneObject& close = Button(panel, "Close", kCornerAt, "UI/ButtonRoundDark",
                              {kRoundSize, kRoundSize}, [&ad] { ad.Close(); });
  Picture(Child(close, "Icon", {0, 2}), "Icons/Close", {kRoundSize / 2, kRoundSize / 2});
  // Hidden until the panel's Unlock shows it, once the countdown is over.
  close.SetActive(false);
  return close;
}

SceneObject& Frame(SceneObject& canvas, std::string_view picture, std::string title) {
  // The veil and the panel are each drawn twice: the scene beneath fades further back and
  // nothing of it shows through the panel.
  SceneObject& veil = Child(canvas, "Veil");
  Picture(veil, "UI/Blocker", kVeilSize, true);
  Picture(Child(veil, "Shade"), "UI/Blocker", kVeilSize, true);
  // The veil takes touches that miss the panel. Neither it nor the canvas above it handles clicks,
  // so they end here instead of reaching the game's widgets beneath.
  veil.AddComponent<UiRect>(kVeilSize);
  // Added after the veil, so at equal layer and order the panel is on top for touches too.
  SceneObject& panel = Child(canvas, "Panel");
  Picture(panel, picture, kPanelSize, true);
  Picture(Child(panel, "Face"), picture, kPanelSize, true);
  panel.AddComponent<UiRect>(kPanelSize);
  SceneObject& ribbon = Child(panel, "Ribbon", kRibbonAt);
  Picture(ribbon, "UI/RibbonGold", kRibbonSize);
  Caption(ribbon, "Title", {0, 10}, std::move(title), 54);
  SceneObject& badge = Child(panel, "AdBadge", {-560, 320});
  Picture(badge, "UI/NoticePill", {120, 52}, true);
  Caption(badge, "Text", {}, "AD", 28);
  return panel;
}

void Interstitial(SceneObject& panel, HouseAdPanel& ad) {
  SceneObject& fan = Child(panel, "Fan", {-330, -30});
  for (int i = 0; i < 3; ++i) {
    // The cards stand at -100, 0 and 100 and tilt by 11, 0 and -11 degrees, so the outer two lean
    // away from the middle one.
    SceneObject& card = Child(fan, "Card" + std::to_string(i), {(i - 1) * kFanStep, 0});
    card.localEulerAngles.z = (1 - i) * kFanDegrees;
    // Pictures are numbered from 1, the loop from 0: CardBack1 to CardBack3.
    Picture(card, "Cards/CardBacks/CardBack" + std::to_string(i + 1), kCardSize);
  }
  TextLabel& heading =
      Text(panel, "Heading", {250, 120}, "New looks for your table", 54, kInk, 640);
  heading.bold = true;
  Text(panel, "Body", {250, -60},
       "Card backs, card styles and whole tables wait in the shop. Win a few games and pick "
       "your favourite.",
       34, kMuted, 640);
  Picture(Child(panel, "Rule", {250, -185}), "UI/Solid", {420, 4}).color = kGold;
  Text(panel, "From", {250, -235}, "A message from the Cribbage house", 26, kMuted);
  ad.closeButton = &CloseButton(panel, ad);
  // The badge shares its corner with the hidden close button; Unlock swaps one for the other, so
  // only one of them shows at a time.
  SceneObject& wait = Child(panel, "Wait", kCornerAt);
  Picture(wait, "UI/ButtonRoundDark", {kRoundSize, kRoundSize}).color = Color{1, 1, 1, 0.6f};
  ad.waitBadge = &wait;
  // Left empty here, because the panel's Show writes the seconds on each pass of the countdown.
  ad.waitText = &Caption(wait, "Seconds", {0, 4}, "", 44);
}

void Rewarded(SceneObject& panel, HouseAdPanel& ad) {
  SceneObject& rays = Child(panel, "Rays", {0, 120});
  Picture(rays, "UI/Rays", {560, 560}).color = kGold.WithAlpha(0.7f);
  // Besides being turned during the countdown, a spinner keeps the panel's sequence running after
  // it; the interstitial sets none, so its sequence ends at the unlock.
  ad.spinner = &rays;
  Picture(Child(panel, "Coin", {0, 120}), "Icons/Coin", {250, 250});
  Caption(panel, "Message", {0, -70}, "Watch to the end to earn your coins", 42);
  SceneObject& bar = Child(panel, "Progress", {0, -150});
  Picture(bar, "UI/ProgressBack", kBarSize, true);
  SpriteRenderer& fill = Picture(Child(bar, "Fill"), "UI/ProgressFill", kBarSize, true);
  // Starts empty; Show raises it to 1 over the length of the video.
  fill.fillAmount = 0;
  ad.progressFill = &fill;
  ad.waitText = &Text(panel, "Countdown", {0, -208}, "", 32, kCream);
  SceneObject& skip =
      Button(panel, "Skip", {0, -300}, "UI/ButtonSecondary", kButtonSize, [&ad] { ad.Skip(); });
  Caption(skip, "Text", {}, "Skip", 42);
  ad.skipButton = &skip;
  // Collect takes the very place of Skip, so exactly one of the two may be active: Skip until the
  // video has run out, Collect afterwards.
  SceneObject& collect =
      Button(panel, "Collect", {0, -300}, "UI/ButtonPrimary", kButtonSize, [&ad] { ad.Close(); });
  Caption(collect, "Text", {}, "Collect", 42);
  collect.SetActive(false);
  // The panel knows Collect as its close button, so one Unlock serves both formats and pressing it
  // closes the ad through Close.
  ad.closeButton = &collect;
}

}  // namespace

SceneObject& BuildHouseAdPanel(App& app, HouseAds& owner, AdFormat format) {
  SceneObject& canvas = app.scenes().persistent().CreateObject(kHouseAdPanel);
  canvas.AddComponent<Canvas>().sortingOrder = kPanelOrder;
  // Created before the layout, because the layout functions store their widgets in its pointers
  // and their buttons call back into it.
  auto& ad = canvas.AddComponent<HouseAdPanel>(&owner, format);
  const bool interstitial = format == AdFormat::Interstitial;
  SceneObject& panel = Frame(canvas, interstitial ? "UI/Panel" : "UI/PanelDark",
                             interstitial ? "Cribbage" : "Coin video");
  if (interstitial) {
    Interstitial(panel, ad);
  } else {
    Rewarded(panel, ad);
  }
  // The root, not the inner panel: destroying it takes down the veil, the widgets and the ad
  // component together.
  return canvas;
}

}  // namespace engine::ads
