// The in-game menu's glyph: the pause sign on the table's round button.
#include "art/ArtUnits.h"
#include "art/Draw.h"
#include "art/PictureCatalog.h"

namespace art {
namespace {

constexpr double kBarWidth = 24;
constexpr double kBarHeight = 72;
constexpr double kBarGap = 18;

void Pause(cairo_t* cr) {
  const double top = (kIconSize - kBarHeight) / 2;
  const double left = (kIconSize - 2 * kBarWidth - kBarGap) / 2;
  draw::RoundedRect(cr, left, top, kBarWidth, kBarHeight, 7);
  draw::RoundedRect(cr, left + kBarWidth + kBarGap, top, kBarWidth, kBarHeight, 7);
  cairo_fill(cr);
}

}  // namespace

void AddMenuIconPictures(PictureList& list) {
  list.push_back({"Icons/Pause", CentredInfo(kIconSize, kIconSize),
                  [](cairo_t* cr, int w, int h) { PaintGlyph(cr, w, h, Pause); }});
}

}  // namespace art
