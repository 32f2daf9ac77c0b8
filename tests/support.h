// Shared by the tests: tables of calls with their results, and a check for refusals.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "mostiva/ext/symbols.h"
#include "mostiva/host/host.h"

namespace mostiva {

using namespace std::literals;

inline constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();
inline constexpr double infinity = std::numeric_limits<double>::infinity();
inline constexpr Nil nil;

/// For failure messages: a real with enough decimals to tell neighbours apart, a text in quotes.
inline std::string describe(const Value& value) {
  if (const auto* real = std::get_if<Real>(&value)) {
    return to_string(Real{real->value, 17});
  }
  if (const auto* text = std::get_if<std::string>(&value)) {
    return testing::PrintToString(text->substr(0, 40));
  }
  return to_string(value);
}

inline std::string describe(std::span<const Value> arguments) {
  std::string text;
  for (const Value& argument : arguments) {
    text += (text.empty() ? "" : ", ") + describe(argument);
  }
  return '(' + text + ')';
}

inline bool is_nan(const Value& value) {
  const auto* real = std::get_if<Real>(&value);
  return real != nullptr && std::isnan(real->value);
}

/// Whether `action` throws an `Error` whose message contains `words`.
template <typename Error>
testing::AssertionResult refuses(std::string_view words, auto action) {
  try {
    action();
  } catch (const Error& error) {
    const std::string_view message = error.what();
    return testing::AssertionResult{message.find(words) != std::string_view::npos} << message;
  }
  return testing::AssertionFailure() << "nothing was thrown";
}

struct Case {
  std::vector<Value> arguments;
  Value result;
};

/// Calls `function`, a name or an entry point, for each case. The results must be of the same kind
/// and exactly equal, except that NaN matches NaN.
void expect_calls(auto function, std::initializer_list<Case> cases,
                  const Host& host = Host{extension_symbols()}) {
  for (int row = 1; const auto& [arguments, expected] : cases) {
    const Value result = host.call(function, arguments);
    EXPECT_TRUE(result == expected || (is_nan(result) && is_nan(expected)))
        << "row " << row << ": " << describe(arguments) << " gave " << describe(result) << ", not "
        << describe(expected);
    ++row;
  }
}

}  // namespace mostiva
