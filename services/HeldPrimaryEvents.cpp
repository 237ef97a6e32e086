// Holding and sending the primary service's events, and the names they go by.
#include "services/HeldPrimaryEvents.h"

#include <optional>

#include "platform/Log.h"

namespace services {
namespace {

// The primary service's predefined events and their parameters.
constexpr const char* kLevelUp = "level_up";
constexpr const char* kTutorialBegin = "tutorial_begin";
constexpr const char* kTutorialComplete = "tutorial_complete";
constexpr const char* kLevelStart = "level_start";
constexpr const char* kLevelEnd = "level_end";
constexpr const char* kSpend = "spend_virtual_currency";
constexpr const char* kAdImpression = "ad_impression";
constexpr const char* kCharacter = "character";
constexpr const char* kLevel = "level";
constexpr const char* kLevelName = "level_name";
constexpr const char* kSuccess = "success";
constexpr const char* kScore = "score";
constexpr const char* kItemName = "item_name";
constexpr const char* kCurrencyName = "virtual_currency_name";
constexpr const char* kValue = "value";
constexpr const char* kAdPlatform = "ad_platform";
constexpr const char* kAdFormat = "ad_format";
constexpr const char* kAdSource = "ad_source";
constexpr const char* kAdUnitName = "ad_unit_name";
constexpr const char* kCurrency = "currency";

// The form in which the service takes an event. It is built from a record only when sending; the
// queues hold the records themselves.
struct Event {
  std::string name;
  std::vector<engine::AnalyticsParameter> parameters;
};

// A predefined event's parameters: none at all with a count of 0, else the given ones in order.
class Parameters {
 public:
  // The count is a switch, not a limit: 0 drops every parameter, and any other number lets through
  // each one that has a value.
  Parameters(std::string name, int paramCount) : bare_(paramCount == 0) { event_.name = name; }
  Parameters& Text(const char* name, const std::string& value) {
    // An empty text means the value was not given, so the parameter is left out rather than sent
    // blank.
    if (!bare_ && !value.empty()) event_.parameters.push_back({name, value});
    return *this;
  }
  Parameters& Real(const char* name, double value) {
    // The exact comparison works because kNoDouble is a marker handed through unchanged, not the
    // result of a calculation.
    if (!bare_ && value != kNoDouble) event_.parameters.push_back({name, value});
    return *this;
  }
  // The caller names the value that means "not given", since it differs: kNoInt for a level, 0 for
  // a score.
  Parameters& Whole(const char* name, int value, int absent) {
    if (!bare_ && value != absent) event_.parameters.push_back({name, int64_t{value}});
    return *this;
  }
  // An enum's name is text even for `none`, so the caller has to say whether a value was given.
  Parameters& Named(const char* name, const char* memberName, bool given) {
    if (!bare_ && given) event_.parameters.push_back({name, std::string(memberName)});
    return *this;
  }
  // Moves the event out, so it must be the last call on the object.
  Event Done() { return std::move(event_); }

 private:
  bool bare_;
  Event event_;
};

// Without a parameter name the event goes out bare. Otherwise the first value given wins, in the
// order text, real, whole: a "score_diff" of 7 with an empty text and kNoDouble is sent as the
// whole number 7.
std::optional<Event> Describe(const CustomEventParams& e) {
  if (e.EventParam.empty()) return Event{e.EventName, {}};
  engine::AnalyticsParameter parameter{e.EventParam, {}};
  if (!e.ParamValueString.empty()) {
    parameter.value = e.ParamValueString;
  } else if (e.ParamValueDouble != kNoDouble) {
    parameter.value = e.ParamValueDouble;
  } else if (e.ParamValueInt != kNoInt) {
    parameter.value = int64_t{e.ParamValueInt};
  } else {
    return std::nullopt;  // a parameter without a value: nothing to send
  }
  return Event{e.EventName, {parameter}};
}

std::optional<Event> Describe(const LevelUpEventParams& e) {
  return Parameters(kLevelUp, e.ParamCount)
      .Text(kCharacter, e.CharacterName)
      .Whole(kLevel, e.Level, kNoInt)
      .Done();
}

std::optional<Event> Describe(const LevelStartEventParams& e) {
  return Parameters(kLevelStart, e.ParamCount).Text(kLevelName, e.LevelName).Done();
}

// Returns the unfinished parameters so that Send can still add the score; the Describe below
// finishes them without one, for held records.
Parameters LevelEnd(const LevelEndEventParams& e) {
  Parameters p(kLevelEnd, e.ParamCount);
  p.Text(kLevelName, e.LevelName).Text(kSuccess, e.LevelSuccess);
  return p;
}

std::optional<Event> Describe(const LevelEndEventParams& e) {
  return LevelEnd(e).Done();
}

std::optional<Event> Describe(const MoneySpendEventParams& e) {
  return Parameters(kSpend, e.ParamCount)
      .Named(kItemName, ItemTypeName(e.ItemBought), e.ItemBought != ItemTypes::none)
      .Named(kCurrencyName, CurrencyName(e.CurrencyName), e.CurrencyName != CurrencyUsed::none)
      .Real(kValue, e.CurrencyValue)
      .Done();
}

std::optional<Event> Describe(const AdImpressionEventParams& e) {
  return Parameters(kAdImpression, e.ParamCount)
      .Text(kAdPlatform, e.AdPlatform)
      .Text(kAdFormat, e.AdFormat)
      .Text(kAdSource, e.AdSource)
      .Text(kAdUnitName, e.AdUnitName)
      .Text(kCurrency, e.AdCurrency)
      .Real(kValue, e.AdValue)
      .Done();
}

}  // namespace

// Only the first good answer before Close has an effect. After an error `ready_` stays false, so
// events go on being collected, and a later good answer would still send them.
void HeldPrimaryEvents::Answered(const std::string& error) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!primary_ || ready_) return;
  if (!error.empty()) {
    engine::Log::Error("the primary analytics service is not available (" + error +
                       "); its events are held for this run");
    return;
  }
  // The lock is held from here to the end, so an event from another thread waits until the held
  // ones are out and cannot overtake them.
  ready_ = true;
  // The queues go out kind by kind, so the order between different kinds is not kept: a level
  // start held before a custom event is sent after it.
  SendAll(customEvents_);
  SendAll(levelUpEvents_);
  SendAll(levelStartEvents_);
  SendAll(levelEndEvents_);
  SendAll(moneySpendEvents_);
  SendAll(adImpressionEvents_);
  if (sendTutorialStart_) {
    // A flag rather than a queue: several starts before the answer become one event.
    sendTutorialStart_ = false;
    EmitTutorial(true);
  }
  if (sendTutorialEnd_) {
    sendTutorialEnd_ = false;
    EmitTutorial(false);
  }
}

