// The logging listener of a snap scroller.
#include "ui/ScrollSample.h"

#include <string>

#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "ui/ScrollSnap.h"

namespace DLW::UI {

void ScrollSample::Start() {
  if (!scrollSnap) return;
  std::weak_ptr<ScrollSample*> self = self_;
  scrollSnap->ScrollIndexChanged.AddListener([self](int index) {
    auto sample = self.lock();
    // Only a sample that is shown listens; a hidden or destroyed one stays quiet.
    if (!sample || !(*sample)->object().ActiveInHierarchy()) return;
    engine::Log::Info("New scroll index is: " + std::to_string(index));
  });
}

}  // namespace DLW::UI
