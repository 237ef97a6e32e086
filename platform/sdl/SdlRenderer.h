// The window's frame stage on a renderer that draws: the draw list through SDL_Renderer, textures
// cached per picture.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/App.h"
#include "platform/DrawList.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "platform/sdl/WindowStage.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace sdl {

class SdlRenderer final : public WindowStage {
 public:
  // Draws text through `text` (may be null: no text). The renderer is not owned.
  SdlRenderer(SDL_Renderer* renderer, engine::TextRasterizer* text);
  ~SdlRenderer() override;

  // False when the renderer cannot blend premultiplied pixels (SDL's own software renderer):
  // every picture is then converted on its way to a texture.
  bool BlendsPremultiplied() const { return premultiplied_; }
  bool KeepsPictures() const override { return true; }
  void SetText(engine::TextRasterizer* text) override { text_ = text; }
  void OutputSize(int* width, int* height) override;

 private:
  struct Level {
    SDL_Texture* texture = nullptr;
    uint64_t lastUsed = 0;
  };
  // A picture's textures: the picture and its halved copies, each made when first drawn, so a
  // picture whose pixels were given up after the upload needs them again only to be re-made.
  struct Texture {
    std::shared_ptr<const engine::Image> image;  // keeps the key alive
    Level levels[engine::kMaxMipLevel + 1];
    uint64_t lastUsed = 0;
    bool missing = false;  // its pixels could not be had: drawn as nothing, not asked again
  };

  SDL_Texture* TextureFor(const std::shared_ptr<const engine::Image>& image, int level);
  void MakeLevels(Texture& t, const engine::Image& pixels, int level);
  SDL_Texture* Upload(const engine::Image& pixels);
  void Draw(engine::App& app, const engine::DrawList& list, bool whole) override;
  bool Adopt(engine::DrawnFrame& frame) override;
  void ReadBack(engine::Image* out) override;
  void Present() override;
  void Shown() override;
  void DrawQuad(const engine::DrawQuad& quad);

  SDL_Renderer* renderer_;
  engine::TextRasterizer* text_;
  bool premultiplied_ = true;  // false when the renderer lacks the premultiplied blend mode
  int blendMode_ = 0;          // SDL_BlendMode for every texture and solid fill
  std::map<const engine::Image*, Texture> textures_;
  std::vector<engine::DrawQuad> scratch_;
  engine::Resources* resources_ = nullptr;  // where lent pixels are taken back from
  uint64_t frame_ = 0;
};

}  // namespace sdl
