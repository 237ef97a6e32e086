// The card pictures: face, shadow, highlight, suits of every style, style previews, whole faces.
#include <cmath>
#include <string>

#include "art/ArtUnits.h"
#include "art/CardBacks.h"
#include "art/CardFace.h"
#include "art/Draw.h"
#include "art/PictureCatalog.h"
#include "art/Suits.h"

static_assert(art::kFaceStyleCount == art::kStyleCount, "a face layout for every card style");

namespace art {

namespace {

using draw::Rgb;

constexpr Rgb kFaceTop = draw::FromBytes(255, 255, 255);
constexpr Rgb kFaceBottom = draw::FromBytes(245, 243, 238);
constexpr Rgb kFaceBorder = draw::FromBytes(196, 192, 184);
constexpr Rgb kGlowColour = draw::FromBytes(255, 214, 92);
constexpr int kGlowMargin = 20;
constexpr int kSuitMargin = 12;
constexpr double kShadowAlpha = 0.55;
constexpr int kShadowBlur = 14;

void FacePath(cairo_t* cr, double x, double y) {
  draw::RoundedRect(cr, x + 1.0, y + 1.0, kCardWidth - 2.0, kCardHeight - 2.0, kCardCornerRadius);
}

void PaintFace(cairo_t* cr) {
  FacePath(cr, 0, 0);
  draw::VerticalGradient(cr, 0, kCardHeight, kFaceTop, kFaceBottom);
  cairo_fill_preserve(cr);
  draw::SetColour(cr, kFaceBorder);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  draw::RoundedRect(cr, 5.5, 5.5, kCardWidth - 11.0, kCardHeight - 11.0, kCardCornerRadius - 4);
  draw::SetColour(cr, kFaceBorder, 0.25);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

void PaintShadow(cairo_t* cr, int w, int h) {
  draw::RoundedRect(cr, kShadowMargin, kShadowMargin, kCardWidth, kCardHeight, kCardCornerRadius);
  draw::SoftShadow(cr, w, h, kShadowBlur, 0, 0, kShadowAlpha);
  cairo_new_path(cr);
}

void PaintGlow(cairo_t* cr, int w, int h) {
  cairo_surface_t* ring = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* rc = cairo_create(ring);
  draw::RoundedRect(rc, kGlowMargin, kGlowMargin, kCardWidth, kCardHeight, kCardCornerRadius);
  cairo_set_line_width(rc, 14.0);
  cairo_stroke(rc);
  cairo_destroy(rc);
  draw::BlurAlpha(ring, 12);
  draw::SetColour(cr, kGlowColour);
  cairo_mask_surface(cr, ring, 0, 0);
  draw::SetColour(cr, kGlowColour, 0.6);
  cairo_mask_surface(cr, ring, 0, 0);
  cairo_surface_destroy(ring);
  draw::RoundedRect(cr, kGlowMargin, kGlowMargin, kCardWidth, kCardHeight, kCardCornerRadius);
  draw::SetColour(cr, draw::Lighter(kGlowColour, 0.4));
  cairo_set_line_width(cr, 3.0);
  cairo_stroke(cr);
}

const char* RankText(int number) {
  static const char* const kRanks[] = {"A", "2", "3",  "4", "5", "6", "7",
                                       "8", "9", "10", "J", "Q", "K"};
  return kRanks[number - 1];
}

// The face drawn at the origin of the current transformation.
void PaintComposedFace(cairo_t* cr, int style, int suit, int number) {
  const FaceLayout& layout = FaceLayoutFor(style);
  PaintFace(cr);
  draw::SetColour(cr, RankColour(style, suit));
  const bool ten = number == 10;
  cairo_save(cr);
  cairo_translate(cr, layout.rankX, layout.rankY);
  if (ten) cairo_scale(cr, 0.78, 1.0);
  draw::CentredText(cr, layout.fontFamily, layout.bold, false, layout.rankSize, 0, 0,
                    RankText(number));
  cairo_restore(cr);
  PaintSuit(cr, style, suit, layout.smallSuitX - layout.smallSuitSize / 2,
            layout.smallSuitY - layout.smallSuitSize / 2, layout.smallSuitSize);
  PaintSuit(cr, style, suit, layout.bigSuitX - layout.bigSuitSize / 2,
            layout.bigSuitY - layout.bigSuitSize / 2, layout.bigSuitSize);
}

// A fan of four cards in one style: every suit shows, the ace of hearts in front.
void PaintStylePreview(cairo_t* cr, int style, int w, int h) {
  struct Shown {
    int suit;
    int number;
  };
  constexpr Shown kFan[] = {{kClub, 13}, {kDiamond, 8}, {kSpade, 5}, {kHeart, 1}};
  constexpr double kScale = 0.62;
  constexpr double kSpread = 0.22;
  const int count = static_cast<int>(std::size(kFan));
  for (int i = 0; i < count; ++i) {
    const double angle = (i - (count - 1) / 2.0) * kSpread;
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h * 0.98);
    cairo_rotate(cr, angle);
    cairo_translate(cr, 0, -kCardHeight * kScale * 0.62);
    cairo_scale(cr, kScale, kScale);
    cairo_translate(cr, -kCardWidth / 2.0, -kCardHeight / 2.0);
    draw::RoundedRect(cr, 0, 0, kCardWidth, kCardHeight, kCardCornerRadius);
    draw::SoftShadow(cr, w, h, 8, 3, 4, 0.35);
    cairo_new_path(cr);
    PaintComposedFace(cr, style, kFan[i].suit, kFan[i].number);
    cairo_restore(cr);
  }
}

}  // namespace

std::optional<engine::Image> RenderCardFace(int style, int suit, int number) {
  if (style < 0 || style >= kStyleCount || suit < 0 || suit >= kSuitCount || number < 1 ||
      number > 13) {
    return std::nullopt;
  }
  draw::Canvas canvas(kCardWidth, kCardHeight);
  PaintComposedFace(canvas.Context(), style, suit, number);
  return canvas.Take();
}

void AddCardPictures(PictureList& list) {
  list.push_back({"Cards/Face", CentredInfo(kCardWidth, kCardHeight),
                  [](cairo_t* cr, int, int) { PaintFace(cr); }});
  list.push_back({"Cards/Shadow",
                  CentredInfo(kCardWidth + 2 * kShadowMargin, kCardHeight + 2 * kShadowMargin),
                  PaintShadow});
  list.push_back({"Cards/Glow",
                  CentredInfo(kCardWidth + 2 * kGlowMargin, kCardHeight + 2 * kGlowMargin),
                  PaintGlow});
  for (int style = 0; style < kStyleCount; ++style) {
    for (int suit = 0; suit < kSuitCount; ++suit) {
      list.push_back({"Cards/Types/Type" + std::to_string(style) + "/" + kSuitWords[suit],
                      CentredInfo(kSuitSize, kSuitSize), [style, suit](cairo_t* cr, int w, int) {
                        PaintSuit(cr, style, suit, kSuitMargin, kSuitMargin, w - 2 * kSuitMargin);
                      }});
    }
  }
  for (int back = 0; back < kCardBackDesignCount; ++back) {
    list.push_back({"Cards/CardBacks/CardBack" + std::to_string(back),
                    CentredInfo(kCardWidth, kCardHeight),
                    [back](cairo_t* cr, int, int) { PaintCardBack(cr, back); }});
  }
  for (int style = 0; style < kStyleCount; ++style) {
    list.push_back({"Cards/CardTypes/CardType" + std::to_string(style),
                    CentredInfo(kCardTypePreviewSize, kCardTypePreviewSize),
                    [style](cairo_t* cr, int w, int h) { PaintStylePreview(cr, style, w, h); }});
  }
}

}  // namespace art
