// The window's frame stage: the unchanged frame skipped, the read-back and the present.
#include "platform/sdl/WindowStage.h"

namespace sdl {

void WindowStage::Run(engine::App& app) {
  if (hidden_) return;
  engine::DrawList list = engine::BuildDrawList(app);
  // An unchanged frame is not drawn again, so a game waiting for the player costs next to
  // nothing; the picture on the window stays as it is.
  const uint64_t signature = engine::Signature(list);
  if (valid_ && signature == shown_ && !capture_) return;
  Draw(app, list, !valid_);
  Show(signature);
}

bool WindowStage::ShowDrawn(engine::DrawnFrame& frame) {
  if (hidden_ || !Adopt(frame)) return false;
  Show(frame.signature);
  return true;
}

void WindowStage::Show(uint64_t signature) {
  ++framesDrawn_;
  if (capture_) {
    ReadBack(capture_);
    for (uint32_t& p : capture_->pixels)
      p |= 0xff000000u;  // the window is opaque whatever its pixels keep in alpha
    capture_ = nullptr;
  }
  Present();
  valid_ = true;
  shown_ = signature;
  Shown();
}

}  // namespace sdl
