// The parallel printer ports.
#pragma once

namespace mostiva {

/// ISLPT([port]): whether the BIOS has an address for parallel port 1, 2 or 3; false for any other
/// port. Without arguments it tests port 1, but an explicit NIL is port 0. It does not touch the
/// port, and so says nothing about a printer.
void ISLPT();

}  // namespace mostiva
