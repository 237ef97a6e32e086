// Drawing helpers shared by the picture makers: colours, shapes, noise, blur and a canvas.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>

#include "platform/Image.h"

namespace art::draw {

struct Rgb {
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
};

constexpr Rgb FromBytes(int r, int g, int b) {
  return Rgb{r / 255.0, g / 255.0, b / 255.0};
}
Rgb Mix(Rgb a, Rgb b, double t);
inline Rgb Lighter(Rgb c, double t) {
  return Mix(c, Rgb{1.0, 1.0, 1.0}, t);
}
inline Rgb Darker(Rgb c, double t) {
  return Mix(c, Rgb{0.0, 0.0, 0.0}, t);
}

void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);
void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0);

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Circle(cairo_t* cr, double cx, double cy, double r);

struct Point {
  // Integer pixel coordinates are welcome too, without a cast at every call.
  template <typename X, typename Y>
  constexpr Point(X px, Y py) : x(static_cast<double>(px)), y(static_cast<double>(py)) {}
  double x;
  double y;
};

// A new sub-path through the points, closed back to the first one when `close` is set.
void Polyline(cairo_t* cr, std::initializer_list<Point> points, bool close = false);

// A vertical linear gradient from top to bottom colour over [y0, y1], made the source.
void VerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1.0);

// Speckles the clip area with fine light and dark grain of the given strength (0..1).
void PaintNoise(cairo_t* cr, double strength, double scale = 1.0);

// Darkens the corners of a w x h area: strength is the darkness at the very corners.
void PaintVignette(cairo_t* cr, double w, double h, double strength);

// Blurs an A8 mask surface in place with three box passes (nearly Gaussian).
void BlurAlpha(cairo_surface_t* mask, int radius);

// Text centred on (cx, cy) by its ink box, in the current source.
void CentredText(cairo_t* cr, const char* family, bool bold, bool italic, double size, double cx,
                 double cy, const char* text);

// A deterministic hash of integers to [0, 1), for repeatable variation in patterns.
double Hash01(uint32_t a, uint32_t b = 0, uint32_t c = 0);

// A Cairo context drawing straight into the pixels of an engine::Image.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* Context() const { return cr_; }
  cairo_surface_t* Surface() const { return surface_; }
  engine::Image Take();

 private:
  engine::Image image_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

// Paints a soft shadow of the current path: fills it into a scratch surface, blurs it and
// composites it offset by (dx, dy) in the given darkness. The path is kept.
void SoftShadow(cairo_t* cr, int width, int height, int radius, double dx, double dy, double alpha);

}  // namespace art::draw
