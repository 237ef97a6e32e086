// The pegboard: the wooden board, its pegs, the hole markers and where each hole lies.
#include <cmath>
#include <cstdio>
#include <iterator>

#include "art/ArtUnits.h"
#include "art/Draw.h"
#include "art/PictureCatalog.h"
#include "art/Suits.h"
#include "art/Texture.h"
#include "look/Pegboard.h"
#include "look/Pictures.h"

namespace art {

namespace {

using draw::Rgb;

namespace board = look::pegboard;
using board::ColumnX;
using board::kComputerTrack;
using board::kGameHoleX;
using board::kHolesPerGroup;
using board::kHolesPerRow;
using board::kHumanTrack;
using board::kInnerRowY;
using board::kMiddleY;
using board::kOuterRowY;
using board::kStartHoleX;
using board::TrackY;

// Used for the track and start holes; the game hole passes its own larger radius to Hole.
constexpr double kHoleRadius = 5.5;
// The hole numbers, large enough to read on a 720-line window with the board at its smallest.
constexpr double kNumberSize = 32;
constexpr double kNumberBelowRow = 36;
constexpr double kGameNumberBelowHole = 40;

// Gap between the picture's edge and the board. BoardBody leaves 4 px more at the bottom, so the
// board ends 10 px above the lower edge.
constexpr double kBoardInset = 6.0;
constexpr double kBoardRadius = 64.0;
constexpr Rgb kMaple = draw::FromBytes(200, 146, 88);
constexpr Rgb kWalnut = draw::FromBytes(92, 56, 32);
constexpr Rgb kInlay = draw::FromBytes(166, 112, 62);
constexpr Rgb kBrass = draw::FromBytes(222, 184, 96);
constexpr Rgb kHoleDark = draw::FromBytes(28, 16, 8);

// Peg pictures: a pin seen from above and in front, its tip (the pivot) in the hole.
constexpr int kPegWidth = 26;
// The tip lies at 60 x 0.92 = 55.2 px from the top, which leaves room below it for the shaft's
// rounded end.
constexpr int kPegHeight = 60;
// Used both to draw the tip and as the picture's pivot, so the two cannot drift apart and a peg's
// position is the point where its tip stands.
constexpr float kPegPivotY = 0.92f;
constexpr int kMarkerSize = 26;
constexpr int kGameMarkerSize = 52;

// The colours of look::kPegPictures, in its order.
constexpr Rgb kPegColours[] = {draw::FromBytes(255, 222, 80), draw::FromBytes(231, 26, 85),
                               draw::FromBytes(40, 118, 226), draw::FromBytes(36, 170, 96)};
// Checks the number of colours, not their order; a swap in either list would give a peg the wrong
// colour without stopping the build.
static_assert(std::size(kPegColours) == std::size(look::kPegPictures), "a colour for every peg");

void Hole(cairo_t* cr, double x, double y, double r) {
  // A lit lower lip, the dark shaft and a shadow under the upper rim.
  draw::Circle(cr, x, y + 0.8, r + 1.2);
  draw::SetColour(cr, draw::Lighter(kMaple, 0.45), 0.7);
  cairo_fill(cr);
  // The gradient's centre is moved down by 0.3 r, so the rim shade forms a wider band at the top
  // of the hole than at the bottom.
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y + r * 0.3, 0, x, y, r);
  draw::AddStop(p, 0, kHoleDark);
  draw::AddStop(p, 0.7, kHoleDark);
  draw::AddStop(p, 1, draw::Darker(kWalnut, 0.3));
  draw::Circle(cr, x, y, r);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Lays down the shadow, the wood, the bevel and the outline, in that order. The grain is shaded on
// a canvas of its own that fills the whole rectangle, and the rounded clip then gives it the
// board's shape.
void BoardBody(cairo_t* cr, int w, int h) {
  draw::RoundedRect(cr, kBoardInset, kBoardInset, w - 2 * kBoardInset, h - 2 * kBoardInset - 4,
                    kBoardRadius);
  draw::SoftShadow(cr, w, h, 8, 0, 5, 0.55);
  // Drops the outline used for the shadow, so that it does not become part of the clip path below.
  cairo_new_path(cr);
  draw::Canvas wood(w, h);
  texture::Wood grain;
  grain.colour = kMaple;
  grain.plankHeight = h * 2.0;
  grain.vignette = 0.25;
  grain.seed = 41;
  grain.stripes = 0.07;
  grain.ringSpacing = 2.2;
  grain.joints = false;
  texture::ShadeWood(texture::TargetOf(wood.Surface(), 1.0), grain);
  // Tells cairo that the surface's pixels were changed outside its own drawing calls, which it
  // requires before the surface is used again.
  cairo_surface_mark_dirty(wood.Surface());
  cairo_save(cr);
  draw::RoundedRect(cr, kBoardInset, kBoardInset, w - 2 * kBoardInset, h - 2 * kBoardInset - 4,
                    kBoardRadius);
  cairo_clip(cr);
  cairo_set_source_surface(cr, wood.Surface(), 0, 0);
  cairo_paint(cr);
  // Bevel: light along the top edge, shade along the bottom.
  cairo_pattern_t* bevel = cairo_pattern_create_linear(0, kBoardInset, 0, h - kBoardInset);
  cairo_pattern_add_color_stop_rgba(bevel, 0.0, 1, 1, 1, 0.28);
  // Light fades out at 6% of the height and shade begins at 92%; both stops are fully transparent,
  // so the wood between them is unchanged.
  cairo_pattern_add_color_stop_rgba(bevel, 0.06, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(bevel, 0.92, 0, 0, 0, 0.0);
  cairo_pattern_add_color_stop_rgba(bevel, 1.0, 0, 0, 0, 0.35);
  cairo_set_source(cr, bevel);
  cairo_paint(cr);
  cairo_pattern_destroy(bevel);
  cairo_restore(cr);
  // Half a pixel inside the body's edge, so the 1.5 px line straddles that edge and covers the rim
  // left by the clip.
  draw::RoundedRect(cr, kBoardInset + 0.5, kBoardInset + 0.5, w - 2 * kBoardInset - 1,
                    h - 2 * kBoardInset - 5, kBoardRadius);
  draw::SetColour(cr, draw::Darker(kMaple, 0.55), 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// A walnut inlay under each track's two rows, edged with a thin brass line.
void TrackInlay(cairo_t* cr, int track) {
  // Takes the smaller y of the two rows, so the same code works whichever of them is the upper one
  // on this track.
  const double top = std::min(TrackY(track, kOuterRowY), TrackY(track, kInnerRowY)) - 20;
  const double x = kStartHoleX - 24;
  const double width = ColumnX(kHolesPerRow - 1) + 24 - x;
  draw::RoundedRect(cr, x, top, width, 84, 20);
  draw::VerticalGradient(cr, top, top + 84, draw::Darker(kInlay, 0.04),
                         draw::Lighter(kInlay, 0.06));
  // Keeps the path, so the brass line follows the very edge of the filled inlay.
  cairo_fill_preserve(cr);
  draw::SetColour(cr, kBrass, 0.75);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Fine lines between the groups of five.
  for (int g = 1; g < kHolesPerRow / kHolesPerGroup; ++g) {
    // Midway between the last column of one group and the first of the next: with five to a group,
    // g = 1 falls between columns 4 and 5, counted from 0.
    const double gx = (ColumnX(g * kHolesPerGroup - 1) + ColumnX(g * kHolesPerGroup)) / 2;
    draw::Polyline(cr, {{gx, top + 8}, {gx, top + 76}});
  }
  draw::SetColour(cr, draw::Darker(kInlay, 0.4), 0.35);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

// Writes every tenth hole number. Numbers up to 60 appear once for each track, while 70 to 120
// appear once in the middle and serve both.
void Labels(cairo_t* cr) {
  char text[8];
  draw::SetColour(cr, draw::Darker(kWalnut, 0.25), 0.85);
  for (int n = 10; n <= 60; n += 10) {
    const double x = ColumnX(n - 1);
    std::snprintf(text, sizeof(text), "%d", n);
    draw::CentredText(cr, "DejaVu Sans", true, false, kNumberSize, x, kOuterRowY + kNumberBelowRow,
                      text);
    // The offset is subtracted here because this row is the mirror image of the first, so both
    // sets of numbers keep the same distance from their rows.
    draw::CentredText(cr, "DejaVu Sans", true, false, kNumberSize, x,
                      board::kHeight - kOuterRowY - kNumberBelowRow, text);
  }
  for (int n = 70; n <= 120; n += 10) {
    std::snprintf(text, sizeof(text), "%d", n);
    // The second row runs back towards the start, so columns fall as numbers rise: with 60 holes
    // to a row, 70 stands at column 50 and 120 at column 0.
    draw::CentredText(cr, "DejaVu Sans", true, false, kNumberSize, ColumnX(kHolesPerRow * 2 - n),
                      kMiddleY, text);
  }
}

// The one finishing hole, shared by both tracks and so placed on the middle line. Discs of radius
// 19 and 15 leave a 4 px walnut ring around the brass plate.
void GameHole(cairo_t* cr) {
  draw::Circle(cr, kGameHoleX, kMiddleY, 19);
  draw::SetColour(cr, draw::Darker(kWalnut, 0.2));
  cairo_fill(cr);
  draw::Circle(cr, kGameHoleX, kMiddleY, 15);
  draw::VerticalGradient(cr, kMiddleY - 15, kMiddleY + 15, draw::Lighter(kBrass, 0.35),
                         draw::Darker(kBrass, 0.3));
  cairo_fill(cr);
  Hole(cr, kGameHoleX, kMiddleY, 7.5);
  draw::SetColour(cr, draw::Darker(kWalnut, 0.25), 0.85);
  draw::CentredText(cr, "DejaVu Serif", true, false, kNumberSize, kGameHoleX,
                    kMiddleY + kGameNumberBelowHole, "121");
}

// The four suits inlaid at the far end, where the tracks turn back.
void EndInlays(cairo_t* cr) {
  constexpr double kSize = 30;
  const double x = ColumnX(kHolesPerRow - 1) + 44 - kSize / 2;
  // Heights in board pixels, one for each suit; the loop runs to look::kSuitCount, so a further
  // suit needs a further entry.
  const double ys[] = {64, 122, 188, 246};
  for (int suit = 0; suit < look::kSuitCount; ++suit)
    PaintSuit(cr, 4, suit, x, ys[suit] - kSize / 2 + 8, kSize);
}

// Draws the board first and the small holes last, so that no inlay or label covers a hole.
// Positions come from look::pegboard in board pixels and are not scaled by w and h, so the picture
// has to be registered at board::kWidth x board::kHeight.
void PaintPegboard(cairo_t* cr, int w, int h) {
  BoardBody(cr, w, h);
  TrackInlay(cr, kHumanTrack);
  TrackInlay(cr, kComputerTrack);
  Labels(cr);
  GameHole(cr);
  EndInlays(cr);
  for (int track = 0; track < 2; ++track) {
    for (int hole = 1; hole <= board::kHolesPerTrack; ++hole) {
      // The result is used directly, so the loops must stay within the numbers that name a hole:
      // track holes count from 1, start holes from 0.
      const auto c = board::HolePixel(track, hole);
      Hole(cr, c->x, c->y, kHoleRadius);
    }
    for (int peg = 0; peg < board::kStartHolesPerTrack; ++peg) {
      const auto c = board::StartHolePixel(track, peg);
      // A brass ring 4 px outside the hole marks it as a start hole.
      draw::Circle(cr, c->x, c->y, kHoleRadius + 4);
      draw::SetColour(cr, kBrass, 0.8);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      Hole(cr, c->x, c->y, kHoleRadius);
    }
  }
}

// Draws the shaft and then the head over its upper end. At 26 x 60 px the head has radius 11 and
// is centred at y 13, and the shaft narrows from 10 px to 6 px at the tip.
void PaintPeg(cairo_t* cr, Rgb colour, int w, int h) {
  const double cx = w / 2.0;
  const double tip = h * kPegPivotY;
  const double headR = w / 2.0 - 2;
  const double headY = headR + 2;
  // The shaft: a tapered cylinder, lit from the left.
  draw::Polyline(cr, {{cx - 5, headY}, {cx + 5, headY}, {cx + 3, tip}});
  // Continues from the polyline's last point, which was left open for this, and rounds off the
  // tip.
  cairo_curve_to(cr, cx + 3, tip + 3, cx - 3, tip + 3, cx - 3, tip);
  cairo_close_path(cr);
  cairo_pattern_t* shaft = cairo_pattern_create_linear(cx - 5, 0, cx + 5, 0);
  draw::AddStop(shaft, 0, draw::Lighter(colour, 0.3));
  draw::AddStop(shaft, 0.4, colour);
  draw::AddStop(shaft, 1, draw::Darker(colour, 0.45));
  cairo_set_source(cr, shaft);
  cairo_fill(cr);
  cairo_pattern_destroy(shaft);
  // The head: a glossy ball with a dark rim.
  draw::Circle(cr, cx, headY, headR);
  cairo_pattern_t* head =
      cairo_pattern_create_radial(cx - headR * 0.35, headY - headR * 0.4, 1, cx, headY, headR);
  draw::AddStop(head, 0, draw::Lighter(colour, 0.75));
  draw::AddStop(head, 0.45, colour);
  draw::AddStop(head, 1, draw::Darker(colour, 0.4));
  cairo_set_source(cr, head);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(head);
  draw::SetColour(cr, draw::Darker(colour, 0.55), 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  draw::Circle(cr, cx - headR * 0.35, headY - headR * 0.4, headR * 0.25);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_fill(cr);
}

// Uses an ellipse as the outline for a soft shadow and then discards it unfilled. At 30 x 16 px
// its radii are 11 and 5, which leaves a margin for the blur.
void PaintPegShadow(cairo_t* cr, int w, int h) {
  cairo_save(cr);
  cairo_translate(cr, w / 2.0, h / 2.0);
  cairo_scale(cr, w / 2.0 - 4, h / 2.0 - 3);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  draw::SoftShadow(cr, w, h, 4, 0, 0, 0.5);
  cairo_new_path(cr);
}

// A soft white ring; the game tints it in the player's colour.
void PaintMarker(cairo_t* cr, int w, bool star) {
  const double c = w / 2.0;
  cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 0, c, c, w / 2.0);
  cairo_pattern_add_color_stop_rgba(glow, 0.0, 1, 1, 1, 0.0);
  // Clear up to 45% of the radius, brightest at 62%: for the 26 px marker that is a ring about 8
  // px from the centre. Beyond the last stop cairo repeats its transparent colour, so the corners
  // stay clear.
  cairo_pattern_add_color_stop_rgba(glow, 0.45, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(glow, 0.62, 1, 1, 1, 1.0);
  cairo_pattern_add_color_stop_rgba(glow, 0.78, 1, 1, 1, 0.55);
  cairo_pattern_add_color_stop_rgba(glow, 1.0, 1, 1, 1, 0.0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  if (!star) return;
  for (int k = 0; k < 8; ++k) {
    const double a = M_PI / 4 * k;
    // Eight short rays outside the ring's brightest part: on the 52 px marker they run from about
    // 19 to 25 px from the centre.
    draw::Polyline(cr, {{c + std::cos(a) * w * 0.36, c + std::sin(a) * w * 0.36},
                        {c + std::cos(a) * w * 0.48, c + std::sin(a) * w * 0.48}});
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_set_line_width(cr, 2.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

}  // namespace

// Registers the board and its movable parts at the same pixels per unit, so that pegs, shadow and
// markers match the scale of the holes.
void AddBoardPictures(PictureList& list) {
  list.push_back({look::kPegboardPicture,
                  CentredInfo(board::kWidth, board::kHeight, board::kPixelsPerUnit),
                  PaintPegboard});
  for (size_t i = 0; i < std::size(kPegColours); ++i) {
    PictureInfo info = CentredInfo(kPegWidth, kPegHeight, board::kPixelsPerUnit);
    // Replaces the central pivot, since a peg is placed by its tip.
    info.pivotY = kPegPivotY;
    // A local copy that the painter captures by value, because the painter outlives this turn of
    // the loop.
    const Rgb colour = kPegColours[i];
    list.push_back({look::kPegPictures[i], info,
                    [colour](cairo_t* cr, int w, int h) { PaintPeg(cr, colour, w, h); }});
  }
  list.push_back(
      {look::kPegShadowPicture, CentredInfo(30, 16, board::kPixelsPerUnit), PaintPegShadow});
  list.push_back({look::kHoleMarkerPicture,
                  CentredInfo(kMarkerSize, kMarkerSize, board::kPixelsPerUnit),
                  [](cairo_t* cr, int w, int) { PaintMarker(cr, w, false); }});
  list.push_back({look::kGameHoleMarkerPicture,
                  CentredInfo(kGameMarkerSize, kGameMarkerSize, board::kPixelsPerUnit),
                  [](cairo_t* cr, int w, int) { PaintMarker(cr, w, true); }});
}

}  // namespace art
