// The software renderer: a draw list into an ARGB picture with Cairo, filtered bilinearly.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Image.h"
#include "platform/headless/FrameDamage.h"

namespace engine {

class KeptCopies;

class SoftwareRenderer {
 public:
  // Text is drawn through `text`; without one, text items are skipped.
  explicit SoftwareRenderer(TextRasterizer* text);
  ~SoftwareRenderer();
  SoftwareRenderer(const SoftwareRenderer&) = delete;
  SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

  // Draws the list into `target`, which takes the list's size. When `target` is the picture the
  // last frame was drawn into, unchanged since, only what differs from that frame is drawn again.
  void Render(const DrawList& list, Image& target);
  // The next frame draws every pixel.
  void Invalidate();
  // Text from now on is drawn through `text` (may be null: text items are skipped).
  void SetText(TextRasterizer* text) { text_ = text; }
  // The parts of the target the last frame drew; none when it looked like the one before.
  const std::vector<PixelRect>& Drawn() const { return drawn_; }
  // For frames drawn one after another, every frame of the game: a picture that moved since the
  // last frame is drawn roughly, from a copy in nearly its pose, and exactly once it stands
  // still. Off, every frame is drawn exactly, as suits frames drawn after others were skipped.
  void SetRoughMoves(bool on) { roughMoves_ = on; }
  // The first frame's scaled copies of large pictures, and the layer it composes at once of the
  // still items at its back, are read from `kept` when an earlier run kept them there, and kept
  // there when not (null: none are kept). Not owned; used from threads of the frame's own too.
  void SetKeptCopies(KeptCopies* kept);

 private:
  struct Caches;
  struct Layer;
  struct Frame;
  // How the first item hides the window: `all` when it does, drawn from `copy` placed at (x, y)
  // when that is an opaque copy of it.
  struct Cover {
    bool all = false;
    const Image* copy = nullptr;
    int x = 0, y = 0;
  };

  void Prepare(const DrawList& list, int width, int height);
  Cover CoversWindow(size_t index);
  void DrawItems(Image& into, const std::vector<PixelRect>& clip, size_t from, size_t to);
  void UpdateLayer();
  bool StartLayer(const std::string& name);
  size_t LookForKeptLayer(const DrawList& list, Image& target);
  std::string KeptLayerName(const DrawList& list, size_t count) const;

  TextRasterizer* text_;
  std::unique_ptr<Caches> caches_;
  std::unique_ptr<Layer> layer_;
  std::unique_ptr<Frame> frame_;
  std::vector<std::vector<DrawQuad>> texts_;  // the quads of each text item this frame
  std::vector<ItemMark> shown_;               // the items of the frame in the target
  std::vector<PixelRect> rough_;              // drawn there from moving pictures, not exactly
  bool roughMoves_ = false;
  const uint32_t* shownOn_ = nullptr;  // the target's pixels; null: draw them all
  Color shownBackground_;
  std::vector<std::shared_ptr<const Image>> held_;
  std::vector<PixelRect> drawn_;
};

}  // namespace engine
