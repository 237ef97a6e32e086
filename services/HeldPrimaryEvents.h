// The primary service's events as records, held until its readiness answer and then sent.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Analytics.h"
#include "services/VantageController.h"

namespace services {

struct CustomEventParams {
  std::string EventName;
  std::string EventParam;
  std::string ParamValueString;
  double ParamValueDouble = kNoDouble;
  int ParamValueInt = kNoInt;
};

struct LevelUpEventParams {
  int ParamCount = 0;
  std::string CharacterName;
  int Level = kNoInt;
};

struct LevelStartEventParams {
  int ParamCount = 0;
  std::string LevelName;
};

// A held level end carries no score.
struct LevelEndEventParams {
  int ParamCount = 0;
  std::string LevelName;
  std::string LevelSuccess;
};

struct MoneySpendEventParams {
  int ParamCount = 0;
  ItemTypes ItemBought = ItemTypes::none;
  CurrencyUsed CurrencyName = CurrencyUsed::none;
  double CurrencyValue = kNoDouble;
};

struct AdImpressionEventParams {
  int ParamCount = 0;
  std::string AdPlatform;
  std::string AdFormat;
  std::string AdSource;
  std::string AdUnitName;
  std::string AdCurrency;
  double AdValue = kNoDouble;
};

// Every member is called under one lock, the readiness answer (from any thread) included, so
// an event is either held and sent by the answer or sent after it: never lost, never reordered
// within its kind, and the services are never called from two threads at once.
class HeldPrimaryEvents {
 public:
  HeldPrimaryEvents(engine::PrimaryAnalytics& primary, engine::CrashReporter& crashes)
      : primary_(&primary), crashes_(&crashes) {}

  // The readiness check's answer: empty when the service may be called.
  void Answered(const std::string& error);
  // The services may go away: nothing reaches them any more, a late answer included.
  void Close();
  bool ready() const;

  void Send(CustomEventParams event);
  void Send(LevelUpEventParams event);
  void Send(LevelStartEventParams event);
  void Send(LevelEndEventParams event, int score);
  void Send(MoneySpendEventParams event);
  void Send(AdImpressionEventParams event);
  void SendTutorial(bool begin);
  void Crash(std::string_view description);
  void Breadcrumb(std::string_view line);

 private:
  template <class Record>
  void SendOrHold(std::vector<Record>& held, Record event);
  template <class Record>
  void SendAll(std::vector<Record>& held);
  void Emit(const std::string& name, const std::vector<engine::AnalyticsParameter>& parameters);
  void EmitTutorial(bool begin);

  mutable std::mutex mutex_;
  engine::PrimaryAnalytics* primary_;  // null once closed
  engine::CrashReporter* crashes_;     // null once closed
  bool ready_ = false;
  bool sendTutorialStart_ = false;
  bool sendTutorialEnd_ = false;
  std::vector<CustomEventParams> customEvents_;
  std::vector<LevelUpEventParams> levelUpEvents_;
  std::vector<LevelStartEventParams> levelStartEvents_;
  std::vector<LevelEndEventParams> levelEndEvents_;
  std::vector<MoneySpendEventParams> moneySpendEvents_;
  std::vector<AdImpressionEventParams> adImpressionEvents_;
};

}  // namespace services
