// The main menu's pictures: a plain tint to colour rectangles with, and the menu's icons.
#include <cmath>

#include "art/ArtUnits.h"
#include "art/Draw.h"
#include "art/PictureCatalog.h"

namespace art {

namespace {

// The outlines' fixed coordinates mirror around 64 (the shoulders run from 24 to 104), so they
// line up with this centre only while kIconSize is 128.
constexpr double kC = kIconSize / 2.0;
constexpr int kSolidSize = 8;

void Person(cairo_t* cr) {
  draw::Circle(cr, kC, 44, 22);
  cairo_fill(cr);
  cairo_move_to(cr, 24, 108);
  cairo_curve_to(cr, 24, 80, 42, 70, kC, 70);
  cairo_curve_to(cr, 86, 70, 104, 80, 104, 108);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void Question(cairo_t* cr) {
  cairo_set_line_width(cr, 15);
  // With y downwards this sweeps 234 degrees from the left over the top to the lower right, where
  // the next line joins the stem on.
  cairo_arc(cr, kC, 46, 22, M_PI * 1.05, M_PI * 2.35);
  cairo_line_to(cr, kC, 78);
  cairo_stroke(cr);
  draw::Circle(cr, kC, 102, 9);
  cairo_fill(cr);
}

// A speech bubble with an exclamation mark cut out of it.
void Feedback(cairo_t* cr) {
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  draw::RoundedRect(cr, 18, 22, 92, 70, 18);
  draw::Polyline(cr, {{38, 88}, {34, 112}, {62, 88}}, true);
  // The bar and the dot lie inside the bubble, so the even-odd rule counts them twice and leaves
  // them empty; this needs one fill for the whole path.
  draw::RoundedRect(cr, kC - 6, 34, 12, 32, 6);
  draw::Circle(cr, kC, 78, 6.5);
  cairo_fill(cr);
}

void Power(cairo_t* cr) {
  cairo_set_line_width(cr, 13);
  // The ends at -57.6 and 237.6 degrees leave a gap of 64.8 degrees centred on the top, for the
  // bar.
  cairo_arc(cr, kC, 68, 36, -M_PI * 0.32, M_PI * 1.32);
  cairo_stroke(cr);
  draw::Polyline(cr, {{kC, 20}, {kC, 62}});
  cairo_stroke(cr);
}

// Points right; the left arrow is the same picture drawn mirrored.
void Chevron(cairo_t* cr) {
  cairo_set_line_width(cr, 17);
  draw::Polyline(cr, {{50, 28}, {86, 64}, {50, 100}});
  cairo_stroke(cr);
}

struct GlyphIcon {
  const char* path;
  void (*shapes)(cairo_t*);
};

}  // namespace

void AddMenuPictures(PictureList& list) {
  list.push_back({"UI/Solid", CentredInfo(kSolidSize, kSolidSize), [](cairo_t* cr, int, int) {
                    cairo_set_source_rgba(cr, 1, 1, 1, 1);
                    cairo_paint(cr);
                  }});
  const GlyphIcon glyphs[] = {{"Icons/Person", Person},
                              {"Icons/Question", Question},
                              {"Icons/Feedback", Feedback},
                              {"Icons/Power", Power},
                              {"Icons/Chevron", Chevron}};
  for (const GlyphIcon& g : glyphs) {
    // The painter outlives this call and the local array, so it captures a copy of the function
    // pointer, not a reference to `g`.
    auto shapes = g.shapes;
    list.push_back({g.path, CentredInfo(kIconSize, kIconSize),
                    [shapes](cairo_t* cr, int w, int h) { PaintGlyph(cr, w, h, shapes); }});
  }
}

}  // namespace art
