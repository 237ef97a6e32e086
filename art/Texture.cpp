// Textures computed pixel by pixel: value-noise clouds, fibre, wood grain and a railed table.
#include "art/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace art::texture {

namespace {

// Shades felt, wood and a railed table by computing a 32-bit colour for each pixel of a Cairo
// image surface. A caller first gets a Target, which flushes the surface, and marks the surface
// dirty after shading. Slowly changing light is sampled on a coarse grid and interpolated row by
// row, while fine grain comes from lookup tables that are built once and shared. Patterns are
// measured in picture pixels, so a thumbnail with a larger scale shows the same design as the full
// picture.
constexpr int kGrainSize = 256;  // the fibre pattern repeats every 256 picture pixels
constexpr int kCloudCell = 24;   // picture pixels per cloud cell
// This and kGrainSize must stay powers of two, because lookups wrap with a mask of size - 1.
constexpr int kSineSteps = 1024;
constexpr int kFalloffSteps = 2048;

// Fibre values in [-1, 1], one per pixel of a repeating tile.
const std::array<float, kGrainSize * kGrainSize>& Grain() {
  // A function-local static is built on first use and then shared by all pictures, so the hashing
  // is paid for once.
  static const auto grain = [] {
    std::array<float, kGrainSize * kGrainSize> g{};
    for (int y = 0; y < kGrainSize; ++y) {
      for (int x = 0; x < kGrainSize; ++x) {
        g[static_cast<size_t>(y * kGrainSize + x)] = static_cast<float>(
            draw::Hash01(static_cast<uint32_t>(x), static_cast<uint32_t>(y), 9U) * 2.0 - 1.0);
      }
    }
    return g;
  }();
  return grain;
}

inline float GrainAt(int x, int y) {
  static const auto& grain = Grain();
  // The mask also wraps negative coordinates: -1 & 255 is 255. ShadeTable relies on this, since it
  // measures from the table's middle.
  return grain[static_cast<size_t>((y & (kGrainSize - 1)) * kGrainSize + (x & (kGrainSize - 1)))];
}

const std::array<float, kSineSteps>& SineTable() {
  static const auto table = [] {
    std::array<float, kSineSteps> t{};
    for (int i = 0; i < kSineSteps; ++i)
      t[static_cast<size_t>(i)] = static_cast<float>(std::sin(2 * M_PI * i / kSineSteps));
    return t;
  }();
  return table;
}

// Sine of a phase given in turns.
float SineTurns(double turns) {
  // Subtracting the floor brings negative turns into range: -0.25 becomes 0.75, entry 768. A tiny
  // negative value can round up to exactly 1, and the mask then sends index 1024 back to 0.
  const double f = turns - std::floor(turns);
  return SineTable()[static_cast<size_t>(f * kSineSteps) & (kSineSteps - 1)];
}

// Soft clouds: smooth value noise sampled on a coarse grid, two octaves, in [-1, 1].
class Clouds {
 public:
  // The cell is measured in surface pixels, so at scale 4 it is 6 wide and the same clouds cover a
  // smaller picture.
  Clouds(const Target& t, uint32_t seed) : cell_(kCloudCell / t.scale) {
    // At reads one grid point beyond the cell it is in, so the grid must reach past the edge. With
    // width 240 and cells of 24 there are 13 columns, and x = 239 reads columns 9 and 10.
    cols_ = static_cast<int>(t.width / cell_) + 3;
    rows_ = static_cast<int>(t.height / cell_) + 3;
    values_.resize(static_cast<size_t>(cols_ * rows_));
    for (int j = 0; j < rows_; ++j) {
      for (int i = 0; i < cols_; ++i) {
        // The integer division gives blocks of 4 x 4 grid points one value, which makes this the
        // broad octave.
        const double big =
            draw::Hash01(static_cast<uint32_t>(i / 4), static_cast<uint32_t>(j / 4), seed);
        const double small =
            draw::Hash01(static_cast<uint32_t>(i), static_cast<uint32_t>(j), seed + 1);
        values_[static_cast<size_t>(j * cols_ + i)] =
            static_cast<float>((big * 0.6 + small * 0.4) * 2.0 - 1.0);
      }
    }
    Smooth();
  }

