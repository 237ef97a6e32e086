// The card pictures: face, shadow, highlight, suits of every style, style previews, whole faces.
#include <cmath>
#include <iterator>

#include "art/ArtUnits.h"
#include "art/CardBacks.h"
#include "art/CardFace.h"
#include "art/Draw.h"
#include "art/PictureCatalog.h"
#include "art/Suits.h"
#include "look/Cards.h"
#include "look/Pictures.h"

namespace art {

namespace {

using draw::Rgb;
using look::kClub;
using look::kDiamond;
using look::kHeart;
using look::kSpade;

constexpr Rgb kFaceTop = draw::FromBytes(255, 255, 255);
constexpr Rgb kFaceBottom = draw::FromBytes(245, 243, 238);
constexpr Rgb kFaceBorder = draw::FromBytes(196, 192, 184);
constexpr Rgb kGlowColour = draw::FromBytes(255, 214, 92);
// PaintGlow strokes its ring 14 wide on the card edge, so 7 units fall outside and this margin
// leaves 13 more for the blur. PaintGlow and AddCardPictures must share the value, or the ring
// sits off centre.
constexpr int kGlowMargin = 20;
constexpr int kSuitMargin = 12;
constexpr double kShadowAlpha = 0.55;
constexpr int kShadowBlur = 14;

// The outline lies 1 unit inside the card, so that the border stroke, 2 wide, ends exactly at the
// card edge and is not cut off.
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

// The outline starts one shadow margin in, which matches the picture size set in AddCardPictures
// and leaves equal room for the blur on all sides.
void PaintShadow(cairo_t* cr, int w, int h) {
  draw::RoundedRect(cr, kShadowMargin, kShadowMargin, kCardWidth, kCardHeight, kCardCornerRadius);
  draw::SoftShadow(cr, w, h, kShadowBlur, 0, 0, kShadowAlpha);
  cairo_new_path(cr);
}

// The ring is drawn and blurred on a separate alpha-only surface, which then serves as a mask for
// the glow colour; a sharp thin outline goes on top.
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
  // A second pass strengthens the glow: where the mask is 0.5 over a clear picture, coverage rises
  // from 0.5 to 1 - 0.5 * 0.7 = 0.65.
  draw::SetColour(cr, kGlowColour, 0.6);
  cairo_mask_surface(cr, ring, 0, 0);
  cairo_surface_destroy(ring);
  draw::RoundedRect(cr, kGlowMargin, kGlowMargin, kCardWidth, kCardHeight, kCardCornerRadius);
  draw::SetColour(cr, draw::Lighter(kGlowColour, 0.4));
  cairo_set_line_width(cr, 3.0);
  cairo_stroke(cr);
}

// The face drawn at the origin of the current transformation.
void PaintComposedFace(cairo_t* cr, int style, int suit, int number) {
  const look::FaceLayout& layout = look::FaceLayoutFor(style);
  PaintFace(cr);
  draw::SetColour(cr, Colour(look::RankColour(style, suit)));
  const bool ten = number == 10;
  // With the origin moved to the rank position first, the ten is narrowed about its own centre.
  // The restore keeps the suits from being shifted or squeezed too.
  cairo_save(cr);
  cairo_translate(cr, layout.rankX, layout.rankY);
  if (ten) cairo_scale(cr, 0.78, 1.0);
  draw::CentredText(cr, layout.fontFamily, layout.bold, false, layout.rankSize, 0, 0,
                    look::RankText(number));
  cairo_restore(cr);
  // The layout holds suit centres but PaintSuit takes the top-left corner, so half the size comes
  // off: centre 40 with size 30 starts at 25.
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
    // Subtracting the middle index centres the fan on zero: the four cards turn by -0.33, -0.11,
    // 0.11 and 0.33 radians.
    const double angle = (i - (count - 1) / 2.0) * kSpread;
    cairo_save(cr);
    // The card goes through these steps in reverse order: centred on the origin, shrunk, lifted,
    // then turned about a point near the bottom of the picture. The lift is 0.62 * 0.62 = 0.38 of
    // the card height and half the shrunken card is 0.31, so the pivot lies just below the card.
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

// Court emblems for the jack, queen and king: gold regalia with jewels in the suit colour.
constexpr Rgb kCourtGold = draw::FromBytes(236, 184, 64);
constexpr Rgb kPearl = draw::FromBytes(252, 248, 236);
// The court painters use fixed coordinates laid out for a square of 200 and are given no size, so
// changing this value alone does not rescale the emblems.
constexpr int kCourtSize = 200;

// Fills and outlines the current path, then leaves it empty for the next shape. The two heights
// are in the same coordinates as that shape.
void GoldFill(cairo_t* cr, double top, double bottom) {
  draw::VerticalGradient(cr, top, bottom, draw::Lighter(kCourtGold, 0.45),
                         draw::Darker(kCourtGold, 0.25));
  cairo_fill_preserve(cr);
  draw::SetColour(cr, draw::Darker(kCourtGold, 0.5));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void Jewel(cairo_t* cr, double x, double y, double r, Rgb colour) {
  draw::Circle(cr, x, y, r);
  cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, 0, x, y, r);
  draw::AddStop(p, 0, draw::Lighter(colour, 0.6));
  draw::AddStop(p, 1, draw::Darker(colour, 0.2));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Crown(cairo_t* cr, Rgb accent) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  draw::Polyline(cr, {{30, 150}, {22, 70}, {62, 110}, {100, 52}, {138, 110}, {178, 70}, {170, 150}},
                 true);
  GoldFill(cr, 52, 150);
  draw::RoundedRect(cr, 26, 142, 148, 28, 8);
  GoldFill(cr, 142, 170);
  // The balls come after the body so that they cover its tips. The middle tip is at 52 rather than
  // 70, so its ball sits at 44 instead of 64.
  for (const double x : {22.0, 100.0, 178.0}) {
    draw::Circle(cr, x, x == 100.0 ? 44 : 64, 9);
    GoldFill(cr, 34, 74);
  }
  for (int i = 0; i < 3; ++i)
    Jewel(cr, 60 + i * 40, 156, i == 1 ? 9 : 7, i == 1 ? accent : kPearl);
  Jewel(cr, 100, 110, 11, accent);
}

void Tiara(cairo_t* cr, Rgb accent) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, 24, 160);
  cairo_curve_to(cr, 30, 120, 60, 104, 72, 112);
  cairo_curve_to(cr, 80, 90, 88, 70, 100, 56);
  cairo_curve_to(cr, 112, 70, 120, 90, 128, 112);
  cairo_curve_to(cr, 140, 104, 170, 120, 176, 160);
  cairo_curve_to(cr, 130, 146, 70, 146, 24, 160);
  cairo_close_path(cr);
  GoldFill(cr, 56, 160);
  // Nine pearls follow a shallow arch along the base: the ends are at (34, 150) and (166, 150),
  // the middle one at (100, 142).
  for (int i = 0; i < 9; ++i) {
    const double t = i / 8.0;
    draw::Circle(cr, 34 + t * 132, 150 - std::sin(t * M_PI) * 8, 4.5);
  }
  draw::SetColour(cr, kPearl);
  cairo_fill(cr);
  // Scaling a unit circle gives the oval setting. The scale is undone before the stroke, otherwise
  // the line width would be stretched by 14 and 20 as well.
  cairo_save(cr);
  cairo_translate(cr, 100, 104);
  cairo_scale(cr, 14, 20);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  draw::SetColour(cr, draw::Darker(kCourtGold, 0.45));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, 100, 104);
  cairo_scale(cr, 1, 20.0 / 14.0);
  Jewel(cr, 0, 0, 13, accent);
  cairo_restore(cr);
  Jewel(cr, 100, 50, 8, kPearl);
}

