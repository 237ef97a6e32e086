// The skunk line's link lookup and the explanation it toggles.
#include "economy/SkunkPopUpHandler.h"

#include <optional>

#include "platform/Render.h"
#include "platform/SceneObject.h"
#include "ui/LinkHandler.h"

namespace economy {

// Finds the link under a tap on the label of this same object: the skunk link toggles the pop-up,
// while another link's text goes to the listeners of ClickedOnLink.
void SkunkPopUpHandler::Awake() {
  label_ = object().GetComponent<engine::TextLabel>();
}

void SkunkPopUpHandler::OnPointerClick(const engine::PointerEvent& e) {
  // Tries again if Awake found no label.
  if (!label_) label_ = object().GetComponent<engine::TextLabel>();
  if (!label_) return;
  const std::optional<DLW::UI::TextLink> link = DLW::UI::LinkUnderPoint(app(), *label_, e.position);
  if (!link) return;
  if (link->id == kSkunkLinkId) {
    if (skunkPopup) skunkPopup->SetActive(!skunkPopup->activeSelf());
    return;
  }
  ClickedOnLink.Invoke(link->text);
}

}  // namespace economy
