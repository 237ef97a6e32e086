// Frame damage: items matched by value between two frames, the unmatched ones' bounds merged.
#include "platform/headless/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

// More rectangles than this are merged: each one costs a pass over the items.
constexpr size_t kMaxRects = 12;
// Damage over this share of the window is drawn as one whole window.
constexpr int64_t kWholeWindowShareDenominator = 2;
// Bilinear filtering and edge smoothing may touch a pixel past a quad's corners.
constexpr int kFilterMargin = 1;
// Far off-screen corners are held to a range an int keeps.
constexpr float kLimit = 1 << 28;

using Counts = std::unordered_map<uint64_t, int>;

Counts CountOf(const std::vector<ItemMark>& marks) {
  Counts counts;
  for (const ItemMark& m : marks)
    ++counts[m.signature];
  return counts;
}

// Takes from `marks` every item the other frame also has (once per copy it has), in order; the
// bounds of the rest go to `damage`.
std::vector<uint64_t> Matched(const std::vector<ItemMark>& marks, Counts other,
                              std::vector<PixelRect>& damage) {
  std::vector<uint64_t> kept;
  for (const ItemMark& m : marks) {
    auto it = other.find(m.signature);
    if (it != other.end() && it->second > 0) {
      --it->second;
      kept.push_back(m.signature);
    } else if (!m.bounds.Empty()) {
      damage.push_back(m.bounds);
    }
  }
  return kept;
}

PixelRect Whole(int width, int height) {
  return {0, 0, width, height};
}

// Merges the first pair that overlaps or, when none does and there are more than `limit`, the
// pair whose union adds the least area. False when nothing was merged.
bool MergeOnePair(std::vector<PixelRect>& rects, size_t limit) {
  size_t bestI = 0, bestJ = 0;
  int64_t bestGrowth = std::numeric_limits<int64_t>::max();
  for (size_t i = 0; i < rects.size(); ++i) {
    for (size_t j = i + 1; j < rects.size(); ++j) {
      if (rects[i].Overlaps(rects[j])) {
        rects[i] = rects[i].Union(rects[j]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        return true;
      }
      const int64_t growth = rects[i].Union(rects[j]).Area() - rects[i].Area() - rects[j].Area();
      if (growth < bestGrowth) {
        bestGrowth = growth;
        bestI = i;
        bestJ = j;
      }
    }
  }
  if (rects.size() <= limit) return false;
  rects[bestI] = rects[bestI].Union(rects[bestJ]);
  rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
  return true;
}

}  // namespace

PixelRect PixelRect::Union(const PixelRect& o) const {
  if (Empty()) return o;
  if (o.Empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelRect PixelRect::Clamped(int width, int height) const {
  return {std::clamp(x0, 0, width), std::clamp(y0, 0, height), std::clamp(x1, 0, width),
          std::clamp(y1, 0, height)};
}

PixelRect QuadBounds(const std::vector<DrawQuad>& quads) {
  PixelRect r;
  for (const DrawQuad& q : quads) {
    float minX = q.corners[0].x, maxX = minX, minY = q.corners[0].y, maxY = minY;
    for (const Vec2& c : q.corners) {
      minX = std::min(minX, c.x);
      maxX = std::max(maxX, c.x);
      minY = std::min(minY, c.y);
      maxY = std::max(maxY, c.y);
    }
    auto lo = [](float v) { return static_cast<int>(std::floor(std::clamp(v, -kLimit, kLimit))); };
    auto hi = [](float v) { return static_cast<int>(std::ceil(std::clamp(v, -kLimit, kLimit))); };
    r = r.Union(PixelRect{lo(minX) - kFilterMargin, lo(minY) - kFilterMargin,
                          hi(maxX) + kFilterMargin, hi(maxY) + kFilterMargin});
  }
  return r;
}

std::vector<PixelRect> Merged(std::vector<PixelRect> rects, size_t limit, int width, int height) {
  std::vector<PixelRect> kept;
  for (const PixelRect& r : rects) {
    PixelRect c = r.Clamped(width, height);
    if (!c.Empty()) kept.push_back(c);
  }
  while (MergeOnePair(kept, limit)) {
  }
  int64_t area = 0;
  for (const PixelRect& r : kept)
    area += r.Area();
  if (area * kWholeWindowShareDenominator > int64_t(width) * height) return {Whole(width, height)};
  return kept;
}

std::vector<PixelRect> Damage(const std::vector<ItemMark>& before,
                              const std::vector<ItemMark>& after, int width, int height,
                              std::vector<PixelRect> redrawn) {
  std::vector<PixelRect> damage = std::move(redrawn);
  const std::vector<uint64_t> keptBefore = Matched(before, CountOf(after), damage);
  const std::vector<uint64_t> keptAfter = Matched(after, CountOf(before), damage);
  // Unchanged items that swapped places would leave no trace in the bounds above.
  if (keptBefore != keptAfter) return {Whole(width, height)};
  return Merged(std::move(damage), kMaxRects, width, height);
}

}  // namespace engine
