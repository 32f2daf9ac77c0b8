// Private to the extension functions: reading a number from a field of a text.
#pragma once

#include <cstdint>
#include <string_view>

namespace mostiva {

/// The number at the start of `field`: any blanks and tabs, one optional sign, then digits up to
/// the first other character. " -12:30" gives -12, and "- 12" gives 0 as it has no digits there.
/// The value wraps in 32 bits.
[[nodiscard]] constexpr std::int32_t text_to_long(std::string_view field) {
  while (field.starts_with(' ') || field.starts_with('\t')) {
    field.remove_prefix(1);
  }
  const bool negative = field.starts_with('-');
  if (negative || field.starts_with('+')) {
    field.remove_prefix(1);
  }

  std::uint32_t magnitude = 0;  // Unsigned, so that wrapping is defined.
  for (const char character : field) {
    if (character < '0' || character > '9') {
      break;
    }
    magnitude = magnitude * 10 + static_cast<std::uint32_t>(character - '0');
  }
  return static_cast<std::int32_t>(negative ? 0 - magnitude : magnitude);
}

/// As `text_to_long`, but it looks at no more than 255 characters and wraps in 16 bits.
[[nodiscard]] constexpr std::int16_t text_to_int(std::string_view field) {
  return static_cast<std::int16_t>(text_to_long(field.substr(0, 255)));
}

}  // namespace mostiva
