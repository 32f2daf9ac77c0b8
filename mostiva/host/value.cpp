/*
 * Formats values as text and follows references to what they stand for. `to_string` visits the
 * variant with `Formatter`, whose overload for a reference first resolves the whole chain and then
 * formats the value at its end.
 */
#include "mostiva/host/value.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace mostiva {
namespace {

constexpr std::chrono::year earliest_year{1};
constexpr std::chrono::year latest_year{9999};

std::string format_day(std::chrono::year_month_day day) {
  // Sized for any year, month and day, valid or not, because the `Date` constructor formats a
  // refused day for its message.
  std::array<char, sizeof "-32768-255-255"> text{};
  std::snprintf(text.data(), text.size(), "%04d-%02u-%02u", int{day.year()}, unsigned{day.month()},
                unsigned{day.day()});
  return text.data();
}

std::string format_real(Real real) {
  constexpr std::size_t most_digits = std::numeric_limits<double>::max_exponent10 + 1;
  constexpr std::size_t most_decimals = std::numeric_limits<decltype(real.decimals)>::max();
  // Room for the longest case: a sign, 309 digits, a point and 255 decimals. The conversion
  // therefore cannot run out of space.
  std::array<char, sizeof "-." + most_digits + most_decimals> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), real.value,
                                     std::chars_format::fixed, real.decimals);
  return {text.data(), written.ptr};
}

struct Formatter {
  std::string operator()(Nil /*nil*/) const { return "NIL"; }
  std::string operator()(bool logical) const { return logical ? "true" : "false"; }
  std::string operator()(std::int32_t whole) const { return std::to_string(whole); }
  std::string operator()(Real real) const { return format_real(real); }
  std::string operator()(Date date) const { return date.ymd() ? format_day(*date.ymd()) : ""; }
  std::string operator()(const std::string& text) const { return text; }
  // The argument becomes a temporary `Value`, but it holds a reference, so `dereference` returns a
  // target further on and not the temporary.
  std::string operator()(Reference reference) const { return to_string(dereference(reference)); }
};

}  // namespace

Date::Date(std::chrono::year_month_day day) : ymd_{day} {
  if (!is_valid(day)) {
    throw std::invalid_argument{format_day(day) + " is not a day of the years 1 to 9999"};
  }
}

bool Date::is_valid(std::chrono::year_month_day day) {
  return day.ok() && earliest_year <= day.year() && day.year() <= latest_year;
}

const Value& dereference(const Value& value) {
  // `behind` follows at half the pace, so the two meet only if the chain is a circle.
  const Value* ahead = &value;
  const Value* behind = &value;
  // If A refers to B and B to A, `ahead` goes B, A, B while `behind` goes A, B, B, and they meet
  // on the third step. `behind` only visits values that `ahead` has already passed, so it always
  // stands on a reference when it moves.
  for (bool both_step = false; std::holds_alternative<Reference>(*ahead); both_step = !both_step) {
    ahead = std::get<Reference>(*ahead).target;
    if (both_step) {
      behind = std::get<Reference>(*behind).target;
    }
    if (ahead == nullptr) {
      throw std::invalid_argument{"a reference refers to no value"};
    }
    if (ahead == behind) {
      throw std::invalid_argument{"a reference leads back to itself"};
    }
  }
  return *ahead;
}

std::string to_string(const Value& value) {
  return std::visit(Formatter{}, value);
}

}  // namespace mostiva
