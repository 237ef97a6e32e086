// The front of the primary analytics service and the crash reporter: events wait until the
// service says it is ready.
#pragma once

#include <climits>
#include <limits>
#include <memory>
#include <string_view>

#include "platform/PersistentSingleton.h"

namespace services {

// What a spend of virtual currency bought and paid with, sent by the member names.
enum class ItemTypes { none = 0, background = 1, suit_style = 2, card_back = 3 };
enum class CurrencyUsed { none = 0, coin = 1 };

const char* ItemTypeName(ItemTypes item);
const char* CurrencyName(CurrencyUsed currency);

// The values a send takes as "not given".
inline constexpr double kNoDouble = std::numeric_limits<double>::max();
inline constexpr int kNoInt = INT_MAX;

// The held events, shared with the readiness answer that may come on another thread.
class HeldPrimaryEvents;

// Lives once per run. Until the primary service's readiness check answers well, every event is
// held (several tutorial begins or ends as one each) and crash reports are dropped; the answer
// sends the held ones by kind: custom, level up, level start, level end (without its score),
// spend, ad impression, then the tutorial begin and end.
class VantageController : public engine::PersistentSingleton<VantageController> {
 public:
  ~VantageController() override;

  // With an empty eventParam the event goes without parameters; otherwise with one parameter of
  // the first given value (text, then real, then whole number), or not at all when none is.
  void SendCustomEvent(std::string_view eventName, std::string_view eventParam = {},
                       std::string_view paramValueString = {}, double paramValueDouble = kNoDouble,
                       int paramValueInt = kNoInt);
  // The predefined events. A paramCount of 0 sends the event bare; otherwise the given
  // parameters go in the order listed and a missing one is left out.
  void SendLevelUpEvent(int paramCount, std::string_view characterName, int level);
  void SendTutorialStartEvent();
  void SendTutorialEndEvent();
  void SendLevelStartEvent(int paramCount, std::string_view levelName);
  void SendLevelEndEvent(int paramCount, std::string_view levelName, std::string_view levelSuccess,
                         int levelScore);
  void SendMoneySpendEvent(int paramCount, ItemTypes itemBought, CurrencyUsed currencyName,
                           double currencyValue);
  void SendAdImpressionEvent(int paramCount, std::string_view adPlatform, std::string_view adFormat,
                             std::string_view adSource, std::string_view adUnitName,
                             std::string_view adCurrency, double adValue);
  // To the crash reporter: a failure that did not stop the game, and the current breadcrumb.
  void SendException(std::string_view description);
  void SetMishapLog(std::string_view log);

  bool ready() const;

 protected:
  void AwakeInstance() override;

 private:
  std::shared_ptr<HeldPrimaryEvents> held_;
};

}  // namespace services
