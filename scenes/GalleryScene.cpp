// The art gallery scene: rows of every card style, then backs, avatars, tables and the board.
#include "scenes/GalleryScene.h"

#include <string>

#include "look/Cards.h"
#include "look/Counts.h"
#include "look/Pictures.h"
#include "match/Card.h"
#include "match/CardTemplate.h"
#include "platform/App.h"
#include "platform/Render.h"
#include "scenes/Layout.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// Fills a single view with the game's art for comparison. BuildGallery sets the camera and
// backdrop, then stacks card rows and backs down the left half and the other blocks down the
// right. The card rows hold real match::Card objects made from the template, while the rest are
// plain sprites from Picture, titled by Caption. Places come from the constants below, so changing
// one can shift several blocks.
struct Shown {
  match::cardType suit;
  int number;
};
// Every suit, both colours and the ranks whose faces differ most: ace, ten, the courts.
constexpr Shown kShownCards[] = {
    {match::cardType::SPADE, 1},    {match::cardType::HEART, 3},  {match::cardType::CLUB, 7},
    {match::cardType::DIAMOND, 10}, {match::cardType::SPADE, 11}, {match::cardType::HEART, 12},
    {match::cardType::CLUB, 13},
};

constexpr float kCardScale = 0.78f;
// Seven cards at this step run from x = -18.2 to -18.2 + 6 * 2.15 = -5.3, which stays left of
// kRightColumn.
constexpr float kCardStep = 2.15f;
constexpr float kRowStep = 3.25f;
constexpr float kLeftColumn = -24.2f;
constexpr float kFirstCardX = -18.2f;
constexpr float kTopRowY = 11.2f;
constexpr float kRightColumn = 1.6f;
const engine::Color kCaption = engine::Color::FromBytes(245, 236, 210);

SceneObject& Picture(engine::Scene& scene, const std::string& name, const std::string& path,
                     Vec3 at, Vec2 size, int order = 0) {
  SceneObject& o = scene.CreateObject(name);
  o.localPosition = at;
  auto& sprite = o.AddComponent<engine::SpriteRenderer>(o.app().resources().LoadSprite(path));
  sprite.size = size;
  sprite.order = order;
  return o;
}

// The text is left-aligned, so `at.x` is where it starts and captions of one column line up
// whatever their length.
void Caption(engine::Scene& scene, const std::string& text, Vec2 at, float size = 0.56f) {
  SceneObject& o = scene.CreateObject("Caption");
  o.localPosition = {at.x, at.y, 0};
  auto& label = o.AddComponent<engine::TextLabel>(text, size);
  label.align = engine::TextAlign::Left;
  label.color = kCaption;
  label.bold = true;
  label.outlineColor = engine::Color(0, 0, 0, 0.55f);
  label.outlineWidth = 0.04f;
  label.layer = engine::DrawLayer::Board;
}

// `style` indexes kCardStyles directly, so it must lie in 0 to kCardStyleCount - 1.
void CardRow(engine::Scene& scene, SceneObject& deck, int style, float y) {
  Caption(scene, std::to_string(style) + "  " + look::kCardStyles[style].name, {kLeftColumn, y});
  int index = 0;
  for (const Shown& shown : kShownCards) {
    SceneObject* card = deck.app().resources().Instantiate(match::kCardTemplate, deck);
    auto* c = card->GetComponent<match::Card>();
    // Suit and rank go in both as plain values and as the made card; taking both from one entry
    // keeps them in agreement.
    c->SetCard(shown.suit, shown.number, match::SuitWord(shown.suit),
               match::MakeCard(shown.suit, shown.number), style, style);
    c->setOrder(10 + index);
    c->FlipForeFast();
    card->localPosition = {kFirstCardX + index * kCardStep, y, 0};
    card->localScale = {kCardScale, kCardScale, 1};
    ++index;
  }
}

