#include "mostiva/ext/text.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "mostiva/host/extension_interface.h"

namespace mostiva {
namespace {

struct Passed {
  std::int32_t line_feeds;
  std::int32_t bytes;
};

/// The number of bytes before the next line feed or zero byte.
std::size_t rest_of_line(const char* text) {
  // The library's search is fast once it runs but slow to start, so short lines go without.
  constexpr std::size_t short_line = 16;
  for (std::size_t length = 0; length < short_line; ++length) {
    if (text[length] == '\n' || text[length] == '\0') {
      return length;
    }
  }
  return short_line + std::strcspn(text + short_line, "\n");
}

/// Walks `text` to its end, or until it has passed `limit` line feeds.
Passed pass_line_feeds(const char* text, std::int32_t limit) {
  const char* position = text;
  std::int32_t line_feeds = 0;
  while (line_feeds < limit && *position != '\0') {
    if (*position++ == '\n') {
      ++line_feeds;
    } else if (*position != '\n') {  // Only for speed, on blank lines that end in CR LF.
      position += rest_of_line(position);
    }
  }
  return {line_feeds, static_cast<std::int32_t>(position - text)};
}

}  // namespace

void CR_COUNT() {
  return_long(pass_line_feeds(param_text(1), std::numeric_limits<std::int32_t>::max()).line_feeds);
}

void CR_OFFSET() {
  return_long(pass_line_feeds(param_text(1), param_int(2)).bytes);
}

}  // namespace mostiva
