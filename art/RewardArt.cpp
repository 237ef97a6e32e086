// The bet screen's and the free coins' pictures: a button to tint, the daily badge, glow and pill.
#include <cmath>

#include "art/Draw.h"
#include "art/PictureCatalog.h"

namespace art {

namespace {

using draw::Rgb;

constexpr int kChoiceWidth = 300;
constexpr int kChoiceHeight = 110;
constexpr int kChoiceSlice = 44;
constexpr double kChoiceRadius = 30;
constexpr double kChoiceLip = 7;
constexpr int kBadgeWidth = 420;
constexpr int kBadgeHeight = 130;
constexpr int kBadgeSlice = 56;
constexpr int kGlowSize = 256;
constexpr int kPillWidth = 160;
constexpr int kPillHeight = 72;

// Nearly white, so that the sprite's colour decides what it looks like: the bet screen tints
// the chosen difficulty gold and the others slate.
void PaintChoice(cairo_t* cr, int w, int h) {
  const double bodyH = h - kChoiceLip - 4;
  draw::RoundedRect(cr, 3, 2 + kChoiceLip, w - 6, bodyH, kChoiceRadius);
  draw::SetColour(cr, draw::FromBytes(150, 150, 150));
  cairo_fill(cr);
  draw::RoundedRect(cr, 3, 2, w - 6, bodyH, kChoiceRadius);
  draw::VerticalGradient(cr, 2, 2 + bodyH, draw::FromBytes(255, 255, 255),
                         draw::FromBytes(214, 214, 214));
  cairo_fill_preserve(cr);
  draw::SetColour(cr, draw::FromBytes(170, 170, 170));
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  draw::RoundedRect(cr, 14, 8, w - 28, bodyH / 2 - 6, kChoiceRadius - 10);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
  cairo_fill(cr);
}

// A dark plate with a light rim; the daily tint colours the rim and leaves the plate dark, so
// the tinted countdown stays readable on it.
void PaintBadge(cairo_t* cr, int w, int h) {
  const double inset = 10;
  draw::RoundedRect(cr, inset, inset - 4, w - 2 * inset, h - 2 * inset, (h - 2 * inset) / 2);
  draw::SoftShadow(cr, w, h, 8, 0, 5, 0.5);
  draw::VerticalGradient(cr, inset, h - inset, draw::FromBytes(46, 52, 92),
                         draw::FromBytes(20, 24, 48));
  cairo_fill_preserve(cr);
  draw::SetColour(cr, draw::FromBytes(255, 255, 255));
  cairo_set_line_width(cr, 5.0);
  cairo_stroke(cr);
  draw::RoundedRect(cr, inset + 9, inset + 4, w - 2 * inset - 18, h / 2.0 - inset - 6,
                    (h - 2 * inset) / 3);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
  cairo_fill(cr);
}

// A soft white halo, brightest in the middle, for tinting behind a button that wants notice.
void PaintGlow(cairo_t* cr, int w, int h) {
  const double c = w / 2.0;
  cairo_pattern_t* glow = cairo_pattern_create_radial(c, h / 2.0, 0, c, h / 2.0, c);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.95);
  cairo_pattern_add_color_stop_rgba(glow, 0.45, 1, 1, 1, 0.55);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0.0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
}

// A red pill with a white rim that marks something new, a word written on it.
void PaintPill(cairo_t* cr, int w, int h) {
  const double r = h / 2.0 - 6;
  draw::RoundedRect(cr, 6, 4, w - 12, h - 12, r);
  draw::SoftShadow(cr, w, h, 4, 0, 3, 0.45);
  draw::VerticalGradient(cr, 4, h - 8, draw::FromBytes(246, 96, 84), draw::FromBytes(196, 36, 40));
  cairo_fill_preserve(cr);
  draw::SetColour(cr, draw::FromBytes(255, 255, 255));
  cairo_set_line_width(cr, 4.0);
  cairo_stroke(cr);
}

}  // namespace

void AddRewardPictures(PictureList& list) {
  list.push_back(
      {"UI/ButtonChoice", Sliced(kChoiceWidth, kChoiceHeight, kChoiceSlice), PaintChoice});
  list.push_back({"UI/DailyBadge", Sliced(kBadgeWidth, kBadgeHeight, kBadgeSlice), PaintBadge});
  list.push_back({"UI/Glow", CentredInfo(kGlowSize, kGlowSize), PaintGlow});
  list.push_back({"UI/NoticePill", Sliced(kPillWidth, kPillHeight, kPillHeight / 2), PaintPill});
}

}  // namespace art
