// The primary analytics front: the readiness check at creation, and the send operations.
#include "services/VantageController.h"

#include "platform/Log.h"
#include "services/HeldPrimaryEvents.h"

namespace services {

// Passes the game's analytics events and crash reports to one shared holder of events.
// AwakeInstance creates that holder and asks the primary service whether it is ready; the answer
// goes straight to the holder, possibly on another thread. The send methods pack their arguments
// into parameter structs and hand them over, and before AwakeInstance has run they send nothing.
// The two name functions turn enum values into text.
const char* ItemTypeName(ItemTypes item) {
  switch (item) {
    case ItemTypes::background:
      return "background";
    case ItemTypes::suit_style:
      return "suit_style";
    case ItemTypes::card_back:
      return "card_back";
    // Shares the return below with values outside the enum; having no default label lets the
    // compiler warn when a new member is not handled.
    case ItemTypes::none:
      break;
  }
  return "none";
}

const char* CurrencyName(CurrencyUsed currency) {
  return currency == CurrencyUsed::coin ? "coin" : "none";
}

// The readiness answer may still come from the service's worker: it must find nothing to call.
VantageController::~VantageController() {
  // The readiness callback may own a share of the holder too, so letting go of held_ alone would
  // not stop it; the holder has to be closed explicitly.
  if (held_) held_->Close();
}

void VantageController::AwakeInstance() {
  engine::Services& services = app().services();
  // Created before the readiness check, because the callback below copies held_.
  held_ =
      std::make_shared<HeldPrimaryEvents>(services.primaryAnalytics(), services.crashReporter());
  std::shared_ptr<const engine::ServiceReply> reply = services.primaryAnalytics().CheckReady();
  // The answer holds the events and the reply it reads, not this component.
  std::weak_ptr<const engine::ServiceReply> answer = reply;
  // The reply is captured weakly: a reply that stored a callback owning it would keep itself
  // alive.
  reply->Then([held = held_, answer] {
    if (auto r = answer.lock()) held->Answered(r->error());
  });
}

// Also false before AwakeInstance has made the holder. The answer can arrive on another thread, so
// two calls in a row may differ.
bool VantageController::ready() const {
  return held_ && held_->ready();
}

void VantageController::SendCustomEvent(std::string_view eventName, std::string_view eventParam,
                                        std::string_view paramValueString, double paramValueDouble,
                                        int paramValueInt) {
  if (!held_) return;
  // The views are copied into strings the event owns, because a held event may be sent after the
  // caller's text is gone.
  held_->Send(CustomEventParams{std::string(eventName), std::string(eventParam),
                                std::string(paramValueString), paramValueDouble, paramValueInt});
}

void VantageController::SendLevelUpEvent(int paramCount, std::string_view characterName,
                                         int level) {
  if (held_) held_->Send(LevelUpEventParams{paramCount, std::string(characterName), level});
}

void VantageController::SendTutorialStartEvent() {
  // The flag tells the two tutorial events apart: true is the begin, false the end.
  if (held_) held_->SendTutorial(true);
}

void VantageController::SendTutorialEndEvent() {
  if (held_) held_->SendTutorial(false);
}

void VantageController::SendLevelStartEvent(int paramCount, std::string_view levelName) {
  // Logs the state at this moment, with or without a holder; the answer may still arrive between
  // this line and the send.
  engine::Log::Info(std::string("analytics ready: ") + (ready() ? "true" : "false"));
  if (held_) held_->Send(LevelStartEventParams{paramCount, std::string(levelName)});
}

void VantageController::SendLevelEndEvent(int paramCount, std::string_view levelName,
                                          std::string_view levelSuccess, int levelScore) {
  if (!held_) return;
  // The score travels beside the struct because a held level end goes out without it: a score of
  // 86 is reported when sent after the good answer and left out when the event had to wait.
  held_->Send(LevelEndEventParams{paramCount, std::string(levelName), std::string(levelSuccess)},
              levelScore);
}

void VantageController::SendMoneySpendEvent(int paramCount, ItemTypes itemBought,
                                            CurrencyUsed currencyName, double currencyValue) {
  if (held_)
    held_->Send(MoneySpendEventParams{paramCount, itemBought, currencyName, currencyValue});
}

void VantageController::SendAdImpressionEvent(int paramCount, std::string_view adPlatform,
                                              std::string_view adFormat, std::string_view adSource,
                                              std::string_view adUnitName,
                                              std::string_view adCurrency, double adValue) {
  if (!held_) return;
  held_->Send(AdImpressionEventParams{paramCount, std::string(adPlatform), std::string(adFormat),
                                      std::string(adSource), std::string(adUnitName),
                                      std::string(adCurrency), adValue});
}

void VantageController::SendException(std::string_view description) {
  if (held_) held_->Crash(description);
}

void VantageController::SetMishapLog(std::string_view log) {
  if (held_) held_->Breadcrumb(log);
}

}  // namespace services
