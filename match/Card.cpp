// The card component: binding the template, building the face, and the card's motions.
#include "match/Card.h"

#include "art/CardFaceLayout.h"
#include "match/CardTemplate.h"
#include "platform/App.h"
#include "platform/SceneObject.h"

namespace match {
namespace {

// Rank text colours by card style, for red suits and dark suits.
struct RankColours {
  engine::Color red;
  engine::Color dark;
};
constexpr RankColours kRankColours[] = {
    {engine::Color::FromBytes(186, 20, 24), engine::Color::FromBytes(48, 52, 64)},
    {engine::Color::FromBytes(138, 44, 0), engine::Color::FromBytes(41, 41, 41)},
    {engine::Color::FromBytes(186, 44, 85), engine::Color::FromBytes(60, 54, 48)},
    {engine::Color::FromBytes(174, 2, 0), engine::Color::FromBytes(3, 3, 3)},
    {engine::Color::FromBytes(175, 32, 32), engine::Color::FromBytes(47, 47, 47)},
    {engine::Color::FromBytes(215, 0, 20), engine::Color::FromBytes(26, 26, 26)},
};
constexpr int kColouredStyles = static_cast<int>(sizeof(kRankColours) / sizeof(kRankColours[0]));

// Face pictures are laid out in card pixels from the top-left corner; the card's units are
// world units from its centre, y up.
constexpr float kFacePixelsPerUnit = 100.0f;
constexpr float kFaceHalfWidthPx = 125.0f;
constexpr float kFaceHalfHeightPx = 175.0f;
// A court emblem is this share of the large suit's size and sits this share of it higher.
constexpr float kCourtShare = 0.62f;
constexpr float kCourtRise = 0.5f;
// Half the height of a capital letter or digit, as a share of the font's em size.
constexpr float kCapHalfHeightPerEm = 0.35f;

bool IsRedSuit(std::string_view suitWord) {
  return suitWord == "Heart" || suitWord == "Diamond";
}

engine::Vec3 FromFacePixels(float x, float y) {
  return {(x - kFaceHalfWidthPx) / kFacePixelsPerUnit, (kFaceHalfHeightPx - y) / kFacePixelsPerUnit,
          0};
}

engine::Vec3 Mirrored(float x, float y) {
  return FromFacePixels(2 * kFaceHalfWidthPx - x, 2 * kFaceHalfHeightPx - y);
}

// The upside-down index repeats the top one in the opposite corner, unless the style's large
// suit reaches into that corner (large-index and bold faces), where it would cover the suit.
bool MirrorFits(const art::FaceLayout& layout) {
  float half = layout.bigSuitSize / 2;
  float left = layout.bigSuitX - half, right = layout.bigSuitX + half;
  float top = layout.bigSuitY - half, bottom = layout.bigSuitY + half;
  float x = 2 * kFaceHalfWidthPx - layout.rankX, y = 2 * kFaceHalfHeightPx - layout.rankY;
  float reach = layout.rankSize * kCapHalfHeightPerEm;
  return x + reach < left || x - reach > right || y + reach < top || y - reach > bottom;
}

void PlaceRank(engine::TextLabel& label, const art::FaceLayout& layout, std::string_view text) {
  label.text = std::string(text);
  label.fontSize = layout.rankSize / kFacePixelsPerUnit;
  label.bold = layout.bold;
  label.serif = std::string_view(layout.fontFamily).find("Serif") != std::string_view::npos;
  label.align = engine::TextAlign::Center;
  label.verticalAlign = engine::TextVAlign::Middle;
  label.layer = engine::DrawLayer::Card;
}

void PlaceSuit(engine::SpriteRenderer& sprite, const std::shared_ptr<const engine::Sprite>& picture,
               float size) {
  sprite.sprite = picture;
  sprite.size = {size / kFacePixelsPerUnit, size / kFacePixelsPerUnit};
}

}  // namespace

void Card::PlaceCourt(engine::SpriteRenderer& court, const art::FaceLayout& layout,
                      std::string_view suitWord) {
  static constexpr const char* kCourtNames[] = {"Jack", "Queen", "King"};
  const bool isCourt = cardNumber >= kJack && cardNumber <= kKing;
  court.object().SetActive(isCourt);
  if (!isCourt) return;
  const bool red = IsRedSuit(suitWord);
  court.sprite = app().resources().LoadSprite(
      std::string("Cards/Courts/") + kCourtNames[cardNumber - kJack] + (red ? "Red" : "Dark"));
  const float size = layout.bigSuitSize * kCourtShare;
  court.size = {size / kFacePixelsPerUnit, size / kFacePixelsPerUnit};
  court.object().localPosition =
      FromFacePixels(layout.bigSuitX, layout.bigSuitY - layout.bigSuitSize * kCourtRise);
}

void Card::SetCard(cardType rtype, int rcardNumber, std::string_view stype, int rcardCode,
                   int symbolVersion, int cardBackVersion) {
  card = &object().Child(0);
  foreground = &card->Child(0);
  anim = card->GetComponent<engine::Animator>();
  whiteRender = foreground->GetComponent<engine::SpriteRenderer>();
  bgRender = card->Child(1).GetComponent<engine::SpriteRenderer>();
  shadowRender = card->Child(2).GetComponent<engine::SpriteRenderer>();
  textMesh = foreground->Child(0).GetComponent<engine::TextLabel>();
  meshRender = textMesh;
  bigRender = foreground->Child(1).GetComponent<engine::SpriteRenderer>();
  smallRender = foreground->Child(2).GetComponent<engine::SpriteRenderer>();

  type = rtype;
  cardNumber = rcardNumber;
  value = rcardNumber < kTen ? rcardNumber : kFaceValue;
  isJack = rcardNumber == kJack;
  startLoc = {-100, 0, 0};
  cardCode = rcardCode;
  object().SetName(std::string(stype.substr(0, 1)) + std::to_string(rcardNumber));
  Generate(stype, RankText(rcardNumber), symbolVersion, cardBackVersion);
}

void Card::Generate(std::string_view suitWord, std::string_view number, int symbolVersion,
                    int cardBackVersion) {
  engine::Resources& resources = app().resources();
  const art::FaceLayout& layout = art::FaceLayoutFor(symbolVersion);
  auto suit = resources.LoadSprite("Cards/Types/Type" + std::to_string(symbolVersion) + "/" +
                                   std::string(suitWord));
  whiteRender->sprite = resources.LoadSprite("Cards/Face");

  PlaceRank(*textMesh, layout, number);
  textMesh->object().localPosition = FromFacePixels(layout.rankX, layout.rankY);
  PlaceSuit(*bigRender, suit, layout.bigSuitSize);
  bigRender->object().localPosition = FromFacePixels(layout.bigSuitX, layout.bigSuitY);
  PlaceSuit(*smallRender, suit, layout.smallSuitSize);
  smallRender->object().localPosition = FromFacePixels(layout.smallSuitX, layout.smallSuitY);

  const bool mirror = MirrorFits(layout);
  foreground->Child(3).SetActive(mirror);
  foreground->Child(4).SetActive(mirror);
  auto* rankMirror = foreground->Child(3).GetComponent<engine::TextLabel>();
  PlaceRank(*rankMirror, layout, number);
  rankMirror->object().localPosition = Mirrored(layout.rankX, layout.rankY);
  auto* suitMirror = foreground->Child(4).GetComponent<engine::SpriteRenderer>();
  PlaceSuit(*suitMirror, suit, layout.smallSuitSize);
  suitMirror->object().localPosition = Mirrored(layout.smallSuitX, layout.smallSuitY);

  PlaceCourt(*foreground->Child(5).GetComponent<engine::SpriteRenderer>(), layout, suitWord);

  bgRender->sprite =
      resources.LoadSprite("Cards/CardBacks/CardBack" + std::to_string(cardBackVersion));
  shadowSprite = resources.LoadSprite("Cards/Shadow");
  shadowRender->sprite = shadowSprite;

  if (symbolVersion >= 0 && symbolVersion < kColouredStyles) {
    bool red = IsRedSuit(suitWord);
    const RankColours& colours = kRankColours[symbolVersion];
    textMesh->color = red ? colours.red : colours.dark;
    rankMirror->color = textMesh->color;
  }
}

void Card::FlipFore() {
  anim->SetTrigger("flipFore");
}
void Card::FlipBack() {
  anim->SetTrigger("flipBack");
}
void Card::FlipForeFast() {
  anim->SetTrigger("flipForeFast");
}
void Card::FlipBackFast() {
  anim->SetTrigger("flipBackFast");
}
void Card::CardCountUp() {
  anim->SetTrigger("count");
}
void Card::CardCountDown() {
  anim->SetTrigger("count");
}

void Card::setOrder(int rorder) {
  order = rorder;
  whiteRender->order = rorder;
  bgRender->order = rorder;
  for (size_t i = 0; i < foreground->ChildCount(); ++i) {
    if (auto* r = foreground->Child(i).GetComponent<engine::Renderer>()) r->order = rorder + 1;
  }
  shadowRender->order = rorder + 1;
}

void Card::MakeDraggable() {
  int resting = order;
  setOrder(kDraggedOrder);
  anim->SetTrigger("makeBigger");
  order = resting;
}

void Card::StopDraggable() {
  anim->SetTrigger("makeSmaller");
  setOrder(order);
}

void Card::NoonesCard() {
  humanCard = false;
  cribCard = false;
}

void Card::GotoPile() {
  app().tweens().KillAll(object());
  object().localPosition = startLoc;
  app().tweens().KillAll(*card);
  card->localEulerAngles.y = 180;
  foreground->SetActive(false);
  card->Child(1).SetActive(true);
}

bool Card::FaceUp() const {
  return card && FacesViewer(card->localEulerAngles.y);
}

bool Card::OnMessage(std::string_view message) {
  if (message != "FlipFore") return false;
  FlipFore();
  return true;
}

}  // namespace match
