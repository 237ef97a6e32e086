// The icons: white glyphs for the round buttons, and coloured emblems (coin, star, trophy, ...).
#include <cmath>
#include <functional>

#include "art/ArtUnits.h"
#include "art/Draw.h"
#include "art/PictureCatalog.h"

namespace art {

namespace {

using draw::Rgb;

// Paints the square icons and lists them in a PictureList as a path, a size and a painting
// function. Glyph functions lay down coverage, and PaintGlyph turns it into a white shape over a
// blurred shadow. Emblem functions choose their own colours: they build an outline, let Emblem put
// a shadow under it while the path survives, then fill it. Fixed coordinates stand beside kC, so a
// new kIconSize would move just the centred parts.
constexpr double kC = kIconSize / 2.0;
constexpr Rgb kGold = draw::FromBytes(250, 190, 50);
constexpr Rgb kGreen = draw::FromBytes(64, 180, 80);
constexpr Rgb kRedBox = draw::FromBytes(220, 52, 60);
constexpr Rgb kSteel = draw::FromBytes(140, 148, 160);
constexpr Rgb kViolet = draw::FromBytes(124, 78, 210);
constexpr Rgb kBadge = draw::FromBytes(52, 120, 220);

}  // namespace

// Collects the shapes in an alpha-only mask, so their colour is irrelevant and settings such as
// Gear's fill rule stay off the caller's context. The shadow is a copy of the mask moved down 3
// and blurred; it goes on first, and the unblurred mask then paints the sharp white glyph over it.
void PaintGlyph(cairo_t* cr, int w, int h, const std::function<void(cairo_t*)>& shapes) {
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* mc = cairo_create(mask);
  cairo_set_line_cap(mc, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(mc, CAIRO_LINE_JOIN_ROUND);
  shapes(mc);
  cairo_destroy(mc);
  cairo_surface_t* shadow = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* sc = cairo_create(shadow);
  cairo_set_source_surface(sc, mask, 0, 3);
  cairo_paint(sc);
  cairo_destroy(sc);
  draw::BlurAlpha(shadow, 6);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_mask_surface(cr, shadow, 0, 0);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_mask_surface(cr, mask, 0, 0);
  cairo_surface_destroy(shadow);
  cairo_surface_destroy(mask);
}

namespace {

void Gear(cairo_t* cr) {
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  for (int k = 0; k < 8; ++k) {
    cairo_save(cr);
    cairo_translate(cr, kC, kC);
    cairo_rotate(cr, M_PI / 4 * k);
    draw::RoundedRect(cr, -10, -48, 20, 24, 4);
    cairo_restore(cr);
  }
  cairo_fill(cr);
  // Filled apart from the teeth, since the even-odd rule would cancel where disc and teeth
  // overlap, between radius 24 and 36. Within this path the same rule turns the circle of 15 into
  // a hole, which the teeth do not reach.
  draw::Circle(cr, kC, kC, 36);
  draw::Circle(cr, kC, kC, 15);
  cairo_fill(cr);
}

void Speaker(cairo_t* cr) {
  draw::Polyline(cr, {{22, 50}, {42, 50}, {66, 28}, {66, 100}, {42, 78}, {22, 78}}, true);
  cairo_fill(cr);
}

void SoundOn(cairo_t* cr) {
  Speaker(cr);
  cairo_set_line_width(cr, 8);
  // Both waves are centred on the middle of the cone's mouth at x = 66 and open 45 degrees either
  // way. Each is stroked alone, because a second arc on the same path would be linked to the first
  // by a line.
  cairo_arc(cr, 66, 64, 20, -M_PI / 4, M_PI / 4);
  cairo_stroke(cr);
  cairo_arc(cr, 66, 64, 38, -M_PI / 4, M_PI / 4);
  cairo_stroke(cr);
}

void SoundOff(cairo_t* cr) {
  Speaker(cr);
  cairo_set_line_width(cr, 9);
  draw::Polyline(cr, {{80, 48}, {108, 80}});
  draw::Polyline(cr, {{108, 48}, {80, 80}});
  cairo_stroke(cr);
}

void Menu(cairo_t* cr) {
  for (int i = 0; i < 3; ++i)
    draw::RoundedRect(cr, 24, 32 + i * 26, 80, 13, 6.5);
  cairo_fill(cr);
}

void Back(cairo_t* cr) {
  cairo_set_line_width(cr, 14);
  draw::Polyline(cr, {{100, 64}, {32, 64}});
  draw::Polyline(cr, {{60, 34}, {30, 64}, {60, 94}});
  cairo_stroke(cr);
}

void Close(cairo_t* cr) {
  cairo_set_line_width(cr, 15);
  draw::Polyline(cr, {{36, 36}, {92, 92}});
  draw::Polyline(cr, {{92, 36}, {36, 92}});
  cairo_stroke(cr);
}

void Info(cairo_t* cr) {
  cairo_set_line_width(cr, 9);
  draw::Circle(cr, kC, kC, 46);
  cairo_stroke(cr);
  draw::Circle(cr, kC, 40, 7);
  cairo_fill(cr);
  draw::RoundedRect(cr, kC - 6.5, 54, 13, 40, 6);
  cairo_fill(cr);
}

void Shop(cairo_t* cr) {
  cairo_set_line_width(cr, 8);
  // With y pointing down, the angles from pi to 2 pi trace the upper half circle; the bag's top
  // edge at 46 covers the handle's ends at 48.
  cairo_arc(cr, kC, 48, 20, M_PI, 2 * M_PI);
  cairo_stroke(cr);
  draw::Polyline(cr, {{28, 46}, {100, 46}, {106, 106}, {22, 106}}, true);
  cairo_fill(cr);
}

void Play(cairo_t* cr) {
  cairo_set_line_width(cr, 10);
  draw::Polyline(cr, {{44, 30}, {98, 64}, {44, 98}}, true);
  cairo_fill_preserve(cr);
  // Stroking the filled triangle with the round joins set by PaintGlyph softens its corners and
  // grows it by 5 on every side.
  cairo_stroke(cr);
}

// Needs the outline as the current path and must run before the fill, which then covers the middle
// of the shadow. The path is still there afterwards.
void Emblem(cairo_t* cr, int w, int h) {
  draw::SoftShadow(cr, w, h, 6, 0, 4, 0.4);
}

// Alternates between the two radii in steps of 36 degrees, starting straight up: with outer 26 the
// first point lies 26 above the centre. Appends a closed shape and paints nothing.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
  for (int k = 0; k < 10; ++k) {
    const double r = k % 2 == 0 ? outer : inner;
    const double a = -M_PI / 2 + M_PI * k / 5;
    if (k == 0) {
      cairo_move_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    } else {
      cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
  }
  cairo_close_path(cr);
}

void Shine(cairo_t* cr, Rgb c, double top, double bottom) {
  draw::VerticalGradient(cr, top, bottom, draw::Lighter(c, 0.45), draw::Darker(c, 0.2));
}

void Coin(cairo_t* cr, int w, int h) {
  draw::Circle(cr, kC, kC, 52);
  Emblem(cr, w, h);
  draw::SetColour(cr, draw::Darker(kGold, 0.35));
  cairo_fill(cr);
  // Smaller by 2 and raised by 2, so the dark disc shows nothing at the top and a crescent 4 deep
  // at the bottom, like the edge of a coin.
  draw::Circle(cr, kC, kC - 2, 50);
  Shine(cr, kGold, 12, 116);
  cairo_fill(cr);
  draw::Circle(cr, kC, kC - 2, 38);
  draw::SetColour(cr, draw::Darker(kGold, 0.25), 0.8);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  StarPath(cr, kC, kC, 26, 11);
  draw::SetColour(cr, draw::Darker(kGold, 0.2));
  cairo_fill(cr);
  StarPath(cr, kC, kC - 2, 26, 11);
  draw::SetColour(cr, draw::Lighter(kGold, 0.5));
  cairo_fill(cr);
}

void Star(cairo_t* cr, int w, int h) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // A five-pointed star reaches less far down than up, about 45 against 56 here, so its centre
  // sits 4 low to balance the picture.
  StarPath(cr, kC, kC + 4, 56, 24);
  Emblem(cr, w, h);
  draw::SetColour(cr, draw::Darker(kGold, 0.35));
  cairo_set_line_width(cr, 8);
  // The later fill hides the inner half of this stroke, leaving a rim 4 wide.
  cairo_stroke_preserve(cr);
  Shine(cr, kGold, 8, 110);
  cairo_fill(cr);
  StarPath(cr, kC, kC + 4, 32, 14);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
  cairo_fill(cr);
}

void Trophy(cairo_t* cr, int w, int h) {
  cairo_set_line_width(cr, 8);
  cairo_arc(cr, 32, 42, 14, M_PI / 2, 3 * M_PI / 2);
  cairo_arc(cr, 96, 42, 14, -M_PI / 2, M_PI / 2);
  draw::SetColour(cr, draw::Darker(kGold, 0.3));
  cairo_new_path(cr);
  cairo_arc(cr, 34, 44, 14, M_PI / 2, 3 * M_PI / 2);
  cairo_stroke(cr);
  cairo_arc(cr, 94, 44, 14, -M_PI / 2, M_PI / 2);
  cairo_stroke(cr);
  draw::Polyline(cr, {{30, 22}, {98, 22}});
  cairo_curve_to(cr, 98, 66, 84, 80, 64, 80);
  cairo_curve_to(cr, 44, 80, 30, 66, 30, 22);
  cairo_close_path(cr);
  draw::RoundedRect(cr, 56, 76, 16, 22, 3);
  draw::RoundedRect(cr, 36, 96, 56, 16, 5);
  // Cup, stem and base overlap by a few units and all run clockwise, so the winding rule merges
  // them into one shape; even-odd would cut holes where they meet.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Emblem(cr, w, h);
  Shine(cr, kGold, 20, 112);
  cairo_fill(cr);
  StarPath(cr, kC, 46, 14, 6);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
  cairo_fill(cr);
}

void Gift(cairo_t* cr, int w, int h) {
  draw::RoundedRect(cr, 22, 52, 84, 60, 6);
  draw::RoundedRect(cr, 16, 38, 96, 20, 5);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Emblem(cr, w, h);
  Shine(cr, kRedBox, 38, 112);
  cairo_fill(cr);
  cairo_rectangle(cr, 56, 38, 16, 74);
  Shine(cr, kGold, 38, 112);
  cairo_fill(cr);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, kC, 38);
    cairo_curve_to(cr, kC + side * 10, 14, kC + side * 38, 16, kC + side * 22, 38);
    cairo_close_path(cr);
  }
  Shine(cr, kGold, 14, 40);
  cairo_fill(cr);
}

