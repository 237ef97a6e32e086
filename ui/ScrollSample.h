// The smallest listener of a snap scroller: it writes each new index to the log while shown.
#pragma once

#include <memory>

#include "platform/Component.h"

namespace DLW::UI {

class ScrollSnap;

class ScrollSample : public engine::Component {
 public:
  ScrollSnap* scrollSnap = nullptr;  // wired by the scene

  void Start() override;

 private:
  // Watched by the listener, which may outlive this component on a scroller that stays.
  std::shared_ptr<ScrollSample*> self_ = std::make_shared<ScrollSample*>(this);
};

}  // namespace DLW::UI
