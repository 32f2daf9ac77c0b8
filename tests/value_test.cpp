/*
 * Checks how to_string shows each kind of Value, up to the longest real, and which days a Date
 * accepts.
 */
#include "mostiva/host/value.h"

#include <stdexcept>

#include "support.h"

namespace mostiva {
namespace {

TEST(Value, ShowsEachKindAsPeopleReadIt) {
  const Value answer = 42;
  // A bare real shows two decimals; Real carries its own count, so 1439.983 with none rounds to
  // 1440. A reference shows what it points to.
  const std::vector<std::pair<Value, std::string>> cases{
      {nil, "NIL"},
      {true, "true"},
      {false, "false"},
      {-7, "-7"},
      {1.0432, "1.04"},
      {Real{1439.983, 0}, "1440"},
      {Date{987y / 2 / 7}, "0987-02-07"},
      {Date{}, ""},
      {"a\0b"s, "a\0b"s},
      {Reference{&answer}, "42"},
  };
  for (const auto& [value, shown] : cases) {
    EXPECT_EQ(to_string(value), shown);
  }
}

TEST(Value, ShowsTheWidestRealInFull) {
  const std::string shown = to_string(Real{std::numeric_limits<double>::lowest(), 255});
  EXPECT_TRUE(shown.starts_with("-17976931348623157"));
  // The sign and 309 digits fill positions 0 to 309, so the decimal point is at 310.
  EXPECT_EQ(shown.substr(310), '.' + std::string(255, '0'));
}

TEST(Date, HoldsOnlyRealDaysOfTheYears1To9999) {
  EXPECT_FALSE(Date{}.ymd());
  for (const auto day : {1y / 1 / 1, 2000y / 2 / 29, 9999y / 12 / 31}) {
    EXPECT_EQ(Date{day}.ymd(), day);
  }
  // Year 0 and year 10000 lie just outside the range. 2100 is no leap year, being divisible by 100
  // but not by 400, unlike 2000 above.
  for (const auto day : {0y / 12 / 31, 2100y / 2 / 29, 1995y / 13 / 1, 10000y / 1 / 1}) {
    EXPECT_THROW(Date{day}, std::invalid_argument) << int{day.year()};
  }
  EXPECT_TRUE(refuses<std::invalid_argument>("1995-02-30", [] { return Date{1995y / 2 / 30}; }));
}

}  // namespace
}  // namespace mostiva
