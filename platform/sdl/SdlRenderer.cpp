// Drawing quads with SDL_RenderGeometry: premultiplied alpha where the renderer can blend it,
// straight alpha copies where it cannot.
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace sdl {
namespace {

// Textures not drawn for this many frames are released (text runs come and go).
constexpr uint64_t kEvictAfterFrames = 120;
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

Uint8 Byte(float v) {
  return static_cast<Uint8>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255));
}

// Pictures are converted to straight alpha this many rows at a time, so that a large one needs
// no second whole copy on its way to the texture.
constexpr int kStraightRows = 64;

// A straight-alpha copy of premultiplied pixels, for renderers without the premultiplied blend.
void Unpremultiply(const uint32_t* in, size_t count, std::vector<uint32_t>& out) {
  out.resize(count);
  for (size_t i = 0; i < count; ++i) {
    uint32_t p = in[i], a = p >> 24;
    if (a == 0 || a == 255) {
      out[i] = a == 0 ? 0 : p;
      continue;
    }
    auto un = [&](int shift) {
      return std::min<uint32_t>(255, (((p >> shift) & 0xff) * 255 + a / 2) / a);
    };
    out[i] = a << 24 | un(16) << 16 | un(8) << 8 | un(0);
  }
}

void UploadStraight(SDL_Texture* texture, const engine::Image& pixels) {
  std::vector<uint32_t> straight;
  for (int y = 0; y < pixels.height; y += kStraightRows) {
    const int rows = std::min(kStraightRows, pixels.height - y);
    const size_t first = static_cast<size_t>(y) * pixels.width;
    Unpremultiply(pixels.pixels.data() + first, static_cast<size_t>(rows) * pixels.width, straight);
    const SDL_Rect band{0, y, pixels.width, rows};
    SDL_UpdateTexture(texture, &band, straight.data(), pixels.width * 4);
  }
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, engine::TextRasterizer* text)
    : renderer_(renderer), text_(text) {
  SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // A renderer that cannot blend premultiplied pixels refuses the mode; it gets straight alpha.
  premultiplied_ = SDL_SetRenderDrawBlendMode(renderer_, premultiplied) == 0;
  SDL_Texture* probe =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (premultiplied_ && probe) premultiplied_ = SDL_SetTextureBlendMode(probe, premultiplied) == 0;
  if (probe) SDL_DestroyTexture(probe);
  blendMode_ = premultiplied_ ? premultiplied : SDL_BLENDMODE_BLEND;
  SDL_SetRenderDrawBlendMode(renderer_, static_cast<SDL_BlendMode>(blendMode_));
}

SdlRenderer::~SdlRenderer() {
  for (auto& [key, t] : textures_) {
    for (Level& level : t.levels)
      if (level.texture) SDL_DestroyTexture(level.texture);
  }
}

SDL_Texture* SdlRenderer::Upload(const engine::Image& pixels) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
  if (!texture) return nullptr;
  if (premultiplied_) {
    SDL_UpdateTexture(texture, nullptr, pixels.pixels.data(), pixels.width * 4);
  } else {
    UploadStraight(texture, pixels);
  }
  SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(blendMode_));
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

// With the pixels at hand, the level asked for is made, and when it is a halved copy also the
// smaller ones: a picture drawn small tends to shrink further (a card going to the pack).
void SdlRenderer::MakeLevels(Texture& t, const engine::Image& pixels, int level) {
  engine::Image halved;
  const engine::Image* from = &pixels;
  for (int l = 0; l <= engine::kMaxMipLevel; ++l) {
    if (l > 0) {
      if (level == 0 || from->width <= 1 || from->height <= 1) break;
      halved = engine::HalfSize(*from);
      from = &halved;
    }
    if (l >= level && !t.levels[l].texture) t.levels[l] = {Upload(*from), frame_};
  }
}

SDL_Texture* SdlRenderer::TextureFor(const std::shared_ptr<const engine::Image>& image, int level) {
  Texture& t = textures_[image.get()];
  t.lastUsed = frame_;
  t.levels[level].lastUsed = frame_;
  if (t.levels[level].texture || t.missing) return t.levels[level].texture;
  t.image = image;
  // A picture lent by the resources keeps only its size; its pixels come from them.
  std::shared_ptr<const engine::Image> pixels = image;
  if (!image->HasPixels()) pixels = resources_ ? resources_->TakePixels(image.get()) : nullptr;
  if (pixels) MakeLevels(t, *pixels, level);
  t.missing = !t.levels[level].texture;
  return t.levels[level].texture;
}

