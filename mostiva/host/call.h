// Private to the host layer: what `Host` shares with the extension interface during a call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "mostiva/host/bios.h"
#include "mostiva/host/value.h"

namespace mostiva::detail {

struct Call {
  std::span<const Value> arguments;
  const BiosSource& bios;
  std::uint8_t display_decimals;
  Value& return_cell;
};

/// This thread's call in progress. Throws `std::logic_error` if there is none.
const Call& current_call();

/// Throws `std::length_error` if `length` is over `max_text_length`.
void check_text_length(std::size_t length);

}  // namespace mostiva::detail
