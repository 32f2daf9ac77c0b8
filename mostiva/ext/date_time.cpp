// Date-time numbers are stored and compared exactly, so the order of the floating-point operations
// in this file is part of their format. Do not rearrange them.
#include "mostiva/ext/date_time.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "mostiva/ext/decimal_field.h"
#include "mostiva/host/extension_interface.h"

namespace mostiva {
namespace {

static_assert(std::is_same_v<std::double_t, double>,
              "doubles are evaluated with excess precision, which would change date-time numbers; "
              "on x86, compile with -msse2 -mfpmath=sse");

using jul_number = double;

/// Counts days with 1 January 1980 as 1, where a `jul_number` has it as 0.
using day_number_1980 = std::int32_t;

/// Hours, minutes and seconds between colons, and then a zero byte.
using DurationText = std::array<char, sizeof "-9223372036854775808:-59:-59">;
using time_text = DurationText;  ///< At most 12 characters: -253:-46:-40.
using span_text = DurationText;  ///< At most 18 characters: 103079215080:00:00.

constexpr std::int32_t seconds_per_minute = 60;
constexpr std::int32_t minutes_per_hour = 60;
constexpr std::int32_t seconds_per_hour = 3'600;
constexpr std::int32_t seconds_per_day = 86'400;

/// Not the length of a day: seconds are stored as millionths, so they can be read off the decimals.
constexpr double fraction_scale = 1'000'000.0;

constexpr jul_number no_jul = std::numeric_limits<jul_number>::quiet_NaN();

// The calendar

constexpr std::int32_t epoch_year = 1980;
constexpr std::int32_t last_year = 9999;
constexpr std::int32_t days_per_common_year = 365;
constexpr std::int32_t days_per_four_years = 1'461;
constexpr std::size_t months_per_year = 12;

/// Indexed by the month, 1 to 12.
using MonthTable = std::array<std::int16_t, 1 + months_per_year>;
constexpr MonthTable days_before_month{0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr MonthTable days_before_month_leap{0,   0,   31,  60,  91,  121, 152,
                                            182, 213, 244, 274, 305, 335};

/// `year` must fit the 16 bits of `std::chrono::year`.
constexpr std::int32_t days_in_year(std::int32_t year) {
  return days_per_common_year + (std::chrono::year{year}.is_leap() ? 1 : 0);
}

constexpr const MonthTable& month_table(std::int32_t year) {
  return days_in_year(year) == days_per_common_year ? days_before_month : days_before_month_leap;
}

/// Nothing for the empty date. The count follows the calendar from 1980 through 2100; outside
/// those years its leap days are off, and stay so because stored numbers were made with them.
constexpr std::optional<day_number_1980> date_to_daynum(const date_text& date) {
  if (date == empty_date_text) {
    return std::nullopt;
  }
  const std::string_view digits{date.data(), date.size()};
  const std::int32_t year = text_to_long(digits.substr(0, 4));
  const auto month = static_cast<std::size_t>(text_to_long(digits.substr(4, 2)));
  const std::int32_t day = text_to_long(digits.substr(6, 2));

  const std::int32_t years = year - epoch_year;
  const std::int32_t leap_days = years == 0 ? 0 : 1 + (years - 1) / 4;
  return years * days_per_common_year + leap_days + month_table(year)[month] + day;
}

constexpr day_number_1980 epoch = *date_to_daynum({"19800101"});

// Seconds, minutes and hours

/// Rounds down, but first adds a tenth: a double often holds a whole second as slightly less, as
/// with the fraction of 5516.08634, which scales to 86,339.9999998.
double round_seconds(double seconds) {
  return std::floor(seconds + 0.1);
}

double fraction_to_seconds(double fraction) {
  return round_seconds(fraction * fraction_scale);
}

struct Division {
  std::int64_t quotient;
  std::int32_t remainder;
};

/// Divides toward minus infinity by a positive `divisor`, so the remainder is never negative.
constexpr Division floor_divide(std::int64_t dividend, std::int32_t divisor) {
  const std::int64_t quotient = dividend / divisor;
  const auto remainder = static_cast<std::int32_t>(dividend % divisor);
  return remainder < 0 ? Division{quotient - 1, remainder + divisor}
                       : Division{quotient, remainder};
}

struct Duration {
  std::int64_t hours;
  int minutes;
  int seconds;
};

/// `rest` is the seconds beyond the whole hours.
constexpr Duration make_duration(std::int64_t hours, std::int32_t rest) {
  return {hours, rest / seconds_per_minute, rest % seconds_per_minute};
}

constexpr double total_minutes(const Duration& duration) {
  return static_cast<double>(duration.seconds) / seconds_per_minute +
         static_cast<double>(duration.hours) * minutes_per_hour + duration.minutes;
}

/// Writes `number` as "%0*d" would, at a fraction of the cost, and gives the end of the field.
char* write_field(char* out, std::int64_t number, std::ptrdiff_t width) {
  if (number < 0) {
    *out++ = '-';
    --width;
  }
  std::array<char, std::numeric_limits<std::int64_t>::digits10 + 1> digits{};
  const auto written =
      std::to_chars(digits.data(), digits.data() + digits.size(), std::abs(number));
  const std::ptrdiff_t length = written.ptr - digits.data();
  out = std::fill_n(out, width - length, '0');  // Nothing if the digits are too many.
  return std::copy_n(digits.data(), length, out);
}

DurationText format_duration(const Duration& duration, int hours_width) {
  DurationText text{};
  char* out = write_field(text.data(), duration.hours, hours_width);
  for (const int field : {duration.minutes, duration.seconds}) {
    *out++ = ':';
    out = write_field(out, field, 2);
  }
  return text;
}

// Joining and splitting date-time numbers

constexpr jul_number join(std::int32_t days, std::int32_t seconds) {
  return seconds / fraction_scale + days;
}

/// The day of `jul`, which leaves `jul - day` as its fraction. Nothing if `jul` is out of range.
///
/// A time before 1980 is a negative day plus a positive fraction, so its day lies below the number.
/// A negative number whose fraction is no time of day, such as -0.5, was not made that way: it is
/// cut toward zero, and its fraction is negative.
std::optional<std::int32_t> whole_days(jul_number jul) {
  if (jul >= 0) {  // Only for speed: both roundings below would agree.
    return truncate_to<std::int32_t>(jul);
  }
  const double day_below = std::floor(jul);
  const bool well_formed = fraction_to_seconds(jul - day_below) < seconds_per_day;
  return truncate_to<std::int32_t>(well_formed ? day_below : jul);
}

// Reading times

struct TimeFields {
  std::string_view hours;
  std::string_view minutes;
  std::string_view seconds;
};

/// The fields of HH:MM:SS within the first `limit` characters of `time`; the seconds take all that
/// follow the sixth. The end of a short text cuts a field or leaves it empty.
constexpr TimeFields time_fields(const char* time, std::size_t limit) {
  std::size_t length = 0;
  while (length < limit && time[length] != '\0') {
    ++length;
  }
  const auto field = [used = std::string_view{time, length}](std::size_t start, std::size_t width) {
    return used.substr(std::min(start, used.size()), width);
  };
  return {field(0, 2), field(3, 2), field(6, limit)};
}

/// Wraps in 32 bits, which a long seconds field can bring about.
constexpr std::int32_t total_seconds(const TimeFields& time) {
  return static_cast<std::int32_t>(text_to_long(time.hours) * seconds_per_hour +
                                   text_to_long(time.minutes) * seconds_per_minute +
                                   std::int64_t{text_to_long(time.seconds)});
}

constexpr jul_number td_to_jul(const char* time, const date_text& date) {
  constexpr std::size_t longest_time = 19;
  return join(date_to_daynum(date).value_or(epoch) - epoch,
              total_seconds(time_fields(time, longest_time)));
}

// Writing times and dates

/// A negative fraction puts a sign on every field: -0.5 gives -138:-53:-20.
time_text jul_to_time(jul_number jul) {
  const auto days = whole_days(jul);
  if (!days) {
    return {};
  }
  // Always fits: a fraction is worth no more than 1,000,000 seconds.
  const std::int32_t seconds = truncate_to<std::int32_t>(fraction_to_seconds(jul - *days)).value();
  return format_duration(make_duration(seconds / seconds_per_hour, seconds % seconds_per_hour), 2);
}

/// Like `date_to_daynum`, this gives every four years 1,461 days, even across 2100.
date_text jul_to_date(jul_number jul) {
  const auto days = whole_days(jul);
  if (!days || *days < 0) {
    return empty_date_text;
  }
  std::int32_t year = epoch_year + *days / days_per_four_years * 4;
  if (year > last_year) {  // Not left to `to_date_text`: a far year would wrap on the way there.
    return empty_date_text;
  }

  std::int32_t day_of_year = *days % days_per_four_years + 1;
  while (day_of_year > days_in_year(year)) {
    day_of_year -= days_in_year(year);
    ++year;
  }

  const MonthTable& days_before = month_table(year);
  auto month = static_cast<unsigned>(day_of_year / 32);  // No month has 32 days: never too far.
  while (month < months_per_year && days_before[month + 1] < day_of_year) {
    ++month;
  }
  return to_date_text(std::chrono::year{year} / std::chrono::month{month} /
                      (day_of_year - days_before[month]));
}

// Moving, measuring and comparing

jul_number jul_add_minutes(jul_number jul, double minutes) {
  const auto start_day = whole_days(jul);
  if (!start_day) {
    return no_jul;
  }
  // Summed as doubles, which cannot wrap and are exact for every result in range.
  const auto seconds = truncate_to<std::int64_t>(fraction_to_seconds(jul - *start_day) +
                                                 round_seconds(minutes * seconds_per_minute));
  if (!seconds) {
    return no_jul;
  }
  const auto [carry, second_of_day] = floor_divide(*seconds, seconds_per_day);
  const std::int64_t day = *start_day + carry;
  if (!std::in_range<std::int32_t>(day)) {
    return no_jul;
  }
  return join(static_cast<std::int32_t>(day), second_of_day);
}

/// The seconds from the smaller number to the larger, or nothing if either is out of range. An
/// ill-formed fraction can make them negative: 0.09 is an hour after 1.0.
std::optional<std::int64_t> span_seconds(jul_number first, jul_number second) {
  const auto [earlier, later] = std::minmax(first, second);
  const auto start_day = whole_days(earlier);
  const auto end_day = whole_days(later);
  if (!start_day || !end_day) {
    return std::nullopt;
  }
  const double days = static_cast<double>(*end_day) - *start_day;
  const double seconds = fraction_to_seconds(later - *end_day + *start_day - earlier);
  return truncate_to<std::int64_t>(days * seconds_per_day + seconds);  // Below 2^49, so exact.
}

/// The hours alone carry the sign: -1 second is -1 hour, 59 minutes and 59 seconds.
constexpr Duration span_duration(std::int64_t seconds) {
  const auto [hours, rest] = floor_divide(seconds, seconds_per_hour);
  return make_duration(hours, rest);
}

span_text jul_span_text(jul_number first, jul_number second) {
  const auto span = span_seconds(first, second);
  return span ? format_duration(span_duration(*span), 7) : span_text{};
}

std::int16_t jul_closer(jul_number first, jul_number second, jul_number reference) {
  const auto distance = [reference](jul_number candidate) {
    const auto span = span_seconds(candidate, reference);
    return span ? std::abs(*span) : std::numeric_limits<std::int64_t>::max();
  };
  return distance(first) < distance(second) ? 1 : 2;
}

jul_number jul_midpoint(jul_number first, jul_number second) {
  const auto span = span_seconds(first, second);
  if (!span) {
    return no_jul;
  }
  return jul_add_minutes(std::min(first, second), total_minutes(span_duration(*span)) / 2);
}

constexpr bool jul_between_incl(jul_number first, jul_number second, jul_number jul) {
  return (first <= jul && jul <= second) || (second <= jul && jul <= first);
}

constexpr bool jul_between_excl(jul_number first, jul_number second, jul_number jul) {
  return jul_between_incl(first, second, jul) && jul != first && jul != second;
}

}  // namespace

void TD2JUL() {
  return_double(td_to_jul(param_text(1), param_date_text(2)));
}

void JUL_DIFF() {
  return_double(jul_add_minutes(param_double(1), param_double(2)));
}

void DIFF2JUL() {
  return_text(jul_span_text(param_double(1), param_double(2)).data());
}

void jul_to_time_call() {
  return_text(jul_to_time(param_double(1)).data());
}

void jul_to_date_call() {
  return_date_text(jul_to_date(param_double(1)));
}

void jul_between_incl_call() {
  return_logical(jul_between_incl(param_double(1), param_double(2), param_double(3)));
}

void jul_between_excl_call() {
  return_logical(jul_between_excl(param_double(1), param_double(2), param_double(3)));
}

void jul_closer_call() {
  return_int(jul_closer(param_double(1), param_double(2), param_double(3)));
}

void jul_midpoint_call() {
  return_double(jul_midpoint(param_double(1), param_double(2)));
}

void time_text_to_seconds() {
  return_long(total_seconds(time_fields(param_text(1), 9)));
}

void hhmm_text_to_minutes() {
  const TimeFields time = time_fields(param_text(1), 5);
  const int minutes = text_to_int(time.hours) * minutes_per_hour + text_to_int(time.minutes);
  return_int(static_cast<std::int16_t>(minutes));  // -549 to 6,039
}

void time_text_to_minutes() {
  const TimeFields time = time_fields(param_text(1), 8);
  return_double(total_minutes(
      {text_to_int(time.hours), text_to_int(time.minutes), text_to_int(time.seconds)}));
}

void divide_by_sixty() {
  return_double(param_double(1) / 60.0);
}

}  // namespace mostiva
