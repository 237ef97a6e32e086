// The text backend: the DejaVu fonts through SDL2_ttf, measured and rasterized at screen size.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/DrawList.h"

namespace text {

// Where the fonts are looked for: the four faces by file name in the first folder, and any
// TrueType file in the fallback folders (searched recursively) when one of them is missing.
struct FontSearch {
  std::filesystem::path folder = "/usr/share/fonts/truetype/dejavu";
  std::vector<std::filesystem::path> fallbackFolders = {"/usr/share/fonts",
                                                        "/usr/local/share/fonts"};
};

// Measures and rasterizes text. A missing face falls back to another font, said once in the log;
// with no font at all every width is 0 and nothing is drawn, also said once.
class TtfText final : public engine::TextRasterizer {
 public:
  explicit TtfText(const FontSearch& search = {});
  ~TtfText() override;
  TtfText(const TtfText&) = delete;
  TtfText& operator=(const TtfText&) = delete;

  // True when at least one font could be opened.
  bool available() const;
  // The file each face was opened from (regular, bold, serif, serif bold); empty when none.
  std::filesystem::path FaceFile(engine::FontFace face) const;

  float Width(std::string_view utf8, engine::FontFace face, float pixelSize) override;
  engine::LineMetrics Line(engine::FontFace face, float pixelSize) override;
  Raster Rasterize(std::string_view utf8, engine::FontFace face, float pixelSize,
                   float outlinePixels) override;

  // The fonts open now (a face at a size, with or without an outline), one line each, in a
  // stable order: for a later start to Prepare.
  std::vector<std::string> OpenFonts() const;
  // Opens the listed fonts and readies each for measuring and drawing, so that a start's first
  // text does not wait for that; lines that name no font are passed over.
  void Prepare(const std::vector<std::string>& fonts);
  // Opens the fonts and prepares the listed ones on a thread of its own, so that a start goes on
  // meanwhile: every call waits for that to end first.
  static std::unique_ptr<TtfText> OpenAside(std::vector<std::string> prepare,
                                            const FontSearch& search = {});

  // Text is drawn at whole pixel sizes up to this one; larger sizes are drawn at it.
  static constexpr int kMaxPixelSize = 1024;

 private:
  struct State;
  struct Unopened {};
  explicit TtfText(Unopened);
  void WaitForPreparing() const;
  std::unique_ptr<State> state_;
};

}  // namespace text
