// The caller's side of a call.
//
//   Host host{extension_symbols()};
//   Value start = host.call("TD2JUL", {"08:30:15", Date{1995y / 2 / 7}});
//   Value end = host.call("JUL_DIFF", {start, 90.5});
//   to_string(host.call("DIFF2JUL", {start, end}));  // 0000001:30:30
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "mostiva/host/bios.h"
#include "mostiva/host/value.h"

namespace mostiva {

/// An extension function. Its arguments and its result pass through extension_interface.h.
using EntryPoint = void (*)();

struct Symbol {
  std::string_view name;
  EntryPoint entry;
};

/// Runs extension functions. A call leaves the host unchanged, so threads may share one, provided
/// that none sets its decimals meanwhile and that its BIOS source is safe to share.
class Host {
 public:
  /// Keeps its own copy of `symbols`, but not of the characters of their names: those must live as
  /// long as the host and any copy of it, as string literals do.
  /// Throws `std::invalid_argument` if `bios` is empty.
  explicit Host(std::span<const Symbol> symbols, BiosSource bios = linux_bios());

  /// Runs the function with exactly this name, or the one at this entry point, and gives its
  /// result: NIL if it set none. The arguments are read in place and never changed.
  ///
  /// Before anything runs, throws `std::length_error` for a text over `max_text_length`, and
  /// `std::invalid_argument` for an unknown name, a null entry point or a reference that leads to
  /// no value.
  Value call(std::string_view name, std::span<const Value> arguments = {}) const;
  Value call(EntryPoint entry, std::span<const Value> arguments = {}) const;

  /// The same with a braced list, which holds copies of its values: pass a long text as a
  /// `Reference` to avoid that.
  Value call(std::string_view name, std::initializer_list<Value> arguments) const {
    return call(name, std::span{arguments.begin(), arguments.size()});
  }
  Value call(EntryPoint entry, std::initializer_list<Value> arguments) const {
    return call(entry, std::span{arguments.begin(), arguments.size()});
  }

  /// The decimals that real results are shown with: 2 unless set.
  [[nodiscard]] std::uint8_t display_decimals() const { return display_decimals_; }

  /// Applies to the results of later calls. Throws `std::out_of_range` outside 0 to 255.
  void set_display_decimals(int decimals);

 private:
  std::vector<Symbol> symbols_;
  BiosSource bios_;
  std::uint8_t display_decimals_ = default_display_decimals;
};

}  // namespace mostiva
