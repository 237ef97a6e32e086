// Calendar date-times to the second, their text form, and the clock that tells local time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The fields of a date-time as a person reads them off a calendar and a clock.
struct CivilTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// A date and time of day without a time zone: the holder knows whether it is local or UTC.
// It covers the years 1..9999; the default value is the earliest, 0001-01-01 00:00:00.
class DateTime {
 public:
  static constexpr int kMinYear = 1;
  static constexpr int kMaxYear = 9999;

  DateTime() = default;

  static DateTime Earliest() { return DateTime(); }
  static DateTime Latest() { return DateTime(kLatestSeconds); }
  // Fails when a field is out of its range (a 13th month, a 30 February, a year 0...).
  static std::optional<DateTime> FromCivil(const CivilTime& civil);
  // Seconds since 1970-01-01 00:00:00 of the same zone, clamped to the years 1..9999.
  static DateTime FromUnixSeconds(int64_t seconds);

  CivilTime Civil() const;
  int64_t UnixSeconds() const { return seconds_; }
  // Moves by a number of seconds, stopping at the ends of the covered years.
  DateTime AddSeconds(int64_t seconds) const;
  // How many seconds this lies after `earlier` (negative when it lies before).
  int64_t SecondsSince(DateTime earlier) const { return seconds_ - earlier.seconds_; }

  // The text form "YYYY-MM-DD hh:mm:ss", for example "2022-01-01 00:00:00".
  std::string ToText() const;
  // Reads exactly the form ToText writes; any other or damaged text gives no value.
  static std::optional<DateTime> Parse(std::string_view text);

  friend bool operator==(DateTime a, DateTime b) { return a.seconds_ == b.seconds_; }
  friend bool operator!=(DateTime a, DateTime b) { return a.seconds_ != b.seconds_; }
  friend bool operator<(DateTime a, DateTime b) { return a.seconds_ < b.seconds_; }
  friend bool operator<=(DateTime a, DateTime b) { return a.seconds_ <= b.seconds_; }
  friend bool operator>(DateTime a, DateTime b) { return a.seconds_ > b.seconds_; }
  friend bool operator>=(DateTime a, DateTime b) { return a.seconds_ >= b.seconds_; }

 private:
  explicit DateTime(int64_t seconds) : seconds_(seconds) {}

  // 0001-01-01 00:00:00 and 9999-12-31 23:59:59 in seconds from 1970-01-01 00:00:00.
  static constexpr int64_t kEarliestSeconds = -62135596800;
  static constexpr int64_t kLatestSeconds = 253402300799;

  int64_t seconds_ = kEarliestSeconds;
};

// The source of the local date, time and time zone (not game time, which is engine::Clock);
// tests and the headless runtime replace it.
class WallClock {
 public:
  virtual ~WallClock() = default;

  virtual DateTime LocalNow() const = 0;
  virtual DateTime LocalToUtc(DateTime local) const = 0;
  virtual DateTime UtcToLocal(DateTime utc) const = 0;
};

// The device's clock and its time zone, daylight saving included.
class SystemClock final : public WallClock {
 public:
  DateTime LocalNow() const override;
  DateTime LocalToUtc(DateTime local) const override;
  DateTime UtcToLocal(DateTime utc) const override;
};

// A clock that shows what it is told, in a zone with a fixed offset from UTC.
class ManualClock final : public WallClock {
 public:
  explicit ManualClock(DateTime localNow, int64_t utcOffsetSeconds = 0)
      : now_(localNow), offset_(utcOffsetSeconds) {}

  void Set(DateTime localNow) { now_ = localNow; }
  void Advance(int64_t seconds) { now_ = now_.AddSeconds(seconds); }

  DateTime LocalNow() const override { return now_; }
  DateTime LocalToUtc(DateTime local) const override { return local.AddSeconds(-offset_); }
  DateTime UtcToLocal(DateTime utc) const override { return utc.AddSeconds(offset_); }

 private:
  DateTime now_;
  int64_t offset_;
};

}  // namespace engine
