/*
 * Runs entry points through a Host and compares what comes back: lookup by name, size limits,
 * references, display decimals, and how arguments and results are converted. Functions such as
 * param_text and return_long take no handle to the call, so they work on whichever call is in
 * progress on their thread, and several tests probe where that call begins and ends. Entry points
 * are either names from the symbol table or lambdas written in the test.
 */
#include "mostiva/host/host.h"

#include <set>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "mostiva/host/extension_interface.h"
#include "support.h"

namespace mostiva {
namespace {

// Hands the length over with the pointer, so a text with a zero byte inside comes back whole.
void echo_text() {
  return_text_length(param_text(1), param_text_length(1));
}

class HostTest : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so a changed decimals setting does not reach
  // the next one.
  Host host{extension_symbols()};
};

TEST_F(HostTest, KnowsExactlyTheSevenNames) {
  // A multiset, because a set would hide a name that is listed twice.
  std::multiset<std::string_view> names;
  for (const Symbol& symbol : extension_symbols()) {
    names.insert(symbol.name);
  }
  EXPECT_EQ(names, (std::multiset<std::string_view>{"CR_COUNT", "CR_OFFSET", "DIFF2JUL", "ISLPT",
                                                    "JUL_DIFF", "SHADE_IT", "TD2JUL"}));
  // An entry point without a table name, a known name in the wrong case, and a known name with one
  // character added. Each must also appear in the message.
  for (const auto* name : {"jul_closer_call", "td2jul", "TD2JUL2"}) {
    EXPECT_TRUE(refuses<std::invalid_argument>(name, [&] { host.call(name); }));
  }
}

TEST_F(HostTest, KeepsItsOwnCopyOfTheSymbolTable) {
  std::vector<Symbol> symbols{{"ECHO", echo_text}};
  const Host own{symbols};
  // Overwrites the caller's entry after construction. A host that only pointed into this vector
  // would no longer find ECHO.
  symbols.front() = {};
  expect_calls("ECHO", {{{"text"}, "text"}}, own);
}

TEST_F(HostTest, RefusesWhatCannotBeCalled) {
  EXPECT_THROW(host.call(EntryPoint{}), std::invalid_argument);
  // An empty BIOS source is refused at construction, not at the first read.
  EXPECT_THROW((Host{extension_symbols(), BiosSource{}}), std::invalid_argument);
}

TEST_F(HostTest, RefusesATextOver65535BytesInsteadOfCuttingIt) {
  // 65,535 is the largest length that 16 bits hold; 65,536 would wrap to 0. The limit covers
  // direct arguments, arguments behind a reference, and results.
  const Value longest = std::string(65'535, 'x');
  const Value too_long = std::string(65'536, 'x');
  expect_calls(echo_text, {{{longest}, longest}});
  EXPECT_TRUE(refuses<std::length_error>("65536", [&] { host.call("CR_COUNT", {too_long}); }));
  EXPECT_THROW(host.call("CR_COUNT", {"", Reference{&too_long}}), std::length_error);
  EXPECT_THROW(host.call([] { return_text(std::string(65'536, 'x').c_str()); }), std::length_error);
}

TEST_F(HostTest, ReadsNumbersAndDatesThroughReferences) {
  const Value real = 1.0432;
  const Value whole = 1440;
  const Value date = Date{1980y / 1 / 2};
  // 1440 minutes make one day, so 1.0432 becomes 2.0432.
  expect_calls("JUL_DIFF", {{{Reference{&real}, Reference{&whole}}, 2.0432}});
  expect_calls("TD2JUL", {{{"12:00:00", Reference{&date}}, 1.0432}});
}

TEST_F(HostTest, FollowsAChainOfReferencesAndRefusesOneThatNeverEnds) {
  // Each element points at the one before it, so the last reaches "end" after 99,999 steps, too
  // deep for careless recursion. The vector must not grow afterwards, or the stored pointers would
  // dangle.
  std::vector<Value> chain(100'000, "end");
  for (std::size_t link = 1; link < chain.size(); ++link) {
    chain[link] = Reference{&chain[link - 1]};
  }
  const auto call = [&] { return host.call(echo_text, {chain.back()}); };
  EXPECT_EQ(call(), Value{"end"});

  // Closes the chain into loops of one, two, three and all 100,000 elements. In the first three
  // the walk starts outside the loop, so comparing with the starting point alone would not detect
  // it.
  for (const std::size_t link : {0U, 1U, 2U, 99'999U}) {
    chain.front() = Reference{&chain[link]};
    EXPECT_TRUE(refuses<std::invalid_argument>("itself", call)) << link;
  }
  chain.front() = Reference{};
  EXPECT_TRUE(refuses<std::invalid_argument>("no value", call));
}

TEST_F(HostTest, ItsDisplayDecimalsChangeOnlyHowARealResultIsShown) {
  EXPECT_EQ(to_string(host.call("JUL_DIFF", {1.0432})), "1.04");
  host.set_display_decimals(1);
  const Value result = host.call("JUL_DIFF", {1.0432});
  EXPECT_EQ(to_string(result), "1.0");
  // Equality ignores the decimals but not the number: 1.0433 with one decimal also shows as "1.0",
  // yet differs.
  EXPECT_EQ(result, Value{1.0432});
  EXPECT_NE(result, (Value{Real{1.0433, 1}}));
  EXPECT_THROW(host.set_display_decimals(-1), std::out_of_range);
  EXPECT_THROW(host.set_display_decimals(256), std::out_of_range);
  // The refused settings leave the earlier one in place.
  EXPECT_EQ(host.display_decimals(), 1);
}

TEST_F(HostTest, LeavesNoCallInProgressHoweverACallEnds) {
  // A completed call comes first, so the refusal below shows that its state was cleared. The
  // throwing call does the same for an exit by exception.
  host.call([] { return_long(1); });
  EXPECT_TRUE(refuses<std::logic_error>("outside any call", [] { return param_int(1); }));
  EXPECT_THROW(host.call([] { throw std::runtime_error{"failed"}; }), std::runtime_error);
  EXPECT_TRUE(refuses<std::logic_error>("outside any call", [] { return_long(1); }));
  // An entry point that sets no result gives nil, not the result of an earlier call.
  EXPECT_EQ(host.call([] {}), Value{nil});
}

TEST_F(HostTest, KeepsACallApartFromOtherThreadsAndFromCallsWithinIt) {
  const EntryPoint outer = [] {
    // The new thread has no call of its own, even while the outer one is in progress.
    std::thread{[] { EXPECT_THROW(return_long(0), std::logic_error); }}.join();
    Host{extension_symbols()}.call("CR_COUNT", {"inner"});
    // Must read "outer" again: the nested call has to restore the call it interrupted.
    echo_text();
  };
  EXPECT_EQ(host.call(outer, {"outer"}), Value{"outer"});
}

TEST(ExtensionInterface, CountsExplicitNilsAndReadsOtherPositionsAsNil) {
  expect_calls([] { return_long(static_cast<std::int32_t>(param_info(0))); },
               {{{}, 0}, {{nil}, 1}, {{1, nil, nil}, 3}});
  // Position 0 and positions past the last argument both read as 0.0, so {1, 2} gives 0.0 + 2.0.
  expect_calls([] { return_double(param_double(0) + param_double(2)); },
               {{{1}, 0.0}, {{1, 2}, 2.0}});
}

TEST(ExtensionInterface, FetchesTheLow16BitsOfAWholePartThatFits32) {
  // The fraction is dropped towards zero, then the low 16 bits are read as signed: 32,768 gives
  // -32,768, and 2,147,483,647 ends in 0xFFFF, which is -1. A whole part beyond 32 bits gives 0,
  // although the low bits of 2,147,483,649 would give 1.
  expect_calls([] { return_int(param_int(1)); }, {
                                                     {{2.9}, 2},
                                                     {{-2.9}, -2},
                                                     {{65'537}, 1},
                                                     {{32'768}, -32'768},
                                                     {{2'147'483'647.9}, -1},
                                                     {{2'147'483'649.0}, 0},
                                                     {{-2'147'483'647.9}, 1},
                                                     {{-2'147'483'649.0}, 0},
                                                     {{not_a_number}, 0},
                                                     {{infinity}, 0},
                                                     {{"1"}, 0},
                                                     {{true}, 0},
                                                 });
}

TEST(ExtensionInterface, PassesZeroBytesOnlyWhereALengthIsGiven) {
  expect_calls(echo_text, {{{"a\0b"s}, "a\0b"s}, {{7}, ""}});
  expect_calls([] { return_text(param_text(1)); }, {{{"a\0b"s}, "a"}});
  expect_calls([] { return_text(nullptr); }, {{{}, ""}});
}

TEST(ExtensionInterface, FetchesADateAsEightDigitsAndAnythingElseAsBlanks) {
  // A text that looks like a date is not converted; it gives eight blanks like any other non-date.
  expect_calls([] { return_text(param_date_text(1).data()); },
               {
                   {{Date{1995y / 2 / 7}}, "19950207"},
                   {{Date{1y / 11 / 30}}, "00011130"},
                   {{Date{}}, "        "},
                   {{"19950207"}, "        "},
                   {{}, "        "},
               });
}

TEST(ExtensionInterface, ReturnsTheEmptyDateForATextThatNamesNoDay) {
  const EntryPoint return_as_date = [] {
    date_text text{};
    // Copies at most size - 1 characters into the zeroed array, so the last byte stays a
    // terminator.
    std::string_view{param_text(1)}.copy(text.data(), text.size() - 1);
    return_date_text(text);
  };
  // Year 0, 29 February in a common year, a stray letter and blanks all give the empty date
  // instead of an exception.
  expect_calls(return_as_date, {
                                   {{"00010101"}, Date{1y / 1 / 1}},
                                   {{"99991231"}, Date{9999y / 12 / 31}},
                                   {{"00001231"}, Date{}},
                                   {{"19950229"}, Date{}},
                                   {{"1990207x"}, Date{}},
                                   {{"        "}, Date{}},
                               });
}

}  // namespace
}  // namespace mostiva
