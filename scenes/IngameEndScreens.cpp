// The round's table, the end screen with its experience bar and the level-up notice.
#include <string>

#include "look/Pictures.h"
#include "match/GameManager.h"
#include "match/MenuControl.h"
#include "platform/Physics2D.h"
#include "platform/SceneObject.h"
#include "scenes/IngameEndObjects.h"
#include "scenes/IngameLayout.h"
#include "scenes/Layout.h"

namespace scenes::ingame {
namespace {

using engine::SceneObject;
using engine::Vec2;

// The round's table: a column of row names and one column of points for each side.
constexpr Vec2 kTableAt{0, -1.0f};
constexpr Vec2 kTablePanel{21.0f, 16.0f};
constexpr Vec2 kRibbonAt{0, 7.4f};
constexpr Vec2 kRibbonSize{13.5f, 2.95f};
constexpr float kNoticeY = 5.3f;
constexpr float kHeaderY = 4.0f;
constexpr float kFirstRowY = 2.5f;
constexpr float kRowStep = 1.5f;
constexpr float kRuleY = -1.75f;
constexpr float kTotalY = -2.9f;
constexpr float kNameX = -7.8f;  // the row names start here
constexpr float kHumanX = 1.0f;
constexpr float kCompX = 5.6f;
constexpr Vec2 kStripeSize{17.5f, 1.35f};
constexpr Vec2 kRuleSize{17.5f, 0.1f};
constexpr Vec2 kOkayAt{0, -6.2f};
constexpr Vec2 kOkaySize{7.8f, 2.3f};

// The end screen: the result on a ribbon, the portrait and level on the left, coins and
// experience on the right above the bar.
constexpr Vec2 kEndAt{0, -1.5f};
constexpr Vec2 kEndPanel{23.0f, 14.5f};
constexpr Vec2 kResultAt{0, 6.7f};
constexpr Vec2 kRaysSize{16.0f, 16.0f};
constexpr Vec2 kTrophyOnRibbon{0, 2.6f};
constexpr Vec2 kTrophySize{3.2f, 3.2f};
constexpr Vec2 kPortraitAt{-5.6f, 1.2f};
constexpr Vec2 kPortraitSize{5.4f, 5.4f};
constexpr Vec2 kLevelAt{-9.0f, -3.2f};
constexpr float kRowsX = 1.2f;
constexpr float kNumbersX = 2.8f;  // the numbers start here, right of their icons
constexpr float kCoinY = 2.5f;
constexpr float kExpY = 0.0f;
constexpr Vec2 kIconSize{2.1f, 2.1f};

// The bar's own units: its front runs from x = -200 (empty) to 0 (full), so 200 units are the
// bar's length on screen.
constexpr Vec2 kBarAt{0, -4.5f};
constexpr float kBarLength = 18.0f;
constexpr float kBarUnits = match::kExpBarUnits;
constexpr float kBarScale = kBarLength / kBarUnits;
constexpr Vec2 kBarSize{kBarLength, 1.1f};
constexpr Vec2 kKnobSize{1.7f, 1.7f};

constexpr Vec2 kBadgeAt{0, 2.6f};
constexpr Vec2 kLevelUpRays{17.0f, 17.0f};
constexpr Vec2 kBadgeSize{6.5f, 6.5f};
constexpr float kLevelUpTitleY = -3.6f;
constexpr float kLevelUpTextY = -5.8f;

const engine::Color kDim{1, 1, 1, 0.08f};
const engine::Color kGreenFelt = engine::Color::FromBytes(190, 230, 190);

engine::SpriteRenderer& PopUpPicture(const Builder& b, SceneObject& object, std::string_view path,
                                     Vec2 size, int order) {
  return b.Picture(object, path, size, engine::DrawLayer::PopUp, order);
}

// A screen of its own over the table: the chosen backdrop (shown at scene start through
// `backdrop`) across the whole screen, taking every touch that misses its controls. Hidden.
SceneObject& BackdropScreen(const Builder& b, const char* name, int order,
                            engine::SpriteRenderer*& backdrop) {
  SceneObject& screen = b.Root(name, {0, 0});
  const Vec2 cover = ScreenCover(b);
  SceneObject& back = Builder::Child(screen, "Backdrop");
  backdrop = &PopUpPicture(b, back, look::BackgroundPicture(0), cover, order);
  back.AddComponent<engine::BoxCollider2D>(cover);
  screen.SetActive(false);
  return screen;
}

// The same with a panel in the middle, which is returned.
SceneObject& PanelScreen(const Builder& b, const char* name, Vec2 panelAt, Vec2 panelSize,
                         int order, engine::SpriteRenderer*& backdrop) {
  SceneObject& screen = BackdropScreen(b, name, order, backdrop);
  SceneObject& panel = Builder::Child(screen, "Panel", panelAt);
  b.Panel(panel, "UI/PanelDark", panelSize, engine::DrawLayer::PopUp, order + 1);
  return panel;
}

// Row `i` of the table: its name and the two sides' points, on a faint stripe every other row.
void Row(const Builder& b, SceneObject& table, const char* name, float y, bool stripe, int order) {
  if (stripe) {
    b.Panel(Builder::Child(table, std::string("Stripe") + name, {0, y}), "UI/Blocker", kStripeSize,
            engine::DrawLayer::PopUp, order)
        .color = kDim;
  }
  PopUpText(table, std::string("Row") + name, {kNameX, y}, name, kBodyText, kCream, order + 1)
      .align = engine::TextAlign::Left;
  PopUpText(table, std::string("Hum") + name, {kHumanX, y}, "0", kBodyText, kCream, order + 1);
  PopUpText(table, std::string("Comp") + name, {kCompX, y}, "0", kBodyText, kCream, order + 1);
}

SceneObject& RoundEndScreen(const Builder& b, match::GameManager& gm) {
  const int o = kEndScreenOrder;
  SceneObject& panel = PanelScreen(b, "RoundEndScreen", kTableAt, kTablePanel, o, gm.mainBg2);
  // A touch on the table itself continues too, as the tag tells the match controller.
  panel.AddComponent<engine::BoxCollider2D>(kTablePanel);
  panel.SetTag("Submit");
  SceneObject& ribbon = Builder::Child(panel, "Ribbon", kRibbonAt);
  PopUpPicture(b, ribbon, "UI/RibbonGold", kRibbonSize, o + 2);
  gm.roundEndTitle = &PopUpText(ribbon, "Title", {0, 0.25f}, "Round", kTitleText, kInk, o + 3);

  SceneObject& table = Builder::Child(panel, "ScoreTable");
  gm.endText = &PopUpText(table, "Notice", {0, kNoticeY}, "", kSmallText, kGold, o + 3);
  PopUpText(table, "HumanColumn", {kHumanX, kHeaderY}, "You", kBodyText, kGold, o + 3);
  PopUpText(table, "CompColumn", {kCompX, kHeaderY}, "Computer", kBodyText, kGold, o + 3);
  const char* rows[] = {"Play", "Hand", "Crib"};
  for (int i = 0; i < 3; ++i)
    Row(b, table, rows[i], kFirstRowY - kRowStep * static_cast<float>(i), i % 2 == 0, o + 1);
  // The card face is plain white, so the rule takes the gold of the totals.
  PopUpPicture(b, Builder::Child(table, "Rule", {0, kRuleY}), look::kCardFacePicture, kRuleSize,
               o + 1)
      .color = kGold;
  Row(b, table, "Total", kTotalY, false, o + 1);
  for (const char* total : {"HumTotal", "CompTotal", "RowTotal"}) {
    engine::TextLabel& label = *table.Find(total)->GetComponent<engine::TextLabel>();
    label.color = kGold;
    label.fontSize = kTitleText;
  }

  auto label = [&table](const char* path) {
    return table.Find(path)->GetComponent<engine::TextLabel>();
  };
  gm.endTextHumPlay = label("HumPlay");
  gm.endTextHumHand = label("HumHand");
  gm.endTextHumCrib = label("HumCrib");
  gm.endTextHumTotal = label("HumTotal");
  gm.endTextCompPlay = label("CompPlay");
  gm.endTextCompHand = label("CompHand");
  gm.endTextCompCrib = label("CompCrib");
  gm.endTextCompTotal = label("CompTotal");
  // The info cards' scores would otherwise show on top; the table takes their place.
  gm.scoreTable = gm.scaler2->Find("Background");

  // The round's okay and the game's leave share a place on the panel, drawn over all of it;
  // the menu binds them.
  SceneObject& screen = *panel.parent();
  const Vec2 okayAt = kTableAt + kOkayAt;
  gm.okayButton1 = &Control(screen, b, "OkayButton", okayAt, "UI/ButtonPrimary", kOkaySize,
                            "Next deal", o + 4, nullptr);
  gm.okayButton2 = &Control(screen, b, "LeaveButton", okayAt, "UI/ButtonSecondary", kOkaySize,
                            "Main menu", o + 4, nullptr);
  gm.okayButton2->SetActive(false);
  return screen;
}

// The bar: its back, the fill drawn as far as the front has come, and a knob on the fill's
// end that rides along with the front.
void ExpBar(const Builder& b, SceneObject& panel, match::GameManager& gm, int order) {
  SceneObject& bar = Builder::Child(panel, "ExpBar", kBarAt);
  bar.localScale = {kBarScale, kBarScale, 1};
  const engine::Vec3 unscaled{1 / kBarScale, 1 / kBarScale, 1};
  SceneObject& back = Builder::Child(bar, "Back");
  back.localScale = unscaled;
  b.Panel(back, "UI/ProgressBack", kBarSize, engine::DrawLayer::PopUp, order);
  SceneObject& fill = Builder::Child(bar, "Fill");
  fill.localScale = unscaled;
  gm.expBarFill = &b.Panel(fill, "UI/ProgressFill", kBarSize, engine::DrawLayer::PopUp, order + 1);
  gm.expBarFill->fillAmount = 0;
  SceneObject& front = Builder::Child(bar, "Front", {-kBarUnits, 0});
  SceneObject& knob = Builder::Child(front, "Knob", {kBarUnits / 2, 0});
  knob.localScale = unscaled;
  PopUpPicture(b, knob, "UI/SliderKnob", kKnobSize, order + 2);
  gm.expBarFront = &front;
}

SceneObject& Result(const Builder& b, SceneObject& panel, const char* name, const char* ribbon,
                    const char* text, int order) {
  SceneObject& result = Builder::Child(panel, name, kResultAt);
  PopUpPicture(b, result, ribbon, kRibbonSize, order + 1);
  PopUpText(result, "Text", {0, 0.25f}, text, kTitleText, kInk, order + 2);
  result.SetActive(false);
  return result;
}

SceneObject& EndScreen(const Builder& b, match::GameManager& gm) {
  const int o = kEndScreenOrder;
  SceneObject& panel = PanelScreen(b, "EndScreen", kEndAt, kEndPanel, o, gm.sideBg1);
  gm.endGameWin = &Result(b, panel, "Win", "UI/RibbonGold", "You win!", o);
  // The rays fan out behind the panel, from behind the trophy on the ribbon.
  PopUpPicture(b, Builder::Child(*gm.endGameWin, "Rays", kTrophyOnRibbon), "UI/Rays", kRaysSize, o)
      .color = engine::kWhite.WithAlpha(0.6f);
  PopUpPicture(b, Builder::Child(*gm.endGameWin, "Trophy", kTrophyOnRibbon), "Icons/Trophy",
               kTrophySize, o + 2);
  gm.endGameLose = &Result(b, panel, "Lose", "UI/RibbonRed", "You lose", o);

  gm.humanLevelPortrait = &PopUpPicture(b, Builder::Child(panel, "Portrait", kPortraitAt),
                                        look::AvatarPicture(0), kPortraitSize, o + 2);
  gm.endGameLevel = &PopUpText(panel, "Level", kLevelAt, "", kBodyText, kGold, o + 2);
  gm.endGameLevel->align = engine::TextAlign::Left;

  PopUpPicture(b, Builder::Child(panel, "CoinIcon", {kRowsX, kCoinY}), "Icons/Coin", kIconSize,
               o + 2);
  gm.endGameCoin =
      &PopUpText(panel, "Coins", {kNumbersX, kCoinY}, "+0", kTitleText * 1.3f, kGold, o + 2);
  PopUpPicture(b, Builder::Child(panel, "ExpIcon", {kRowsX, kExpY}), "Icons/Star", kIconSize,
               o + 2);
  gm.endGameExp =
      &PopUpText(panel, "Exp", {kNumbersX, kExpY}, "+0", kTitleText * 1.3f, kGreenFelt, o + 2);
  gm.endGameCoin->align = engine::TextAlign::Left;
  gm.endGameExp->align = engine::TextAlign::Left;
  ExpBar(b, panel, gm, o + 2);
  return *panel.parent();
}

// The badge in a burst of rays on the backdrop, the words and the level reached.
SceneObject& LevelUpScreen(const Builder& b, match::GameManager& gm) {
  const int o = kLevelUpOrder;
  SceneObject& screen = BackdropScreen(b, "LevelUpScreen", o, gm.sideBg2);
  PopUpPicture(b, Builder::Child(screen, "Rays", kBadgeAt), "UI/Rays", kLevelUpRays, o + 1);
  PopUpPicture(b, Builder::Child(screen, "Badge", kBadgeAt), "Icons/Level", kBadgeSize, o + 2);
  PopUpText(screen, "Title", {0, kLevelUpTitleY}, "Level up!", kTitleText * 2.0f, kGold, o + 3)
      .outlineColor = kShade;
  gm.levelUpText =
      &PopUpText(screen, "Level", {0, kLevelUpTextY}, "", kTitleText * 1.2f, kCream, o + 3);
  gm.levelUpText->outlineColor = kShade;
  return screen;
}

}  // namespace

void BuildEndScreens(const Builder& b, match::GameManager& gm) {
  gm.roundEndScreen = &RoundEndScreen(b, gm);
  gm.endScreen1 = &EndScreen(b, gm);
  gm.levelUpScreen = &LevelUpScreen(b, gm);
}

}  // namespace scenes::ingame
