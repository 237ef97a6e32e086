// The DejaVu faces opened with SDL2_ttf, with caches of fonts per size, widths and pictures.
#include "platform/text/TtfText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <compare>
#include <future>
#include <list>
#include <map>
#include <sstream>
#include <system_error>
#include <unordered_map>

#include "platform/FileMapping.h"
#include "platform/Log.h"

namespace text {
namespace {

namespace fs = std::filesystem;

constexpr int kFaceCount = 4;  // index: bold + 2 * serif
// The order must match FaceIndex, whose result also indexes State::faces.
constexpr const char* kFaceFiles[kFaceCount] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
                                                "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf"};
// Open fonts (one per face, size and outline), measured widths and drawn runs kept at once.
constexpr size_t kMaxOpenFonts = 48;
// Width empties the whole cache on reaching this, as it keeps no order of use.
constexpr size_t kMaxWidths = 16384;
// Counted in pixels, not in entries: sixteen pictures of 1024 by 1024 fill it.
constexpr size_t kMaxRasterPixels = 16 * 1024 * 1024;
// Measured once by Prepare: the first text measured with a font sets up its shaping, which
// costs many times a word's measuring.
constexpr char kPrepareSample[] = "Ag";

int FaceIndex(engine::FontFace face) {
  // Bold serif gives 1 + 2 = 3, so odd indexes are the bold faces, which Resolve relies on.
  return (face.bold ? 1 : 0) + (face.serif ? 2 : 0);
}

int PixelSize(float size) {
  // Rounds to the nearest whole size and keeps it in range: 17.5 becomes 18, 0.3 becomes 1 and
  // 5000 becomes 1024.
  return std::clamp(static_cast<int>(std::lround(size)), 1, TtfText::kMaxPixelSize);
}

bool IsTrueType(const fs::path& path) {
  std::string ext = path.extension().string();
  // The lambda takes an unsigned char because tolower is undefined for negative values, which a
  // plain char gives for bytes above 127. ".TTF" matches as well.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return ext == ".ttf";
}

// The first TrueType file under the folders, preferring the DejaVu family.
fs::path FindAnyFont(const std::vector<fs::path>& folders) {
  // Held back until every folder has been searched, so a DejaVu file in the second folder still
  // wins over another font in the first.
  fs::path any;
  for (const fs::path& folder : folders) {
    std::error_code ec;
    // A folder that does not exist sets `ec`, and the loop below is then not entered.
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      const fs::path& p = it->path();
      if (!IsTrueType(p) || !it->is_regular_file(ec)) continue;
      // A prefix test: rfind from position 0 can match only at the start of the name.
      if (p.filename().string().rfind("DejaVuSans", 0) == 0) return p;
      if (any.empty()) any = p;
    }
  }
  return any;
}

struct Face {
  fs::path path;
  // Mapped, not read: a face is megabytes, and copying them into fresh memory costs a start-up.
  std::shared_ptr<const engine::FileMapping> bytes;
  // Set when the file is not a bold one but stands in for a bold face; Font then asks the library
  // to thicken it.
  bool syntheticBold = false;
};

}  // namespace

// Everything behind TtfText, held by pointer so that OpenAside's thread can fill it while the
// TtfText is already in its caller's hands. It has no lock: the public calls wait for that thread
// before they touch it.
struct TtfText::State {
  Face faces[kFaceCount];
  bool initialised = false;
  bool warnedNoFont = false;

  struct FontKey {
    int face, px, outline;
    // Compares face, then size, then outline, which gives the map, and so OpenFonts, its stable
    // order.
    auto operator<=>(const FontKey&) const = default;
  };
  std::map<FontKey, TTF_Font*> fonts;
  // Holds exactly the keys of `fonts`; the two must change together, as Font evicts by the last
  // key here.
  std::list<FontKey> fontUse;  // most recent first

  // Keyed by "face:size:text", without an outline, since Width measures plain text.
  std::unordered_map<std::string, float> widths;

  using RasterList = std::list<std::pair<std::string, Raster>>;
  RasterList rasters;  // most recent first
  // Points into `rasters`. List iterators survive the moves to the front, so an entry is touched
  // here only when its run is added or dropped.
  std::unordered_map<std::string, RasterList::iterator> rasterIndex;
  // The sum of the pixels of all the pictures in `rasters`, kept up by StoreRaster.
  size_t rasterPixels = 0;
  std::future<void> preparing;  // OpenAside's, until waited for