void Check(cairo_t* cr, int w, int h) {
  draw::Circle(cr, kC, kC, 52);
  Emblem(cr, w, h);
  Shine(cr, kGreen, 12, 116);
  cairo_fill(cr);
  draw::Polyline(cr, {{40, 66}, {58, 84}, {90, 46}});
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_set_line_width(cr, 13);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void Lock(cairo_t* cr, int w, int h) {
  // The shackle goes first: its legs end at 62, and the body, from 58 down, covers the ends.
  cairo_arc(cr, kC, 52, 22, M_PI, 2 * M_PI);
  draw::SetColour(cr, draw::Darker(kSteel, 0.25));
  cairo_set_line_width(cr, 11);
  cairo_stroke(cr);
  draw::Polyline(cr, {{kC - 22, 52}, {kC - 22, 62}});
  draw::Polyline(cr, {{kC + 22, 52}, {kC + 22, 62}});
  cairo_stroke(cr);
  draw::RoundedRect(cr, 26, 58, 76, 56, 10);
  Emblem(cr, w, h);
  Shine(cr, kGold, 58, 114);
  cairo_fill(cr);
  draw::Circle(cr, kC, 80, 8);
  cairo_rectangle(cr, kC - 4, 80, 8, 18);
  draw::SetColour(cr, draw::Darker(kGold, 0.55));
  cairo_fill(cr);
}

void Video(cairo_t* cr, int w, int h) {
  draw::RoundedRect(cr, 12, 28, 104, 72, 16);
  Emblem(cr, w, h);
  Shine(cr, kViolet, 28, 100);
  cairo_fill(cr);
  draw::Polyline(cr, {{54, 44}, {84, 64}, {54, 84}}, true);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_fill(cr);
}

void Level(cairo_t* cr, int w, int h) {
  for (int k = 0; k < 6; ++k) {
    const double a = M_PI / 3 * k - M_PI / 2;
    if (k == 0) {
      cairo_move_to(cr, kC + std::cos(a) * 54, kC + std::sin(a) * 54);
    } else {
      cairo_line_to(cr, kC + std::cos(a) * 54, kC + std::sin(a) * 54);
    }
  }
  cairo_close_path(cr);
  Emblem(cr, w, h);
  draw::SetColour(cr, draw::Darker(kBadge, 0.4));
  cairo_set_line_width(cr, 6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  Shine(cr, kBadge, 10, 118);
  cairo_fill(cr);
  StarPath(cr, kC, kC + 3, 30, 13);
  draw::SetColour(cr, draw::Lighter(kGold, 0.3));
  cairo_fill(cr);
}

struct GlyphIcon {
  const char* path;
  void (*shapes)(cairo_t*);
};

// Unlike a glyph, an emblem receives the picture size, which Emblem needs for its shadow mask.
struct EmblemIcon {
  const char* path;
  void (*paint)(cairo_t*, int, int);
};

}  // namespace

void AddIconPictures(PictureList& list) {
  const GlyphIcon glyphs[] = {
      {"Icons/Settings", Gear}, {"Icons/SoundOn", SoundOn}, {"Icons/SoundOff", SoundOff},
      {"Icons/Menu", Menu},     {"Icons/Back", Back},       {"Icons/Close", Close},
      {"Icons/Info", Info},     {"Icons/Shop", Shop},       {"Icons/Play", Play}};
  for (const GlyphIcon& g : glyphs) {
    // The closure captures this pointer by value, so it does not depend on the local array, which
    // is gone once the function returns.
    auto shapes = g.shapes;
    list.push_back({g.path, CentredInfo(kIconSize, kIconSize),
                    [shapes](cairo_t* cr, int w, int h) { PaintGlyph(cr, w, h, shapes); }});
  }
  const EmblemIcon emblems[] = {{"Icons/Coin", Coin},     {"Icons/Star", Star},
                                {"Icons/Trophy", Trophy}, {"Icons/Gift", Gift},
                                {"Icons/Check", Check},   {"Icons/Lock", Lock},
                                {"Icons/Video", Video},   {"Icons/Level", Level}};
  for (const EmblemIcon& e : emblems)
    list.push_back({e.path, CentredInfo(kIconSize, kIconSize), e.paint});
}

}  // namespace art