  float At(int x, int y) const {
    // Coordinates must lie inside the target, from 0 to width - 1 and height - 1; nothing is
    // checked here, so callers clamp first.
    const double fx = x / cell_;
    const double fy = y / cell_;
    const int i = static_cast<int>(fx);
    const int j = static_cast<int>(fy);
    const auto tx = static_cast<float>(fx - i);
    const auto ty = static_cast<float>(fy - j);
    // This easing has zero slope at 0 and 1, so neighbouring cells join without visible creases. A
    // quarter of the way across, the weight is about 0.156.
    const float sx = tx * tx * (3 - 2 * tx);
    const float sy = ty * ty * (3 - 2 * ty);
    const float* row0 = &values_[static_cast<size_t>(j * cols_ + i)];
    const float* row1 = row0 + cols_;
    const float top = row0[0] + (row0[1] - row0[0]) * sx;
    const float bottom = row1[0] + (row1[1] - row1[0]) * sx;
    return top + (bottom - top) * sy;
  }

 private:
  // A 3 x 3 average takes the blockiness out of the big octave.
  void Smooth() {
    // Averages go to a second buffer, so each one reads neighbours that have not been smoothed
    // yet.
    std::vector<float> out(values_.size());
    for (int j = 0; j < rows_; ++j) {
      for (int i = 0; i < cols_; ++i) {
        float sum = 0;
        for (int dj = -1; dj <= 1; ++dj) {
          for (int di = -1; di <= 1; ++di) {
            // Clamping repeats the border values, so points at the edge still average nine
            // samples.
            const int ci = std::clamp(i + di, 0, cols_ - 1);
            const int cj = std::clamp(j + dj, 0, rows_ - 1);
            sum += values_[static_cast<size_t>(cj * cols_ + ci)];
          }
        }
        // Averaging narrows the spread of the noise and the factor 1.8 widens it again: nine
        // values of 0.5 give 0.9.
        out[static_cast<size_t>(j * cols_ + i)] = sum / 9.0f * 1.8f;
      }
    }
    values_ = std::move(out);
  }

  double cell_;
  int cols_ = 0;
  int rows_ = 0;
  std::vector<float> values_;
};

// Lightness by distance from the middle: the lifted centre and the darkened corners, tabulated
// over the squared normalised distance.
class Falloff {
 public:
  Falloff(double lift, double vignette) {
    for (int i = 0; i < kFalloffSteps; ++i) {
      // Entry 0 is the middle and the last entry is distance sqrt(2), a corner. Storing by squared
      // distance spares callers a square root per sample.
      const double d = std::sqrt(static_cast<double>(i) / (kFalloffSteps - 1) * 2.0);
      // Darkening starts at distance 0.35 and is complete at 1.2, a little before the corner.
      const double edge = std::clamp((d - 0.35) / 0.85, 0.0, 1.0);
      const double smooth = edge * edge * (3 - 2 * edge);
      // With a lift of 0.12 and a vignette of 0.55 the middle gets 1.12 and the corners 0.45.
      table_[static_cast<size_t>(i)] =
          static_cast<float>((1.0 + lift * (1.0 - std::min(d, 1.0))) * (1.0 - vignette * smooth));
    }
  }

  // Squared distance normalised so that 1 reaches the middle of an edge... and 2 a corner.
  float At(double d2) const {
    // The cap at 2 keeps the index at or below 2047. The squared distance must not be negative.
    const auto i = static_cast<size_t>(std::min(d2, 2.0) / 2.0 * (kFalloffSteps - 1));
    return table_[i];
  }

 private:
  std::array<float, kFalloffSteps> table_{};
};

// A smooth field sampled every kCoarseCell pixels and interpolated back one row at a time, so
// slow terms (clouds, falloff, the rail's shadow) cost a few operations per pixel.
constexpr int kCoarseCell = 8;

class CoarseField {
 public:
  template <typename F>
  CoarseField(int width, int height, F sample)
      : cols_(width / kCoarseCell + 2), rows_(height / kCoarseCell + 2), width_(width) {
    // The two extra columns and rows give the last pixels a right and lower neighbour. Width 20
    // yields four columns sampled at 0, 8, 16 and 24, so sample is also called beyond the picture
    // and must cope with that.
    values_.resize(static_cast<size_t>(cols_ * rows_));
    for (int j = 0; j < rows_; ++j) {
      for (int i = 0; i < cols_; ++i)
        values_[static_cast<size_t>(j * cols_ + i)] = sample(i * kCoarseCell, j * kCoarseCell);
    }
    column_.resize(static_cast<size_t>(cols_));
    row_.resize(static_cast<size_t>(width));
  }

