// Date-times: calendar arithmetic, the text form of "PlayDate", and local/UTC conversion.
#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>

#include "platform/Random.h"

namespace {

using engine::DateTime;

// Checks date-times from text to seconds and back, then the clocks that convert them between local
// time and UTC. Parsing is tested from both sides: good texts must print back unchanged, and
// damaged ones must give no value or read as exactly what they say. Arithmetic is checked around
// leap days, the Unix epoch and the ends of the covered years. The system clock reads the
// process's time zone, so its tests set TZ through a scope object that must outlive the
// conversions.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  const auto t = DateTime::FromCivil({y, mo, d, h, mi, s});
  EXPECT_TRUE(t) << y << "-" << mo << "-" << d;
  // A bad date has already failed the expectation above; the fallback lets the test carry on
  // without reading an empty optional.
  return t.value_or(DateTime::Earliest());
}

class RoundTripTest : public testing::TestWithParam<const char*> {};

TEST_P(RoundTripTest, TextReadsBackToTheSameDateTime) {
  const auto parsed = DateTime::Parse(GetParam());
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->ToText(), GetParam());
  EXPECT_EQ(DateTime::Parse(parsed->ToText()), parsed);
}

// The rows sit on edges: a leap day in a century year, the last second before 1970, both ends of
// the covered years, and 2038-01-19 03:14:08, which is 2^31 seconds after the epoch and no longer
// fits a signed 32-bit count.
INSTANTIATE_TEST_SUITE_P(Texts, RoundTripTest,
                         testing::Values("2022-01-01 00:00:00", "2021-12-31 23:00:00",
                                         "2024-02-29 23:59:59", "2000-02-29 12:30:45",
                                         "1969-12-31 23:59:59", "0001-01-01 00:00:00",
                                         "9999-12-31 23:59:59", "2038-01-19 03:14:08"));

struct DamagedCase {
  const char* name;
  // A std::string rather than a char pointer, so that a text can carry NUL bytes inside it.
  std::string text;
};

// GoogleTest finds this overload by argument type and prints the row's name in failure messages
// instead of its raw bytes.
void PrintTo(const DamagedCase& c, std::ostream* out) {
  *out << c.name;
}

class DamagedTextTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedTextTest, GivesNoValue) {
  EXPECT_FALSE(DateTime::Parse(GetParam().text));
}

