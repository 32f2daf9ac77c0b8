/*
 * Answers reads of the three BIOS words that hold parallel port addresses from files in Linux's
 * parport folders. `linux_bios` returns a function that maps an offset to a folder and reads its
 * file afresh on each call.
 */
#include "mostiva/host/bios.h"

#include <fstream>
#include <locale>
#include <utility>

namespace mostiva {
namespace {

std::uint16_t read_base_address(const std::filesystem::path& port_folder) {
  std::ifstream file{port_folder / "base-addr"};
  // Keeps the digit grouping of a global locale out of the parse.
  file.imbue(std::locale::classic());
  std::uint16_t address = 0;
  file >> address;  // Stays 0 if there is nothing to read, and saturates instead of wrapping.
  return address;
}

}  // namespace

BiosSource linux_bios(std::filesystem::path folder) {
  return [ports = std::move(folder)](std::uint16_t offset) -> std::uint16_t {
    switch (offset) {
      case 0x08:
        return read_base_address(ports / "parport0");
      case 0x0A:
        return read_base_address(ports / "parport1");
      case 0x0C:
        return read_base_address(ports / "parport2");
      default:
        return 0;
    }
  };
}

}  // namespace mostiva
