// What changed on the screen from one frame to the next, as a few rectangles to draw again.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/DrawList.h"

namespace engine {

// Whole window pixels from (x0, y0) up to, not including, (x1, y1).
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  int64_t Area() const { return Empty() ? 0 : int64_t(x1 - x0) * (y1 - y0); }
  bool Overlaps(const PixelRect& o) const {
    return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
  }
  PixelRect Union(const PixelRect& o) const;
  PixelRect Clamped(int width, int height) const;
};

// One drawn item as the comparison sees it: its value and the pixels it may touch.
struct ItemMark {
  uint64_t signature = 0;
  PixelRect bounds;
};

// The pixels a set of quads may touch, a pixel wider on every side for filtering.
PixelRect QuadBounds(const std::vector<DrawQuad>& quads);

// The rectangles that differ between two frames' items, both back to front: the bounds of every
// item only one of them has and the `redrawn` rectangles, merged into at most a few rectangles,
// or the whole window when items that both have changed their order or the damage covers most
// of the window.
std::vector<PixelRect> Damage(const std::vector<ItemMark>& before,
                              const std::vector<ItemMark>& after, int width, int height,
                              std::vector<PixelRect> redrawn = {});

// The rectangles merged until none overlap and at most `limit` are left; the whole window when
// they cover more than half of it.
std::vector<PixelRect> Merged(std::vector<PixelRect> rects, size_t limit, int width, int height);

}  // namespace engine
