// The values that pass between a caller and an extension function.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace mostiva {

/// The most bytes that a text may hold in a call, as an argument or as the result.
inline constexpr std::size_t max_text_length = 65'535;

inline constexpr std::uint8_t default_display_decimals = 2;

/// No value. A missing argument reads as this too.
struct Nil {
  bool operator==(const Nil&) const = default;
};

/// A real number. `decimals` decides only how `to_string` shows it: it never rounds `value`, and
/// plays no part in equality.
struct Real {
  constexpr Real(double number = 0.0, std::uint8_t display_decimals = default_display_decimals)
      : value{number}, decimals{display_decimals} {}

  constexpr bool operator==(const Real& other) const { return value == other.value; }

  double value;
  std::uint8_t decimals;
};

/// A Gregorian day in the years 1 to 9999, or the empty date.
class Date {
 public:
  /// The empty date.
  Date() = default;

  /// `Date{1995y / 2 / 7}`. Throws `std::invalid_argument` unless `is_valid(day)`.
  explicit Date(std::chrono::year_month_day day);

  /// Whether `day` exists and lies in the years 1 to 9999.
  [[nodiscard]] static bool is_valid(std::chrono::year_month_day day);

  /// The day, or nothing for the empty date.
  [[nodiscard]] std::optional<std::chrono::year_month_day> ymd() const { return ymd_; }

  bool operator==(const Date&) const = default;

 private:
  std::optional<std::chrono::year_month_day> ymd_;
};

struct Reference;

/// An argument or a result. A text is a string of bytes and may hold zero bytes.
using Value = std::variant<Nil, bool, std::int32_t, Real, Date, std::string, Reference>;

/// `Reference{&variable}`: an argument passed by reference. It reads as the value that it refers
/// to, which it neither owns nor copies.
struct Reference {
  bool operator==(const Reference&) const = default;

  const Value* target = nullptr;
};

/// The value at the end of a chain of references; `value` itself when it is no reference.
/// Throws `std::invalid_argument` if the chain ends in a null pointer or runs in a circle.
[[nodiscard]] const Value& dereference(const Value& value);

/// A value as people read it: NIL, true, 42, 1.04, 1995-02-07, or a text's own bytes. The empty
/// date gives the empty text, and a reference shows what `dereference` gives.
[[nodiscard]] std::string to_string(const Value& value);

}  // namespace mostiva
