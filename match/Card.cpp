// The card component: binding the template, building the face, and the card's motions.
#include "match/Card.h"

#include "look/Cards.h"
#include "look/Pictures.h"
#include "match/CardTemplate.h"
#include "platform/App.h"
#include "platform/SceneObject.h"

namespace match {
namespace {

// Face pictures are laid out in card pixels from the top-left corner; the card's units are
// world units from its centre, y up.
constexpr float kFaceHalfWidthPx = look::kCardWidth / 2.0f;
constexpr float kFaceHalfHeightPx = look::kCardHeight / 2.0f;
// A court emblem is this share of the large suit's size and sits this share of it higher.
constexpr float kCourtShare = 0.62f;
constexpr float kCourtRise = 0.5f;
// Half the height of a capital letter or digit, as a share of the font's em size.
constexpr float kCapHalfHeightPerEm = 0.35f;

// The centre pixel (125, 175) becomes (0, 0) and the top-left corner (-1.25, 1.75).
engine::Vec3 FromFacePixels(float x, float y) {
  return {(x - kFaceHalfWidthPx) / look::kCardPixelsPerUnit,
          (kFaceHalfHeightPx - y) / look::kCardPixelsPerUnit, 0};
}

// A half turn about the face's centre: the classic rank at (34, 44) goes to (216, 306), which
// negates both world coordinates.
engine::Vec3 Mirrored(float x, float y) {
  return FromFacePixels(2 * kFaceHalfWidthPx - x, 2 * kFaceHalfHeightPx - y);
}

// The upside-down index repeats the top one in the opposite corner, unless the style's large
// suit reaches into that corner (large-index and bold faces), where it would cover the suit.
bool MirrorFits(const look::FaceLayout& layout) {
  float half = layout.bigSuitSize / 2;
  float left = layout.bigSuitX - half, right = layout.bigSuitX + half;
  float top = layout.bigSuitY - half, bottom = layout.bigSuitY + half;
  float x = 2 * kFaceHalfWidthPx - layout.rankX, y = 2 * kFaceHalfHeightPx - layout.rankY;
  float reach = layout.rankSize * kCapHalfHeightPerEm;
  // The rank fits when it lies wholly to one side of the suit's square. Classic: 216 - 17.5 =
  // 198.5 is right of the suit's edge at 191, so it fits. Large index: x 158..214 and y 260..316
  // lie inside 75..225 and 175..325, so it does not.
  return x + reach < left || x - reach > right || y + reach < top || y - reach > bottom;
}

void PlaceRank(engine::TextLabel& label, const look::FaceLayout& layout, std::string_view text) {
  label.text = std::string(text);
  label.fontSize = layout.rankSize / look::kCardPixelsPerUnit;
  label.bold = layout.bold;
  // "DejaVu Serif" matches and "DejaVu Sans" does not; the search heeds letter case.
  label.serif = std::string_view(layout.fontFamily).find("Serif") != std::string_view::npos;
  label.align = engine::TextAlign::Center;
  label.verticalAlign = engine::TextVAlign::Middle;
  label.layer = engine::DrawLayer::Card;
}

void PlaceSuit(engine::SpriteRenderer& sprite, const std::shared_ptr<const engine::Sprite>& picture,
               float size) {
  sprite.sprite = picture;
  sprite.size = {size / look::kCardPixelsPerUnit, size / look::kCardPixelsPerUnit};
}

}  // namespace

// Numbers without a court picture hide the emblem, so a card set again from a king to a five does
// not keep the old one. The emblem's centre lands on the top edge of the large suit: for the
// classic face 208 - 66 = 142, with a size of about 82 pixels.
void Card::PlaceCourt(engine::SpriteRenderer& court, const look::FaceLayout& layout, bool red) {
  const std::string picture = look::CourtPicture(cardNumber, red);
  court.object().SetActive(!picture.empty());
  if (picture.empty()) return;
  court.sprite = app().resources().LoadSprite(picture);
  const float size = layout.bigSuitSize * kCourtShare;
  court.size = {size / look::kCardPixelsPerUnit, size / look::kCardPixelsPerUnit};
  court.object().localPosition =
      FromFacePixels(layout.bigSuitX, layout.bigSuitY - layout.bigSuitSize * kCourtRise);
}

// Binds the parts first, as Generate writes through these pointers; the flips, setOrder, dragging
// and GotoPile need them too, so this call comes before any of those.
void Card::SetCard(cardType rtype, int rcardNumber, std::string_view stype, int rcardCode,
                   int symbolVersion, int cardBackVersion) {
  // The child numbers must match the template. Under the card: 0 foreground, 1 back, 2 shadow.
  // Under the foreground: 0 rank, 1 large suit, 2 small suit, 3 mirrored rank, 4 mirrored small
  // suit, 5 court emblem.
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
  // Value, jack flag and object name come from the type and number, while the suit word only
  // drives the look and the card code is stored as given. The caller must pass four arguments that
  // agree.
  const CardCode identity = MakeCard(rtype, rcardNumber);
  value = GetValue(identity);
  isJack = IsJack(identity);
  // GotoPile puts the card here unless startLoc is changed later.
  startLoc = {-100, 0, 0};
  cardCode = rcardCode;
  object().SetName(FindCard(identity));
  Generate(stype, RankText(rcardNumber), symbolVersion, cardBackVersion);
}

void Card::Generate(std::string_view suitWord, std::string_view number, int symbolVersion,
                    int cardBackVersion) {
  engine::Resources& resources = app().resources();
  // An unknown style borrows the layout of style 0, yet its own number still goes into the suit
  // path below.
  const look::FaceLayout& layout = look::FaceLayoutFor(symbolVersion);
  // An unknown word gives -1, which counts as a dark suit.
  const int suitNumber = look::SuitOfWord(suitWord);
  auto suit = resources.LoadSprite(look::SuitPicture(symbolVersion, suitWord));
  whiteRender->sprite = resources.LoadSprite(look::kCardFacePicture);

  PlaceRank(*textMesh, layout, number);
  textMesh->object().localPosition = FromFacePixels(layout.rankX, layout.rankY);
  PlaceSuit(*bigRender, suit, layout.bigSuitSize);
  bigRender->object().localPosition = FromFacePixels(layout.bigSuitX, layout.bigSuitY);
  PlaceSuit(*smallRender, suit, layout.smallSuitSize);
  smallRender->object().localPosition = FromFacePixels(layout.smallSuitX, layout.smallSuitY);

  const bool mirror = MirrorFits(layout);
  // Set on each call in both directions, so a change from the large-index style to classic brings
  // the mirrored index back. Its contents are filled in even while hidden.
  foreground->Child(3).SetActive(mirror);
  foreground->Child(4).SetActive(mirror);
  auto* rankMirror = foreground->Child(3).GetComponent<engine::TextLabel>();
  PlaceRank(*rankMirror, layout, number);
  rankMirror->object().localPosition = Mirrored(layout.rankX, layout.rankY);
  auto* suitMirror = foreground->Child(4).GetComponent<engine::SpriteRenderer>();
  PlaceSuit(*suitMirror, suit, layout.smallSuitSize);
  suitMirror->object().localPosition = Mirrored(layout.smallSuitX, layout.smallSuitY);

  PlaceCourt(*foreground->Child(5).GetComponent<engine::SpriteRenderer>(), layout,
             look::IsRedSuit(suitNumber));

  bgRender->sprite = resources.LoadSprite(look::CardBackPicture(cardBackVersion));
  shadowSprite = resources.LoadSprite(look::kCardShadowPicture);
  shadowRender->sprite = shadowSprite;

  // A style without rank colours keeps the template's colour.
  if (look::IsCardStyle(symbolVersion)) {
    const look::Rgb colour = look::RankColour(symbolVersion, suitNumber);
    textMesh->color = engine::Color::FromBytes(colour.r, colour.g, colour.b);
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

// A card takes up two orders: at 10, its face and back draw at 10 and the parts on the face at 11.
// Cards stacked only one apart would therefore share an order.
void Card::setOrder(int rorder) {
  order = rorder;
  whiteRender->order = rorder;
  bgRender->order = rorder;
  for (size_t i = 0; i < foreground->ChildCount(); ++i) {
    if (auto* r = foreground->Child(i).GetComponent<engine::Renderer>()) r->order = rorder + 1;
  }
  shadowRender->order = rorder + 1;
}

// setOrder also overwrites `order`, so the resting value is saved and put back: the renderers stay
// at kDraggedOrder while `order` remembers, say, 12. A second call before the drop still keeps 12.
void Card::MakeDraggable() {
  int resting = order;
  setOrder(kDraggedOrder);
  anim->SetTrigger("makeBigger");
  order = resting;
}

void Card::StopDraggable() {
  anim->SetTrigger("makeSmaller");
  // Brings the renderers back to the resting order that MakeDraggable kept, or to a newer one
  // written to `order` meanwhile.
  setOrder(order);
}

void Card::NoonesCard() {
  humanCard = false;
  cribCard = false;
}

void Card::GotoPile() {
  // Running tweens must end before the position is set, or they would go on moving the card away
  // from it. The inner card object is a tween target of its own and is stopped separately below.
  app().tweens().KillAll(object());
  object().localPosition = startLoc;
  app().tweens().KillAll(*card);
  // Turns the card face down at once, without the animator: the angle and the visible side are set
  // together so that they agree.
  card->localEulerAngles.y = 180;
  foreground->SetActive(false);
  card->Child(1).SetActive(true);
}

// Judged by the angle at this moment, not by the last flip asked for. False until SetCard has
// bound the card.
bool Card::FaceUp() const {
  return card && FacesViewer(card->localEulerAngles.y);
}

// Returns true only for the exact text "FlipFore", which it handles; other messages leave the card
// unchanged.
bool Card::OnMessage(std::string_view message) {
  if (message != "FlipFore") return false;
  FlipFore();
  return true;
}

}  // namespace match
