// The interface pictures: buttons, panels, score bubbles, toggles, sliders, bars and tabs.
#include <cmath>
#include <string>

#include "art/ArtUnits.h"
#include "art/Draw.h"
#include "art/PictureCatalog.h"
#include "look/Pictures.h"

namespace art {

namespace {

using draw::Rgb;

// Paints the widget pictures and lists each with its path, size and painting function. A painter
// typically builds a path, lays a SoftShadow under it, fills it with a vertical gradient and
// strokes a border; later steps cover earlier ones, so their order is part of the look.
// Rectangular and round buttons share RaisedBody, while sliders, progress bars and the settings
// switch share PaintBar. Shapes follow the w and h passed in, but many insets, margins and radii
// are fixed units.
constexpr int kButtonWidth = 360;
constexpr int kButtonHeight = 110;
constexpr double kButtonRadius = 30;
constexpr double kButtonLip = 7;  // the darker edge under a button that makes it look raised
// Larger than a button's corner area, which ends 33 units from the side (inset 3 plus radius 30)
// and 39 from the bottom (9 below the body plus 30).
constexpr int kButtonSlice = 44;
constexpr int kRoundSize = 140;
constexpr int kPanelWidth = 480;
constexpr int kPanelHeight = 360;
constexpr int kPanelMargin = 20;  // room for the panel's shadow
// Covers the panel's corners including the margin: 20 + 36 = 56 from the side, and 26 + 36 = 62
// from the bottom, as the panel sits 6 high.
constexpr int kPanelSlice = 64;
constexpr int kBubbleWidth = 340;
constexpr int kBubbleHeight = 190;

constexpr Rgb kCream = draw::FromBytes(250, 245, 232);
constexpr Rgb kCreamEdge = draw::FromBytes(196, 170, 128);
constexpr Rgb kNavy = draw::FromBytes(22, 30, 48);
constexpr Rgb kGreen = draw::FromBytes(70, 184, 82);
constexpr Rgb kBlue = draw::FromBytes(60, 136, 222);
constexpr Rgb kGold = draw::FromBytes(252, 196, 64);
constexpr Rgb kRed = draw::FromBytes(226, 72, 64);
constexpr Rgb kGrey = draw::FromBytes(150, 156, 166);
constexpr Rgb kHumanColour = draw::FromBytes(235, 190, 40);
constexpr Rgb kComputerColour = draw::FromBytes(231, 26, 85);

// A raised, glossy shape: the current path is used for body, lip and gloss.
void RaisedBody(cairo_t* cr, Rgb colour, double top, double bottom, double alpha = 1.0) {
  // Copied because filling consumes the path, and body and gloss need the same outline again. Top
  // and bottom bound the body alone; the lip reaches kButtonLip further down. No path is left on
  // return.
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_save(cr);
  // The translation affects points appended after it, so the stored path lands 7 lower as the lip.
  cairo_translate(cr, 0, kButtonLip);
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  draw::SetColour(cr, draw::Darker(colour, 0.42), alpha);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  draw::VerticalGradient(cr, top, bottom, draw::Lighter(colour, 0.22), draw::Darker(colour, 0.12),
                         alpha);
  cairo_fill_preserve(cr);
  draw::SetColour(cr, draw::Darker(colour, 0.35), alpha);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  // Gloss on the upper half, clipped to the body.
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_clip(cr);
  cairo_pattern_t* gloss = cairo_pattern_create_linear(0, top, 0, (top + bottom) / 2);
  cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.4 * alpha);
  cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.05 * alpha);
  cairo_set_source(cr, gloss);
  // Wide enough to span the buttons painted here; the clip trims it to the body. It starts at x =
  // 0, so a body must not extend left of that.
  cairo_rectangle(cr, 0, top, 4000, (bottom - top) / 2);
  cairo_fill(cr);
  cairo_pattern_destroy(gloss);
  cairo_restore(cr);
  cairo_path_destroy(path);
}

