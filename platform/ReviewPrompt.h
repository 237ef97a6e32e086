// The store's in-app review prompt: ask for a review flow, then launch it.
#pragma once

#include <memory>

#include "platform/ServiceReply.h"

namespace engine {

class ReviewPrompt {
 public:
  virtual ~ReviewPrompt() = default;
  // Asks the store for a review flow; the reply's error names what went wrong.
  virtual std::shared_ptr<const ServiceReply> RequestFlow() = 0;
  // Shows the flow the last successful request gave.
  virtual std::shared_ptr<const ServiceReply> LaunchFlow() = 0;
};

// A desktop has no store to review the game in: both steps answer at once with kNoStore.
class NullReviewPrompt final : public ReviewPrompt {
 public:
  static constexpr const char* kNoStore = "StoreNotAvailable";
  std::shared_ptr<const ServiceReply> RequestFlow() override {
    return ServiceReply::Answered(kNoStore);
  }
  std::shared_ptr<const ServiceReply> LaunchFlow() override {
    return ServiceReply::Answered(kNoStore);
  }
};

}  // namespace engine
