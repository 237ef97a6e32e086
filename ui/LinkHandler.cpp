// Link clicks: the lookup under the pointer, the browser, and the privacy-policy report.
#include "ui/LinkHandler.h"

#include <vector>

#include "platform/App.h"
#include "platform/DrawList.h"
#include "platform/Render.h"
#include "platform/SceneObject.h"
#include "platform/TextLayout.h"
#include "services/AnalyticsEvents.h"

namespace DLW::UI {
namespace {

constexpr std::string_view kWebSchemes[] = {"http://", "https://"};

// The visible text of the first link with that id: its spans up to where the link ends.
std::string VisibleText(const engine::TextLabel& label, const std::string& id) {
  std::string text;
  bool inside = false;
  for (const engine::TextSpan& span : engine::ParseRichText(label.text)) {
    if (span.style.link == id) {
      text += span.text;
      inside = true;
    } else if (inside) {
      break;
    }
  }
  return text;
}

}  // namespace

std::optional<TextLink> LinkUnderPoint(engine::App& app, const engine::TextLabel& label,
                                       engine::Vec2 screen) {
  std::string id = engine::LinkAt(app, label, screen);
  if (id.empty()) return std::nullopt;
  std::string text = VisibleText(label, id);
  return TextLink{std::move(id), std::move(text)};
}

bool IsWebLink(std::string_view id) {
  for (std::string_view scheme : kWebSchemes) {
    if (id.substr(0, scheme.size()) == scheme) return true;
  }
  return false;
}

void LinkHandler::Awake() {
  label_ = object().GetComponent<engine::TextLabel>();
}

void LinkHandler::OnPointerClick(const engine::PointerEvent& e) {
  // A label added after this component is found at the first click.
  if (!label_) label_ = object().GetComponent<engine::TextLabel>();
  if (!label_) return;
  const std::optional<TextLink> link = LinkUnderPoint(app(), *label_, e.position);
  if (!link) return;
  if (!IsWebLink(link->id)) {
    ClickedOnLink.Invoke(link->text);
    return;
  }
  const std::string_view address = link->id;
  const bool privacy =
      address.size() >= kPrivacyPolicyEnding.size() &&
      address.substr(address.size() - kPrivacyPolicyEnding.size()) == kPrivacyPolicyEnding;
  // Reported once the browser took it: a refused address was not opened.
  if (app().services().browser().Open(address) && privacy) {
    services::ReportPrivacyPolicyOpened(app());
  }
}

}  // namespace DLW::UI