// Many rows keep the valid length of 19 characters, so a length check alone would not reject them.
// In NulBytes the escape takes three octal digits, which puts one NUL where the space belongs, and
// the count of 19 also takes in the literal's closing NUL. The names become part of the test
// names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedTextTest,
    testing::Values(DamagedCase{"Empty", ""}, DamagedCase{"DateOnly", "2022-01-01"},
                    DamagedCase{"NoSeconds", "2022-01-01 00:00"},
                    DamagedCase{"TrailingSpace", "2022-01-01 00:00:00 "},
                    DamagedCase{"LeadingSpace", " 2022-01-01 00:00:00"},
                    DamagedCase{"TBetweenDateAndTime", "2022-01-01T00:00:00"},
                    DamagedCase{"Slashes", "2022/01/01 00:00:00"},
                    DamagedCase{"YearZero", "0000-01-01 00:00:00"},
                    DamagedCase{"MonthZero", "2022-00-01 00:00:00"},
                    DamagedCase{"Month13", "2022-13-01 00:00:00"},
                    DamagedCase{"DayZero", "2022-01-00 00:00:00"},
                    DamagedCase{"Day32", "2022-01-32 00:00:00"},
                    DamagedCase{"February29NotInALeapYear", "2023-02-29 00:00:00"},
                    DamagedCase{"February29In1900", "1900-02-29 00:00:00"},
                    DamagedCase{"April31", "2022-04-31 00:00:00"},
                    DamagedCase{"Hour24", "2022-01-01 24:00:00"},
                    DamagedCase{"Minute60", "2022-01-01 00:60:00"},
                    DamagedCase{"Second60", "2022-01-01 00:00:60"},
                    DamagedCase{"MinusInTheYear", "-022-01-01 00:00:00"},
                    DamagedCase{"LetterInTheSeconds", "2022-01-01 00:00:0x"},
                    DamagedCase{"PlusSign", "+2022-01-01 00:00:0"},
                    DamagedCase{"UsStyle", "1/1/2022 12:00:00 AM"},
                    DamagedCase{"NulBytes", std::string("2022-01-01\0000:00:00", 19)},
                    DamagedCase{"FullWidthDigits", "２０２２-01-01 00:00"}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST(DateTimeTest, RandomlyDamagedTextsNeverCrashAndOnlyReadAsThemselves) {
  engine::Random random(51);
  const std::string valid = "2022-06-15 13:45:30";
  for (int trial = 0; trial < 20000; ++trial) {
    std::string text = valid;
    const int edits = random.Range(1, 4);
    for (int e = 0; e < edits; ++e) {
      // The position may equal the text's size: an insert there appends, while overwriting and
      // erasing need an existing character and so check first.
      const int at = random.Range(0, static_cast<int>(text.size()) + 1);
      const char c = static_cast<char>(random.Range(0, 256));
      switch (random.Range(0, 3)) {
        case 0:
          if (at < static_cast<int>(text.size())) text[at] = c;
          break;
        case 1:
          text.insert(text.begin() + at, c);
          break;
        default:
          if (at < static_cast<int>(text.size())) text.erase(text.begin() + at);
          break;
      }
    }
    const auto parsed = DateTime::Parse(text);
    // Some edits leave a valid text, such as 13:45:31 after a changed last digit, so a value is no
    // failure. It must print as the same text, which catches a parser that skips or tolerates
    // stray characters.
    if (parsed) {
      EXPECT_EQ(parsed->ToText(), text);
    }
  }
}

TEST(DateTimeTest, CountsSecondsAcrossTheCalendar) {
  EXPECT_EQ(At(1970, 1, 1).UnixSeconds(), 0);
  EXPECT_EQ(At(2022, 1, 1).UnixSeconds(), 1640995200);
  // 2024 has a February 29 between these dates, so they are two days apart; in 2023 the same dates
  // are one day apart.
  EXPECT_EQ(At(2024, 3, 1).SecondsSince(At(2024, 2, 28)), 2 * 86400);
  EXPECT_EQ(At(2023, 3, 1).SecondsSince(At(2023, 2, 28)), 86400);
  EXPECT_EQ(At(2022, 1, 1, 10, 0, 0).SecondsSince(At(2022, 1, 1, 10, 0, 1)), -1);
  EXPECT_EQ(At(2021, 12, 31, 23, 59, 59).AddSeconds(1), At(2022, 1, 1));
  // This moment is -1 in Unix seconds, where a plain C++ remainder would give a second of -1
  // instead of 59.
  EXPECT_EQ(At(1969, 12, 31, 23, 59, 59).Civil().second, 59);
  EXPECT_LT(DateTime::Earliest(), At(2022, 1, 1));
  EXPECT_EQ(DateTime().ToText(), "0001-01-01 00:00:00");
}

// Adding seconds stops at the nearest end of the range, even for amounts that would overflow 64
// bits if simply added. FromUnixSeconds stops there too, but FromCivil gives no value for the year
// 10000.
TEST(DateTimeTest, StaysInsideTheCoveredYears) {
  EXPECT_EQ(DateTime::Earliest().AddSeconds(-1), DateTime::Earliest());
  EXPECT_EQ(DateTime::Latest().AddSeconds(INT64_MAX), DateTime::Latest());
  EXPECT_EQ(DateTime::Earliest().AddSeconds(INT64_MIN), DateTime::Earliest());
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime::Latest());
  EXPECT_FALSE(DateTime::FromCivil({10000, 1, 1, 0, 0, 0}));
  EXPECT_EQ(DateTime::Latest().ToText(), "9999-12-31 23:59:59");
}