void Cap(cairo_t* cr, Rgb accent) {
  // A plume sweeping up behind a soft cap with a gold band: a leaf-shaped vane and its quill.
  cairo_move_to(cr, 112, 128);
  cairo_curve_to(cr, 118, 80, 150, 40, 190, 18);
  cairo_curve_to(cr, 176, 60, 160, 104, 124, 134);
  cairo_close_path(cr);
  draw::VerticalGradient(cr, 18, 134, kPearl, draw::Darker(kPearl, 0.12));
  cairo_fill_preserve(cr);
  draw::SetColour(cr, draw::Darker(kPearl, 0.35));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, 118, 132);
  cairo_curve_to(cr, 130, 90, 156, 52, 188, 20);
  // Six short barbs start along the straight line from (118, 132) towards (184, 24), which stays
  // near the curved quill.
  for (int i = 1; i < 7; ++i) {
    const double t = i / 7.0;
    const double qx = 118 + t * 66;
    const double qy = 132 - t * 108;
    cairo_move_to(cr, qx, qy);
    cairo_line_to(cr, qx + 10, qy + 4);
  }
  draw::SetColour(cr, draw::Darker(kPearl, 0.4));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The body is painted over the plume's lower end, and the gold band then hides the body's lower
  // edge, so the three parts must keep this order.
  cairo_move_to(cr, 24, 140);
  cairo_curve_to(cr, 4, 100, 40, 62, 96, 58);
  cairo_curve_to(cr, 170, 54, 200, 104, 176, 140);
  cairo_close_path(cr);
  draw::VerticalGradient(cr, 60, 140, draw::Lighter(accent, 0.25), draw::Darker(accent, 0.2));
  cairo_fill_preserve(cr);
  draw::SetColour(cr, draw::Darker(accent, 0.45));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  draw::RoundedRect(cr, 20, 132, 160, 26, 10);
  GoldFill(cr, 132, 158);
  Jewel(cr, 100, 145, 8, kPearl);
}

