#include "mostiva/ext/screen.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "mostiva/host/extension_interface.h"

namespace mostiva {
namespace {

using screen_text = std::span<char>;

/// Both bytes of a cell as one number: a loop over these vectorises, where one that stores every
/// second byte does not.
using Cell = std::uint16_t;

/// Made from the bytes as they lie in memory, so it holds in either byte order.
constexpr Cell make_cell(std::uint8_t character, std::uint8_t attribute) {
  return std::bit_cast<Cell>(std::array{character, attribute});
}

constexpr Cell character_mask = make_cell(0xFF, 0x00);
constexpr Cell shadow_attribute = make_cell(0x00, 0x08);

/// A last odd byte is a character, and is left alone.
void shade(screen_text screen) {
  for (std::size_t index = 0; index < screen.size() / sizeof(Cell); ++index) {
    char* const bytes = &screen[index * sizeof(Cell)];
    Cell cell = 0;
    std::memcpy(&cell, bytes, sizeof cell);
    cell = (cell & character_mask) | shadow_attribute;
    std::memcpy(bytes, &cell, sizeof cell);
  }
}

}  // namespace

void SHADE_IT() {
  shade(return_text_length(param_text(1), param_text_length(1)));
}

}  // namespace mostiva
