#include "mostiva/ext/printer_port.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "mostiva/host/extension_interface.h"

namespace mostiva {
namespace {

/// Where the BIOS data area holds the base addresses of ports 1, 2 and 3.
constexpr std::array<std::uint16_t, 3> address_offsets{0x08, 0x0A, 0x0C};

bool port_exists(std::size_t port) {
  return 1 <= port && port <= address_offsets.size() && bios_word(address_offsets[port - 1]) != 0;
}

}  // namespace

void ISLPT() {
  return_logical(port_exists(param_info(0) == 0 ? 1 : static_cast<std::uint16_t>(param_int(1))));
}

}  // namespace mostiva
