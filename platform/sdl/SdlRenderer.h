// The window's frame stage: the draw list through SDL_Renderer, textures cached per picture.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/App.h"
#include "platform/DrawList.h"
#include "platform/Image.h"
#include "platform/Resources.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace sdl {

class SdlRenderer final : public engine::FrameStage {
 public:
  // Draws text through `text` (may be null: no text). The renderer is not owned.
  SdlRenderer(SDL_Renderer* renderer, engine::TextRasterizer* text);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void Run(engine::App& app) override;

  // While hidden (minimised) frames are not drawn.
  void SetHidden(bool hidden) { hidden_ = hidden; }
  // The window lost what it showed (uncovered, resized): the next frame is drawn even if the
  // scene has not changed. Otherwise a frame that would look like the last one is skipped.
  void Invalidate() { valid_ = false; }
  int framesDrawn() const { return framesDrawn_; }
  // The next frame drawn is also read back into `out` before it is shown.
  void CaptureNextFrame(engine::Image* out) { capture_ = out; }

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
  void Draw(const engine::DrawQuad& quad);
  void Evict();
  void ReadBack(engine::Image* out);

  SDL_Renderer* renderer_;
  engine::TextRasterizer* text_;
  bool premultiplied_ = true;  // false when the renderer lacks the premultiplied blend mode
  int blendMode_ = 0;          // SDL_BlendMode for every texture and solid fill
  std::map<const engine::Image*, Texture> textures_;
  std::vector<engine::DrawQuad> scratch_;
  engine::Resources* resources_ = nullptr;  // where lent pixels are taken back from
  uint64_t frame_ = 0;
  bool hidden_ = false;
  engine::Image* capture_ = nullptr;
  bool valid_ = false;
  uint64_t shown_ = 0;  // the signature of the frame on the window
  int framesDrawn_ = 0;
};

}  // namespace sdl
