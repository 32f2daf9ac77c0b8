// Most telling under the sanitizers, which turn undefined behaviour into a failure.

#include "mostiva/ext/date_time.h"
#include "mostiva/ext/printer_port.h"
#include "mostiva/ext/screen.h"
#include "mostiva/ext/text.h"
#include "support.h"

namespace mostiva {
namespace {

// Only the kind of kind_of_result matters, never its value: 0 stands for a whole number, 0.0 for a
// real.
struct Function {
  const char* name;
  EntryPoint entry;
  Value kind_of_result;
};

// Entry points are listed by address, because the symbol table has no names for the later ones.
const std::vector<Function> functions{
    {"TD2JUL", TD2JUL, 0.0},
    {"JUL_DIFF", JUL_DIFF, 0.0},
    {"DIFF2JUL", DIFF2JUL, ""},
    {"CR_COUNT", CR_COUNT, 0},
    {"CR_OFFSET", CR_OFFSET, 0},
    {"SHADE_IT", SHADE_IT, ""},
    {"ISLPT", ISLPT, false},
    {"jul_to_time_call", jul_to_time_call, ""},
    {"jul_to_date_call", jul_to_date_call, Date{}},
    {"jul_between_incl_call", jul_between_incl_call, false},
    {"jul_between_excl_call", jul_between_excl_call, false},
    {"jul_closer_call", jul_closer_call, 0},
    {"jul_midpoint_call", jul_midpoint_call, 0.0},
    {"time_text_to_seconds", time_text_to_seconds, 0},
    {"hhmm_text_to_minutes", hhmm_text_to_minutes, 0},
    {"time_text_to_minutes", time_text_to_minutes, 0.0},
    {"divide_by_sixty", divide_by_sixty, 0.0},
};

// Kept at namespace scope because hostile_values holds a pointer to it for the whole run.
const Value variable = "23:59:59";

// clang-format off
const std::vector<Value> hostile_values{
    nil, true, Reference{&variable},
    Date{}, Date{1y / 1 / 1}, Date{9999y / 12 / 31},
    1, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
    not_a_number, infinity, -infinity, 1.7e308, -1.7e308, -5e-324, -0.9999999,
    0x1p31, 0x1p31 - 0.01, -0x1p31 - 0.5, 0x1p63 / 60, -0x1p63 / 60,
    "", "-", "12:3", "\xFF\0\n"s, "-9:-9:-2147483648", std::string(300, '9'),
};
// clang-format on

/// Every list of up to three hostile values.
std::vector<std::vector<Value>> hostile_argument_lists() {
  // Starts from the empty list and appends each value to each shorter list. Lists are therefore
  // ordered by length, and the loop can stop at the first one with three values. The 27 values
  // give 1 + 27 + 729 + 19,683 = 20,440 lists.
  std::vector<std::vector<Value>> lists(1);
  for (std::size_t shorter = 0; lists[shorter].size() < 3; ++shorter) {
    for (const Value& value : hostile_values) {
      // A copy, not a reference, since push_back may move the elements of lists.
      std::vector<Value> longer = lists[shorter];
      longer.push_back(value);
      lists.push_back(std::move(longer));
    }
  }
  return lists;
}

TEST(HostileArguments, EveryFunctionSetsAResultOfItsKind) {
  // Answers each offset with itself, so port lookups find nonzero words without touching the
  // machine.
  const Host host{extension_symbols(), [](std::uint16_t offset) { return offset; }};
  for (const auto& arguments : hostile_argument_lists()) {
    for (const auto& [name, entry, kind_of_result] : functions) {
      // Compares only the kind, so a function that left its result nil would fail. ASSERT stops at
      // the first failure instead of reporting thousands.
      ASSERT_EQ(host.call(entry, arguments).index(), kind_of_result.index())
          << name << describe(arguments);
    }
  }
}

}  // namespace
}  // namespace mostiva
