// Calls each of the seven functions by name, and prints the call with its result.
#include <chrono>
#include <initializer_list>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "mostiva/ext/symbols.h"
#include "mostiva/host/host.h"

using namespace mostiva;
using namespace std::chrono_literals;

namespace {

/// As `to_string`, but a text gets quotes and its control bytes are spelt out.
std::string describe(const Value& value) {
  if (!std::holds_alternative<std::string>(value)) {
    return to_string(value);
  }
  constexpr std::string_view hex = "0123456789ABCDEF";
  std::string text = "\"";
  for (const char character : std::get<std::string>(value)) {
    const auto byte = static_cast<unsigned char>(character);
    if (byte == '\n') {
      text += "\\n";
    } else if (byte < ' ') {
      text += {'\\', 'x', hex[byte / 16], hex[byte % 16]};
    } else {
      text += character;
    }
  }
  return text + '"';
}

Value show(const Host& host, std::string_view name, std::initializer_list<Value> arguments) {
  Value result = host.call(name, arguments);
  std::cout << name << '(';
  for (std::string_view separator; const Value& argument : arguments) {
    std::cout << std::exchange(separator, ", ") << describe(argument);
  }
  std::cout << ") = " << describe(result) << '\n';
  return result;
}

}  // namespace

int main() {
  Host host{extension_symbols()};
  host.set_display_decimals(6);  // Enough to see the seconds of a date-time number.

  const Value start = show(host, "TD2JUL", {"08:30:15", Date{1995y / 2 / 7}});
  const Value end = show(host, "JUL_DIFF", {start, 90.5});
  show(host, "DIFF2JUL", {start, end});
  show(host, "CR_COUNT", {"one\ntwo\nthree"});
  show(host, "CR_OFFSET", {"one\ntwo\nthree", 2});
  show(host, "SHADE_IT", {"O\x1FK\x1F"});
  show(host, "ISLPT", {1});
}
