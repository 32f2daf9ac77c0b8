// Where a host gets the words of the PC BIOS data area (segment 0040h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

namespace mostiva {

/// Gives the word at an offset of the BIOS data area. The words at 08h, 0Ah and 0Ch are the base
/// addresses of parallel ports 1 to 3, and 0 where there is no such port.
using BiosSource = std::function<std::uint16_t(std::uint16_t offset)>;

/// The port addresses as Linux reports them: port n has the first decimal number in
/// `folder/parport<n-1>/base-addr`, which is read each time the word is asked for.
///
/// A file that is missing or unreadable gives 0, as does any other offset. An address too large
/// for a word gives FFFFh, so a port that exists never reads as 0.
[[nodiscard]] BiosSource linux_bios(std::filesystem::path folder = "/proc/sys/dev/parport");

}  // namespace mostiva