  // Fonts must close before TTF_Quit, and both before the mappings in `faces` go, since open fonts
  // read straight from those bytes. Members are destroyed after this body, which gives that order.
  ~State() {
    for (auto& [key, font] : fonts)
      TTF_CloseFont(font);
    if (initialised) TTF_Quit();
  }

  void Open(const FontSearch& search);
  // The regular face is enough: once it is there, Resolve fills the other three from it or from
  // each other.
  bool Ready() const { return initialised && faces[0].bytes != nullptr; }
  void Resolve(const FontSearch& search);
  TTF_Font* Font(int face, int px, int outline);
  const Raster* FindRaster(const std::string& key);
  void StoreRaster(const std::string& key, Raster raster);
  void Prepare(const std::vector<std::string>& fonts);
};

void TtfText::State::Resolve(const FontSearch& search) {
  // The font library reads a face's tables, not all of it: its pages come in as they are read.
  auto load = [](const fs::path& p) { return engine::FileMapping::Open(p); };
  for (int i = 0; i < kFaceCount; ++i) {
    fs::path p = search.folder / kFaceFiles[i];
    if (auto bytes = load(p)) faces[i] = {p, bytes, false};
  }
  // Only a missing regular face starts the search of the fallback folders; the others borrow from
  // faces already loaded.
  if (!faces[0].bytes) {
    fs::path found = FindAnyFont(search.fallbackFolders);
    if (auto bytes = found.empty() ? nullptr : load(found)) {
      faces[0] = {found, bytes, false};
      engine::Log::Warning("font " + std::string(kFaceFiles[0]) + " not found in " +
                           search.folder.string() + "; using " + found.string());
    }
  }
  // A missing bold face is the regular one drawn bold; a missing serif face is the sans one.
  bool serifOwnFile = faces[2].bytes != nullptr;
  const Face* fallback[kFaceCount] = {nullptr, &faces[0], &faces[0],
                                      serifOwnFile ? &faces[2] : &faces[1]};
  // Goes upwards because face 3 may borrow from face 1 or 2, which must be settled by then.
  for (int i = 1; i < kFaceCount; ++i) {
    if (faces[i].bytes || !fallback[i]->bytes) continue;
    bool wantsBold = i % 2 == 1;
    faces[i] = *fallback[i];
    // With only the regular sans file, face 1 is thickened, face 2 is plain, and face 3 copies
    // face 1 with its flag already set. With a real bold sans but no serif, face 3 copies face 1
    // and is not thickened a second time.
    faces[i].syntheticBold = fallback[i]->syntheticBold || (wantsBold && fallback[i] != &faces[1]);
    engine::Log::Warning("font " + std::string(kFaceFiles[i]) + " not found in " +
                         search.folder.string() + "; using " + faces[i].path.string() +
                         (faces[i].syntheticBold ? " drawn bold" : ""));
  }
  if (!faces[0].bytes) {
    engine::Log::Warning("no font found in " + search.folder.string() +
                         " or the system's font folders: text is not drawn (install "
                         "fonts-dejavu-core)");
  }
}