void SdlRenderer::DrawQuad(const engine::DrawQuad& q) {
  if (q.color.a <= 0) return;
  SDL_Texture* texture = nullptr;
  float iw = 1, ih = 1;
  if (q.image) {
    // A halved copy spans the same share of its picture, so the texture coordinates stay.
    texture = TextureFor(q.image, engine::MipLevelFor(q));
    if (!texture) return;
    iw = static_cast<float>(q.image->width);
    ih = static_cast<float>(q.image->height);
  }
  const engine::Color& c = q.color;
  // Premultiplied vertex colours multiply premultiplied texels; straight ones straight texels.
  float k = premultiplied_ ? 1 : 1 / c.a;
  SDL_Color colour{Byte(c.r * k), Byte(c.g * k), Byte(c.b * k), Byte(c.a)};
  const float u[4] = {q.srcX0 / iw, q.srcX1 / iw, q.srcX1 / iw, q.srcX0 / iw};
  const float v[4] = {q.srcY0 / ih, q.srcY0 / ih, q.srcY1 / ih, q.srcY1 / ih};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    vertices[i].position = {q.corners[i].x, q.corners[i].y};
    vertices[i].color = colour;
    vertices[i].tex_coord = {u[i], v[i]};
  }
  SDL_RenderGeometry(renderer_, texture, vertices, 4, kQuadIndices, 6);
}

// Textures unused for a while go, picture by picture and level by level.
void SdlRenderer::Shown() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    for (Level& level : it->second.levels) {
      if (level.texture && frame_ - level.lastUsed > kEvictAfterFrames) {
        SDL_DestroyTexture(level.texture);
        level.texture = nullptr;
      }
    }
    it = frame_ - it->second.lastUsed > kEvictAfterFrames ? textures_.erase(it) : std::next(it);
  }
}

void SdlRenderer::OutputSize(int* width, int* height) {
  SDL_GetRendererOutputSize(renderer_, width, height);
}

void SdlRenderer::ReadBack(engine::Image* out) {
  int w = 0, h = 0;
  OutputSize(&w, &h);
  out->width = w;
  out->height = h;
  out->pixels.assign(static_cast<size_t>(w) * h, 0);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels.data(),
                           w * 4) != 0) {
    engine::Log::Warning(std::string("cannot read the window's pixels: ") + SDL_GetError());
    *out = {};
  }
}

// A frame the software renderer drew before the window opened is shown as one picture; the
// frames after it are drawn picture by picture, as ever.
bool SdlRenderer::Adopt(engine::DrawnFrame& frame) {
  int w = 0, h = 0;
  OutputSize(&w, &h);
  if (frame.pixels.width != w || frame.pixels.height != h) return false;
  SDL_Texture* whole =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!whole) return false;
  const bool drawn = SDL_UpdateTexture(whole, nullptr, frame.pixels.pixels.data(), w * 4) == 0 &&
                     SDL_SetTextureBlendMode(whole, SDL_BLENDMODE_NONE) == 0 &&
                     SDL_RenderCopy(renderer_, whole, nullptr, nullptr) == 0;
  SDL_DestroyTexture(whole);  // SDL finishes what it queued with the texture first
  return drawn;
}

void SdlRenderer::Present() {
  SDL_RenderPresent(renderer_);
}

// Every frame is drawn whole: a renderer's back buffer keeps nothing from the last one.
void SdlRenderer::Draw(engine::App& app, const engine::DrawList& list, bool) {
  resources_ = &app.resources();
  ++frame_;
  const engine::Color& bg = list.background;
  SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
  SDL_RenderClear(renderer_);
  for (const engine::DrawItem& item : list.items) {
    if (item.kind == engine::DrawItemKind::Sprite) {
      for (const engine::DrawQuad& q : item.quads)
        DrawQuad(q);
    } else if (text_) {
      scratch_.clear();
      engine::AppendTextQuads(item.text, *text_, scratch_);
      for (const engine::DrawQuad& q : scratch_)
        DrawQuad(q);
    }
  }
}

}  // namespace sdl