  // The field along row y, one value per pixel; valid until the next call.
  const float* Row(int y) {
    // Row y must be below the height given to the constructor, because grid row j + 1 is read as
    // well. Row 13 gives j = 1 and a weight of 0.625 for the row below.
    const int j = y / kCoarseCell;
    const float ty = static_cast<float>(y % kCoarseCell) / kCoarseCell;
    const float* a = &values_[static_cast<size_t>(j * cols_)];
    const float* b = a + cols_;
    // Blending vertically once per grid column leaves one horizontal blend for each pixel.
    for (int i = 0; i < cols_; ++i)
      column_[static_cast<size_t>(i)] = a[i] + (b[i] - a[i]) * ty;
    for (int x = 0; x < width_; ++x) {
      const int i = x / kCoarseCell;
      const float tx = static_cast<float>(x % kCoarseCell) / kCoarseCell;
      row_[static_cast<size_t>(x)] =
          column_[static_cast<size_t>(i)] +
          (column_[static_cast<size_t>(i + 1)] - column_[static_cast<size_t>(i)]) * tx;
    }
    return row_.data();
  }

 private:
  int cols_;
  int rows_;
  int width_;
  std::vector<float> values_;
  std::vector<float> column_;
  std::vector<float> row_;
};

// A colour as 8.8 fixed-point channels, lit by a factor per pixel.
struct Paint {
  explicit Paint(draw::Rgb c)
      : r(static_cast<int>(c.r * 255)),
        g(static_cast<int>(c.g * 255)),
        b(static_cast<int>(c.b * 255)) {}
  uint32_t Lit(float light) const {
    // A light of 1 becomes 256 and leaves the channel as it is. At 1.5, a channel of 200 gives 200
    // * 384 >> 8 = 300, which is clamped to 255; negative light gives black.
    const int l = static_cast<int>(light * 256.0f);
    const auto ch = [l](int v) { return static_cast<uint32_t>(std::clamp((v * l) >> 8, 0, 255)); };
    // Alpha is always full, so the colour needs no premultiplying for Cairo's format.
    return 0xFF000000U | (ch(r) << 16) | (ch(g) << 8) | ch(b);
  }
  int r, g, b;
};

uint32_t Blend(uint32_t a, uint32_t b, float t) {
  // The early returns give the exact end colours and keep the weight within 0 to 256.
  if (t <= 0) return a;
  if (t >= 1) return b;
  const auto w = static_cast<uint32_t>(t * 256.0f);
  uint32_t out = 0;
  // Alpha is mixed like the colours, which is right for premultiplied pixels and lets the table's
  // rim fade into its translucent shadow. At t = 0.5, 200 and 100 give 150.
  for (int s = 0; s < 32; s += 8) {
    const uint32_t ca = (a >> s) & 0xFF;
    const uint32_t cb = (b >> s) & 0xFF;
    out |= ((ca * (256 - w) + cb * w) >> 8) << s;
  }
  return out;
}

// The woven diamonds: how much of a thread line covers the pixel at picture pixel (px, py).
float Weave(int px, int py) {
  constexpr int kStep = 46;
  // A multiple of the step shifts px - py above zero without moving the pattern, since % would
  // give a negative remainder for negative values.
  constexpr int kOffset = kStep * 4096;
  const int u = (px + py + kOffset) % kStep;
  const int v = (px - py + kOffset) % kStep;
  // The distance to the nearest line of either diagonal family. Pixel (50, 5) has u = 9 and v =
  // 45, so it is 1 away from a line and gets 0.6.
  const int d = std::min(std::min(u, kStep - u), std::min(v, kStep - v));
  return d == 0 ? 1.0f : (d == 1 ? 0.6f : 0.0f);
}

// The felt's fine texture, one repeating tile: single fibres over a softer nap, as a factor
// around 1 before the strength of the felt's grain is applied.
const std::array<float, kGrainSize * kGrainSize>& FeltTile() {
  static const auto tile = [] {
    std::array<float, kGrainSize * kGrainSize> t{};
    constexpr int kMask = kGrainSize - 1;
    for (int y = 0; y < kGrainSize; ++y) {
      for (int x = 0; x < kGrainSize; ++x) {
        float nap = 0.0f;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx)
            nap += GrainAt((x + dx + 37) & kMask, (y + dy + 91) & kMask);
        }
        // Dividing the sum of nine by 3 rather than 9 gives the nap about the same spread as a
        // single fibre value. The tile holds offsets around 0; FeltTextureRow adds the 1.
        t[static_cast<size_t>(y * kGrainSize + x)] = 0.06f * GrainAt(x, y) + 0.03f * nap / 3.0f;
      }
    }
    return t;
  }();
  return tile;
}

