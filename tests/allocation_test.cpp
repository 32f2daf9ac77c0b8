/*
 * Counts the heap allocations that a call makes, by replacing the global `new` and `delete` for
 * the whole program. `allocations_in` reads the counter before and after one call, once the host
 * and the arguments exist, so building those does not count. The counter is a plain variable, so
 * the measured calls must stay on one thread.
 */
#include <cstddef>
#include <cstdlib>
#include <new>

#include "mostiva/ext/date_time.h"
#include "support.h"

namespace {

std::size_t allocations = 0;

}  // namespace

// Not inlined, or g++ takes `malloc` and `free` for a mismatch with `new` and `delete`.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* block = std::malloc(size)) {
    return block;
  }
  throw std::bad_alloc{};
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
  std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, std::size_t /*size*/) noexcept {
  std::free(block);
}

namespace mostiva {
namespace {

std::size_t allocations_in(auto function, const std::vector<Value>& arguments) {
  const Host host{extension_symbols()};
  const std::size_t before = allocations;
  host.call(function, arguments);
  return allocations - before;
}

// Far too long to fit inside the string object, so an accidental copy would show in the count.
const Value long_text = "08:30:15" + std::string(4'000, '\n');

TEST(Allocation, ACallThatReturnsNoTextMakesNone) {
  const std::vector<Value> texts{long_text, Date{1995y / 2 / 7}, Reference{&long_text}};
  const std::vector<Value> numbers{5516.030615, 2'929'304, 90.5};
  for (const auto& arguments : {texts, numbers}) {
    for (const char* name : {"TD2JUL", "JUL_DIFF", "CR_COUNT", "CR_OFFSET"}) {
      EXPECT_EQ(allocations_in(name, arguments), 0U) << name;
    }
    // Entry points have no names to print, so a failure is identified by its row.
    for (int row = 1;
         const EntryPoint entry : {jul_to_date_call, jul_between_incl_call, jul_between_excl_call,
                                   jul_closer_call, jul_midpoint_call, time_text_to_seconds,
                                   hhmm_text_to_minutes, time_text_to_minutes, divide_by_sixty}) {
      EXPECT_EQ(allocations_in(entry, arguments), 0U) << "entry point " << row;
      ++row;
    }
  }
}

TEST(Allocation, AReturnedTextIsTheOnlyOne) {
  // `return_text_length` moves its one copy into the result cell, which takes no second block.
  EXPECT_EQ(allocations_in("SHADE_IT", {long_text}), 1U);
  // A short text may fit inside the string itself.
  EXPECT_LE(allocations_in("DIFF2JUL", {-2e9, 2e9}), 1U);
  EXPECT_LE(allocations_in(jul_to_time_call, {-0.5}), 1U);
}

}  // namespace
}  // namespace mostiva
