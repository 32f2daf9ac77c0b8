/*
 * Ties the names used for calls by name to their entry points, in one table from which a `Host` is
 * built.
 */
#include "mostiva/ext/symbols.h"

#include <array>

#include "mostiva/ext/date_time.h"
#include "mostiva/ext/printer_port.h"
#include "mostiva/ext/screen.h"
#include "mostiva/ext/text.h"

namespace mostiva {

std::span<const Symbol> extension_symbols() {
  // Static, because the returned span only points at the table.
  static constexpr auto symbols = std::to_array<Symbol>({
      {"TD2JUL", TD2JUL},
      {"JUL_DIFF", JUL_DIFF},
      {"DIFF2JUL", DIFF2JUL},
      {"CR_COUNT", CR_COUNT},
      {"CR_OFFSET", CR_OFFSET},
      {"SHADE_IT", SHADE_IT},
      {"ISLPT", ISLPT},
  });
  return symbols;
}

}  // namespace mostiva
