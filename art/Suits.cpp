// The suit shapes in three families of outline, and the finishes that make the six card styles.
#include "art/Suits.h"

#include <cmath>
#include <iterator>

namespace art {

namespace {

using draw::Rgb;

enum class Shape { kClassic, kChunky, kGeometric };

using look::kClub;
using look::kHeart;
using look::kSpade;

// The outline family of each card style; the colours come from the look catalogue.
constexpr Shape kShapes[] = {Shape::kClassic,   Shape::kChunky,  Shape::kClassic,
                             Shape::kGeometric, Shape::kClassic, Shape::kClassic};
static_assert(std::size(kShapes) == look::kCardStyleCount, "an outline for every card style");

constexpr Rgb kEngravingLight = draw::FromBytes(255, 244, 226);
constexpr int kEngravedStyle = 4;
constexpr int kGlossyStyle = 5;
constexpr int kChunkyStyle = 1;
constexpr double kBox = 100.0;

// The point where a line from p touches the circle (c, r), on the left or on the right side.
void Tangent(double px, double py, double cx, double cy, double r, bool left, double& tx,
             double& ty) {
  const double dx = cx - px;
  const double dy = cy - py;
  const double d = std::hypot(dx, dy);
  const double base = std::atan2(dy, dx);
  const double off = std::asin(r / d);
  const double len = std::sqrt(d * d - r * r);
  const double ax = px + std::cos(base + off) * len;
  const double ay = py + std::sin(base + off) * len;
  const double bx = px + std::cos(base - off) * len;
  const double by = py + std::sin(base - off) * len;
  const bool firstIsLeft = ax < bx;
  tx = firstIsLeft == left ? ax : bx;
  ty = firstIsLeft == left ? ay : by;
}

// Every sub-path runs clockwise on screen, so the winding fill joins overlapping parts.
void ClassicHeart(cairo_t* cr, bool chunky) {
  const double side = chunky ? 2.0 : 4.0;
  cairo_move_to(cr, 50, 91);
  cairo_curve_to(cr, 38, 77, side, 60, side, 33);
  cairo_curve_to(cr, side, 16, 16, 6, 28, 6);
  cairo_curve_to(cr, 38, 6, 46, 12, 50, chunky ? 24 : 22);
  cairo_curve_to(cr, 54, 12, 62, 6, 72, 6);
  cairo_curve_to(cr, 84, 6, 100 - side, 16, 100 - side, 33);
  cairo_curve_to(cr, 100 - side, 60, 62, 77, 50, 91);
  cairo_close_path(cr);
}

void ClassicDiamond(cairo_t* cr, bool chunky) {
  const double half = chunky ? 42.0 : 37.0;
  const double bow = chunky ? 8.0 : 12.0;
  cairo_move_to(cr, 50, 4);
  cairo_curve_to(cr, 50 + bow, 4 + 18, 50 + half - bow, 50 - 12, 50 + half, 50);
  cairo_curve_to(cr, 50 + half - bow, 50 + 12, 50 + bow, 96 - 18, 50, 96);
  cairo_curve_to(cr, 50 - bow, 96 - 18, 50 - half + bow, 50 + 12, 50 - half, 50);
  cairo_curve_to(cr, 50 - half + bow, 50 - 12, 50 - bow, 4 + 18, 50, 4);
  cairo_close_path(cr);
}

void Stem(cairo_t* cr, double top, double halfTop, double halfBottom) {
  cairo_move_to(cr, 50 + halfTop, top);
  cairo_curve_to(cr, 50 + halfTop, top + 20, 50 + halfBottom * 0.6, 88, 50 + halfBottom, 96);
  cairo_line_to(cr, 50 - halfBottom, 96);
  cairo_curve_to(cr, 50 - halfBottom * 0.6, 88, 50 - halfTop, top + 20, 50 - halfTop, top);
  cairo_close_path(cr);
}

void ClassicSpade(cairo_t* cr, bool chunky) {
  const double side = chunky ? 2.0 : 5.0;
  cairo_move_to(cr, 50, 3);
  cairo_curve_to(cr, 62, 22, 100 - side, 38, 100 - side, 60);
  cairo_curve_to(cr, 100 - side, 74, 86, 82, 74, 82);
  cairo_curve_to(cr, 64, 82, 56, 77, 50, 68);
  cairo_curve_to(cr, 44, 77, 36, 82, 26, 82);
  cairo_curve_to(cr, 14, 82, side, 74, side, 60);
  cairo_curve_to(cr, side, 38, 38, 22, 50, 3);
  cairo_close_path(cr);
  Stem(cr, 64, chunky ? 5.0 : 3.5, chunky ? 19.0 : 16.0);
}

void ClassicClub(cairo_t* cr, bool chunky) {
  // Lobes that overlap each other and a centre boss, so the outline has no pinched necks.
  const double r = chunky ? 22.0 : 20.5;
  const double side = chunky ? 24.0 : 26.5;
  draw::Circle(cr, 50, 4.5 + r, r);
  draw::Circle(cr, side, 60, r);
  draw::Circle(cr, 100 - side, 60, r);
  draw::Circle(cr, 50, 52, chunky ? 15.0 : 14.0);
  Stem(cr, 58, chunky ? 5.0 : 3.5, chunky ? 19.0 : 16.0);
}

// Two circles and the tangents from a point make the geometric heart (and, upside down, spade).
void Lobes(cairo_t* cr, double tipY, double lobeY, double r, bool pointDown) {
  const double lx = 50 - r;
  const double rx = 50 + r;
  double tlx, tly, trx, try_;
  Tangent(50, tipY, lx, lobeY, r, true, tlx, tly);
  Tangent(50, tipY, rx, lobeY, r, false, trx, try_);
  // Tip, left tangent, both centres, right tangent: clockwise for the heart, so the spade's
  // point-up outline is walked the other way round.
  const double xs[] = {50, tlx, lx, rx, trx};
  const double ys[] = {tipY, tly, lobeY, lobeY, try_};
  for (int i = 0; i < 5; ++i) {
    const int k = pointDown ? i : (5 - i) % 5;
    if (i == 0) {
      cairo_move_to(cr, xs[k], ys[k]);
    } else {
      cairo_line_to(cr, xs[k], ys[k]);
    }
  }
  cairo_close_path(cr);
  draw::Circle(cr, lx, lobeY, r);
  draw::Circle(cr, rx, lobeY, r);
}

void GeometricShape(cairo_t* cr, int suit) {
  switch (suit) {
    case kHeart:
      Lobes(cr, 92, 30, 22, true);
      break;
    case kSpade:
      Lobes(cr, 4, 60, 21, false);
      draw::Polyline(cr, {{50, 58}, {66, 96}, {34, 96}}, true);
      break;
    case kClub:
      draw::Circle(cr, 50, 24, 19);
      draw::Circle(cr, 27, 60, 19);
      draw::Circle(cr, 73, 60, 19);
      draw::Circle(cr, 50, 52, 12);
      draw::Polyline(cr, {{50, 50}, {66, 96}, {34, 96}}, true);
      break;
    default:
      draw::Polyline(cr, {{50, 3}, {86, 50}, {50, 97}, {14, 50}}, true);
      break;
  }
}

void AddShape(cairo_t* cr, Shape shape, int suit) {
  if (shape == Shape::kGeometric) {
    GeometricShape(cr, suit);
    return;
  }
  const bool chunky = shape == Shape::kChunky;
  switch (suit) {
    case kHeart:
      ClassicHeart(cr, chunky);
      break;
    case kSpade:
      ClassicSpade(cr, chunky);
      break;
    case kClub:
      ClassicClub(cr, chunky);
      break;
    default:
      ClassicDiamond(cr, chunky);
      break;
  }
}

void FillGradient(cairo_t* cr, Rgb c, double lift, double sink) {
  draw::VerticalGradient(cr, 0, kBox, draw::Lighter(c, lift), draw::Darker(c, sink));
  cairo_fill(cr);
}

// The shape with a darker rim (stroked first, so the fill covers the rim's inner half) and a
// vertical gradient.
void Rimmed(cairo_t* cr, Shape shape, int suit, Rgb c, double rimDarkness, double rimWidth,
            double lift, double sink) {
  AddShape(cr, shape, suit);
  draw::SetColour(cr, draw::Darker(c, rimDarkness));
  cairo_set_line_width(cr, rimWidth);
  cairo_stroke_preserve(cr);
  FillGradient(cr, c, lift, sink);
}

// Cross-hatching and an inner contour line, as on an old engraved plate.
void Engrave(cairo_t* cr, Shape shape, int suit, Rgb c) {
  Rimmed(cr, shape, suit, c, 0.35, 5.0, 0.08, 0.08);
  cairo_save(cr);
  cairo_translate(cr, 50, 52);
  cairo_scale(cr, 0.74, 0.74);
  cairo_translate(cr, -50, -52);
  AddShape(cr, shape, suit);
  draw::SetColour(cr, kEngravingLight, 0.9);
  cairo_set_line_width(cr, 6.0);
  cairo_stroke_preserve(cr);
  draw::SetColour(cr, c);
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  draw::SetColour(cr, draw::Darker(c, 0.4), 0.55);
  cairo_set_line_width(cr, 1.6);
  for (double d = -100; d < 200; d += 6.0) {
    draw::Polyline(cr, {{d, 0}, {d + 100, 100}});
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A dark rim, a deep gradient and a soft highlight across the upper half.
void Gloss(cairo_t* cr, Shape shape, int suit, Rgb c) {
  Rimmed(cr, shape, suit, c, 0.55, 7.0, 0.25, 0.3);
  cairo_save(cr);
  AddShape(cr, shape, suit);
  cairo_clip(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 55);
  cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 1, 1, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1.0, 1, 1, 1, 0.04);
  cairo_set_source(cr, p);
  cairo_save(cr);
  cairo_translate(cr, 50, 16);
  cairo_scale(cr, 48, 34);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

}  // namespace

void PaintSuit(cairo_t* cr, int style, int suit, double x, double y, double size) {
  const Shape shape = kShapes[look::IsCardStyle(style) ? style : 0];
  const Rgb c = Colour(look::SuitColour(style, suit));
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / kBox, size / kBox);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_new_path(cr);
  if (style == kEngravedStyle) {
    Engrave(cr, shape, suit, c);
  } else if (style == kGlossyStyle) {
    Gloss(cr, shape, suit, c);
  } else {
    AddShape(cr, shape, suit);
    if (shape == Shape::kGeometric || style == kChunkyStyle) {
      draw::SetColour(cr, c);
      cairo_fill(cr);
    } else {
      FillGradient(cr, c, 0.18, 0.12);
    }
  }
  cairo_restore(cr);
}

}  // namespace art