// Gives the open font for a key, opening it on first use and closing the least recently used one
// when the cache is full. The cache owns the font: a caller must not close it, nor keep the
// pointer past later calls, which may evict it. Gives null when the face has no file or cannot be
// opened.
TTF_Font* TtfText::State::Font(int face, int px, int outline) {
  FontKey key{face, px, outline};
  auto it = fonts.find(key);
  if (it != fonts.end()) {
    fontUse.remove(key);
    fontUse.push_front(key);
    return it->second;
  }
  const Face& f = faces[face];
  if (!f.bytes) return nullptr;
  // Reads in place from the mapping without a copy, so the mapping must outlive the font.
  SDL_RWops* rw = SDL_RWFromConstMem(f.bytes->data(), static_cast<int>(f.bytes->size()));
  // The 1 hands `rw` over to the library, which closes it with the font, or at once if opening
  // fails.
  TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
  if (!font) {
    if (!warnedNoFont)
      engine::Log::Warning("cannot open font " + f.path.string() + ": " + TTF_GetError());
    warnedNoFont = true;
    return nullptr;
  }
  // Style and outline are settings of the font itself, which is why each outline has its own
  // entry.
  if (f.syntheticBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  if (outline > 0) TTF_SetFontOutline(font, outline);
  // Runs only after a successful open, so a font that fails to open costs no cached one its place.
  if (fonts.size() >= kMaxOpenFonts) {
    FontKey oldest = fontUse.back();
    fontUse.pop_back();
    TTF_CloseFont(fonts[oldest]);
    fonts.erase(oldest);
  }
  fonts[key] = font;
  fontUse.push_front(key);
  return font;
}

const TtfText::Raster* TtfText::State::FindRaster(const std::string& key) {
  auto it = rasterIndex.find(key);
  if (it == rasterIndex.end()) return nullptr;
  // Moves the entry to the front without copying it, so the index stays right.
  rasters.splice(rasters.begin(), rasters, it->second);
  return &it->second->second;
}

// The key must not be stored yet, or its old entry would stay in the list and in the pixel count;
// Rasterize looks it up first. A run without a picture counts 0 pixels. A picture above the limit
// on its own empties the cache and is still kept, until the next one is stored.
void TtfText::State::StoreRaster(const std::string& key, Raster raster) {
  size_t pixels = raster.image ? raster.image->pixels.size() : 0;
  while (!rasters.empty() && rasterPixels + pixels > kMaxRasterPixels) {
    const auto& last = rasters.back();
    rasterPixels -= last.second.image ? last.second.image->pixels.size() : 0;
    // Before pop_back, since `last` refers into the entry that it destroys.
    rasterIndex.erase(last.first);
    rasters.pop_back();
  }
  rasters.emplace_front(key, std::move(raster));
  rasterIndex[key] = rasters.begin();
  rasterPixels += pixels;
}

void TtfText::State::Prepare(const std::vector<std::string>& fonts) {
  size_t opened = 0;
  for (const std::string& line : fonts) {
    std::istringstream in(line);
    State::FontKey key{};
    // A line must hold three whole numbers and nothing after them but spaces: "1 24 2" is taken,
    // "1 24" and "1 24 2 x" are passed over.
    if (!(in >> key.face >> key.px >> key.outline) || !(in >> std::ws).eof()) continue;
    // The count comes last in the chain, so only lines in range raise it. Past the cache's size
    // further lines are skipped, as opening them would close fonts prepared just before.
    if (key.face < 0 || key.face >= kFaceCount || key.px < 1 || key.px > kMaxPixelSize ||
        key.outline < 0 || key.outline > key.px || ++opened > kMaxOpenFonts)
      continue;
    int w = 0, h = 0;
    if (TTF_Font* font = Font(key.face, key.px, key.outline))
      TTF_SizeUTF8(font, kPrepareSample, &w, &h);
  }
}

void TtfText::State::Open(const FontSearch& search) {
  // On failure `initialised` stays false, so Ready is false and the destructor skips TTF_Quit.
  if (TTF_Init() != 0) {
    engine::Log::Warning(std::string("the font library did not start: text is not drawn (") +
                         TTF_GetError() + ")");
    return;
  }
  initialised = true;
  Resolve(search);
}

TtfText::TtfText(const FontSearch& search) : state_(std::make_unique<State>()) {
  state_->Open(search);
}

// Leaves the state empty so that OpenAside can run Open on its own thread.
TtfText::TtfText(Unopened) : state_(std::make_unique<State>()) {}

std::unique_ptr<TtfText> TtfText::OpenAside(std::vector<std::string> prepare,
                                            const FontSearch& search) {
  std::unique_ptr<TtfText> text(new TtfText(Unopened{}));
  State* state = text->state_.get();
  // The lambda owns its copies of the arguments, which may be gone before the thread ends. The raw
  // pointer holds because the destructor waits before the state is freed.
  state->preparing = std::async(std::launch::async, [state, search, fonts = std::move(prepare)] {
    state->Open(search);
    // Calls the state's own methods: TtfText's would wait on `preparing`, which is this very task.
    if (state->Ready()) state->Prepare(fonts);
  });
  return text;
}

TtfText::~TtfText() {
  // Must end before the state is destroyed, or ~State would close fonts while the thread may still
  // be opening them.
  WaitForPreparing();
}

// Like the rest of this class, not to be called from two threads at once.
void TtfText::WaitForPreparing() const {
  // get() leaves the future invalid, so only the first call waits and later ones pass straight
  // through.
  if (state_->preparing.valid()) state_->preparing.get();
}

bool TtfText::available() const {
  WaitForPreparing();
  return state_->Ready();
}

std::filesystem::path TtfText::FaceFile(engine::FontFace face) const {
  WaitForPreparing();
  // For a face that fell back, this is the file it borrowed, not the one first looked for.
  return state_->faces[FaceIndex(face)].path;
}

std::vector<std::string> TtfText::OpenFonts() const {
  WaitForPreparing();
  std::vector<std::string> lines;
  for (const auto& [key, font] : state_->fonts) {
    // The form State::Prepare parses: "1 24 2" is bold sans at 24 pixels with an outline of 2.
    lines.push_back(std::to_string(key.face) + ' ' + std::to_string(key.px) + ' ' +
                    std::to_string(key.outline));
  }
  return lines;
}

void TtfText::Prepare(const std::vector<std::string>& fonts) {
  if (available()) state_->Prepare(fonts);
}

float TtfText::Width(std::string_view utf8, engine::FontFace face, float pixelSize) {
  if (!available() || utf8.empty()) return 0;
  int f = FaceIndex(face), px = PixelSize(pixelSize);
  // The numbers come first and end at the first two colons, so colons in the text cannot make two
  // keys alike.
  std::string key = std::to_string(f) + ':' + std::to_string(px) + ':';
  key += utf8;
  auto it = state_->widths.find(key);
  if (it != state_->widths.end()) return it->second;
  TTF_Font* font = state_->Font(f, px, 0);
  int w = 0, h = 0;
  // Measures the text at the key's end, which is null-terminated as the library needs; a
  // string_view need not be. A failure counts as width 0 and is cached like any other result.
  if (!font || TTF_SizeUTF8(font, key.c_str() + key.size() - utf8.size(), &w, &h) != 0) w = 0;
  if (state_->widths.size() >= kMaxWidths) state_->widths.clear();
  state_->widths.emplace(std::move(key), static_cast<float>(w));
  return static_cast<float>(w);
}

engine::LineMetrics TtfText::Line(engine::FontFace face, float pixelSize) {
  TTF_Font* font = available() ? state_->Font(FaceIndex(face), PixelSize(pixelSize), 0) : nullptr;
  if (!font) return {};
  // The library gives the descent as a negative number below the baseline; the sign is turned, so
  // -5 becomes 5.
  return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(-TTF_FontDescent(font)),
          static_cast<float>(TTF_FontLineSkip(font))};
}

