/*
 * Runs an extension function, which takes no parameters and returns nothing, by publishing a frame
 * through a thread-local pointer. `Host::call` finds the entry point, checks the arguments and
 * builds the frame on its own stack; `CallScope` keeps it current while the function runs, and the
 * interface reaches it through `current_call`.
 */
#include "mostiva/host/host.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "mostiva/host/call.h"

namespace mostiva {
namespace {

thread_local const detail::Call* call_in_progress = nullptr;

/// Makes a call the one in progress until the scope ends, by a return or by an exception.
class CallScope {
 public:
  // Keeping the outer call lets a function make a nested `Host::call` and then go on with its own
  // arguments.
  explicit CallScope(const detail::Call& call) : outer_{std::exchange(call_in_progress, &call)} {}
  ~CallScope() { call_in_progress = outer_; }

  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;

 private:
  const detail::Call* outer_;
};

}  // namespace

const detail::Call& detail::current_call() {
  if (call_in_progress == nullptr) {
    throw std::logic_error{"a fetch or return outside any call: run the function with Host::call"};
  }
  return *call_in_progress;
}

void detail::check_text_length(std::size_t length) {
  if (length > max_text_length) {
    throw std::length_error{"a text of " + std::to_string(length) + " bytes is over the limit of " +
                            std::to_string(max_text_length)};
  }
}

Host::Host(std::span<const Symbol> symbols, BiosSource bios)
    : symbols_(symbols.begin(), symbols.end()), bios_{std::move(bios)} {
  if (!bios_) {
    throw std::invalid_argument{"the BIOS source is empty"};
  }
}

Value Host::call(std::string_view name, std::span<const Value> arguments) const {
  const auto symbol = std::find_if(symbols_.begin(), symbols_.end(),
                                   [name](const Symbol& known) { return known.name == name; });
  if (symbol == symbols_.end()) {
    throw std::invalid_argument{"unknown function \"" + std::string{name} + '"'};
  }
  return call(symbol->entry, arguments);
}

Value Host::call(EntryPoint entry, std::span<const Value> arguments) const {
  if (entry == nullptr) {
    throw std::invalid_argument{"the entry point is null"};
  }
  // `dereference` throws for a null or circular reference, so even an argument that the function
  // would not fetch is checked before it runs.
  for (const Value& argument : arguments) {
    if (const auto* text = std::get_if<std::string>(&dereference(argument))) {
      detail::check_text_length(text->size());
    }
  }

  Value return_cell;
  // The frame only refers to the arguments, the BIOS source and the result cell, so it must not
  // outlive this scope.
  const detail::Call frame{arguments, bios_, display_decimals_, return_cell};
  const CallScope scope{frame};
  entry();
  return return_cell;
}

void Host::set_display_decimals(int decimals) {
  // Tested before the cast, which would turn 256 into 0.
  if (!std::in_range<std::uint8_t>(decimals)) {
    throw std::out_of_range{"display decimals must be 0 to 255, not " + std::to_string(decimals)};
  }
  display_decimals_ = static_cast<std::uint8_t>(decimals);
}

}  // namespace mostiva