// The felt's fine texture along one row, written as a lightness factor per pixel.
void FeltTextureRow(const Felt& felt, int y, double s, int width, float* out) {
  const auto& tile = FeltTile();
  const int gy = static_cast<int>(y * s);
  const float* line = &tile[static_cast<size_t>((gy & (kGrainSize - 1)) * kGrainSize)];
  const auto grain = static_cast<float>(felt.grain);
  for (int x = 0; x < width; ++x) {
    const int gx = s == 1.0 ? x : static_cast<int>(x * s);
    out[x] = 1.0f + grain * line[gx & (kGrainSize - 1)];
  }
  if (!felt.weave) return;
  for (int x = 0; x < width; ++x) {
    const int gx = s == 1.0 ? x : static_cast<int>(x * s);
    // A thread darkens the felt by at most 7 percent, on top of the grain already in out.
    out[x] *= 1.0f - 0.07f * Weave(gx, gy);
  }
}

// The felt's slow lightness: clouds and the falloff to the rim.
CoarseField FeltField(const Target& t, const Felt& felt, double vignette) {
  // The seed is constant, so all felts share one cloud pattern.
  const Clouds clouds(t, 3);
  const Falloff falloff(felt.lift, vignette);
  const double hx = t.width / 2.0;
  const double hy = t.height / 2.0;
  // The lambda may capture locals by reference because CoarseField calls it only while it is being
  // built. Coordinates are clamped since the grid extends past the picture, where Clouds must not
  // be read.
  return CoarseField(t.width, t.height, [&](int x, int y) {
    const double nx = (std::min(x, t.width - 1) - hx) / hx;
    const double ny = (std::min(y, t.height - 1) - hy) / hy;
    return (1.0f + 0.045f * static_cast<float>(felt.grain) *
                       clouds.At(std::min(x, t.width - 1), std::min(y, t.height - 1))) *
           falloff.At(nx * nx + ny * ny);
  });
}

}  // namespace

Target TargetOf(cairo_surface_t* surface, double scale) {
  cairo_surface_flush(surface);
  Target t;
  t.data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
  // Cairo gives the stride in bytes, while the shaders step in 32-bit pixels. The Target only
  // borrows the surface's memory, so the surface must outlive it.
  t.stride = cairo_image_surface_get_stride(surface) / 4;
  t.width = cairo_image_surface_get_width(surface);
  t.height = cairo_image_surface_get_height(surface);
  t.scale = scale;
  return t;
}

void ShadeFelt(const Target& t, const Felt& felt) {
  CoarseField field = FeltField(t, felt, felt.vignette);
  const Paint paint(felt.colour);
  std::vector<float> fine(static_cast<size_t>(t.width));
  for (int y = 0; y < t.height; ++y) {
    // Rows are found by stride, not width, because Cairo may pad them.
    uint32_t* row = t.data + static_cast<size_t>(y) * t.stride;
    const float* slow = field.Row(y);
    FeltTextureRow(felt, y, t.scale, t.width, fine.data());
    for (int x = 0; x < t.width; ++x)
      row[x] = paint.Lit(slow[x] * fine[static_cast<size_t>(x)]);
  }
}

