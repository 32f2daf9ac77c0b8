// The function's side of a call: it fetches arguments by position and sets one result.
//
// Positions count from 1. A position with no argument reads as NIL, and a reference as the value
// that it refers to. Outside a call, `param_*`, `return_*` and `bios_word` throw
// `std::logic_error`.
#pragma once

#include <array>
#include <chrono>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

namespace mostiva {

// Conversions

/// A date as the eight digits YYYYMMDD, or eight blanks for the empty date, and then a zero byte.
using date_text = std::array<char, sizeof "YYYYMMDD">;

inline constexpr date_text empty_date_text{"        "};

/// 7 February 1995 gives 19950207. A day that no `Date` can hold gives the blanks.
[[nodiscard]] date_text to_date_text(std::chrono::year_month_day day);

/// `number` without its fraction, or nothing if that is not finite or does not fit `Int`.
template <std::signed_integral Int>
[[nodiscard]] std::optional<Int> truncate_to(double number) {
  // A double holds the minimum exactly, being a power of two; it may not hold the maximum.
  constexpr auto lowest = static_cast<double>(std::numeric_limits<Int>::min());
  const double whole = std::trunc(number);
  if (lowest <= whole && whole < -lowest) {
    return static_cast<Int>(whole);
  }
  return std::nullopt;
}

// Arguments

/// `param_info(0)` is the number of arguments passed, explicit NILs among them. Any other position
/// gives 0.
[[nodiscard]] std::size_t param_info(std::size_t position);

/// A text's own bytes and a zero byte after them, valid until the function returns. Anything else
/// gives the empty text, never a null pointer.
[[nodiscard]] const char* param_text(std::size_t position);

/// A text's length, counting any zero bytes in it. Anything else gives 0.
[[nodiscard]] std::size_t param_text_length(std::size_t position);

/// The low 16 bits of a number's whole part: -2.9 gives -2 and 65537 gives 1. A number that is
/// beyond 32 bits or not finite gives 0, as does anything else.
[[nodiscard]] std::int16_t param_int(std::size_t position);

/// A whole or real number's value. Anything else gives 0.0.
[[nodiscard]] double param_double(std::size_t position);

/// A date's text. Anything else gives the blanks of the empty date.
[[nodiscard]] date_text param_date_text(std::size_t position);

// The result. Each of these replaces any that was set before. The two that return a text throw
// `std::length_error` for more than 65,535 bytes.

void return_int(std::int16_t number);
void return_long(std::int32_t number);
void return_logical(bool logical);

/// A real number that carries the host's display decimals.
void return_double(double number);

/// A copy of `text` up to its first zero byte. A null pointer gives the empty text.
void return_text(const char* text);

/// A copy of exactly `length` bytes. The function may edit that copy through the span until it
/// returns or sets another result.
std::span<char> return_text_length(const char* bytes, std::size_t length);

/// The date that `text` names, or the empty date if it names none.
void return_date_text(const date_text& text);

// The machine

/// The word at `offset` in the BIOS data area, fresh from the host's `BiosSource`.
[[nodiscard]] std::uint16_t bios_word(std::uint16_t offset);

}  // namespace mostiva
