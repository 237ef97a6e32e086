// The eight card back designs: a white-edged card with a patterned panel, each in its own colours.
#include "art/CardBacks.h"

#include <cmath>
#include <iterator>

#include "art/ArtUnits.h"
#include "art/Draw.h"
#include "look/Counts.h"

namespace art {

namespace {

using draw::Rgb;

// White margin between the card edge and the patterned panel. The designs below draw in whole-card
// coordinates, often past the panel, and rely on the clip set in PaintCardBack to keep this margin
// clear.
constexpr double kInset = 12.0;
constexpr double kPanelX = kInset;
constexpr double kPanelY = kInset;
constexpr double kPanelW = kCardWidth - 2 * kInset;
constexpr double kPanelH = kCardHeight - 2 * kInset;
constexpr double kPanelRadius = 10.0;
constexpr double kCx = kCardWidth / 2.0;
constexpr double kCy = kCardHeight / 2.0;

constexpr Rgb kCardWhite = draw::FromBytes(252, 251, 247);
constexpr Rgb kEdge = draw::FromBytes(196, 192, 184);
constexpr Rgb kCream = draw::FromBytes(250, 240, 214);
constexpr Rgb kGold = draw::FromBytes(214, 176, 84);

// Strokes the current path and uses it up. After cairo_fill_preserve this outlines the shape just
// filled; after a plain fill there would be nothing left to stroke.
void Lines(cairo_t* cr, Rgb c, double alpha, double width) {
  draw::SetColour(cr, c, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// The corner radius shrinks by half the inset so that nested borders look parallel, and it stops
// at 2: inset 6 gives 7, inset 11 gives 4.5. Designs draw their borders last, over the pattern.
void PanelBorder(cairo_t* cr, Rgb c, double inset, double width, double alpha = 1.0) {
  draw::RoundedRect(cr, kPanelX + inset, kPanelY + inset, kPanelW - 2 * inset, kPanelH - 2 * inset,
                    std::max(2.0, kPanelRadius - inset / 2));
  Lines(cr, c, alpha, width);
}

// Paints everything inside the current clip, so it must come first in a design and would cover the
// white edge without the clip. Past the outer circle the gradient keeps its darkest colour.
void BaseFill(cairo_t* cr, Rgb base) {
  cairo_pattern_t* p = cairo_pattern_create_radial(kCx, kCy * 0.8, 20, kCx, kCy, kCardHeight * 0.7);
  draw::AddStop(p, 0, draw::Lighter(base, 0.12));
  draw::AddStop(p, 1, draw::Darker(base, 0.28));
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

// Adds lines at 45 degrees in both directions to the path and leaves the stroke to the caller. The
// range of d is wide because a line leaning right from -kCardHeight still reaches the lower left
// corner.
void DiagonalGrid(cairo_t* cr, double step) {
  for (double d = -kCardHeight; d < kCardWidth + kCardHeight; d += step) {
    draw::Polyline(cr, {{d, 0}, {d + kCardHeight, kCardHeight}});
    draw::Polyline(cr, {{d, 0}, {d - kCardHeight, kCardHeight}});
  }
}

void ClassicLattice(cairo_t* cr) {
  const Rgb base = draw::FromBytes(168, 24, 34);
  BaseFill(cr, base);
  DiagonalGrid(cr, 17.0);
  Lines(cr, draw::Lighter(base, 0.45), 0.55, 1.4);
  // The lattice lines cross on a half-step grid where the two indices add up to an even number.
  for (int j = 0; j * 8.5 < kCardHeight; ++j) {
    // Odd rows start half a step in, so dots fall at 0, 17, 34 in one row and 8.5, 25.5 in the
    // next.
    for (double x = (j % 2) * 8.5; x < kCardWidth; x += 17.0)
      draw::Circle(cr, x, j * 8.5, 1.6);
  }
  draw::SetColour(cr, kCream, 0.7);
  cairo_fill(cr);
  // A medallion in the middle carries the lattice's diamond.
  cairo_save(cr);
  cairo_translate(cr, kCx, kCy);
  cairo_scale(cr, 60, 80);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  draw::SetColour(cr, draw::Darker(base, 0.15));
  cairo_fill_preserve(cr);
  Lines(cr, kCream, 0.9, 3.0);
  cairo_move_to(cr, kCx, kCy - 52);
  cairo_curve_to(cr, kCx + 10, kCy - 20, kCx + 26, kCy - 8, kCx + 36, kCy);
  cairo_curve_to(cr, kCx + 26, kCy + 8, kCx + 10, kCy + 20, kCx, kCy + 52);
  cairo_curve_to(cr, kCx - 10, kCy + 20, kCx - 26, kCy + 8, kCx - 36, kCy);
  cairo_curve_to(cr, kCx - 26, kCy - 8, kCx - 10, kCy - 20, kCx, kCy - 52);
  cairo_close_path(cr);
  draw::SetColour(cr, kCream, 0.92);
  cairo_fill(cr);
  PanelBorder(cr, kCream, 6, 2.5, 0.9);
  PanelBorder(cr, kCream, 11, 1.0, 0.7);
}

// Adds circles whose centres are spread evenly on a ring; the caller strokes or fills them. The
// figure reaches ring + radius from its centre and, when the radius is larger, leaves a hole of
// radius - ring: 34 and 58 give 92 and 24.
void Guilloche(cairo_t* cr, double cx, double cy, double ring, double radius, int loops) {
  for (int k = 0; k < loops; ++k) {
    const double a = 2 * M_PI * k / loops;
    draw::Circle(cr, cx + ring * std::cos(a), cy + ring * std::sin(a), radius);
  }
}

void ClassicRosette(cairo_t* cr) {
  const Rgb base = draw::FromBytes(26, 62, 140);
  BaseFill(cr, base);
  DiagonalGrid(cr, 7.0);
  Lines(cr, draw::Lighter(base, 0.4), 0.22, 1.0);
  Guilloche(cr, kCx, kCy, 34, 58, 36);
  Lines(cr, kCream, 0.55, 1.1);
  Guilloche(cr, kCx, kCy, 14, 26, 24);
  Lines(cr, kCream, 0.7, 1.0);
  // The low bit of the index picks left or right, the high bit top or bottom. Each small rosette
  // reaches 8 + 16 = 24, so a centre 34 in from the panel edge leaves 10 units for the borders.
  for (int corner = 0; corner < 4; ++corner) {
    const double x = corner % 2 == 0 ? kPanelX + 34 : kPanelX + kPanelW - 34;
    const double y = corner / 2 == 0 ? kPanelY + 34 : kPanelY + kPanelH - 34;
    Guilloche(cr, x, y, 8, 16, 16);
    Lines(cr, kCream, 0.6, 0.9);
  }
  PanelBorder(cr, kCream, 5, 2.0, 0.9);
  PanelBorder(cr, kCream, 9, 1.0, 0.6);
}

void Chevrons(cairo_t* cr) {
  const Rgb base = draw::FromBytes(16, 100, 64);
  BaseFill(cr, base);
  constexpr double kStep = 16.0;
  constexpr double kTooth = 14.0;
  int row = 0;
  // Rows start one step above the card and end below it, so that the zigzag leaves no bare strip.
  // Even rows are gold and heavier, odd rows paler and thinner.
  for (double y = -kStep; y < kCardHeight + kStep; y += kStep, ++row) {
    cairo_move_to(cr, -kTooth, y);
    for (double x = -kTooth; x < kCardWidth + kTooth; x += 2 * kTooth) {
      cairo_line_to(cr, x + kTooth, y - kTooth * 0.6);
      cairo_line_to(cr, x + 2 * kTooth, y);
    }
    if (row % 2 == 0) {
      Lines(cr, kGold, 0.75, 2.2);
    } else {
      Lines(cr, draw::Lighter(base, 0.45), 0.45, 1.4);
    }
  }
  // A dark band across the middle holds a gold diamond.
  cairo_rectangle(cr, 0, kCy - 34, kCardWidth, 68);
  draw::SetColour(cr, draw::Darker(base, 0.35), 0.9);
  cairo_fill(cr);
  draw::Polyline(cr, {{0, kCy - 34}, {kCardWidth, kCy - 34}});
  draw::Polyline(cr, {{0, kCy + 34}, {kCardWidth, kCy + 34}});
  Lines(cr, kGold, 0.9, 2.0);
  draw::Polyline(cr, {{kCx, kCy - 26}, {kCx + 22, kCy}, {kCx, kCy + 26}, {kCx - 22, kCy}}, true);
  draw::VerticalGradient(cr, kCy - 26, kCy + 26, draw::Lighter(kGold, 0.35),
                         draw::Darker(kGold, 0.2));
  cairo_fill(cr);
  PanelBorder(cr, kGold, 5, 2.5);
}

void ArtDeco(cairo_t* cr) {
  const Rgb base = draw::FromBytes(22, 22, 28);
  BaseFill(cr, base);
  for (int half = 0; half < 2; ++half) {
    const double oy = half == 0 ? kPanelY + kPanelH : kPanelY;
    // Y grows downwards, so the fan rising from the bottom edge needs a negative direction and the
    // one hanging from the top a positive one.
    const double dir = half == 0 ? -1.0 : 1.0;
    for (int i = 0; i <= 18; ++i) {
      const double a = M_PI * i / 18.0;
      draw::Polyline(cr, {{kCx, oy}, {kCx + std::cos(a) * 260, oy + dir * std::sin(a) * 260}});
    }
    Lines(cr, kGold, 0.35, 1.2);
    for (int r = 1; r <= 4; ++r) {
      // Without a new sub-path, cairo_arc would join the end of the previous arc to the start of
      // this one with a straight line.
      cairo_new_sub_path(cr);
      // Cairo's angles run clockwise on screen, so pi to 2 pi draws the half circle above the
      // centre and 0 to pi the half below.
      if (half == 0) {
        cairo_arc(cr, kCx, oy, 26.0 * r, M_PI, 2 * M_PI);
      } else {
        cairo_arc(cr, kCx, oy, 26.0 * r, 0, M_PI);
      }
    }
    Lines(cr, kGold, 0.9, 2.0);
  }
  // A stepped gold lozenge in the middle.
  for (int i = 0; i < 3; ++i) {
    const double s = 44.0 - i * 12.0;
    draw::Polyline(cr, {{kCx, kCy - s * 1.3}, {kCx + s, kCy}, {kCx, kCy + s * 1.3}, {kCx - s, kCy}},
                   true);
    if (i == 2) {
      draw::SetColour(cr, kGold);
      cairo_fill(cr);
    } else {
      Lines(cr, kGold, 1.0, 2.0);
    }
  }
  PanelBorder(cr, kGold, 5, 2.0);
  PanelBorder(cr, kGold, 10, 1.0, 0.8);
}

// The four circles are set off by their own radius, so they all pass through the centre and the
// figure spans 2r each way: r = 26 reaches 52.
void Quatrefoil(cairo_t* cr, double x, double y, double r) {
  for (int k = 0; k < 4; ++k) {
    const double a = M_PI / 2 * k;
    draw::Circle(cr, x + std::cos(a) * r, y + std::sin(a) * r, r);
  }
}

void Damask(cairo_t* cr) {
  const Rgb base = draw::FromBytes(80, 34, 116);
  BaseFill(cr, base);
  constexpr double kStep = 36.0;
  int row = 0;
  for (double y = 0; y < kCardHeight + kStep; y += kStep / 2, ++row) {
    // Rows are half a step apart and odd ones shift by half a step, 18 units, which staggers the
    // motifs like bricks.
    const double shift = row % 2 == 0 ? 0 : kStep / 2;
    for (double x = -kStep + shift; x < kCardWidth + kStep; x += kStep) {
      Quatrefoil(cr, x, y, 6.5);
      draw::SetColour(cr, draw::Lighter(base, 0.22), 0.55);
      cairo_fill(cr);
      draw::Circle(cr, x, y, 2.2);
      draw::SetColour(cr, kGold, 0.85);
      cairo_fill(cr);
    }
  }
  Quatrefoil(cr, kCx, kCy, 26);
  draw::SetColour(cr, draw::Darker(base, 0.2));
  cairo_fill_preserve(cr);
  Lines(cr, kGold, 1.0, 2.5);
  Quatrefoil(cr, kCx, kCy, 12);
  draw::SetColour(cr, kGold, 0.9);
  cairo_fill(cr);
  PanelBorder(cr, kGold, 5, 2.5);
  PanelBorder(cr, kGold, 10, 1.0, 0.7);
}

// Starting at 30 degrees puts corners at the top and bottom and upright sides at left and right,
// as the row spacing in Honeycomb requires.
void Hexagon(cairo_t* cr, double x, double y, double r) {
  for (int k = 0; k < 6; ++k) {
    const double a = M_PI / 3 * k + M_PI / 6;
    if (k == 0) {
      cairo_move_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
    } else {
      cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
    }
  }
  cairo_close_path(cr);
}

void Honeycomb(cairo_t* cr) {
  const Rgb base = draw::FromBytes(0, 98, 112);
  BaseFill(cr, base);
  constexpr double kR = 15.0;
  // A hexagon of radius 15 is 15 * sqrt(3), about 26, wide, and its rows interlock at 1.5 * 15 =
  // 22.5. The cells are drawn with radius 13.5, which leaves gaps of about 2.6 between outlines,
  // enough for the 1.6 stroke.
  const double dx = kR * std::sqrt(3.0);
  int row = 0;
  for (double y = 0; y < kCardHeight + kR * 2; y += kR * 1.5, ++row) {
    for (double x = row % 2 == 0 ? 0 : dx / 2; x < kCardWidth + dx; x += dx)
      Hexagon(cr, x, y, kR - 1.5);
  }
  Lines(cr, draw::Lighter(base, 0.5), 0.5, 1.6);
  Hexagon(cr, kCx, kCy, 48);
  draw::SetColour(cr, draw::Darker(base, 0.3));
  cairo_fill_preserve(cr);
  Lines(cr, kGold, 1.0, 3.0);
  Hexagon(cr, kCx, kCy, 30);
  draw::VerticalGradient(cr, kCy - 30, kCy + 30, draw::Lighter(kGold, 0.3),
                         draw::Darker(kGold, 0.25));
  cairo_fill(cr);
  // The inner hexagon repeats the dark colour of the outer one, so the gold between them reads as
  // a ring.
  Hexagon(cr, kCx, kCy, 16);
  draw::SetColour(cr, draw::Darker(base, 0.3));
  cairo_fill(cr);
  PanelBorder(cr, kGold, 5, 2.5);
}

// Adds petals running from inner to inner + length, the first one at angle turn, in radians. Cairo
// stores path points already transformed, so the restore does not move them, and the caller's
// stroke is not affected by the rotation.
void Petals(cairo_t* cr, int count, double inner, double length, double width, double turn) {
  for (int k = 0; k < count; ++k) {
    cairo_save(cr);
    cairo_translate(cr, kCx, kCy);
    cairo_rotate(cr, 2 * M_PI * k / count + turn);
    cairo_move_to(cr, inner, 0);
    cairo_curve_to(cr, inner + length * 0.3, -width, inner + length * 0.7, -width, inner + length,
                   0);
    cairo_curve_to(cr, inner + length * 0.7, width, inner + length * 0.3, width, inner, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
  }
}

void Mandala(cairo_t* cr) {
  const Rgb base = draw::FromBytes(138, 16, 38);
  BaseFill(cr, base);
  for (double y = 8; y < kCardHeight; y += 14) {
    for (double x = 8; x < kCardWidth; x += 14)
      draw::Circle(cr, x, y, 1.3);
  }
  draw::SetColour(cr, kGold, 0.35);
  cairo_fill(cr);
  draw::Circle(cr, kCx, kCy, 92);
  draw::SetColour(cr, draw::Darker(base, 0.25), 0.85);
  cairo_fill_preserve(cr);
  Lines(cr, kGold, 0.9, 2.0);
  Petals(cr, 16, 50, 40, 9, 0);
  draw::SetColour(cr, kGold, 0.3);
  cairo_fill_preserve(cr);
  Lines(cr, kGold, 1.0, 1.5);
  // Twelve petals are 30 degrees apart, so pi / 12 turns them by half a gap. They reach 22 + 36 =
  // 58 and overlap the outer ring, which starts at 50, so they are painted after it.
  Petals(cr, 12, 22, 36, 10, M_PI / 12);
  draw::SetColour(cr, draw::Lighter(base, 0.15));
  cairo_fill_preserve(cr);
  Lines(cr, kGold, 1.0, 1.8);
  draw::Circle(cr, kCx, kCy, 18);
  draw::VerticalGradient(cr, kCy - 18, kCy + 18, draw::Lighter(kGold, 0.35),
                         draw::Darker(kGold, 0.2));
  cairo_fill(cr);
  // Here the circles are small enough to be separate beads: centres on a ring of 86 are about 11
  // apart, while each bead is 8 wide.
  Guilloche(cr, kCx, kCy, 86, 4, 48);
  draw::SetColour(cr, kGold, 0.9);
  cairo_fill(cr);
  PanelBorder(cr, kGold, 5, 2.5);
  PanelBorder(cr, kGold, 10, 1.0, 0.7);
}

// Corners alternate between the two radii, so there are twice as many as points. The first tip
// lies at angle turn, and -pi / 2 points it upwards.
void Star(cairo_t* cr, double x, double y, double big, double small, int points, double turn) {
  for (int k = 0; k < points * 2; ++k) {
    const double r = k % 2 == 0 ? big : small;
    const double a = M_PI * k / points + turn;
    if (k == 0) {
      cairo_move_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
    } else {
      cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
    }
  }
  cairo_close_path(cr);
}

void Compass(cairo_t* cr) {
  const Rgb base = draw::FromBytes(14, 22, 58);
  BaseFill(cr, base);
  // Position and size come from the index with a different second argument for each, and no random
  // state is kept here. A value of 0.5 gives a dot of radius 1.2 and opacity 0.6; above 0.93 it
  // becomes a small four-pointed star.
  for (uint32_t i = 0; i < 140; ++i) {
    const double x = draw::Hash01(i, 1) * kCardWidth;
    const double y = draw::Hash01(i, 2) * kCardHeight;
    const double s = draw::Hash01(i, 3);
    if (s > 0.93) {
      Star(cr, x, y, 5.0, 1.2, 4, 0);
      draw::SetColour(cr, kCream, 0.95);
    } else {
      draw::Circle(cr, x, y, 0.6 + s * 1.2);
      draw::SetColour(cr, kCream, 0.35 + s * 0.5);
    }
    cairo_fill(cr);
  }
  draw::Circle(cr, kCx, kCy, 70);
  Lines(cr, kGold, 0.8, 1.5);
  draw::Circle(cr, kCx, kCy, 62);
  Lines(cr, kGold, 0.6, 1.0);
  // The eight tips are 45 degrees apart and turned by half of that, so none is hidden behind the
  // four long points drawn next. At 58 they stay inside the ring of 62.
  Star(cr, kCx, kCy, 58, 10, 8, -M_PI / 2 + M_PI / 8);
  draw::SetColour(cr, draw::Darker(kGold, 0.35), 0.9);
  cairo_fill(cr);
  Star(cr, kCx, kCy, 78, 12, 4, -M_PI / 2);
  draw::VerticalGradient(cr, kCy - 78, kCy + 78, draw::Lighter(kGold, 0.3),
                         draw::Darker(kGold, 0.15));
  cairo_fill(cr);
  draw::Polyline(cr, {{kCx, kCy - 78}, {kCx, kCy + 78}});
  draw::Polyline(cr, {{kCx - 78, kCy}, {kCx + 78, kCy}});
  Lines(cr, draw::Darker(kGold, 0.45), 0.7, 1.0);
  draw::Circle(cr, kCx, kCy, 7);
  draw::SetColour(cr, base);
  cairo_fill(cr);
  PanelBorder(cr, kGold, 5, 2.0);
  PanelBorder(cr, kGold, 9, 1.0, 0.6);
}

using Design = void (*)(cairo_t*);
// The position in this table is the back number, so reordering it changes which design a number
// shows.
constexpr Design kDesigns[] = {ClassicLattice, ClassicRosette, Chevrons, ArtDeco,
                               Damask,         Honeycomb,      Mandala,  Compass};
constexpr int kDesignCount = static_cast<int>(std::size(kDesigns));
static_assert(kDesignCount == look::kCardBackCount, "a design for every card back");

}  // namespace

void PaintCardBack(cairo_t* cr, int back) {
  draw::RoundedRect(cr, 1, 1, kCardWidth - 2, kCardHeight - 2, kCardCornerRadius);
  draw::SetColour(cr, kCardWhite);
  cairo_fill_preserve(cr);
  draw::SetColour(cr, kEdge);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  cairo_save(cr);
  draw::RoundedRect(cr, kPanelX, kPanelY, kPanelW, kPanelH, kPanelRadius);
  // Clipping also clears the path, so the design starts with an empty one. The clip holds for the
  // design, the noise and the sheen until the restore.
  cairo_clip(cr);
  // A number outside the table, such as -1 or kDesignCount, falls back to the first design.
  kDesigns[back >= 0 && back < kDesignCount ? back : 0](cr);
  draw::PaintNoise(cr, 0.05);
  // A faint sheen from the top-left, as on a lacquered card.
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 0, kCardWidth, kCardHeight);
  // White fades from 0.14 in the corner to nothing at 45 percent of the diagonal and stays clear
  // beyond it.
  cairo_pattern_add_color_stop_rgba(sheen, 0.0, 1, 1, 1, 0.14);
  cairo_pattern_add_color_stop_rgba(sheen, 0.45, 1, 1, 1, 0.0);
  cairo_set_source(cr, sheen);
  cairo_paint(cr);
  cairo_pattern_destroy(sheen);
  cairo_restore(cr);
}

}  // namespace art
