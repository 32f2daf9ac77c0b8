/*
 * Checks that SHADE_IT sets each second byte, the attribute, to 0x08 and copies the character
 * bytes, on short texts and on one of the greatest length.
 */
#include "support.h"

namespace mostiva {
namespace {

TEST(ShadeIt, SetsEveryAttributeAndKeepsEveryCharacter) {
  // A final byte without an attribute is kept, and a non-text gives an empty text.
  expect_calls("SHADE_IT", {
                               {{"\x41\x1F\xDB\xFF"}, "\x41\x08\xDB\x08"},
                               {{"\x41\x1F\x42\x1F\x43"}, "\x41\x08\x42\x08\x43"},
                               {{"\x00\x07\x00\x00"s}, "\x00\x08\x00\x08"s},
                               {{"A"}, "A"},
                               {{""}, ""},
                               {{42}, ""},
                           });
}

TEST(ShadeIt, ShadesTheLongestScreenAndLeavesTheArgumentAlone) {
  std::string screen;
  std::string shadow;
  for (int position = 0; position < 65'535; ++position) {
    // 251 is odd, so each byte value falls on both character and attribute positions.
    screen += static_cast<char>(position % 251);
    shadow += position % 2 == 0 ? screen.back() : '\x08';
  }
  const Value variable = screen;
  expect_calls("SHADE_IT", {{{Reference{&variable}}, shadow}});
  EXPECT_TRUE(variable == Value{screen});
}

}  // namespace
}  // namespace mostiva
