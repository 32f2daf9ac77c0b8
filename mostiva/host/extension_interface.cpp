/*
 * Fetches and results both work on the calling thread's call in progress, which `current_call`
 * supplies, or throws if there is none. Fetches resolve a position to an argument of one kind
 * through `argument_if`, so a missing argument and one of the wrong kind take the same path to the
 * default. Results go straight into the call's `return_cell`, where a later one overwrites an
 * earlier one.
 */
#include "mostiva/host/extension_interface.h"

#include <charconv>
#include <cstring>
#include <string>
#include <variant>

#include "mostiva/host/call.h"
#include "mostiva/host/value.h"

namespace mostiva {
namespace {

using detail::current_call;

/// The argument at `position`, or null unless there is one and it is a `Kind`.
template <typename Kind>
const Kind* argument_if(std::size_t position) {
  const std::span<const Value> arguments = current_call().arguments;
  // Position 0 has to be refused here, because the subtraction below would wrap.
  if (position < 1 || position > arguments.size()) {
    return nullptr;
  }
  return std::get_if<Kind>(&dereference(arguments[position - 1]));
}

/// Fills `field` with `number` in decimal, padded with zeros.
void write_digits(std::span<char> field, unsigned number) {
  // Works from the right, so 7 in two places gives "07".
  for (std::size_t place = field.size(); place > 0; --place) {
    field[place - 1] = static_cast<char>('0' + number % 10);
    number /= 10;
  }
}

// Accepts the text only if all eight characters are digits. "19950207" is read as one number and
// divided into 1995, 2 and 7; blanks stop the parse at once and give the empty date.
Date to_date(const date_text& text) {
  const char* const end = &text.back();  // The zero byte.
  unsigned digits = 0;
  if (std::from_chars(text.data(), end, digits).ptr != end) {
    return Date{};
  }
  const std::chrono::year_month_day day{std::chrono::year{static_cast<int>(digits / 10'000)},
                                        std::chrono::month{digits / 100 % 100},
                                        std::chrono::day{digits % 100}};
  return Date::is_valid(day) ? Date{day} : Date{};
}

}  // namespace

date_text to_date_text(std::chrono::year_month_day day) {
  date_text text = empty_date_text;
  if (Date::is_valid(day)) {
    write_digits(std::span{text}.subspan(0, 4), static_cast<unsigned>(int{day.year()}));
    write_digits(std::span{text}.subspan(4, 2), unsigned{day.month()});
    write_digits(std::span{text}.subspan(6, 2), unsigned{day.day()});
  }
  return text;
}

std::size_t param_info(std::size_t position) {
  const std::size_t count = current_call().arguments.size();
  return position == 0 ? count : 0;
}

const char* param_text(std::size_t position) {
  const auto* text = argument_if<std::string>(position);
  return text != nullptr ? text->c_str() : "";
}

std::size_t param_text_length(std::size_t position) {
  const auto* text = argument_if<std::string>(position);
  return text != nullptr ? text->size() : 0;
}

std::int16_t param_int(std::size_t position) {
  // Going through `param_double` loses nothing, as a double holds each 32-bit integer exactly. The
  // cast then keeps the low 16 bits.
  return static_cast<std::int16_t>(truncate_to<std::int32_t>(param_double(position)).value_or(0));
}

double param_double(std::size_t position) {
  if (const auto* real = argument_if<Real>(position)) {
    return real->value;
  }
  const auto* whole = argument_if<std::int32_t>(position);
  return whole != nullptr ? *whole : 0.0;
}

date_text param_date_text(std::size_t position) {
  const auto* date = argument_if<Date>(position);
  return date != nullptr && date->ymd() ? to_date_text(*date->ymd()) : empty_date_text;
}

void return_int(std::int16_t number) {
  return_long(number);
}

void return_long(std::int32_t number) {
  current_call().return_cell = number;
}

void return_logical(bool logical) {
  current_call().return_cell = logical;
}

void return_double(double number) {
  const detail::Call& call = current_call();
  call.return_cell = Real{number, call.display_decimals};
}

void return_text(const char* text) {
  // With length 0 nothing is read, so the null pointer may be passed on.
  return_text_length(text, text != nullptr ? std::strlen(text) : 0);
}

std::span<char> return_text_length(const char* bytes, std::size_t length) {
  Value& return_cell = current_call().return_cell;
  // Throws before the cell is touched, so a result set earlier survives a refused one.
  detail::check_text_length(length);
  // The copy comes first, because `bytes` may lie in the result that it replaces.
  return return_cell.emplace<std::string>(std::string(bytes, bytes + length));
}

void return_date_text(const date_text& text) {
  current_call().return_cell = to_date(text);
}

std::uint16_t bios_word(std::uint16_t offset) {
  return current_call().bios(offset);
}

}  // namespace mostiva
