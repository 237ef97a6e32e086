// Resampled copies drawn in bands on all cores: as drawn in one piece, to the rounding.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/Image.h"
#include "platform/headless/Resample.h"

namespace {

using engine::Image;

// A picture with no two neighbours alike and some transparent pixels, so a shifted, torn or
// repeated band shows.
Image Pattern(int w, int h) {
  Image image;
  image.width = w;
  image.height = h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint32_t a = (x + y) % 5 == 0 ? 0x80 : 0xff;
      const uint32_t r = (x * 7) % 256 * a / 255, g = (y * 5) % 256 * a / 255,
                     b = (x * y) % 256 * a / 255;
      image.pixels.push_back(a << 24 | r << 16 | g << 8 | b);
    }
  }
  return image;
}

Image Resampled(const Image& picture, const cairo_matrix_t& m, int width, int height,
                int bandRows) {
  auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(picture.pixels.data()));
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      data, CAIRO_FORMAT_ARGB32, picture.width, picture.height, picture.width * 4);
  Image copy;
  copy.width = width;
  copy.height = height;
  // Left-over pixels, as fresh memory may hold: every band clears its rows before drawing.
  copy.pixels.assign(static_cast<size_t>(width) * height, 0xdeadbeefu);
  engine::Resample(surface, m, {0, 0, double(picture.width), double(picture.height)}, copy,
                   bandRows);
  cairo_surface_destroy(surface);
  return copy;
}

// The largest difference in any channel of any pixel.
int Worst(const Image& a, const Image& b) {
  int worst = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    for (int shift = 0; shift < 32; shift += 8) {
      const int x = static_cast<int>((a.pixels[i] >> shift) & 0xff),
                y = static_cast<int>((b.pixels[i] >> shift) & 0xff);
      worst = std::max(worst, std::abs(x - y));
    }
  }
  return worst;
}

// Cairo rounds the map a little differently for each band's extent, so a band may differ from
// one piece in the last bit or two of a channel; never more, and the same bands always give the
// same pixels, whichever core draws which.
TEST(ResampleTest, BandsMatchOnePieceToRoundingAndAlwaysAlike) {
  constexpr int kRounding = 3;
  const Image picture = Pattern(900, 700);
  struct Case {
    const char* what;
    cairo_matrix_t m;
    int width, height;
  };
  cairo_matrix_t shrunk, squeezed, mirrored, turned, grown;
  cairo_matrix_init(&shrunk, 2.0 / 3, 0, 0, 2.0 / 3, 0.375, 0.125);
  cairo_matrix_init(&squeezed, 0.61, 0, 0, 0.47, 3.25, 0.875);
  cairo_matrix_init(&mirrored, -0.5, 0, 0, 0.5, 450, 0.5);
  cairo_matrix_init_rotate(&turned, 0.3);
  turned.x0 = 220;
  cairo_matrix_init_scale(&grown, 1.3, 1.25);
  for (const Case& c :
       {Case{"shrunk to two thirds", shrunk, 601, 468}, Case{"squeezed", squeezed, 553, 331},
        Case{"halved and mirrored", mirrored, 450, 351}, Case{"turned", turned, 1100, 900},
        Case{"grown", grown, 1170, 875}}) {
    ASSERT_GE(long(c.width) * c.height, engine::kBandedPixels) << c.what;
    const Image whole = Resampled(picture, c.m, c.width, c.height, c.height);
    int drawn = 0, leftOver = 0;
    for (uint32_t p : whole.pixels) {
      drawn += p != 0;
      leftOver += p == 0xdeadbeefu;
    }
    EXPECT_GT(drawn, c.width * c.height / 3) << c.what;
    EXPECT_EQ(leftOver, 0) << c.what;
    for (int rows : {engine::kResampleBandRows, 7}) {
      const Image banded = Resampled(picture, c.m, c.width, c.height, rows);
      EXPECT_LE(Worst(banded, whole), kRounding) << c.what << ", bands of " << rows << " rows";
      EXPECT_EQ(Resampled(picture, c.m, c.width, c.height, rows).pixels, banded.pixels)
          << c.what << ", bands of " << rows << " rows";
    }
  }
}

}  // namespace
