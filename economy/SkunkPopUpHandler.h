// Taps on the bet screen's skunk line: its "skunk" link opens and closes the rule's explanation.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ui.h"

namespace engine {
class SceneObject;
class TextLabel;
}  // namespace engine

namespace economy {

inline constexpr const char* kSkunkLinkId = "skunk";

// Sits on the skunk line's label, beside the UiRect that takes the touch.
class SkunkPopUpHandler : public engine::Component, public engine::PointerHandler {
 public:
  engine::SceneObject* skunkPopup = nullptr;
  // Told the visible text of a tapped link other than "skunk"; an owner that listens removes
  // its listener before it goes.
  inline static engine::Event<const std::string&> ClickedOnLink;

  void Awake() override;
  bool HandlesClick() const override { return true; }
  void OnPointerClick(const engine::PointerEvent& e) override;

 private:
  engine::TextLabel* label_ = nullptr;
};

}  // namespace economy
