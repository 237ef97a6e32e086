// Calendar arithmetic, the "YYYY-MM-DD hh:mm:ss" text form and the device's clock.
#include "platform/DateTime.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr char kTextPattern[] = "dddd-dd-dd dd:dd:dd";  // d stands for one decimal digit
constexpr size_t kTextLength = sizeof(kTextPattern) - 1;
constexpr int kTmYearBase = 1900;

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar, by counting in
// 400-year eras that start on 1 March, so that the leap day falls at the end of an era year.
int64_t DaysFromCivil(int year, int month, int day) {
  const int64_t y = month <= 2 ? year - 1 : year;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yearOfEra = y - era * 400;
  const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

// The inverse of DaysFromCivil.
void CivilFromDays(int64_t days, CivilTime& out) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  out.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  out.month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  out.year = static_cast<int>(yearOfEra + era * 400 + (out.month <= 2 ? 1 : 0));
}

bool IsValid(const CivilTime& c) {
  return c.year >= DateTime::kMinYear && c.year <= DateTime::kMaxYear && c.month >= 1 &&
         c.month <= 12 && c.day >= 1 && c.day <= DaysInMonth(c.year, c.month) && c.hour >= 0 &&
         c.hour <= 23 && c.minute >= 0 && c.minute <= 59 && c.second >= 0 && c.second <= 59;
}

// Reads `count` digits at `pos`; the caller has already checked that they are digits.
int Digits(std::string_view text, size_t pos, size_t count) {
  int value = 0;
  for (size_t i = pos; i < pos + count; ++i)
    value = value * 10 + (text[i] - '0');
  return value;
}

std::tm ToTm(const CivilTime& c) {
  std::tm tm{};
  tm.tm_year = c.year - kTmYearBase;
  tm.tm_mon = c.month - 1;
  tm.tm_mday = c.day;
  tm.tm_hour = c.hour;
  tm.tm_min = c.minute;
  tm.tm_sec = c.second;
  tm.tm_isdst = -1;  // let the time zone decide whether daylight saving applies
  return tm;
}

std::optional<DateTime> FromTm(const std::tm& tm) {
  return DateTime::FromCivil(
      {tm.tm_year + kTmYearBase, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec});
}

}  // namespace

std::optional<DateTime> DateTime::FromCivil(const CivilTime& civil) {
  if (!IsValid(civil)) return std::nullopt;
  return DateTime(DaysFromCivil(civil.year, civil.month, civil.day) * kSecondsPerDay +
                  civil.hour * kSecondsPerHour + civil.minute * kSecondsPerMinute + civil.second);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  return DateTime(std::clamp(seconds, kEarliestSeconds, kLatestSeconds));
}

CivilTime DateTime::Civil() const {
  CivilTime c;
  int64_t days = seconds_ / kSecondsPerDay;
  int64_t rest = seconds_ % kSecondsPerDay;
  if (rest < 0) {  // times before 1970 divide toward zero; step back into the right day
    rest += kSecondsPerDay;
    --days;
  }
  CivilFromDays(days, c);
  c.hour = static_cast<int>(rest / kSecondsPerHour);
  c.minute = static_cast<int>(rest % kSecondsPerHour / kSecondsPerMinute);
  c.second = static_cast<int>(rest % kSecondsPerMinute);
  return c;
}

DateTime DateTime::AddSeconds(int64_t seconds) const {
  // Both ends lie far inside int64_t, so clamping the step first keeps the sum from overflowing.
  const int64_t span = kLatestSeconds - kEarliestSeconds;
  return FromUnixSeconds(seconds_ + std::clamp(seconds, -span, span));
}

std::string DateTime::ToText() const {
  const CivilTime c = Civil();
  char text[kTextLength + 1];
  std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour,
                c.minute, c.second);
  return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  if (text.size() != kTextLength) return std::nullopt;
  for (size_t i = 0; i < kTextLength; ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kTextPattern[i] == 'd' ? !digit : text[i] != kTextPattern[i]) return std::nullopt;
  }
  return FromCivil({Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2), Digits(text, 11, 2),
                    Digits(text, 14, 2), Digits(text, 17, 2)});
}

DateTime SystemClock::LocalNow() const {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  if (!localtime_r(&now, &tm)) return DateTime::FromUnixSeconds(now);
  return FromTm(tm).value_or(DateTime::FromUnixSeconds(now));
}

DateTime SystemClock::LocalToUtc(DateTime local) const {
  std::tm tm = ToTm(local.Civil());
  tm.tm_wday = -1;  // mktime fills this in only when it succeeds
  const std::time_t utc = std::mktime(&tm);
  // mktime answers -1 both for an error and for 1969-12-31 23:59:59 UTC. When it failed, the
  // local reading is the best guess left.
  if (utc == static_cast<std::time_t>(-1) && tm.tm_wday < 0) return local;
  return DateTime::FromUnixSeconds(utc);
}

DateTime SystemClock::UtcToLocal(DateTime utc) const {
  const std::time_t seconds = static_cast<std::time_t>(utc.UnixSeconds());
  std::tm tm{};
  if (!localtime_r(&seconds, &tm)) return utc;
  return FromTm(tm).value_or(utc);
}

}  // namespace engine
