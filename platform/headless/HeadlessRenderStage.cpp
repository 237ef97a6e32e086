// The headless frame stage.
#include "platform/headless/HeadlessRenderStage.h"

#include "platform/DrawList.h"

namespace engine {

void HeadlessRenderStage::Run(App& app) {
  if (!requested_ && !every_) return;
  requested_ = false;
  renderer_.Render(BuildDrawList(app), image_);
  ++framesDrawn_;
}

}  // namespace engine
