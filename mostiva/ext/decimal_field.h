// Private to the extension functions: reading a number from a field of a text.
#pragma once

#include <cstdint>
#include <string_view>

namespace mostiva {

/// The signed decimal that `field` begins with, after any blanks and tabs; 0 if there is none.
/// " -12:30" gives -12, but "- 12" gives 0. A number too large for 32 bits wraps.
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
