// Writes every picture to PNG, with a contact sheet and a table mock-up, for review.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "art/ArtLibrary.h"
#include "art/CardFace.h"
#include "look/Cards.h"

namespace {

// Renders the game's pictures from the command line into a folder of PNG files. Pictures whose
// path starts with an optional prefix are written one by one and kept in memory, then shown
// together on a labelled contact sheet. A mock-up of the game screen follows, which renders its
// own pictures whatever the prefix. Cairo surfaces here only wrap an image's pixels, so each image
// must outlive the surface made from it.
constexpr int kLabel = 22;
int cellSize = 240;  // set from the command line
constexpr int kColumns = 10;

// The caller must destroy the returned surface. It reads the pixels in place, assuming rows of
// width * 4 bytes without padding.
cairo_surface_t* SurfaceOf(engine::Image& image) {
  return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                             CAIRO_FORMAT_ARGB32, image.width, image.height,
                                             image.width * 4);
}

bool WritePng(engine::Image& image, const std::string& file) {
  cairo_surface_t* s = SurfaceOf(image);
  const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

std::string FileName(std::string path) {
  // Slashes become underscores so that all files land in one folder: Icons/Menu is written as
  // Icons_Menu.png.
  std::replace(path.begin(), path.end(), '/', '_');
  return path + ".png";
}

void Checker(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  // Squares are 12 pixels wide and may overrun the area, so the clip trims the last row and
  // column. The pattern lets transparent parts of a picture show.
  cairo_clip(cr);
  for (int j = 0; j * 12 < h; ++j) {
    for (int i = 0; i * 12 < w; ++i) {
      const double v = (i + j) % 2 == 0 ? 0.78 : 0.88;
      cairo_set_source_rgb(cr, v, v, v);
      cairo_rectangle(cr, x + i * 12, y + j * 12, 12, 12);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

void Sheet(std::vector<std::pair<std::string, engine::Image>>& pictures, const std::string& file) {
  const int count = static_cast<int>(pictures.size());
  // Rounds up, so 23 pictures take three rows.
  const int rows = (count + kColumns - 1) / kColumns;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * cellSize,
                                                      rows * (cellSize + kLabel));
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.22);
  cairo_paint(cr);
  for (int i = 0; i < count; ++i) {
    const double x = (i % kColumns) * cellSize;
    const double y = (i / kColumns) * (cellSize + kLabel);
    Checker(cr, x + 4, y + 4, cellSize - 8, cellSize - 8);
    engine::Image& image = pictures[i].second;
    // Large pictures shrink to fit the cell with a 4-pixel border, and small ones keep their size.
    // In a cell of 240, a picture 480 wide and 240 high is scaled by 232 / 480, about 0.48.
    const double scale =
        std::min(1.0, std::min((cellSize - 8.0) / image.width, (cellSize - 8.0) / image.height));
    cairo_surface_t* s = SurfaceOf(image);
    cairo_save(cr);
    cairo_translate(cr, x + (cellSize - image.width * scale) / 2,
                    y + (cellSize - image.height * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10);
    cairo_move_to(cr, x + 4, y + cellSize + 14);
    cairo_show_text(cr, pictures[i].first.c_str());
  }
  cairo_destroy(cr);
  cairo_surface_write_to_png(sheet, file.c_str());
  cairo_surface_destroy(sheet);
}

// Places a picture by its pivot at a screen point, at the scale its units give on a 1080p screen.
void Place(cairo_t* cr, const std::string& path, double x, double y, double scale = 1.0,
           double angle = 0.0) {
  std::optional<engine::Image> image = art::RenderPicture(path);
  std::optional<art::PictureInfo> info = art::PictureInfoFor(path);
  // A path that yields no picture is skipped, and the mock-up is drawn without it.
  if (!image || !info) return;
  constexpr double kScreenPixelsPerUnit = 1080.0 / (2.0 * 13.96733);
  // The unit scale comes to about 38.66 screen pixels, so a picture with 100 pixels per unit is
  // drawn at 0.39 of its size.
  const double s = scale * kScreenPixelsPerUnit / info->pixelsPerUnit;
  cairo_surface_t* surface = SurfaceOf(*image);
  cairo_save(cr);
  // Cairo applies these to the picture in reverse: it is shifted so its pivot is at the origin,
  // scaled, turned, then moved to (x, y). The picture therefore turns about its pivot. The pivot
  // is a fraction of the picture's size.
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, s, s);
  cairo_set_source_surface(cr, surface, -info->pivotX * image->width,
                           -info->pivotY * image->height);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(surface);
}

// A mock-up of the game table, to judge how the pictures sit together at their natural sizes.
void MockUp(const std::string& file) {
  cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1920, 1080);
  cairo_t* cr = cairo_create(screen);
  // Later pictures cover earlier ones, so the calls run from back to front.
  Place(cr, "Backgrounds/Background2", 960, 540);
  Place(cr, "Tables/table2", 960, 600);
  Place(cr, "Board/Pegboard", 960, 150);
  Place(cr, "Board/PegYellow", 960 - 380, 160, 1.0);
  Place(cr, "Board/PegRed", 960 - 300, 128, 1.0);
  for (int i = 0; i < 6; ++i) {
    // The hand shows numbers 1, 3, 5, 7, 9 and 11, cycling through the suits.
    std::optional<engine::Image> face = art::RenderCardFace(5, i % 4, 1 + i * 2);
    if (!face) continue;
    cairo_surface_t* s = SurfaceOf(*face);
    // The same sum as in Place, with its unit scale rounded to 38.66: enlarged 1.6 times, a card
    // is drawn at about 0.62.
    const double k = 1.6 * 38.66 / 100.0;
    cairo_save(cr);
    // Subtracting 2.5 centres six cards on x = 960, from 375 pixels left to 375 right, and tilts
    // the outer ones by 0.125 radians.
    cairo_translate(cr, 960 + (i - 2.5) * 150, 930);
    cairo_rotate(cr, (i - 2.5) * 0.05);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, s, -125, -175);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
  }
  for (int i = 0; i < 6; ++i)
    Place(cr, "Cards/CardBacks/CardBack6", 760 + i * 60, 420, 1.0, (i - 2.5) * 0.04);
  Place(cr, "Avatars/avatar_4", 150, 420, 0.6);
  Place(cr, "Avatars/avatar_9", 1770, 420, 0.6);
  Place(cr, "UI/ScoreBubbleHuman", 400, 760, 0.5);
  Place(cr, "UI/ButtonPrimary", 1650, 760, 0.6);
  Place(cr, "UI/ButtonRoundDark", 1840, 60, 0.5);
  Place(cr, "Icons/Menu", 1840, 58, 0.4);
  cairo_destroy(cr);
  cairo_surface_write_to_png(screen, file.c_str());
  cairo_surface_destroy(screen);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: art_sheet OUTPUT_FOLDER [PATH_PREFIX [CELL_PIXELS]]\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::string prefix = argc > 2 ? argv[2] : "";
  // Text that is not a number reads as 0 and is raised to 32, which keeps the picture area of
  // cellSize - 8 positive.
  if (argc > 3) cellSize = std::clamp(std::atoi(argv[3]), 32, 2048);
  std::error_code error;
  // With an error code this call does not throw, and a folder that already exists is no error.
  std::filesystem::create_directories(out, error);
  if (error) {
    std::fprintf(stderr, "cannot create %s: %s\n", out.c_str(), error.message().c_str());
    return 1;
  }
  std::vector<std::pair<std::string, engine::Image>> pictures;
  for (const std::string& path : art::AllPicturePaths()) {
    // Searching back from position 0 can match only at the start, so this tests for a prefix; an
    // empty one accepts every path.
    if (path.rfind(prefix, 0) != 0) continue;
    std::optional<engine::Image> image = art::RenderPicture(path);
    if (!image) continue;
    if (!WritePng(*image, (out / FileName(path)).string())) {
      std::fprintf(stderr, "cannot write %s\n", FileName(path).c_str());
      return 1;
    }
    // The image is moved into the list, so its PNG has to be written before this.
    pictures.emplace_back(path, std::move(*image));
  }
  // Card faces come from their own renderer, so they are added here for the contact sheet only,
  // with no PNG of their own.
  if (prefix.empty() || prefix.rfind("Cards", 0) == 0) {
    for (int style = 0; style < look::kCardStyleCount; ++style) {
      for (int suit = 0; suit < look::kSuitCount; ++suit) {
        // Steps of 5 modulo 13 spread the numbers over 1 to 13: style 1 with suit 2 gives 6 * 5 %
        // 13 = 4, so number 5.
        const int number = 1 + (style * 4 + suit) * 5 % 13;
        std::optional<engine::Image> face = art::RenderCardFace(style, suit, number);
        if (face) pictures.emplace_back("Face style " + std::to_string(style), std::move(*face));
      }
    }
  }
  Sheet(pictures, (out / "contact_sheet.png").string());
  MockUp((out / "mock_up.png").string());
  std::printf("%zu pictures written to %s\n", pictures.size(), out.c_str());
  return 0;
}
