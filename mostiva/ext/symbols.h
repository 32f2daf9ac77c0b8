// The names under which the application calls the extension functions.
#pragma once

#include <span>

#include "mostiva/host/host.h"

namespace mostiva {

/// The symbol table for a `Host`. It lives as long as the program.
[[nodiscard]] std::span<const Symbol> extension_symbols();

}  // namespace mostiva