// Taking the lock lets a call in progress finish before the pointers are cleared, so the services
// may be destroyed once this returns. `ready_` is left as it is; the null checks do the stopping.
void HeldPrimaryEvents::Close() {
  std::lock_guard<std::mutex> lock(mutex_);
  primary_ = nullptr;
  crashes_ = nullptr;
}

bool HeldPrimaryEvents::ready() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return ready_;
}

void HeldPrimaryEvents::Send(CustomEventParams event) {
  SendOrHold(customEvents_, std::move(event));
}

void HeldPrimaryEvents::Send(LevelUpEventParams event) {
  SendOrHold(levelUpEvents_, std::move(event));
}

void HeldPrimaryEvents::Send(LevelStartEventParams event) {
  SendOrHold(levelStartEvents_, std::move(event));
}

void HeldPrimaryEvents::Send(LevelEndEventParams event, int score) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!ready_) {
    levelEndEvents_.push_back(std::move(event));
    return;
  }
  // Only an event sent at once carries the score, and a score of 0 is treated as not given. The
  // record has no field for it, which is why this overload does not use SendOrHold.
  Event sent = LevelEnd(event).Whole(kScore, score, 0).Done();
  Emit(sent.name, sent.parameters);
}

void HeldPrimaryEvents::Send(MoneySpendEventParams event) {
  SendOrHold(moneySpendEvents_, std::move(event));
}

void HeldPrimaryEvents::Send(AdImpressionEventParams event) {
  SendOrHold(adImpressionEvents_, std::move(event));
}

void HeldPrimaryEvents::SendTutorial(bool begin) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (ready_) {
    EmitTutorial(begin);
  } else {
    (begin ? sendTutorialStart_ : sendTutorialEnd_) = true;
  }
}

// Reports and breadcrumbs are not held: before the good answer, or after Close, they are dropped.
void HeldPrimaryEvents::Crash(std::string_view description) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (ready_ && crashes_) crashes_->ReportNonFatal(description);
}

void HeldPrimaryEvents::Breadcrumb(std::string_view line) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (ready_ && crashes_) crashes_->SetBreadcrumb(line);
}

template <class Record>
void HeldPrimaryEvents::SendOrHold(std::vector<Record>& held, Record event) {
  // One lock covers both the check and the push. Were it released between them, the answer could
  // empty the queue first and leave this event behind in it.
  std::lock_guard<std::mutex> lock(mutex_);
  if (!ready_) {
    held.push_back(std::move(event));
    return;
  }
  if (std::optional<Event> sent = Describe(event)) Emit(sent->name, sent->parameters);
}

// Expects the caller to hold the mutex, as do Emit and EmitTutorial; std::mutex is not recursive,
// so they must not lock it again. A record that Describe turns down is skipped and goes with the
// clear.
template <class Record>
void HeldPrimaryEvents::SendAll(std::vector<Record>& held) {
  for (const Record& event : held) {
    if (std::optional<Event> sent = Describe(event)) Emit(sent->name, sent->parameters);
  }
  held.clear();
}

void HeldPrimaryEvents::Emit(const std::string& name,
                             const std::vector<engine::AnalyticsParameter>& parameters) {
  // After Close the pointer is null while `ready_` may still be true, so this check is what keeps
  // late events from the service.
  if (primary_) primary_->LogEvent(name, parameters);
}

void HeldPrimaryEvents::EmitTutorial(bool begin) {
  Emit(begin ? kTutorialBegin : kTutorialComplete, {});
}

}  // namespace services