void ShadeWood(const Target& t, const Wood& wood) {
  const Clouds clouds(t, wood.seed + 7);
  const Falloff falloff(0.08, wood.vignette);
  const double hx = t.width / 2.0;
  const double hy = t.height / 2.0;
  CoarseField light(t.width, t.height, [&](int x, int y) {
    const double nx = (std::min(x, t.width - 1) - hx) / hx;
    const double ny = (std::min(y, t.height - 1) - hy) / hy;
    return falloff.At(nx * nx + ny * ny);
  });
  CoarseField swirl(t.width, t.height, [&](int x, int y) {
    // Clouds stretched sixfold along the plank bend the rings slowly, as real grain meanders.
    return 22.0f * clouds.At(std::min(x, t.width - 1) / 6, std::min(y, t.height - 1));
  });
  const Paint paint(wood.colour);
  const auto& sine = SineTable();
  const double plank = wood.plankHeight / t.scale;
  const auto stripes = static_cast<float>(wood.stripes);
  std::vector<float> wobble(static_cast<size_t>(t.width));
  // No plank has number -1, so the first row sets up its plank's values.
  int currentPlank = -1;
  float tone = 1.0f;
  double period = 9.0;
  int joint = 0;
  for (int y = 0; y < t.height; ++y) {
    const int p = static_cast<int>(y / plank);
    const auto pu = static_cast<uint32_t>(p);
    // Tone, ring spacing, joint and wobble belong to a whole plank and are worked out again only
    // when a row enters the next one.
    if (p != currentPlank) {
      currentPlank = p;
      tone = static_cast<float>(0.86 + 0.24 * draw::Hash01(pu, wood.seed, 1));
      period = (7.0 + 6.0 * draw::Hash01(pu, wood.seed, 2)) * wood.ringSpacing;
      // Without joints the position lies so far left that the distance test below is not met in
      // any picture of ordinary width.
      joint = wood.joints ? static_cast<int>(draw::Hash01(pu, wood.seed, 3) * t.width) : -1000000;
      // Waves per picture pixel: the long bend repeats every 562 to 1500 pixels and the short one
      // every 162 to 433.
      const double f1 = (0.6 + draw::Hash01(pu, wood.seed, 4)) / 900.0;
      const double f2 = (0.6 + draw::Hash01(pu, wood.seed, 5)) / 260.0;
      const double ph = draw::Hash01(pu, wood.seed, 6);
      for (int x = 0; x < t.width; ++x) {
        const double px = x * t.scale;
        wobble[static_cast<size_t>(x)] =
            static_cast<float>(16.0 * SineTurns(px * f1 + ph) + 1.5 * SineTurns(px * f2 + ph * 3));
      }
    }
    // The seams between planks and the joint where two boards meet end to end are darker.
    const double local = y - p * plank;
    // Brightness rises from 0.45 at a plank's edge to 1 two picture pixels in.
    const auto seam = static_cast<float>(
        0.45 + 0.55 * std::clamp(std::min(local, plank - local) * t.scale / 2.0, 0.0, 1.0));
    uint32_t* row = t.data + static_cast<size_t>(y) * t.stride;
    const float* lit = light.Row(y);
    const float* swirlRow = swirl.Row(y);
    const auto inv = static_cast<float>(1.0 / period);
    const auto gy = static_cast<float>(y * t.scale);
    const int grainY = static_cast<int>(gy);
    for (int x = 0; x < t.width; ++x) {
      // The phase is kept positive so a cast and a mask replace the floor of a general sine.
      const float g = (gy + wobble[static_cast<size_t>(x)] + swirlRow[x]) * inv + 256.0f;
      const float stripe =
          sine[static_cast<size_t>(static_cast<int>(g * kSineSteps) & (kSineSteps - 1))];
      // Thin dark late-wood lines where the ring wave peaks, over a softer swell.
      const float peak = 1.0f - std::fabs(stripe);
      // The fourth power keeps a line narrow: it is 1 where stripe is 0, twice per ring, and
      // already down to 0.0625 where stripe is 0.5.
      const float line = peak * peak * peak * peak;
      // Dividing x by 9 stretches each grain value into a streak along the plank.
      const float streak = GrainAt(static_cast<int>(x * t.scale) / 9, grainY);
      float value = tone * seam * (1.0f + stripes * (0.4f * stripe - 2.2f * line) + 0.06f * streak);
      const int jointDistance = std::abs(x - joint);
      if (jointDistance * t.scale < 2.0) value *= 0.6f;
      row[x] = paint.Lit(value * lit[x]);
    }
  }
}

