/*
 * Pins down the date-time functions with tables of arguments and expected results, and with one
 * walk through the calendar. A date-time is a single real number: whole days from 1 January 1980
 * plus the seconds of the day as millionths. Noon on 2 January 1980 is thus 1.0432, and the last
 * second of a day has the fraction 0.086399. The rows for odd input expect exact results too, so a
 * change of rounding, integer width or order of operations can break them.
 */
#include "mostiva/ext/date_time.h"

#include <array>
#include <cstdio>

#include "support.h"

namespace mostiva {
namespace {

const Date day_0{1980y / 1 / 1};

// The days that a date-time number can have.
constexpr double first_day = -2'147'483'648.0;
// These are the ends of a signed 32-bit integer, which a double holds exactly.
constexpr double last_day = 2'147'483'647.0;

// 08:30:15 is 30,615 seconds, hence the fraction 0.030615. Before day 0 the fraction is still
// added: 30 December 1979 counts as day -1, so noon gives -1 + 0.0432 = -0.9568. An empty or
// missing date counts as day 0, and a time that is not a text as midnight.
TEST(Td2Jul, AddsTheSecondsAsMillionthsToTheDayCount) {
  expect_calls("TD2JUL",
               {
                   {{"12:00:00", Date{1980y / 1 / 2}}, 1.0432},
                   {{"08:30:15", Date{1995y / 2 / 7}}, 5516.030615},
                   {{"23:59:59", Date{2000y / 2 / 29}}, 7364.086399},
                   {{"12:00:00", Date{1979y / 12 / 30}}, -0.9568},
                   {{"00:00:05", day_0}, 0.000005},  // Multiplying by 1e-6 would miss the last bit.
                   {{"12:00:00", Date{}}, 0.0432},
                   {{"12:00:00"}, 0.0432},
                   {{120000, Date{1980y / 1 / 2}}, 1.0},
               });
}

// Hours come from characters 1 and 2, minutes from 4 and 5, and seconds from 7 onward, whatever
// stands between them. So "8:15:30" reads as 8 hours, 5 minutes and 0 seconds, which is 29,100.
// The seconds field ends after 13 characters, which leaves 1 of the long row's 1234, and a zero
// byte ends the text.
TEST(Td2Jul, ReadsTheTimeByPositionWithNoRangeTest) {
  expect_calls("TD2JUL", {
                             {{"99:99:99", day_0}, 0.362439},
                             {{"-1:00:00", Date{1980y / 1 / 2}}, 0.9964},
                             {{"8:15:30", Date{1995y / 2 / 7}}, 5516.0291},
                             {{" 9:\t5:+7", day_0}, 0.032707},
                             {{"12930945", day_0}, 0.045045},
                             {{"00:00:- 5", day_0}, 0.0},
                             {{"00:00: \t 7", day_0}, 0.000007},
                             {{"12:3", day_0}, 0.04338},
                             {{"12\00030:45"s, day_0}, 0.0432},
                             {{"00:00:0000000000001234", day_0}, 0.000001},
                             {{"00:00:4294967297", day_0}, 0.000001},      // The field wraps.
                             {{"01:00:2147483647", day_0}, -2147.480049},  // The sum wraps.
                         });
}

// These counts differ from the calendar and are expected as they stand. 31 December 1976 and 1
// January 1977 share -1095, while -730 is skipped between 1977 and 1978. 1 January 2101 gives
// 44,196, although it lies 44,195 days after day 0.
TEST(Td2Jul, KeepsItsOwnLeapDaysOutside1980To2100) {
  expect_calls("TD2JUL", {
                             {{"", Date{1y / 1 / 1}}, -722'829.0},
                             {{"", Date{1976y / 12 / 31}}, -1095.0},
                             {{"", Date{1977y / 1 / 1}}, -1095.0},
                             {{"", Date{1977y / 12 / 31}}, -731.0},
                             {{"", Date{1978y / 1 / 1}}, -729.0},
                             {{"", Date{1979y / 12 / 31}}, 0.0},
                             {{"", Date{2101y / 1 / 1}}, 44'196.0},
                             {{"", Date{2200y / 3 / 1}}, 80'414.0},
                             {{"", Date{9999y / 12 / 31}}, 2'929'304.0},
                         });
}

TEST(DateTime, EveryDayFrom1980To2100GoesThereAndBack) {
  using std::chrono::sys_days;
  const Host host{extension_symbols()};
  constexpr sys_days epoch = 1980y / 1 / 1;
  // Stops at the end of 2100 because from 2101 the day count no longer matches the calendar
  // difference used here.
  for (sys_days day = epoch; day <= sys_days{2100y / 12 / 31}; day += std::chrono::days{1}) {
    const auto count = static_cast<int>((day - epoch).count());
    // 7,919 has no factor in common with 86,400, so no second repeats within the 44,195 days. Day
    // 1 gets 02:11:59. The product stays below 350 million and fits an `int`.
    const int second = count * 7'919 % 86'400;  // A different time on every day.
    std::array<char, 16> time{};
    std::snprintf(time.data(), time.size(), "%02d:%02d:%02d", second / 3600, second / 60 % 60,
                  second % 60);

    const Value jul = host.call("TD2JUL", {time.data(), Date{day}});
    // Equality of reals is exact, so the expected value must also divide by 1e6 before it adds the
    // day. `ASSERT_EQ` ends the test at the first day that fails.
    ASSERT_EQ(jul, Value{second / 1e6 + count}) << "day " << count;
    ASSERT_EQ(host.call(jul_to_date_call, {jul}), Value{Date{day}}) << "day " << count;
    ASSERT_EQ(host.call(jul_to_time_call, {jul}), Value{time.data()}) << "day " << count;
  }
}

// A negative number whose fraction, counted up from the day below, is a valid time is read that
// way: -0.9568 is -1 + 0.0432, noon on day -1. Two minutes before 0.0001 is 20 seconds before
// midnight, so -1 + 0.08638 = -0.91362.
TEST(DateTime, TimesBefore1980AreReadAsTheyWereWritten) {
  expect_calls("JUL_DIFF", {
                               {{0.0001, -2}, -0.91362},
                               {{-0.91362, 2}, 0.0001},
                               {{-0.9568, 0}, -0.9568},
                           });
  expect_calls("DIFF2JUL", {{{-0.9568, 0.0432}, "0000024:00:00"}});
  expect_calls(jul_midpoint_call, {{{-0.9568, -0.9568}, -0.9568}, {{-0.9568, 0.0432}, 0.0}});
  expect_calls(jul_to_date_call, {{{-0.9568}, Date{}}});
  expect_calls(jul_to_time_call, {{{-0.9568}, "12:00:00"}, {{-0.913601}, "23:59:59"}});
}

// When counting up from the day below gives no valid time, the whole part is cut toward zero and
// the seconds are negative. So -0.5 is day 0 with -500,000 seconds, or -138:-53:-20. `JUL_DIFF`
// then normalizes: day -2 with -43,200 seconds becomes day -3 at noon, -2.9568.
TEST(DateTime, OtherNegativeNumbersAreCutTowardZero) {
  expect_calls(jul_to_time_call,
               {
                   {{-0.9136}, "-253:-46:-40"},      // One second past the end of day -1.
                   {{-0.91360005}, "-253:-46:-40"},  // Rounds up to that second.
                   {{-0.5}, "-138:-53:-20"},
                   {{-2.0432}, "-12:00:00"},
                   {{-0.000005}, "00:00:-5"},
               });
  expect_calls(jul_to_date_call, {{{-0.5}, day_0}});
  expect_calls("JUL_DIFF", {{{-2.0432, 0}, -2.9568}});
}

// The earlier number is taken from the later, so the order of the arguments does not matter.
// 2.0054 less 1.0792 is 86,400 + 5,400 - 79,200 = 12,600 seconds, or 3:30:00. Hours are padded to
// seven places and take more when they need them.
TEST(Diff2Jul, GivesTheElapsedTimeInEitherOrder) {
  expect_calls(
      "DIFF2JUL",
      {
          {{1.0432, 0.0}, "0000036:00:00"},
          {{0.0, 1.0432}, "0000036:00:00"},
          {{2.0288, 2.06393}, "0000009:45:30"},
          {{2.0054, 1.0792}, "0000003:30:00"},
          {{0.0432, 1.0432}, "0000024:00:00"},
          {{2, 1}, "0000024:00:00"},
          {{1.0432, "text"}, "0000036:00:00"},
          {{}, "0000000:00:00"},
          {{0.0000005, 0.0000012}, "0000000:00:00"},     // Rounded once, after the subtraction.
          {{first_day, 0.000018}, "51539607552:00:17"},  // Another order of operations gives :18.
      });
}

// A fraction of 0.0864 or more stays as seconds of its own day: 0.09 is 90,000 seconds, or 25
// hours. The span from 0.09 to 1.0 is therefore -3,600 seconds. Negative hours round down while
// minutes and seconds stay positive, so -1 second shows as -000001:59:59.
TEST(Diff2Jul, CarriesNothingOutOfAnIllFormedFraction) {
  expect_calls("DIFF2JUL", {
                               {{0.09, 0.0}, "0000025:00:00"},
                               {{1.0, 0.0864}, "0000000:00:00"},
                               {{1.0, 0.09}, "-000001:00:00"},
                               {{1.0, 0.086401}, "-000001:59:59"},
                           });
}

// The first span has more hours than a signed 32-bit integer holds. An end outside the day range,
// or one that is not a number, gives the empty text.
TEST(Diff2Jul, MeasuresEverySpanInRangeAndNoOther) {
  expect_calls("DIFF2JUL", {
                               {{89'478'486, 0}, "2147483664:00:00"},
                               {{first_day, last_day}, "103079215080:00:00"},
                               {{first_day - 1, 0}, ""},
                               {{0, last_day + 1}, ""},
                               {{not_a_number, 1}, ""},
                               {{1, not_a_number}, ""},
                           });
}

// 86,340 seconds plus 2 minutes is 86,460, which carries into the next day as 60. Missing minutes
// count as 0, yet the carry still happens, so 5516.09 becomes 5517.0036. In the last two rows the
// seconds come within 8 of the signed 32-bit limits.
TEST(JulDiff, MovesByMinutesAndCarriesIntoDays) {
  expect_calls("JUL_DIFF", {
                               {{5516.08634, 2}, 5517.00006},
                               {{5517.00006, -2}, 5516.08634},
                               {{5516.036, 90.5}, 5516.04143},
                               {{5516.0432, -10'080}, 5509.0432},
                               {{5516.09}, 5517.0036},
                               {{5516.0864}, 5517.0},
                               {{5516.086399}, 5516.086399},
                               {{nil, 90}, 0.0054},
                               {{5516.086399, 35'789'954}, 30371.011639},
                               {{5516, -35'791'394}, -19339.92524},
                           });
}

TEST(JulDiff, RoundsDownAfterAddingATenthOfASecond) {
  expect_calls("JUL_DIFF",
               {
                   {{5516.0432, 0.01}, 5516.0432},
                   {{5516.0432, 0.016}, 5516.043201},
                   {{0, 0.0151}, 0.000001},
                   {{5516.0432, -0.01}, 5516.043199},
                   {{5516.0432005, 0}, 5516.0432},
                   {{5516.04320095, 0}, 5516.043201},
                   {{1, 0.015}, 1.0},  // A fused multiply-add would move this by a second.
                   {{10688.083246, 101.815}, 10689.002955},  // The x87 unit would lose a second.
               });
}

// Both the starting number and the result must lie in the day range. `last_day + 1` is refused
// even though moving back one day would bring it inside.
TEST(JulDiff, IsExactToTheEndsOfTheRangeAndNaNBeyond) {
  expect_calls("JUL_DIFF", {
                               {{5516, 36'000'000}, 30516.0},
                               {{first_day, (last_day - first_day) * 1440}, last_day},
                               {{last_day, 1439}, last_day + 0.08634},
                               {{last_day, 1440}, not_a_number},
                               {{first_day + 1, -1440}, first_day},
                               {{first_day, -1}, not_a_number},
                               {{last_day + 1, -1440}, not_a_number},
                               {{0.5, 153'722'867'280'912'900.0},
                                not_a_number},  // Seconds at the end of 64 bits.
                               {{0, infinity}, not_a_number},
                               {{0, not_a_number}, not_a_number},
                           });
}

// The day never enters the text, but it must be in range. Seconds beyond a day are not carried:
// 0.09 gives 25:00:00, and 0.99999999 rounds to 1,000,000 seconds, which is 277:46:40.
TEST(JulToTime, WritesTheFractionAloneAndNothingOutOfRange) {
  expect_calls(jul_to_time_call, {
                                     {{}, "00:00:00"},
                                     {{0.09}, "25:00:00"},
                                     {{0.99999999}, "277:46:40"},
                                     {{last_day + 0.5}, "138:53:20"},
                                     {{last_day + 1}, ""},
                                     {{first_day}, "00:00:00"},
                                     {{first_day - 1 + 0.0432}, ""},
                                     {{not_a_number}, ""},
                                 });
}

// The fraction is ignored, so 59.5 is day 59. 45,290 and 45,291 share a date, and 44,195 gives 1
// January 2101, for which `TD2JUL` returns 44,196: a round trip is not exact after 2100. Days
// before 0 or past 9999 give the empty date.
TEST(JulToDate, KeepsItsFourYearStepsUpTo9999AndIsEmptyBeyond) {
  expect_calls(jul_to_date_call,
               {
                   {{}, day_0},
                   {{59.5}, Date{1980y / 2 / 29}},
                   {{44'195}, Date{2101y / 1 / 1}},
                   {{45'290}, Date{2104y / 1 / 1}},
                   {{45'291}, Date{2104y / 1 / 1}},
                   {{2'929'304}, Date{9999y / 12 / 31}},
                   {{2'929'305}, Date{}},
                   {{23'937'024}, Date{}},  // The year 67516, which is 1980 in 16 bits.
                   {{last_day}, Date{}},
                   {{-1}, Date{}},
                   {{not_a_number}, Date{}},
               });
}

// The numbers are compared with their days, so noon on the wrong day is outside. When both ends
// equal the tested number, only the inclusive form accepts it. Not-a-number in any place gives
// false.
TEST(JulBetween, TakesTheEndsInEitherOrderAndDiffersOnlyOnThem) {
  struct Row {
    double first, second, jul;
    bool inclusive, exclusive;
  };
  for (const auto& [first, second, jul, inclusive, exclusive] : std::initializer_list<Row>{
           {1.0288, 1.0612, 1.0432, true, true},
           {1.0288, 1.0612, 1.0288, true, false},
           {1.0288, 1.0612, 1.0612, true, false},
           {1.0288, 1.0612, 1.0287, false, false},
           {1.0288, 1.0612, 2.0432, false, false},
           {1.0432, 1.0432, 1.0432, true, false},
           {-3.0, -1.0, -2.0432, true, true},
           {-infinity, infinity, 0.0, true, true},
           {0.0, infinity, infinity, true, false},
           {not_a_number, 1.0, 1.0, false, false},
           {0.0, 2.0, not_a_number, false, false},
       }) {
    // Each row runs with its ends swapped as well and must give the same answer.
    expect_calls(jul_between_incl_call,
                 {{{first, second, jul}, inclusive}, {{second, first, jul}, inclusive}});
    expect_calls(jul_between_excl_call,
                 {{{first, second, jul}, exclusive}, {{second, first, jul}, exclusive}});
  }
}

// The third argument is the one measured against. From 0.0432, 0.036 is 7,200 seconds away and
// 0.05043 is 7,230, so the first wins; 0.0504 ties at 7,200, and a tie gives 2.
TEST(JulCloser, PicksTheFirstOnlyIfItIsStrictlyNearer) {
  expect_calls(jul_closer_call, {
                                    {{5516.036, 5516.05043, 5516.0432}, 1},
                                    {{5516.036, 5516.0504, 5516.0432}, 2},
                                    {{5517.0432, 5515.043201, 5516.0432}, 2},
                                    {{5515.043201, 5517.0432, 5516.0432}, 1},
                                    {{}, 2},
                                });
}

// 30,000 days are 2,592,000,000 seconds, which would turn negative in 32 bits and wrongly look
// nearer. The span from 0.09 to 1.0 is -3,600 seconds and must not beat 0. An end that cannot be
// measured loses to any that can; if neither can, the answer is 2.
TEST(JulCloser, JudgesLongNegativeAndUnmeasurableSpans) {
  expect_calls(jul_closer_call, {
                                    {{30'000, 1, 0}, 2},
                                    {{500'000, 500'000.000001, 0}, 1},
                                    {{0.09, 1.0, 1.0}, 2},
                                    {{last_day, not_a_number, first_day}, 1},
                                    {{infinity, last_day, first_day}, 2},
                                    {{1, 2, not_a_number}, 2},
                                });
}

// 79,200 seconds and the next day's 10,801 average to 88,200.5 from the first midnight, which
// rounds down and carries to 5517.0018. The two extreme days average to half a day before day 0,
// which is noon on day -1, or -0.9568.
TEST(JulMidpoint, IsHalfwayRoundedDownToASecond) {
  expect_calls(jul_midpoint_call, {
                                      {{5516.0288, 5516.06393}, 5516.046365},
                                      {{5516.06393, 5516.0288}, 5516.046365},
                                      {{5516.0792, 5517.010801}, 5517.0018},
                                      {{1.000001, 1.000002}, 1.000001},
                                      {{0, 44'194}, 22097.0},
                                      {{0.09, 1.0}, 1.0018},
                                      {{0, 2'929'304.000002}, 1'464'652.000001},
                                      {{first_day, last_day}, -0.9568},
                                      {{0, last_day + 1}, not_a_number},
                                      {{not_a_number, 1}, not_a_number},
                                      {{1, not_a_number}, not_a_number},
                                  });
}

// The three functions take different amounts of the seconds field. For "08:30:1599" the first
// reads 159 and gives 30,600 + 159 = 30,759, the second ignores seconds, and the third reads 15
// and gives 510.25. Unreadable fields and values that are not texts count as 0.
TEST(TimeText, ConvertsToSecondsWholeMinutesAndRealMinutes) {
  struct Row {
    Value time;
    std::int32_t seconds, whole_minutes;
    double minutes;
  };
  for (const auto& [time, seconds, whole_minutes, minutes] : std::initializer_list<Row>{
           {"08:30:15", 30615, 510, 510.25},
           {"12:30", 45000, 750, 750.0},
           {"1:30", 3600, 60, 60.0},
           {"-1:00:00", -3600, -60, -60.0},
           {"08:30:1599", 30759, 510, 510.25},
           {" 8 30 45", 30645, 510, 510.75},
           {"01:04:05", 3845, 64, 64.08333333333334},  // Minutes before seconds would end in 3.
           {"ab:cd:ef", 0, 0, 0.0},
           {"00:00:23", 23, 0, 0.38333333333333336},  // A division, not a product with 1/60.
           {1230, 0, 0, 0.0},
       }) {
    expect_calls(time_text_to_seconds, {{{time}, seconds}});
    expect_calls(hhmm_text_to_minutes, {{{time}, whole_minutes}});
    expect_calls(time_text_to_minutes, {{{time}, minutes}});
  }
}

// A text is not converted even if it holds digits, so "90" gives 0.0 where the number 90 gives
// 1.5.
TEST(DivideBySixty, DividesNumbersAndTakesTheRestAsZero) {
  expect_calls(
      divide_by_sixty,
      {{{90}, 1.5}, {{23.0}, 0.38333333333333336}, {{"90"}, 0.0}, {{Date{1995y / 2 / 7}}, 0.0}});
}

}  // namespace
}  // namespace mostiva
