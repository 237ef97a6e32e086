// Reading the table: rows of face-up cards, labels, lit buttons and the opening fan.
#include "bot/TableView.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "match/Card.h"
#include "platform/App.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace bot {
namespace {

// A card lies on a row when its centre is this share of a slot step above or below the row.
constexpr float kRowReach = 0.3f;
// A card lies on an object when its centre is this near (world units).
constexpr float kAtReach = 0.3f;
// A button is lit when its picture is drawn at least this strongly.
constexpr float kLitAlpha = 0.99f;
// Fan cards lie on one line within this, and at least this far apart.
constexpr float kLineReach = 0.01f;
constexpr float kFanGap = 0.1f;
// What a score label shows once its side has won.
constexpr std::string_view kWonScore = "121/121";

// Depth is dropped here, so every distance in this file is measured in the flat x/y plane.
engine::Vec2 Centre(const engine::SceneObject& object) {
  return object.WorldPosition().xy();
}

// Accepts null, so the result of a Find can be passed straight in. An object marked for
// destruction counts as gone even while it is still active.
bool Visible(const engine::SceneObject* object) {
  return object && object->ActiveInHierarchy() && !object->destroyPending();
}

// Gives null for an object without a Card, a hidden card and a face-down one alike, so callers
// need only test the pointer.
const match::Card* FaceUpCard(const engine::SceneObject& object) {
  const match::Card* card = object.GetComponent<match::Card>();
  return card && Visible(&object) && card->FaceUp() ? card : nullptr;
}

// A snapshot: the position is the one at this look and does not follow a card that moves
// afterwards.
SeenCard Seen(const match::Card& card) {
  return {card.GetCardCode(), card.object().Path(), Centre(card.object())};
}

}  // namespace

std::vector<match::CardCode> CodesOf(const std::vector<SeenCard>& cards) {
  std::vector<match::CardCode> codes;
  codes.reserve(cards.size());
  for (const SeenCard& card : cards)
    codes.push_back(card.code);
  return codes;
}

bool TableView::Shown(std::string_view path) const {
  return Visible(app_.scenes().Find(path));
}

// An object without a sprite of its own is never lit, even when it is shown.
bool TableView::Lit(std::string_view path) const {
  const engine::SceneObject* object = app_.scenes().Find(path);
  if (!Visible(object)) return false;
  const auto* sprite = object->GetComponent<engine::SpriteRenderer>();
  return sprite && sprite->color.a >= kLitAlpha;
}

// Visibility is not checked, unlike in Lit: a label that is found but hidden still gives its text.
std::string TableView::Text(std::string_view path) const {
  const engine::SceneObject* object = app_.scenes().Find(path);
  const auto* label = object ? object->GetComponent<engine::TextLabel>() : nullptr;
  return label ? label->text : std::string();
}

bool TableView::GameWon() const {
  for (std::string_view label : kScoreLabels) {
    if (Text(label) == kWonScore) return true;
  }
  return false;
}