// The emblems of the jack, queen and king, in number order.
using CourtPainter = void (*)(cairo_t*, Rgb);
constexpr CourtPainter kCourts[] = {Cap, Tiara, Crown};
// AddCardPictures indexes the table by number minus the jack's number. A wrong count stops the
// build, but a wrong order would not be noticed.
static_assert(std::size(kCourts) == look::kKingNumber - look::kJackNumber + 1, "every court");

}  // namespace

std::optional<engine::Image> RenderCardFace(int style, int suit, int number) {
  // Suits count from 0 but numbers from 1, the ace, so number 0 is refused. Bad input returns
  // nothing before a canvas is made.
  if (!look::IsCardStyle(style) || suit < 0 || suit >= look::kSuitCount || number < 1 ||
      number > look::kKingNumber) {
    return std::nullopt;
  }
  draw::Canvas canvas(kCardWidth, kCardHeight);
  PaintComposedFace(canvas.Context(), style, suit, number);
  return canvas.Take();
}

// Appends to the list without clearing it. Each entry pairs a name and size with a painter, and
// the loop values are captured by copy because the list keeps the painters after the loops have
// ended.
void AddCardPictures(PictureList& list) {
  list.push_back({look::kCardFacePicture, CentredInfo(kCardWidth, kCardHeight),
                  [](cairo_t* cr, int, int) { PaintFace(cr); }});
  list.push_back({look::kCardShadowPicture,
                  CentredInfo(kCardWidth + 2 * kShadowMargin, kCardHeight + 2 * kShadowMargin),
                  PaintShadow});
  list.push_back({look::kCardGlowPicture,
                  CentredInfo(kCardWidth + 2 * kGlowMargin, kCardHeight + 2 * kGlowMargin),
                  PaintGlow});
  for (int style = 0; style < look::kCardStyleCount; ++style) {
    for (int suit = 0; suit < look::kSuitCount; ++suit) {
      list.push_back({look::SuitPicture(style, look::SuitWord(suit)),
                      CentredInfo(kSuitSize, kSuitSize), [style, suit](cairo_t* cr, int w, int) {
                        PaintSuit(cr, style, suit, kSuitMargin, kSuitMargin, w - 2 * kSuitMargin);
                      }});
    }
  }
  for (int back = 0; back < look::kCardBackCount; ++back) {
    list.push_back({look::CardBackPicture(back), CentredInfo(kCardWidth, kCardHeight),
                    [back](cairo_t* cr, int, int) { PaintCardBack(cr, back); }});
  }
  // The court emblems come in a red and a dark accent; they fit any style.
  for (int number = look::kJackNumber; number <= look::kKingNumber; ++number) {
    const CourtPainter paint = kCourts[number - look::kJackNumber];
    // The red accent is looked up when the emblem is painted, from the hearts of style 0; the dark
    // one is a fixed blue.
    list.push_back(
        {look::CourtPicture(number, true), CentredInfo(kCourtSize, kCourtSize),
         [paint](cairo_t* cr, int, int) { paint(cr, Colour(look::RankColour(0, kHeart))); }});
    list.push_back({look::CourtPicture(number, false), CentredInfo(kCourtSize, kCourtSize),
                    [paint](cairo_t* cr, int, int) { paint(cr, draw::FromBytes(40, 64, 120)); }});
  }
  for (int style = 0; style < look::kCardStyleCount; ++style) {
    list.push_back({look::CardStylePreviewPicture(style),
                    CentredInfo(kCardTypePreviewSize, kCardTypePreviewSize),
                    [style](cairo_t* cr, int w, int h) { PaintStylePreview(cr, style, w, h); }});
  }
}

}  // namespace art
