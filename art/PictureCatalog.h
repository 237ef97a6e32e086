// The catalogue every picture maker adds its pictures to: path, placement and drawing routine.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "art/ArtLibrary.h"
#include "art/ArtUnits.h"

namespace art {

// Draws a picture onto a cleared canvas of the entry's width and height.
using Painter = std::function<void(cairo_t* cr, int width, int height)>;

struct PictureEntry {
  std::string path;
  PictureInfo info;
  Painter paint;
};

using PictureList = std::vector<PictureEntry>;

// A centred picture at the interface scale.
PictureInfo CentredInfo(int width, int height, float pixelsPerUnit = kPixelsPerUnit);
// The same, stretched in nine pieces: `slice` pixels on every side keep their size.
PictureInfo Sliced(int width, int height, int slice);

void AddCardPictures(PictureList& list);
void AddTablePictures(PictureList& list);
void AddAvatarPictures(PictureList& list);
void AddBoardPictures(PictureList& list);
void AddInterfacePictures(PictureList& list);
void AddIconPictures(PictureList& list);
void AddMenuPictures(PictureList& list);
void AddRewardPictures(PictureList& list);
void AddMenuIconPictures(PictureList& list);

// Draws a glyph's shapes into an alpha mask, then lays a soft shadow and the white glyph: the
// look of every icon that sits on a round button.
void PaintGlyph(cairo_t* cr, int width, int height, const std::function<void(cairo_t*)>& shapes);

}  // namespace art
