// The 21 player portraits: friendly flat faces with varied skin, hair, clothes and accessories.
#include <cmath>
#include <iterator>

#include "art/ArtUnits.h"
#include "art/Draw.h"
#include "art/PictureCatalog.h"
#include "look/Counts.h"
#include "look/Pictures.h"

namespace art {

namespace {

using draw::Rgb;

// The portrait is laid out in fixed pixels of a 256 x 256 picture, not scaled from the w and h
// given to PaintAvatar. With these values the head spans x 76 to 180 and y 60 to 180. Hair,
// clothes and extras are placed relative to them, so moving the head takes the rest along.
constexpr double kCx = kAvatarSize / 2.0;
constexpr double kHeadY = 120.0;
constexpr double kHeadRx = 52.0;
constexpr double kHeadRy = 60.0;

// A style can have a part behind the head (HairBack) and a part over it (HairFront). Crop, spiky
// and bald have nothing behind, so they fall to HairBack's default; HairFront has no default, so a
// new style needs a case there.
enum class Hair { kCrop, kSidePart, kLong, kBob, kCurly, kBun, kPonytail, kBald, kSpiky, kWavy };
// A portrait holds a single value, so two things worn together need a value of their own, as
// kGlassesBeard does; Extras splits it into its two parts.
enum class Extra { kNone, kGlasses, kBeard, kMoustache, kEarrings, kBeanie, kCap, kGlassesBeard };

struct Portrait {
  Rgb background;
  Rgb skin;
  Hair hair;
  // Makes no visible difference for the bald portraits below: their brows are derived from the
  // skin and their beards are painted in kGreyHair.
  Rgb hairColour;
  Rgb shirt;
  Extra extra;
};

// Ordered from light to dark. The portraits pick a tone by index, so a new tone belongs at the end
// unless the rows below are renumbered.
constexpr Rgb kSkin[] = {draw::FromBytes(255, 224, 196), draw::FromBytes(241, 194, 152),
                         draw::FromBytes(224, 172, 122), draw::FromBytes(198, 134, 88),
                         draw::FromBytes(150, 96, 60),   draw::FromBytes(104, 66, 42)};
constexpr Rgb kBlack = draw::FromBytes(38, 32, 30);
constexpr Rgb kBrown = draw::FromBytes(104, 64, 36);
constexpr Rgb kBlonde = draw::FromBytes(232, 190, 110);
constexpr Rgb kAuburn = draw::FromBytes(168, 72, 36);
constexpr Rgb kGreyHair = draw::FromBytes(190, 190, 196);
constexpr Rgb kDarkBrown = draw::FromBytes(66, 42, 28);

// The row's index is the avatar's number: row 0 is painted for look::AvatarPicture(0). Reordering
// rows therefore changes the face that an avatar number shows.
constexpr Portrait kPortraits[] = {
    {draw::FromBytes(120, 190, 230), kSkin[1], Hair::kSidePart, kBrown,
     draw::FromBytes(52, 92, 170), Extra::kNone},
    {draw::FromBytes(246, 176, 140), kSkin[0], Hair::kLong, kBlonde, draw::FromBytes(220, 70, 100),
     Extra::kEarrings},
    {draw::FromBytes(150, 210, 160), kSkin[4], Hair::kCurly, kBlack, draw::FromBytes(250, 190, 60),
     Extra::kNone},
    {draw::FromBytes(200, 170, 230), kSkin[2], Hair::kBun, kDarkBrown, draw::FromBytes(90, 60, 160),
     Extra::kGlasses},
    {draw::FromBytes(250, 214, 120), kSkin[3], Hair::kCrop, kBlack, draw::FromBytes(40, 140, 120),
     Extra::kBeard},
    {draw::FromBytes(140, 200, 220), kSkin[0], Hair::kBob, kAuburn, draw::FromBytes(60, 160, 90),
     Extra::kNone},
    {draw::FromBytes(240, 150, 150), kSkin[5], Hair::kBald, kBlack, draw::FromBytes(70, 70, 90),
     Extra::kGlassesBeard},
    {draw::FromBytes(170, 220, 200), kSkin[1], Hair::kPonytail, kBrown,
     draw::FromBytes(230, 110, 60), Extra::kNone},
    {draw::FromBytes(190, 200, 240), kSkin[2], Hair::kSpiky, kBlonde, draw::FromBytes(200, 50, 50),
     Extra::kNone},
    {draw::FromBytes(250, 200, 170), kSkin[4], Hair::kWavy, kDarkBrown,
     draw::FromBytes(50, 120, 190), Extra::kEarrings},
    {draw::FromBytes(210, 230, 150), kSkin[0], Hair::kSidePart, kGreyHair,
     draw::FromBytes(120, 80, 60), Extra::kMoustache},
    {draw::FromBytes(160, 180, 240), kSkin[3], Hair::kLong, kBlack, draw::FromBytes(240, 180, 40),
     Extra::kGlasses},
    {draw::FromBytes(250, 180, 200), kSkin[1], Hair::kCrop, kAuburn, draw::FromBytes(30, 100, 80),
     Extra::kBeanie},
    {draw::FromBytes(180, 230, 230), kSkin[5], Hair::kBun, kBlack, draw::FromBytes(210, 60, 120),
     Extra::kEarrings},
    {draw::FromBytes(240, 210, 150), kSkin[2], Hair::kCurly, kBrown, draw::FromBytes(60, 80, 150),
     Extra::kGlasses},
    {draw::FromBytes(200, 160, 200), kSkin[0], Hair::kWavy, kBlonde, draw::FromBytes(110, 170, 220),
     Extra::kNone},
    {draw::FromBytes(150, 200, 180), kSkin[4], Hair::kCrop, kBlack, draw::FromBytes(240, 240, 240),
     Extra::kCap},
    {draw::FromBytes(240, 170, 110), kSkin[1], Hair::kBald, kGreyHair, draw::FromBytes(80, 110, 70),
     Extra::kBeard},
    {draw::FromBytes(170, 190, 250), kSkin[3], Hair::kPonytail, kAuburn,
     draw::FromBytes(160, 60, 160), Extra::kGlasses},
    {draw::FromBytes(230, 230, 160), kSkin[2], Hair::kSpiky, kDarkBrown,
     draw::FromBytes(40, 40, 50), Extra::kNone},
    {draw::FromBytes(250, 190, 190), kSkin[0], Hair::kBob, kBlack, draw::FromBytes(250, 140, 60),
     Extra::kGlasses},
};

constexpr int kPortraitCount = static_cast<int>(std::size(kPortraits));
// Stops the build when the table and look::kAvatarCount differ, so adding a row means raising that
// count too.
static_assert(kPortraitCount == look::kAvatarCount, "a portrait for every avatar");

// Adds an ellipse to the path without painting it, by drawing a unit circle in a scaled space. The
// scale is undone before returning, so a later stroke keeps an even line width. Both radii must be
// non-zero, because cairo rejects a scale of zero.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // Starts a separate piece of path; otherwise cairo would join the arc to the previous point with
  // a straight line, which would show when two ellipses are filled together, as the ears are.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// Paints the path gathered so far and, as cairo_fill does, clears it, so the next shape starts
// from an empty path.
void Fill(cairo_t* cr, Rgb c, double alpha = 1.0) {
  draw::SetColour(cr, c, alpha);
  cairo_fill(cr);
}

// Paints the hair that the head must cover, so it has to run before Face. Most styles use a darker
// shade than HairFront does, which sets the hair behind apart from the fringe.
void HairBack(cairo_t* cr, const Portrait& p) {
  switch (p.hair) {
    case Hair::kLong:
      draw::RoundedRect(cr, kCx - 66, kHeadY - 50, 132, 150, 50);
      Fill(cr, draw::Darker(p.hairColour, 0.12));
      break;
    case Hair::kWavy:
      // Two columns of circles, one on each side of the head. Centres are 22 px apart with a
      // radius of 20, so neighbours overlap and the outline ripples without gaps.
      for (int i = 0; i < 6; ++i) {
        draw::Circle(cr, kCx - 60, kHeadY - 20 + i * 22, 20);
        draw::Circle(cr, kCx + 60, kHeadY - 20 + i * 22, 20);
      }
      Fill(cr, draw::Darker(p.hairColour, 0.12));
      break;
    case Hair::kBob:
      draw::RoundedRect(cr, kCx - 64, kHeadY - 56, 128, 120, 48);
      Fill(cr, draw::Darker(p.hairColour, 0.1));
      break;
    case Hair::kCurly:
      for (int i = 0; i < 14; ++i) {
        // Angles grow clockwise because y runs downwards, so the range 1.1 pi to 1.9 pi passes
        // over the top of the head. Dividing by 13 puts the last of the 14 curls exactly on the
        // end of the range.
        const double a = M_PI * 1.1 + M_PI * 0.8 * i / 13.0;
        draw::Circle(cr, kCx + std::cos(a) * 58, kHeadY - 6 + std::sin(a) * 62, 24);
      }
      Fill(cr, draw::Darker(p.hairColour, 0.08));
      break;
    case Hair::kPonytail:
      // Spans x 168 to 204 while the head ends at 180, so the inner part disappears behind the
      // head and the rest hangs out at one side.
      Ellipse(cr, kCx + 58, kHeadY + 10, 18, 46);
      Fill(cr, draw::Darker(p.hairColour, 0.15));
      break;
    case Hair::kBun:
      // Spans y 22 to 74; the head starts at y 60 and later covers the lower part, leaving a bun
      // that seems to sit on top.
      draw::Circle(cr, kCx, kHeadY - 72, 26);
      Fill(cr, p.hairColour);
      break;
    default:
      break;
  }
}

// Paints the hair that lies on the forehead, so it runs after Face. The arcs begin without a move,
// which relies on the path being empty: the stroke that ends Face has cleared it.
void HairFront(cairo_t* cr, const Portrait& p) {
  const Rgb c = p.hairColour;
  switch (p.hair) {
    case Hair::kCrop:
      // The arc runs over the crown from left to right and the curve returns as the hairline. At
      // the centre the hair reaches from y 58 down to about y 81.
      cairo_arc(cr, kCx, kHeadY - 8, kHeadRx + 2, M_PI * 1.02, M_PI * 1.98);
      cairo_curve_to(cr, kCx + 40, kHeadY - 48, kCx - 40, kHeadY - 48, kCx - kHeadRx - 1,
                     kHeadY - 10);
      Fill(cr, c);
      break;
    case Hair::kSidePart:
    case Hair::kLong:
    case Hair::kBob:
    case Hair::kWavy:
    case Hair::kPonytail:
    case Hair::kBun:
      // These styles share one fringe and differ in what HairBack painted. The first curve comes
      // back from the right to a parting at x 114, a little left of centre, and the second sweeps
      // down to the left temple.
      cairo_arc(cr, kCx, kHeadY - 6, kHeadRx + 4, M_PI * 0.98, M_PI * 2.02);
      cairo_curve_to(cr, kCx + 50, kHeadY - 30, kCx + 10, kHeadY - 46, kCx - 14, kHeadY - 50);
      cairo_curve_to(cr, kCx - 30, kHeadY - 30, kCx - 44, kHeadY - 20, kCx - kHeadRx - 4, kHeadY);
      Fill(cr, c);
      break;
    case Hair::kCurly:
      for (int i = 0; i < 9; ++i) {
        const double a = M_PI * 1.08 + M_PI * 0.84 * i / 8.0;
        draw::Circle(cr, kCx + std::cos(a) * 48, kHeadY - 14 + std::sin(a) * 52, 18);
      }
      Fill(cr, c);
      break;
    case Hair::kSpiky:
      cairo_move_to(cr, kCx - kHeadRx - 2, kHeadY - 10);
      for (int i = 0; i <= 8; ++i) {
        // Nine points from the left side over the top to the right. Even ones lie on the inner
        // radius of 56 and odd ones on the outer radius of 76, which gives four spikes; the curve
        // after the loop closes the shape along the forehead.
        const double a = M_PI + M_PI * i / 8.0;
        const double r = i % 2 == 0 ? kHeadRx + 4 : kHeadRx + 24;
        cairo_line_to(cr, kCx + std::cos(a) * r, kHeadY - 16 + std::sin(a) * (r + 6));
      }
      cairo_curve_to(cr, kCx + 30, kHeadY - 40, kCx - 30, kHeadY - 40, kCx - kHeadRx - 2,
                     kHeadY - 10);
      Fill(cr, c);
      break;
    case Hair::kBald:
      // No hair here, just a faint white shine on the upper left of the scalp.
      Ellipse(cr, kCx - 20, kHeadY - 40, 14, 8);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
      cairo_fill(cr);
      break;
  }
}

// Paints from back to front: ears, head, then features, each over the last. The hair colour sets
// the brows, except on a bald head, where a darker skin tone stands in for it.
void Face(cairo_t* cr, const Portrait& p) {
  const Rgb brow =
      p.hair == Hair::kBald ? draw::Darker(p.skin, 0.5) : draw::Darker(p.hairColour, 0.1);
  // Ears, head, neck.
  Ellipse(cr, kCx - kHeadRx, kHeadY + 4, 10, 14);
  // The ears are centred on the head's left and right edges, so the head painted next hides their
  // inner halves.
  Ellipse(cr, kCx + kHeadRx, kHeadY + 4, 10, 14);
  Fill(cr, draw::Darker(p.skin, 0.06));
  Ellipse(cr, kCx, kHeadY, kHeadRx, kHeadRy);
  Fill(cr, p.skin);
  // Eyes with a glint, brows, nose, cheeks and a smile.
  for (int side = -1; side <= 1; side += 2) {
    Ellipse(cr, kCx + side * 20, kHeadY + 4, 6, 7.5);
    Fill(cr, draw::FromBytes(40, 30, 30));
    // The 2 px shift is not multiplied by side, so both glints sit to the right in their eyes, as
    // from one light, instead of mirroring each other.
    draw::Circle(cr, kCx + side * 20 + 2, kHeadY + 1.5, 2);
    Fill(cr, draw::FromBytes(255, 255, 255));
    cairo_move_to(cr, kCx + side * 30, kHeadY - 12);
    cairo_curve_to(cr, kCx + side * 24, kHeadY - 18, kCx + side * 16, kHeadY - 18, kCx + side * 11,
                   kHeadY - 13);
    draw::SetColour(cr, brow);
    cairo_set_line_width(cr, 4.5);
    // The cap style stays set after this stroke, so the nose and the smile drawn below also get
    // round ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    draw::Circle(cr, kCx + side * 30, kHeadY + 24, 9);
    Fill(cr, draw::FromBytes(240, 110, 110), 0.22);
  }
  cairo_move_to(cr, kCx - 3, kHeadY + 12);
  cairo_curve_to(cr, kCx - 5, kHeadY + 22, kCx + 2, kHeadY + 24, kCx + 5, kHeadY + 21);
  draw::SetColour(cr, draw::Darker(p.skin, 0.25));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, kCx - 17, kHeadY + 33);
  // Control points at y 164 pull the middle of the mouth down to about y 161, with its corners at
  // y 153.
  cairo_curve_to(cr, kCx - 8, kHeadY + 44, kCx + 8, kHeadY + 44, kCx + 17, kHeadY + 33);
  draw::SetColour(cr, draw::FromBytes(150, 60, 60));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

// Paints the neck and the shirt before Face, so the head covers the top of the neck: the neck
// begins at y 160 and the chin ends at y 180.
void Body(cairo_t* cr, const Portrait& p) {
  draw::RoundedRect(cr, kCx - 16, kHeadY + 40, 32, 44, 10);
  Fill(cr, draw::Darker(p.skin, 0.12));
  // The shirt starts and ends 4 px below the picture's bottom edge, so its lower border stays out
  // of view.
  cairo_move_to(cr, kCx - 96, kAvatarSize + 4);
  cairo_curve_to(cr, kCx - 94, kHeadY + 88, kCx - 60, kHeadY + 76, kCx - 20, kHeadY + 74);
  cairo_line_to(cr, kCx + 20, kHeadY + 74);
  cairo_curve_to(cr, kCx + 60, kHeadY + 76, kCx + 94, kHeadY + 88, kCx + 96, kAvatarSize + 4);
  cairo_close_path(cr);
  draw::VerticalGradient(cr, kHeadY + 74, kAvatarSize, draw::Lighter(p.shirt, 0.1),
                         draw::Darker(p.shirt, 0.15));
  cairo_fill(cr);
  // A V collar.
  draw::Polyline(cr, {{kCx - 20, kHeadY + 74}, {kCx, kHeadY + 98}, {kCx + 20, kHeadY + 74}}, true);
  // The same shade as the neck, so the V reads as bare skin continuing into the collar.
  Fill(cr, draw::Darker(p.skin, 0.12));
}

// Adds what is worn over face and hair, hence last in PaintAvatar. The order inside matters too:
// the beard comes before the glasses so that the frames lie on top of it.
void Extras(cairo_t* cr, const Portrait& p) {
  const bool glasses = p.extra == Extra::kGlasses || p.extra == Extra::kGlassesBeard;
  const bool beard = p.extra == Extra::kBeard || p.extra == Extra::kGlassesBeard;
  if (beard) {
    cairo_move_to(cr, kCx - kHeadRx + 2, kHeadY + 6);
    cairo_curve_to(cr, kCx - kHeadRx + 4, kHeadY + 70, kCx + kHeadRx - 4, kHeadY + 70,
                   kCx + kHeadRx - 2, kHeadY + 6);
    cairo_curve_to(cr, kCx + 30, kHeadY + 30, kCx - 30, kHeadY + 30, kCx - kHeadRx + 2, kHeadY + 6);
    Fill(cr, p.hair == Hair::kBald ? kGreyHair : p.hairColour);
    // The beard covers y 144 to 174 on the centre line and with it the smile from Face, so a
    // slightly narrower mouth is drawn again on top.
    cairo_move_to(cr, kCx - 14, kHeadY + 38);
    cairo_curve_to(cr, kCx - 6, kHeadY + 44, kCx + 6, kHeadY + 44, kCx + 14, kHeadY + 38);
    draw::SetColour(cr, draw::FromBytes(150, 60, 60));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  if (p.extra == Extra::kMoustache) {
    cairo_move_to(cr, kCx, kHeadY + 26);
    cairo_curve_to(cr, kCx - 10, kHeadY + 20, kCx - 24, kHeadY + 24, kCx - 26, kHeadY + 34);
    cairo_curve_to(cr, kCx - 16, kHeadY + 30, kCx - 8, kHeadY + 32, kCx, kHeadY + 30);
    cairo_curve_to(cr, kCx + 8, kHeadY + 32, kCx + 16, kHeadY + 30, kCx + 26, kHeadY + 34);
    cairo_curve_to(cr, kCx + 24, kHeadY + 24, kCx + 10, kHeadY + 20, kCx, kHeadY + 26);
    Fill(cr, p.hairColour);
  }
  if (glasses) {
    for (int side = -1; side <= 1; side += 2)
      draw::RoundedRect(cr, kCx + side * 20 - 14, kHeadY - 7, 28, 22, 8);
    // The bridge runs from x 122 to 134, exactly the gap between the two frames; all three pieces
    // are stroked as one path.
    draw::Polyline(cr, {{kCx - 6, kHeadY + 2}, {kCx + 6, kHeadY + 2}});
    draw::SetColour(cr, draw::FromBytes(40, 40, 48));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
  }
  if (p.extra == Extra::kEarrings) {
    // Centred at y 142, just under the ears, which end at y 138.
    draw::Circle(cr, kCx - kHeadRx, kHeadY + 22, 5);
    draw::Circle(cr, kCx + kHeadRx, kHeadY + 22, 5);
    Fill(cr, draw::FromBytes(250, 200, 60));
  }
  if (p.extra == Extra::kBeanie) {
    cairo_arc(cr, kCx, kHeadY - 12, kHeadRx + 6, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    Fill(cr, draw::FromBytes(60, 110, 200));
    // The band covers y 98 to 116: it hides the brows and stops right above the eyes, whose tops
    // are at y 116.5.
    draw::RoundedRect(cr, kCx - kHeadRx - 8, kHeadY - 22, 2 * kHeadRx + 16, 18, 8);
    Fill(cr, draw::FromBytes(40, 80, 160));
    draw::Circle(cr, kCx, kHeadY - 76, 12);
    Fill(cr, draw::FromBytes(240, 240, 240));
  }
  if (p.extra == Extra::kCap) {
    cairo_arc(cr, kCx, kHeadY - 14, kHeadRx + 3, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    Fill(cr, draw::FromBytes(220, 60, 60));
    // The peak is centred 36 px right of the middle, so the cap points to the viewer's right.
    Ellipse(cr, kCx + 36, kHeadY - 14, 40, 8);
    Fill(cr, draw::FromBytes(180, 40, 40));
  }
}

// Stacks the layers from back to front inside a round clip: background, back hair, body, face,
// front hair, extras. For a width of 256 the circle's radius is 124, which leaves 4 px for the
// rims. Changing the order of the calls changes what hides what.
void PaintAvatar(cairo_t* cr, const Portrait& p, int w, int h) {
  const double r = w / 2.0 - 4;
  cairo_save(cr);
  draw::Circle(cr, w / 2.0, h / 2.0, r);
  cairo_clip(cr);
  cairo_pattern_t* bg = cairo_pattern_create_radial(w / 2.0, h * 0.35, 10, w / 2.0, h / 2.0, r);
  draw::AddStop(bg, 0, draw::Lighter(p.background, 0.25));
  draw::AddStop(bg, 1, draw::Darker(p.background, 0.12));
  cairo_set_source(cr, bg);
  cairo_paint(cr);
  // The context holds its own reference to the pattern once it is the source, so ours can be
  // released here.
  cairo_pattern_destroy(bg);
  HairBack(cr, p);
  Body(cr, p);
  Face(cr, p);
  HairFront(cr, p);
  Extras(cr, p);
  // Lifts the clip before the rims are drawn; otherwise the outer half of the white ring, which
  // reaches from radius 121 to 127, would be cut off.
  cairo_restore(cr);
  draw::Circle(cr, w / 2.0, h / 2.0, r);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  draw::Circle(cr, w / 2.0, h / 2.0, r + 2.5);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

}  // namespace

// Adds one catalogue entry per portrait; painting happens later, when the entry's function is
// called.
void AddAvatarPictures(PictureList& list) {
  for (int i = 0; i < kPortraitCount; ++i) {
    const Portrait& p = kPortraits[i];
    // Capturing p by reference is sound because it refers to an element of the static table, not
    // to something that ends with the loop.
    list.push_back({look::AvatarPicture(i), CentredInfo(kAvatarSize, kAvatarSize),
                    [&p](cairo_t* cr, int w, int h) { PaintAvatar(cr, p, w, h); }});
  }
}

}  // namespace art