void PaintButton(cairo_t* cr, Rgb colour, int w, int h) {
  // For h = 110 the body is 99 high and spans 2 to 101; the lip carries on to 108, inside the
  // picture.
  const double bodyH = h - kButtonLip - 4;
  draw::RoundedRect(cr, 3, 2, w - 6, bodyH, kButtonRadius);
  RaisedBody(cr, colour, 2, 2 + bodyH);
}

void PaintRoundButton(cairo_t* cr, Rgb colour, int w, int h, double alpha) {
  // For 140 x 140 r is 66 and the centre sits at 66.5, so the body ends at 132.5 and the lip at
  // 139.5. The radius follows the width alone, so the picture has to be about square.
  const double r = w / 2.0 - 4;
  draw::Circle(cr, w / 2.0, (h - kButtonLip) / 2.0, r);
  RaisedBody(cr, colour, (h - kButtonLip) / 2.0 - r, (h - kButtonLip) / 2.0 + r, alpha);
}

void PaintPanel(cairo_t* cr, int w, int h, bool dark) {
  const double x = kPanelMargin;
  // Raised by 6 because the shadow falls downwards: this leaves 14 above the panel and 26 below.
  const double y = kPanelMargin - 6;
  const double pw = w - 2 * kPanelMargin;
  const double ph = h - 2 * kPanelMargin;
  draw::RoundedRect(cr, x, y, pw, ph, 36);
  draw::SoftShadow(cr, w, h, 16, 0, 8, dark ? 0.55 : 0.4);
  if (dark) {
    draw::VerticalGradient(cr, y, y + ph, draw::Lighter(kNavy, 0.1), kNavy, 0.92);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    return;
  }
  draw::VerticalGradient(cr, y, y + ph, draw::Lighter(kCream, 0.4), kCream);
  cairo_fill_preserve(cr);
  draw::SetColour(cr, kCreamEdge);
  cairo_set_line_width(cr, 3.0);
  cairo_stroke(cr);
  // A thin inner frame 9 inside the edge; its smaller radius keeps the two corners nearly
  // concentric (36 - 9 = 27).
  draw::RoundedRect(cr, x + 9, y + 9, pw - 18, ph - 18, 28);
  draw::SetColour(cr, kCreamEdge, 0.45);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// A speech bubble with its tail at the bottom (left or right) and the player's colour as rim.
void PaintBubble(cairo_t* cr, Rgb rim, bool tailLeft, int w, int h) {
  // With h = 190 the body spans 8 to 154 and the tail runs from 146 to its tip at 182. Starting
  // the tail 8 above the body's lower edge makes the two overlap, which leaves no gap between
  // them.
  const double bodyH = h - 44;
  const double tailX = tailLeft ? 70 : w - 70;
  const double dir = tailLeft ? -1 : 1;
  draw::RoundedRect(cr, 10, 8, w - 20, bodyH, 40);
  // The tail runs clockwise like the body, so the winding fill joins the two.
  draw::Polyline(cr, {{tailX + 26, bodyH}, {tailX + dir * 16, h - 8}, {tailX - 26, bodyH}}, true);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  draw::SoftShadow(cr, w, h, 8, 0, 4, 0.35);
  draw::SetColour(cr, rim);
  cairo_set_line_width(cr, 12.0);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Stroked before the fill: the fill hides the inner 6 units, including the lines where tail and
  // body cross, so a single rim 6 wide remains around the joined shape.
  cairo_stroke_preserve(cr);
  draw::VerticalGradient(cr, 8, 8 + bodyH, draw::FromBytes(255, 255, 255),
                         draw::FromBytes(242, 240, 234));
  cairo_fill(cr);
}

void PaintToggle(cairo_t* cr, bool on, int w, int h) {
  const double r = h / 2.0 - 3;
  draw::RoundedRect(cr, 3, 3, w - 6, h - 6, r);
  draw::VerticalGradient(cr, 3, h - 3,
                         on ? draw::Darker(kGreen, 0.2) : draw::FromBytes(120, 124, 132),
                         on ? kGreen : draw::FromBytes(170, 174, 182));
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The knob shares its centre with the track's rounded end: at 120 x 64 r is 29, giving x = 88
  // when on and 32 when off.
  const double kx = on ? w - 3 - r : 3 + r;
  draw::Circle(cr, kx, h / 2.0, r - 4);
  draw::SoftShadow(cr, w, h, 4, 0, 2, 0.4);
  draw::VerticalGradient(cr, 3, h - 3, draw::FromBytes(255, 255, 255),
                         draw::FromBytes(226, 228, 232));
  cairo_fill(cr);
}

void PaintBar(cairo_t* cr, Rgb colour, bool sunken, int w, int h) {
  const double r = h / 2.0 - 2;
  draw::RoundedRect(cr, 2, 2, w - 4, h - 4, r);
  if (sunken) {
    // Dark at the top and lighter below looks hollow; the raised variant reverses this and adds a
    // gloss strip.
    draw::VerticalGradient(cr, 2, h - 2, draw::Darker(colour, 0.3), colour);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return;
  }
  draw::VerticalGradient(cr, 2, h - 2, draw::Lighter(colour, 0.35), draw::Darker(colour, 0.15));
  cairo_fill_preserve(cr);
  draw::SetColour(cr, draw::Darker(colour, 0.35));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // RoundedRect may reduce this radius: with h = 28 the strip is 11.2 high, so r / 2 = 6 becomes
  // 5.6.
  draw::RoundedRect(cr, 8, 5, w - 16, h / 2.5, r / 2);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_fill(cr);
}

// A white knob; the slider's has a green dot in its middle, the settings switch's is plain.
void PaintKnob(cairo_t* cr, int w, int h, bool dot) {
  const double r = w / 2.0 - 6;
  // At 64 x 64 r is 26 and the centre lies 2 above the middle, leaving 4 units above and 8 below,
  // where the shadow falls.
  draw::Circle(cr, w / 2.0, h / 2.0 - 2, r);
  draw::SoftShadow(cr, w, h, 5, 0, 3, 0.45);
  draw::VerticalGradient(cr, h / 2.0 - r, h / 2.0 + r, draw::FromBytes(255, 255, 255),
                         draw::FromBytes(214, 218, 226));
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  if (!dot) return;
  draw::Circle(cr, w / 2.0, h / 2.0 - 2, r * 0.42);
  draw::SetColour(cr, kGreen);
  cairo_fill(cr);
}

void PaintInput(cairo_t* cr, int w, int h) {
  draw::RoundedRect(cr, 2, 2, w - 4, h - 4, 22);
  draw::SetColour(cr, draw::FromBytes(255, 255, 255));
  cairo_fill_preserve(cr);
  cairo_save(cr);
  // Confines the inner shadow to the rounded field. The restore below drops the clip, so the
  // border's outer half is not cut off, but leaves the path alone, which is why each step before
  // the last stroke preserves it.
  cairo_clip_preserve(cr);
  cairo_pattern_t* inner = cairo_pattern_create_linear(0, 2, 0, 18);
  cairo_pattern_add_color_stop_rgba(inner, 0, 0, 0, 0, 0.18);
  cairo_pattern_add_color_stop_rgba(inner, 1, 0, 0, 0, 0.0);
  cairo_set_source(cr, inner);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(inner);
  cairo_restore(cr);
  draw::SetColour(cr, kCreamEdge);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void PaintTab(cairo_t* cr, bool selected, int w, int h) {
  // Left open so that the arc continues from (2, 22) and the outline stays in one piece. Just the
  // top corners are rounded; the sides run straight down to the picture's lower edge.
  draw::Polyline(cr, {{2, h}, {2, 22}});
  cairo_arc(cr, 24, 22, 22, M_PI, 1.5 * M_PI);
  cairo_arc(cr, w - 24, 22, 22, 1.5 * M_PI, 2 * M_PI);
  cairo_line_to(cr, w - 2, h);
  cairo_close_path(cr);
  const Rgb c = selected ? kCream : draw::FromBytes(176, 150, 112);
  draw::VerticalGradient(cr, 0, h, draw::Lighter(c, 0.3), c);
  cairo_fill_preserve(cr);
  draw::SetColour(cr, kCreamEdge);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void PaintRibbon(cairo_t* cr, Rgb colour, int w, int h) {
  // With h = 140 the band is 100 high: the front covers 10 to 110 and the tails sit 20 lower, from
  // 30 to 130.
  const double band = h - 40;
  for (int side = 0; side < 2; ++side) {
    const double x0 = side == 0 ? 0 : w;
    const double dir = side == 0 ? 1 : -1;
    draw::Polyline(cr,
                   {{x0, 30},
                    {x0 + dir * 80, 30},
                    {x0 + dir * 80, 30 + band},
                    {x0, 30 + band},
                    {x0 + dir * 26, 30 + band / 2}},
                   true);
    draw::SetColour(cr, draw::Darker(colour, 0.3));
    cairo_fill(cr);
    // The fold: a dark triangle in the 20 wide overlap, between the front band's lower edge and
    // the tail's, where the ribbon appears to turn back.
    draw::Polyline(
        cr, {{x0 + dir * 60, 30 + band}, {x0 + dir * 80, 30 + band}, {x0 + dir * 80, 10 + band}},
        true);
    draw::SetColour(cr, draw::Darker(colour, 0.55));
    cairo_fill(cr);
  }
  // Painted after the tails and folds so that it covers them from x = 60 inwards.
  cairo_rectangle(cr, 60, 10, w - 120, band);
  draw::VerticalGradient(cr, 10, 10 + band, draw::Lighter(colour, 0.2), draw::Darker(colour, 0.1));
  cairo_fill(cr);
  draw::Polyline(cr, {{66, 18}, {w - 66, 18}});
  draw::Polyline(cr, {{66, 2 + band}, {w - 66, 2 + band}});
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_set_line_width(cr, 2);
  const double dash[] = {8, 6};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
  // Dashes are context state and would carry over into later strokes.
  cairo_set_dash(cr, nullptr, 0, 0);
}

// Where a card may be laid: a dashed outline on a faint veil, the card's size plus a margin.
void PaintCardSlot(cairo_t* cr, int w, int h) {
  // The picture leaves 12 units around the card and the outline is inset by 4, so it runs 8
  // outside the card's edge.
  draw::RoundedRect(cr, 4, 4, w - 8, h - 8, kCardCornerRadius + 4);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.16);
  cairo_fill_preserve(cr);
  const double dash[] = {18.0, 12.0};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

// The dealer's token: a chip with a notched rim and the word on its face.
void PaintCribChip(cairo_t* cr, int w, int h) {
  const double c = w / 2.0;
  const double r = w / 2.0 - 6;
  draw::Circle(cr, c, h / 2.0, r);
  draw::SoftShadow(cr, w, h, 6, 0, 3, 0.45);
  draw::SetColour(cr, kRed);
  cairo_fill(cr);
  for (int k = 0; k < 8; ++k) {
    const double a = M_PI / 4 * k;
    // Without a fresh sub-path each arc would be tied to the previous one by a straight line. The
    // arcs lie 5 inside the edge and are stroked 10 wide, so the notches reach exactly to the rim.
    cairo_new_sub_path(cr);
    cairo_arc(cr, c, h / 2.0, r - 5, a - 0.16, a + 0.16);
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  draw::Circle(cr, c, h / 2.0, r * 0.68);
  draw::VerticalGradient(cr, h / 2.0 - r, h / 2.0 + r, draw::Lighter(kCream, 0.5), kCream);
  cairo_fill_preserve(cr);
  draw::SetColour(cr, draw::Darker(kRed, 0.2));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  draw::SetColour(cr, draw::Darker(kRed, 0.15));
  draw::CentredText(cr, "DejaVu Sans", true, false, r * 0.42, c, h / 2.0, "CRIB");
}

void PaintCountBox(cairo_t* cr, int w, int h) {
  // At 140 x 140 the circle runs from 8 to 132, the same span as the gradient.
  draw::Circle(cr, w / 2.0, h / 2.0, w / 2.0 - 8);
  draw::SoftShadow(cr, w, h, 8, 0, 4, 0.5);
  draw::VerticalGradient(cr, 8, h - 8, draw::Lighter(kNavy, 0.2), kNavy, 0.92);
  cairo_fill_preserve(cr);
  draw::SetColour(cr, kGold);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
}

void PaintRays(cairo_t* cr, int w, int h) {
  const double c = w / 2.0;
  // Centred on (c, c) while the wedges use h / 2, so the picture has to be square for the two to
  // line up.
  cairo_pattern_t* fade = cairo_pattern_create_radial(c, c, 0, c, c, c);
  cairo_pattern_add_color_stop_rgba(fade, 0, 1, 0.93, 0.6, 0.9);
  cairo_pattern_add_color_stop_rgba(fade, 0.35, 1, 0.85, 0.4, 0.45);
  cairo_pattern_add_color_stop_rgba(fade, 1, 1, 0.85, 0.4, 0.0);
  for (int k = 0; k < 16; ++k) {
    const double a = 2 * M_PI * k / 16;
    cairo_move_to(cr, c, h / 2.0);
    // Each wedge spans pi / 16 out of a step of pi / 8, so rays and gaps are equally wide. The arc
    // itself adds the line out from the centre.
    cairo_arc(cr, c, h / 2.0, c, a, a + M_PI / 16);
    cairo_close_path(cr);
  }
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  // Filled separately over the rays, which adds a second layer of the same fade and brightens the
  // hub.
  draw::Circle(cr, c, h / 2.0, c * 0.4);
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
}

struct Coloured {
  const char* path;
  Rgb colour;
};

}  // namespace

void AddInterfacePictures(PictureList& list) {
  const Coloured buttons[] = {{"UI/ButtonPrimary", kGreen},
                              {"UI/ButtonSecondary", kBlue},
                              {"UI/ButtonGold", kGold},
                              {"UI/ButtonDanger", kRed},
                              {"UI/ButtonDisabled", kGrey}};
  for (const Coloured& b : buttons) {
    // Copied so that the closure keeps the colour by value; b refers to an array that ends with
    // this function.
    const Rgb c = b.colour;
    list.push_back({b.path, Sliced(kButtonWidth, kButtonHeight, kButtonSlice),
                    [c](cairo_t* cr, int w, int h) { PaintButton(cr, c, w, h); }});
  }
  list.push_back({"UI/ButtonRound", CentredInfo(kRoundSize, kRoundSize),
                  [](cairo_t* cr, int w, int h) { PaintRoundButton(cr, kBlue, w, h, 1.0); }});
  list.push_back({"UI/ButtonRoundGold", CentredInfo(kRoundSize, kRoundSize),
                  [](cairo_t* cr, int w, int h) { PaintRoundButton(cr, kGold, w, h, 1.0); }});
  list.push_back({"UI/ButtonRoundRed", CentredInfo(kRoundSize, kRoundSize),
                  [](cairo_t* cr, int w, int h) { PaintRoundButton(cr, kRed, w, h, 1.0); }});
  list.push_back({"UI/ButtonRoundDark", CentredInfo(kRoundSize, kRoundSize),
                  [](cairo_t* cr, int w, int h) { PaintRoundButton(cr, kNavy, w, h, 0.85); }});
  list.push_back({"UI/Panel", Sliced(kPanelWidth, kPanelHeight, kPanelSlice),
                  [](cairo_t* cr, int w, int h) { PaintPanel(cr, w, h, false); }});
  list.push_back({"UI/PanelDark", Sliced(kPanelWidth, kPanelHeight, kPanelSlice),
                  [](cairo_t* cr, int w, int h) { PaintPanel(cr, w, h, true); }});
  list.push_back({"UI/ScoreBubbleHuman", CentredInfo(kBubbleWidth, kBubbleHeight),
                  [](cairo_t* cr, int w, int h) { PaintBubble(cr, kHumanColour, true, w, h); }});
  list.push_back(
      {"UI/ScoreBubbleComputer", CentredInfo(kBubbleWidth, kBubbleHeight),
       [](cairo_t* cr, int w, int h) { PaintBubble(cr, kComputerColour, false, w, h); }});
  list.push_back({"UI/ToggleOn", CentredInfo(120, 64),
                  [](cairo_t* cr, int w, int h) { PaintToggle(cr, true, w, h); }});
  list.push_back({"UI/ToggleOff", CentredInfo(120, 64),
                  [](cairo_t* cr, int w, int h) { PaintToggle(cr, false, w, h); }});
  list.push_back({"UI/SliderTrack", Sliced(420, 28, 13), [](cairo_t* cr, int w, int h) {
                    PaintBar(cr, draw::FromBytes(90, 94, 104), true, w, h);
                  }});
  list.push_back({"UI/SliderFill", Sliced(420, 28, 13),
                  [](cairo_t* cr, int w, int h) { PaintBar(cr, kGreen, false, w, h); }});
  list.push_back({"UI/SliderKnob", CentredInfo(64, 64),
                  [](cairo_t* cr, int w, int h) { PaintKnob(cr, w, h, true); }});
  // The settings switch: a bar grey when off, green when on, and a plain knob sliding over it.
  list.push_back({"UI/ToggleTrack", CentredInfo(168, 80),
                  [](cairo_t* cr, int w, int h) { PaintBar(cr, kGrey, true, w, h); }});
  // Same size and shape as the off track, so one can replace the other without moving.
  list.push_back({"UI/ToggleTrackOn", CentredInfo(168, 80),
                  [](cairo_t* cr, int w, int h) { PaintBar(cr, kGreen, true, w, h); }});
  list.push_back({"UI/ToggleKnob", CentredInfo(76, 76),
                  [](cairo_t* cr, int w, int h) { PaintKnob(cr, w, h, false); }});
  list.push_back({"UI/ProgressBack", Sliced(420, 40, 19), [](cairo_t* cr, int w, int h) {
                    PaintBar(cr, draw::FromBytes(40, 46, 62), true, w, h);
                  }});
  list.push_back({"UI/ProgressFill", Sliced(420, 40, 19),
                  [](cairo_t* cr, int w, int h) { PaintBar(cr, kGold, false, w, h); }});
  list.push_back({"UI/InputField", Sliced(400, 96, 30), PaintInput});
  list.push_back({"UI/Tab", Sliced(240, 80, 30),
                  [](cairo_t* cr, int w, int h) { PaintTab(cr, false, w, h); }});
  list.push_back({"UI/TabSelected", Sliced(240, 80, 30),
                  [](cairo_t* cr, int w, int h) { PaintTab(cr, true, w, h); }});
  list.push_back({"UI/RibbonGold", CentredInfo(640, 140), [](cairo_t* cr, int w, int h) {
                    PaintRibbon(cr, draw::FromBytes(232, 168, 40), w, h);
                  }});
  list.push_back({"UI/RibbonRed", CentredInfo(640, 140), [](cairo_t* cr, int w, int h) {
                    PaintRibbon(cr, draw::FromBytes(200, 44, 52), w, h);
                  }});
  list.push_back({"UI/CountBox", CentredInfo(140, 140), PaintCountBox});
  list.push_back({"UI/CardSlot", CentredInfo(kCardWidth + 24, kCardHeight + 24), PaintCardSlot});
  list.push_back({look::kCribMarkerPicture, CentredInfo(120, 120), PaintCribChip});
  list.push_back({"UI/Rays", CentredInfo(320, 320), PaintRays});
  // One translucent colour over the whole picture, so the size is ignored and there is no border
  // for a slice to protect.
  list.push_back({"UI/Blocker", Sliced(32, 32, 0), [](cairo_t* cr, int, int) {
                    cairo_set_source_rgba(cr, 0.02, 0.03, 0.06, 0.62);
                    cairo_paint(cr);
                  }});
}

}  // namespace art