void ShadeTable(const Target& t, const Table& table) {
  CoarseField field = FeltField(t, table.mat, table.mat.vignette * 0.6);
  const Paint railPaint(table.rail);
  const Paint matPaint(table.mat.colour);
  constexpr int kSteps = 512;
  constexpr double kShadowReach = 128.0;
  std::array<float, kSteps> bevel{};
  std::array<float, kSteps> shadow{};
  for (int i = 0; i < kSteps; ++i) {
    // The rail is brightest halfway across, 1.15 against 0.8 at both edges, which makes it look
    // rounded.
    bevel[static_cast<size_t>(i)] =
        static_cast<float>(0.8 + 0.35 * std::sin(M_PI * i / (kSteps - 1)));
    // The rail's shadow halves the felt's light at the rail and fades inwards; 22 picture pixels
    // in, the factor is about 0.82.
    shadow[static_cast<size_t>(i)] =
        static_cast<float>(1.0 - 0.5 * std::exp(-kShadowReach * i / (kSteps - 1) / 22.0));
  }
  const double hx = t.width / 2.0;
  const double hy = t.height / 2.0;
  // One picture pixel is held back on each side, so the softened edge still fits when there is no
  // margin.
  const double halfW = hx * t.scale - 1 - table.margin;
  const double halfH = hy * t.scale - 1 - table.margin;
  const double drop = table.margin * 0.3;  // the shadow falls a little below the table
  const auto shadowAt = [&](double px, double py) -> uint32_t {
    // Without a margin the outside is fully transparent, and the division by the margin below is
    // avoided.
    if (table.margin <= 0) return 0U;
    const double sy = py - drop;
    const double qx = std::fabs(px) - (halfW - table.radius);
    const double qy = std::fabs(sy) - (halfH - table.radius);
    // Signed distance to the rounded outline: negative inside, 0 on the edge. Only in a corner,
    // where both qx and qy are positive, does the arc count.
    const double d = (qx > 0 && qy > 0 ? std::hypot(qx, qy) : std::max(qx, qy)) - table.radius;
    // The shadow ends 0.7 margins from its outline. Dropped by another 0.3, it fades out right
    // about at the bottom of the picture.
    const double fade = std::clamp(1.0 - (d + table.margin * 0.3) / table.margin, 0.0, 1.0);
    // Black premultiplied by any alpha is still 0, so only the alpha byte is set.
    return static_cast<uint32_t>(0.5 * fade * fade * 255.0) << 24;
  };
  const double straightW = halfW - table.radius;
  const double straightH = halfH - table.radius;
  std::vector<float> fine(static_cast<size_t>(t.width));
  for (int y = 0; y < t.height; ++y) {
    uint32_t* row = t.data + static_cast<size_t>(y) * t.stride;
    const float* slow = field.Row(y);
    FeltTextureRow(table.mat, y, t.scale, t.width, fine.data());
    const double py = (y + 0.5 - hy) * t.scale;
    const double qy = std::fabs(py) - straightH;
    // Tilt runs from about -0.22 at the top to 0.22 at the bottom and is subtracted from the
    // bevel, so the rail looks lit from above.
    const auto tilt = static_cast<float>(0.22 * py / halfH);
    for (int x = 0; x < t.width; ++x) {
      const double px = (x + 0.5 - hx) * t.scale;
      const double qx = std::fabs(px) - straightW;
      const double d = (qx > 0 && qy > 0 ? std::hypot(qx, qy) : std::max(qx, qy)) - table.radius;
      // More than one surface pixel outside, the table covers nothing, so the shadow alone is
      // written.
      if (d > t.scale) {
        row[x] = shadowAt(px, py);
        continue;
      }
      const double depth = -d;
      const double inside = depth - table.railWidth;
      // Pixels wholly on the felt skip the rail's work.
      if (inside >= t.scale) {
        const float shade =
            shadow[static_cast<size_t>(std::min(inside / kShadowReach, 1.0) * (kSteps - 1))];
        row[x] = matPaint.Lit(slow[x] * fine[static_cast<size_t>(x)] * shade);
        continue;
      }
      const double across = std::clamp(depth / table.railWidth, 0.0, 1.0);
      const int gx = static_cast<int>(px);
      const float grain = table.woodenRail ? GrainAt(gx / 7, static_cast<int>(py))
                                           : GrainAt(gx, static_cast<int>(py));
      const uint32_t rail = railPaint.Lit(
          (bevel[static_cast<size_t>(across * (kSteps - 1))] - tilt) * (1.0f + 0.07f * grain));
      uint32_t pixel = rail;
      // Across the last surface pixel before the felt, rail turns into felt: half a pixel short of
      // the border, the mix is even.
      if (inside > -t.scale) {
        const float shade = shadow[static_cast<size_t>(
            std::min(std::max(inside, 0.0) / kShadowReach, 1.0) * (kSteps - 1))];
        const uint32_t felt = matPaint.Lit(slow[x] * fine[static_cast<size_t>(x)] * shade);
        pixel = Blend(rail, felt,
                      static_cast<float>(
                          std::clamp((depth - table.railWidth + t.scale) / t.scale, 0.0, 1.0)));
      }
      // Coverage is measured at the pixel's centre: 0.5 when the outline runs through it, 1 from
      // half a pixel inside and 0 from half a pixel outside.
      const auto cover = static_cast<float>(std::clamp(0.5 - d / t.scale, 0.0, 1.0));
      row[x] = cover >= 1.0f ? pixel : Blend(shadowAt(px, py), pixel, cover);
    }
  }
}

}  // namespace art::texture
