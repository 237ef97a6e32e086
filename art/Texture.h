// Textures computed pixel by pixel (felt, wood, a railed table) for the large, quick pictures.
#pragma once

// These write straight into a canvas instead of layering Cairo fills, so large pictures draw fast.

#include <cairo.h>

#include <cstdint>

#include "art/Draw.h"

namespace art::texture {

// The pixels of an image surface and the picture scale they are drawn at: `scale` picture
// pixels per surface pixel (1 for the full picture, more for a thumbnail of it).
struct Target {
  uint32_t* data = nullptr;
  int stride = 0;  // in pixels
  int width = 0;
  int height = 0;
  double scale = 1.0;
};

Target TargetOf(cairo_surface_t* surface, double scale);

struct Felt {
  draw::Rgb colour;
  double lift = 0.12;      // how much lighter the middle is than the rim
  double vignette = 0.55;  // darkening of the corners
  bool weave = false;      // a faint diamond pattern woven in
  double grain = 1.0;      // strength of the fibre and the clouds
};

struct Wood {
  draw::Rgb colour;
  double plankHeight = 120.0;  // in picture pixels
  double vignette = 0.55;
  uint32_t seed = 1;
  double stripes = 0.10;     // contrast of the growth rings
  double ringSpacing = 1.0;  // scales the distance between rings
  bool joints = true;        // boards meeting end to end along each plank
};

// A table top: a rounded rail of `railWidth` around a felt mat, casting a soft shadow into the
// transparent margin around it.
struct Table {
  Felt mat;
  draw::Rgb rail;
  double railWidth = 44.0;
  double radius = 130.0;
  bool woodenRail = true;
  double margin = 0.0;  // room around the table, in picture pixels, for the shadow it casts
};

void ShadeFelt(const Target& target, const Felt& felt);
void ShadeWood(const Target& target, const Wood& wood);
void ShadeTable(const Target& target, const Table& table);

}  // namespace art::texture