// The whole text has to be one number that fits an int: "15" gives 15, while "15/31" stops at the
// slash and gives none, as do blanks before or after the digits.
std::optional<int> TableView::Number(std::string_view path) const {
  const std::string text = Text(path);
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

template <class Wanted>
std::optional<std::string> TableView::FirstShown(std::string_view path, Wanted wanted) const {
  const engine::SceneObject* root = app_.scenes().Find(path);
  if (!Visible(root)) return std::nullopt;
  std::vector<const engine::SceneObject*> open{root};
  // The vector serves as the queue and grows inside the loop, so it is walked by index; an
  // iterator would be invalidated when push_back reallocates.
  for (size_t next = 0; next < open.size(); ++next) {
    const engine::SceneObject* object = open[next];
    if (wanted(*object)) return object->Path();
    for (const auto& child : object->children()) {
      // A hidden child is never queued, which drops its whole subtree from the search.
      if (Visible(child.get())) open.push_back(child.get());
    }
  }
  return std::nullopt;
}

std::optional<std::string> TableView::Tagged(std::string_view path, std::string_view tag) const {
  return FirstShown(path, [tag](const engine::SceneObject& o) { return o.tag() == tag; });
}

std::optional<std::string> TableView::Named(std::string_view path, std::string_view name) const {
  return FirstShown(path, [name](const engine::SceneObject& o) { return o.name() == name; });
}

std::optional<engine::Vec2> TableView::Where(std::string_view path) const {
  const engine::SceneObject* object = app_.scenes().Find(path);
  if (!object) return std::nullopt;
  return Centre(*object);
}

// Direct children of the cards object in scene order, hidden ones included, so callers filter for
// themselves. The pointers are borrowed from the scene and should not be kept across frames.
std::vector<const engine::SceneObject*> TableView::Deck() const {
  std::vector<const engine::SceneObject*> deck;
  const engine::SceneObject* cards = app_.scenes().Find(kCards);
  if (!cards) return deck;
  for (const auto& child : cards->children())
    deck.push_back(child.get());
  return deck;
}

std::vector<SeenCard> TableView::FaceUpOn(std::string_view row) const {
  std::vector<SeenCard> seen;
  const engine::SceneObject* slots = app_.scenes().Find(row);
  // The slot step comes from the first two slots, so a row with fewer has no measure and reads as
  // empty.
  if (!slots || slots->ChildCount() < 2) return seen;
  const engine::Vec2 first = Centre(slots->Child(0));
  const engine::Vec2 last = Centre(slots->Child(slots->ChildCount() - 1));
  const float step = std::abs(Centre(slots->Child(1)).x - first.x);
  // The row reaches half a step past its outer slots, and min and max let it run in either
  // direction. With slots at x 0 to 5 the step is 1, so cards from -0.5 to 5.5 count, if they lie
  // within 0.3 of the first slot's height.
  const float left = std::min(first.x, last.x) - step / 2;
  const float right = std::max(first.x, last.x) + step / 2;
  for (const engine::SceneObject* object : Deck()) {
    const match::Card* card = FaceUpCard(*object);
    if (!card) continue;
    const engine::Vec2 at = Centre(*object);
    if (std::abs(at.y - first.y) <= kRowReach * step && at.x >= left && at.x <= right)
      seen.push_back(Seen(*card));
  }
  // Deck order says nothing about where cards lie; sorting by x gives the order a player reads.
  std::sort(seen.begin(), seen.end(),
            [](const SeenCard& a, const SeenCard& b) { return a.at.x < b.at.x; });
  return seen;
}

// If several face-up cards lie within reach, the first in deck order is returned, not the nearest.
std::optional<SeenCard> TableView::FaceUpAt(std::string_view path) const {
  const std::optional<engine::Vec2> place = Where(path);
  if (!place) return std::nullopt;
  for (const engine::SceneObject* object : Deck()) {
    const match::Card* card = FaceUpCard(*object);
    if (card && (Centre(*object) - *place).Length() <= kAtReach) return Seen(*card);
  }
  return std::nullopt;
}

// Does not ask whether the card is face up or shown. If the scene has no such card, the path is
// still filled in and the position is the default one.
SeenCard TableView::CardOf(match::CardCode code) const {
  const std::string path = std::string(kCards) + "/" + match::FindCard(code);
  const engine::SceneObject* object = app_.scenes().Find(path);
  return {code, path, object ? Centre(*object) : engine::Vec2{}};
}

// Judged from positions in a single look: one card that is hidden, face up, off the line or too
// close to a neighbour is enough to fail, and so is a child that is no card.
bool TableView::FanDown() const {
  std::vector<float> xs;
  std::optional<float> line;
  for (const engine::SceneObject* object : Deck()) {
    const match::Card* card = object->GetComponent<match::Card>();
    if (!card || !Visible(object) || card->FaceUp()) return false;
    const engine::Vec2 at = Centre(*object);
    // The first card sets the height that the others are compared with.
    if (!line) line = at.y;
    if (std::abs(at.y - *line) > kLineReach) return false;
    xs.push_back(at.x);
  }
  // Once sorted, comparing neighbours is enough to prove that no two cards are closer than the
  // gap.
  std::sort(xs.begin(), xs.end());
  for (size_t i = 1; i < xs.size(); ++i) {
    if (xs[i] - xs[i - 1] < kFanGap) return false;
  }
  // An empty deck passes both loops untouched; this count turns it, or a partial deck, down.
  return xs.size() == match::kDeckSize;
}

std::vector<std::string> TableView::DeckPaths() const {
  std::vector<std::string> paths;
  for (const engine::SceneObject* object : Deck())
    paths.push_back(object->Path());
  return paths;
}

}  // namespace bot
