// The eight table themes: the full-screen backdrop, the table surface and the picker thumbnail.
#include <cmath>
#include <iterator>

#include "art/ArtUnits.h"
#include "art/Draw.h"
#include "art/PictureCatalog.h"
#include "art/Texture.h"
#include "look/Counts.h"
#include "look/Pictures.h"

namespace art {

namespace {

using draw::Rgb;

// Paints the eight table themes and registers three pictures for each: backdrop, table and
// thumbnail. A painter receives only the theme number and takes its colours and options from one
// shared table of themes. Materials are shaded straight into the surface's pixels first, Cairo is
// then told that they changed, and thin lines are stroked on top. The thumbnail reuses the two
// full-size painters at a coarser scale, so a change to either shows there too.
enum class Backdrop { kFelt, kWood };

struct Theme {
  Backdrop backdrop;
  Rgb backdropColour;  // the felt, or the wood of a wooden backdrop
  Rgb mat;             // the felt of the table surface
  Rgb rail;            // the rail around the table surface
  bool goldTrim;
  bool diamondWeave;  // a faint diamond pattern woven into the backdrop felt
};

// The position in this array is the theme number, so reordering rows changes more than colours:
// PaintBackground seeds the wood with it and PaintTable tests whether it is even.
constexpr Theme kThemes[] = {
    {Backdrop::kFelt, draw::FromBytes(22, 104, 56), draw::FromBytes(30, 122, 66),
     draw::FromBytes(96, 54, 28), false, false},
    {Backdrop::kFelt, draw::FromBytes(20, 70, 130), draw::FromBytes(28, 86, 152),
     draw::FromBytes(70, 44, 26), false, false},
    {Backdrop::kFelt, draw::FromBytes(112, 20, 34), draw::FromBytes(132, 26, 42),
     draw::FromBytes(58, 32, 20), true, true},
    {Backdrop::kFelt, draw::FromBytes(70, 36, 112), draw::FromBytes(86, 46, 134),
     draw::FromBytes(32, 26, 34), true, true},
    {Backdrop::kFelt, draw::FromBytes(0, 100, 108), draw::FromBytes(0, 120, 126),
     draw::FromBytes(150, 104, 62), false, true},
    {Backdrop::kFelt, draw::FromBytes(40, 44, 50), draw::FromBytes(52, 58, 66),
     draw::FromBytes(24, 24, 28), true, false},
    {Backdrop::kWood, draw::FromBytes(170, 118, 68), draw::FromBytes(32, 96, 62),
     draw::FromBytes(92, 60, 34), false, false},
    {Backdrop::kWood, draw::FromBytes(86, 48, 28), draw::FromBytes(22, 36, 82),
     draw::FromBytes(40, 22, 14), true, false},
};

// Theme numbers index kThemes unchecked, so this keeps the loop in AddTablePictures within the
// array.
static_assert(std::size(kThemes) == look::kTableCount, "a theme for every table");

constexpr Rgb kGoldTrim = draw::FromBytes(212, 174, 86);
constexpr Rgb kStitch = draw::FromBytes(255, 255, 255);
constexpr double kTableRadius = 130.0;
constexpr double kRailWidth = 44.0;
constexpr double kTrimInset = 22.0;
// The shadow margin is added on both sides. PaintTable passes the same kTableShadow as the margin
// and as the offset of its lines, so the three must change together.
constexpr int kTablePictureWidth = kTableWidth + 2 * kTableShadow;
constexpr int kTablePictureHeight = kTableHeight + 2 * kTableShadow;

texture::Felt FeltOf(Rgb colour, bool weave) {
  texture::Felt felt;
  felt.colour = colour;
  felt.weave = weave;
  return felt;
}

// Draws the backdrop at `scale` picture pixels per pixel of the canvas.
void PaintBackground(cairo_t* cr, int theme, double scale) {
  const Theme& t = kThemes[theme];
  const texture::Target target = texture::TargetOf(cairo_get_target(cr), scale);
  if (t.backdrop == Backdrop::kWood) {
    texture::Wood wood;
    wood.colour = t.backdropColour;
    wood.seed = static_cast<uint32_t>(theme);
    texture::ShadeWood(target, wood);
  } else {
    texture::ShadeFelt(target, FeltOf(t.backdropColour, t.diamondWeave));
  }
  // The shader wrote the pixels without Cairo knowing, so Cairo must be told before anything else
  // is drawn on this surface, as the thumbnail does.
  cairo_surface_mark_dirty(cairo_get_target(cr));
}

void TableOutline(cairo_t* cr, double inset, double w, double h) {
  // Taking the inset off the radius keeps all corners concentric: at inset 44 the radius is 86.
  // The inset must stay below 130.
  draw::RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, kTableRadius - inset);
}

// The thin lines on the shaded table: the rail's bright lip, and a stitched seam or a gold
// inlay along the felt.
void PaintTableLines(cairo_t* cr, const Theme& t, double w, double h) {
  TableOutline(cr, 4, w, h);
  draw::SetColour(cr, draw::Lighter(t.rail, 0.6), 0.35);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  TableOutline(cr, kRailWidth, w, h);
  draw::SetColour(cr, draw::Darker(t.rail, 0.6), 0.8);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  // The seam or inlay lies on the felt, 44 + 22 = 66 picture pixels in from the table's edge.
  TableOutline(cr, kRailWidth + kTrimInset, w, h);
  if (t.goldTrim) {
    draw::SetColour(cr, kGoldTrim, 0.85);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    TableOutline(cr, kRailWidth + kTrimInset + 8, w, h);
    draw::SetColour(cr, kGoldTrim, 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  } else {
    const double dash[] = {10.0, 7.0};
    cairo_set_dash(cr, dash, 2, 0);
    draw::SetColour(cr, kStitch, 0.3);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The dash pattern stays set in the context, so it is cleared to keep later strokes solid.
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

void PaintTable(cairo_t* cr, int theme, double scale) {
  const Theme& t = kThemes[theme];
  texture::Table table;
  table.mat = FeltOf(t.mat, false);
  table.rail = t.rail;
  table.railWidth = kRailWidth;
  table.radius = kTableRadius;
  // Felt themes all get a wooden rail; of the two wooden ones, 6 gets it and 7 does not.
  table.woodenRail = t.backdrop == Backdrop::kFelt || theme % 2 == 0;
  table.margin = kTableShadow;
  texture::ShadeTable(texture::TargetOf(cairo_get_target(cr), scale), table);
  cairo_surface_mark_dirty(cairo_get_target(cr));
  cairo_save(cr);
  // Lines are given in picture pixels. At scale 4 the 44-pixel rail inset lands 11 surface pixels
  // in, where the shader put the rail's edge.
  cairo_scale(cr, 1.0 / scale, 1.0 / scale);
  cairo_translate(cr, kTableShadow, kTableShadow);
  PaintTableLines(cr, t, kTableWidth, kTableHeight);
  cairo_restore(cr);
}

// The thumbnail shows the backdrop with the table standing on it, as the game will look.
void PaintThumbnail(cairo_t* cr, int theme, int w, int h) {
  const double scale = static_cast<double>(kBackgroundWidth) / w;
  PaintBackground(cr, theme, scale);
  const int tw = static_cast<int>(std::lround(kTablePictureWidth / scale));
  const int th = static_cast<int>(std::lround(kTablePictureHeight / scale));
  const double x = (w - tw) / 2.0;
  const double y = (h - th) / 2.0;
  // ShadeTable overwrites every pixel, even the transparent margin, so the table needs its own
  // canvas; shading it in place would erase the backdrop.
  draw::Canvas table(tw, th);
  PaintTable(table.Context(), theme, scale);
  engine::Image image = table.Take();
  // The surface borrows the pixels of image, which must stay alive while the context can still
  // read them.
  cairo_surface_t* s = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, tw, th, tw * 4);
  cairo_set_source_surface(cr, s, x, y);
  cairo_paint(cr);
  cairo_surface_destroy(s);
  // The picker shows the thumbnail as a rounded tile.
  cairo_save(cr);
  // DEST_IN keeps the picture only where the new shape is opaque and clears the rest, which cuts
  // the corners away.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  draw::RoundedRect(cr, 0, 0, w, h, 15);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  cairo_fill(cr);
  cairo_restore(cr);
  // A two-pixel stroke centred one pixel in stays inside the tile, and radius 14 follows the cut
  // of 15.
  draw::RoundedRect(cr, 1, 1, w - 2, h - 2, 14);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
}

}  // namespace

void AddTablePictures(PictureList& list) {
  for (int theme = 0; theme < look::kTableCount; ++theme) {
    PictureInfo backdrop =
        CentredInfo(kBackgroundWidth, kBackgroundHeight, kBackgroundPixelsPerUnit);
    // The painters capture theme by value, so they can run after the loop has ended.
    list.push_back({look::BackgroundPicture(theme), backdrop,
                    [theme](cairo_t* cr, int, int) { PaintBackground(cr, theme, 1.0); }});
    list.push_back({look::TablePicture(theme),
                    CentredInfo(kTablePictureWidth, kTablePictureHeight, kBackgroundPixelsPerUnit),
                    [theme](cairo_t* cr, int, int) { PaintTable(cr, theme, 1.0); }});
    list.push_back({look::TableThumbnailPicture(theme),
                    CentredInfo(kTableThumbWidth, kTableThumbHeight),
                    [theme](cairo_t* cr, int w, int h) { PaintThumbnail(cr, theme, w, h); }});
  }
}

}  // namespace art