TtfText::Raster TtfText::Rasterize(std::string_view utf8, engine::FontFace face, float pixelSize,
                                   float outlinePixels) {
  if (!available() || utf8.empty()) return {};
  int f = FaceIndex(face), px = PixelSize(pixelSize);
  // Any outline above 0 is at least one pixel: 0.3 gives 1, 2.5 gives 3, and 0 or less gives none.
  int outline = outlinePixels > 0 ? std::max(1, static_cast<int>(std::lround(outlinePixels))) : 0;
  std::string key =
      std::to_string(f) + ':' + std::to_string(px) + ':' + std::to_string(outline) + ':';
  key += utf8;
  // The copy shares the picture through its pointer, so a caller's picture outlives its eviction
  // from the cache.
  if (const Raster* cached = state_->FindRaster(key)) return *cached;

  Raster raster;
  TTF_Font* font = state_->Font(f, px, outline);
  std::string text(utf8);
  SDL_Surface* drawn =
      font ? TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}) : nullptr;
  // Fixes the layout at 32 bits with alpha in the top byte, which the loop below reads.
  SDL_Surface* s = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (s && s->w > 0 && s->h > 0 && SDL_LockSurface(s) == 0) {
    auto image = std::make_shared<engine::Image>();
    image->width = s->w;
    image->height = s->h;
    image->pixels.resize(static_cast<size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y) {
      const auto* row =
          reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < s->w; ++x) {
        uint32_t a = row[x] >> 24;  // the glyphs are white, so premultiplied every channel is alpha
        // Copies the alpha into all four bytes: 0x80 gives 0x80808080.
        image->pixels[static_cast<size_t>(y) * s->w + x] = a * 0x01010101u;
      }
    }
    SDL_UnlockSurface(s);
    raster.image = std::move(image);
    // The picture's top is the font's ascent above the baseline, pushed out by the outline.
    TTF_Font* plain = state_->Font(f, px, 0);
    // The ascent is the plain font's, so the outline is added just once: ascent 19 with outline 2
    // puts the origin at 2 across and 21 down.
    raster.origin = {static_cast<float>(outline),
                     static_cast<float>((plain ? TTF_FontAscent(plain) : 0) + outline)};
  }
  // Both calls accept null, so this serves the failed paths too; the image has its own copy of the
  // pixels.
  SDL_FreeSurface(s);
  SDL_FreeSurface(drawn);
  // A run that could not be drawn is stored as well, without a picture, so it is not tried again
  // while cached.
  state_->StoreRaster(key, raster);
  return raster;
}

}  // namespace text