TEST(ManualClockTest, ShowsWhatItIsToldInItsZone) {
  // The start is local time and the second argument is the zone's lead over UTC in seconds, so
  // local midnight is 22:00 UTC on the day before.
  engine::ManualClock clock(At(2022, 5, 1, 10, 0, 0), 2 * 3600);
  clock.Advance(1);
  EXPECT_EQ(clock.LocalNow(), At(2022, 5, 1, 10, 0, 1));
  EXPECT_EQ(clock.LocalToUtc(At(2022, 1, 1)), At(2021, 12, 31, 22, 0, 0));
  EXPECT_EQ(clock.UtcToLocal(At(2021, 12, 31, 22, 0, 0)), At(2022, 1, 1));
}

// Sets the process's time zone for one test and puts the old one back.
class TimeZoneScope {
 public:
  explicit TimeZoneScope(const char* zone) {
    // The value is copied because the setenv below may invalidate the pointer that getenv
    // returned.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    // Makes the C library take up the new TZ value; the destructor does the same after restoring
    // the old one.
    tzset();
  }
  ~TimeZoneScope() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      // A TZ that was not set has to be removed again, since an empty value does not mean the same
      // as none.
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

struct ZoneCase {
  const char* name;
  const char* zone;  // POSIX form: the sign is the offset to add to local time to get UTC
  const char* localText;
  const char* utcText;
};

void PrintTo(const ZoneCase& c, std::ostream* out) {
  *out << c.name;
}

class SystemClockZoneTest : public testing::TestWithParam<ZoneCase> {};

TEST_P(SystemClockZoneTest, ConvertsBetweenLocalAndUtc) {
  // Must be in place before the conversions and stay until the test ends.
  TimeZoneScope zone(GetParam().zone);
  const engine::SystemClock clock;
  const DateTime local = *DateTime::Parse(GetParam().localText);
  const DateTime utc = *DateTime::Parse(GetParam().utcText);
  EXPECT_EQ(clock.LocalToUtc(local).ToText(), GetParam().utcText);
  EXPECT_EQ(clock.UtcToLocal(utc).ToText(), GetParam().localText);
}

// CET-1 is an hour ahead of UTC, so midnight becomes 23:00 the day before, while EST5 turns it
// into 05:00. The last row adds a daylight saving rule from March to October: July is then two
// hours ahead, and 12:00 becomes 10:00.
INSTANTIATE_TEST_SUITE_P(
    Zones, SystemClockZoneTest,
    testing::Values(ZoneCase{"Utc", "UTC0", "2022-01-01 00:00:00", "2022-01-01 00:00:00"},
                    ZoneCase{"CentralEurope", "CET-1", "2022-01-01 00:00:00",
                             "2021-12-31 23:00:00"},
                    ZoneCase{"EasternUs", "EST5", "2022-01-01 00:00:00", "2022-01-01 05:00:00"},
                    ZoneCase{"CentralEuropeInSummer", "CET-1CEST,M3.5.0,M10.5.0/3",
                             "2022-07-01 12:00:00", "2022-07-01 10:00:00"}),
    [](const testing::TestParamInfo<ZoneCase>& info) { return std::string(info.param.name); });

TEST(SystemClockTest, LocalNowIsTheDevicesTime) {
  // With a zone of UTC, local time counted in Unix seconds can be compared directly with
  // std::time.
  TimeZoneScope zone("UTC0");
  // Reading the time before and after gives bounds that still hold if the second changes during
  // the test.
  const std::time_t before = std::time(nullptr);
  const DateTime now = engine::SystemClock().LocalNow();
  const std::time_t after = std::time(nullptr);
  EXPECT_GE(now.UnixSeconds(), before);
  EXPECT_LE(now.UnixSeconds(), after);
}

}  // namespace
