// Line-feed scans. Despite their names they look for the line feed (0Ah) alone, so CR LF and LF
// endings measure alike. A scan ends at the first zero byte, and an argument that is no text counts
// as the empty text.
#pragma once

namespace mostiva {

/// CR_COUNT(text): the number of its line feeds. "a\r\nb\r\n" gives 2.
void CR_COUNT();

/// CR_OFFSET(text, n): the number of bytes through the n-th line feed, which is where line n + 1
/// starts. ("ab\ncd\nef", 2) gives 6. With too few line feeds it is the length of the text, and
/// with `n` below 1 it is 0. Only the low 16 bits of `n` count, as a signed number.
void CR_OFFSET();

}  // namespace mostiva