// Shares the card rows' scale and step, so the backs match the faces in size and stand in the same
// columns.
void Backs(engine::Scene& scene, float y) {
  Caption(scene, "Backs", {kLeftColumn, y});
  const Vec2 size{look::kCardWorldWidth * kCardScale, look::kCardWorldHeight * kCardScale};
  for (int i = 0; i < look::kCardBackCount; ++i) {
    Picture(scene, "Back" + std::to_string(i), look::CardBackPicture(i),
            {kFirstCardX + i * kCardStep, y, 0}, size, 10);
  }
}

void Avatars(engine::Scene& scene) {
  constexpr int kColumns = 7;
  constexpr float kSize = 2.3f, kStep = 2.65f;
  Caption(scene, "Avatars", {kRightColumn, 13.0f});
  for (int i = 0; i < look::kAvatarCount; ++i) {
    // The remainder picks the column and the whole-number division the row: avatar 9 is in column
    // 2 of row 1, at x = 3.0 + 5.3 = 8.3 and y = 10.9 - 2.65 = 8.25. A fourth row would land at
    // 2.95, on the "Tables" caption.
    Vec3 at{kRightColumn + 1.4f + (i % kColumns) * kStep, 10.9f - (i / kColumns) * kStep, 0};
    Picture(scene, "Avatar" + std::to_string(i), look::AvatarPicture(i), at, {kSize, kSize});
  }
}

void Tables(engine::Scene& scene) {
  constexpr int kColumns = 4;
  constexpr float kWidth = 4.3f, kHeight = 2.42f, kStep = 4.65f;
  Caption(scene, "Tables", {kRightColumn, 2.9f});
  for (int i = 0; i < look::kTableCount; ++i) {
    // Table 5 falls in column 1 of row 1, at x = 3.8 + 4.65 = 8.45 and y = 0.95 - 2.75 = -1.8. A
    // third row, at -4.55, would meet the next caption.
    Vec3 at{kRightColumn + 2.2f + (i % kColumns) * kStep, 0.95f - (i / kColumns) * 2.75f, 0};
    Picture(scene, "Table" + std::to_string(i), look::TableThumbnailPicture(i), at,
            {kWidth, kHeight});
  }
}

void StylePreviews(engine::Scene& scene) {
  constexpr float kSize = 3.0f, kStep = 3.75f;
  Caption(scene, "Style previews", {kRightColumn, -4.3f});
  for (int i = 0; i < look::kCardStyleCount; ++i) {
    Picture(scene, "Preview" + std::to_string(i), look::CardStylePreviewPicture(i),
            {kRightColumn + 1.6f + i * kStep, -6.3f, 0}, {kSize, kSize});
  }
}

void Board(engine::Scene& scene) {
  Caption(scene, "Board", {kRightColumn, -8.55f});
  Picture(scene, "Pegboard", look::kPegboardPicture, {kRightColumn + 11.5f, -11.3f, 0},
          {22.5f, 4.78f});
}

}  // namespace

void BuildGallery(engine::Scene& scene) {
  SceneObject& camera = scene.CreateObject("Main Camera");
  camera.localPosition = {0, 0, -10};
  camera.AddComponent<engine::Camera>().orthographicSize = kCameraHalfHeight;
  // Twice the camera's half sizes fills its view exactly; the very low order keeps the backdrop
  // behind pictures of order 0 and 10.
  Picture(scene, "Background", look::BackgroundPicture(0), {0, 0, 10},
          {2 * kCameraHalfWidth, 2 * kCameraHalfHeight}, -1000);
  SceneObject& deck = scene.CreateObject("Cards");
  for (int style = 0; style < look::kCardStyleCount; ++style)
    CardRow(scene, deck, style, kTopRowY - style * kRowStep);
  // Follows the number of styles: each added style pushes the backs down by kRowStep, and the
  // extra 0.4 sets them apart from the faces.
  Backs(scene, kTopRowY - look::kCardStyleCount * kRowStep - 0.4f);
  Avatars(scene);
  Tables(scene);
  StylePreviews(scene);
  Board(scene);
}

}  // namespace scenes
