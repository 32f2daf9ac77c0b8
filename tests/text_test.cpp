/*
 * Checks how CR_COUNT counts line feeds and how CR_OFFSET finds the position just after the Nth
 * one. For both, a zero byte ends the text, and an argument that is no text counts as empty.
 */
#include "support.h"

namespace mostiva {
namespace {

TEST(CrCount, CountsLineFeedsUpToTheFirstZeroByte) {
  // Carriage returns do not count. The longest text gives 65,535, more than a signed 16-bit result
  // could hold.
  expect_calls("CR_COUNT", {
                               {{""}, 0},
                               {{"a\rb"}, 0},
                               {{"a\r\nb\r\n"}, 2},
                               {{"\n\nlong line\n\nlast"}, 4},
                               {{"a\n\0\n"s}, 1},
                               {{"a\0\n"s}, 0},
                               {{std::string(65'535, '\n')}, 65'535},
                               {{10}, 0},
                           });
}

TEST(CrOffset, CountsBytesThroughTheNthLineFeed) {
  // In "ab\ncd\nef" the first line feed is the third byte, so N = 1 gives 3; 2.9 is cut to 2 and
  // gives 6.
  expect_calls("CR_OFFSET", {
                                {{"ab\ncd\nef", 1}, 3},
                                {{"ab\ncd\nef", 2.9}, 6},
                                {{"\n\n\n", 2}, 2},
                                {{"a\r\nb\r\nc", 2}, 6},
                                {{std::string(65'534, 'x') + '\n', 1}, 65'535},
                                {{std::string(40'000, '\n'), 32'767}, 32'767},
                            });
}

TEST(CrOffset, FindsTheEndOfALineOfAnyLength) {
  // Puts the line feed, and then a zero byte, at each offset from 0 to 39, which also tries a
  // search that takes several bytes at a time.
  for (std::string line; line.size() < 40; line += 'x') {
    const auto length = static_cast<std::int32_t>(line.size());
    expect_calls("CR_OFFSET", {{{line + "\ny\n", 1}, length + 1}, {{line + "\0y\n"s, 1}, length}});
  }
}

TEST(CrOffset, StopsAtTheEndOfTheTextOrAZeroByte) {
  // With too few line feeds the result is the length searched: 8 for the whole text, 2 up to the
  // zero byte.
  expect_calls("CR_OFFSET", {{{"ab\ncd\nef", 3}, 8}, {{"ab\0\ncd"s, 1}, 2}, {{nil, 1}, 0}});
}

TEST(CrOffset, GivesZeroUnlessNIsPositiveIn16Bits) {
  // 32,768 turns negative in 16 bits and gives 0, while 65,537 becomes 1 and finds the first line
  // feed.
  expect_calls("CR_OFFSET", {
                                {{"ab\ncd", 0}, 0},
                                {{"ab\ncd", -1}, 0},
                                {{"ab\ncd"}, 0},
                                {{"ab\ncd", 32'768}, 0},
                                {{"ab\ncd", 65'537}, 3},
                            });
}

}  // namespace
}  // namespace mostiva
