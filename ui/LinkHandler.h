// Clickable links in a rich-text label: web links open in the browser, others go to listeners.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Ui.h"

namespace engine {
class App;
class TextLabel;
}  // namespace engine

namespace DLW::UI {

// A web link whose address ends so is the privacy policy, and opening it is reported.
inline constexpr std::string_view kPrivacyPolicyEnding = "/privacy.html";

// One <link="id">visible text</link> of a label.
struct TextLink {
  std::string id;
  std::string text;
};

// The link of a rich-text label under a window point, laid out as the label is drawn (on its
// canvas or through the main camera); none when no link lies there.
std::optional<TextLink> LinkUnderPoint(engine::App& app, const engine::TextLabel& label,
                                       engine::Vec2 screen);

// True for an id that starts with "http://" or "https://".
bool IsWebLink(std::string_view id);

// Sits on the object of a rich-text label, beside a UiRect that takes the touch.
class LinkHandler : public engine::Component, public engine::PointerHandler {
 public:
  // Told the visible text of a clicked link that is not a web link. The game adds no
  // listener; an owner that adds one removes it before it goes.
  inline static engine::Event<const std::string&> ClickedOnLink;

  void Awake() override;
  bool HandlesClick() const override { return true; }
  void OnPointerClick(const engine::PointerEvent& e) override;

 private:
  engine::TextLabel* label_ = nullptr;
};

}  // namespace DLW::UI
