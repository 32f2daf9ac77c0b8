// Date-time arithmetic. Every function here is an entry point for `Host::call`; those in capitals
// can also be called by name.
//
// A date-time number ("jul") is the days since 1 January 1980 plus the seconds since midnight
// divided by 1,000,000. So 1.0432 is noon on 2 January 1980, and -0.9568 is noon on day -1. It is
// out of range if it is not finite or its whole days do not fit 32 signed bits.
//
// A time text is read by position, as HH:MM:SS. The separators may be any characters, each field
// may have leading blanks and a sign, and no field is tested for its range.
//
// An argument that is missing or of another kind counts as 0, the empty text or the empty date.
#pragma once

namespace mostiva {

/// TD2JUL(time, date): their date-time number. "08:30:15" on 1995-02-07 gives 5516.030615.
/// It reads up to 19 characters of `time`. The empty date counts as day 0.
void TD2JUL();

/// JUL_DIFF(jul, minutes): `jul` moved by `minutes`, carried into whole days. Despite its name, it
/// adds: (5516.036, 90.5) gives 5516.04143. NaN if `jul` or the result is out of range.
void JUL_DIFF();

/// DIFF2JUL(jul, jul): the time between the two, given in either order. (1.0432, 0) gives
/// "0000036:00:00". The empty text if either is out of range.
void DIFF2JUL();

/// (jul): its time of day. 5516.030615 gives "08:30:15". Nothing is carried into days, so 0.09
/// gives "25:00:00". The empty text if `jul` is out of range.
void jul_to_time_call();

/// (jul): its date. 5516.030615 gives 1995-02-07. The empty date before day 0, after the year 9999
/// or out of range.
void jul_to_date_call();

/// (end, end, jul): whether `jul` lies between the ends or on one of them. The ends may come in
/// either order. False if any of the three is NaN.
void jul_between_incl_call();

/// (end, end, jul): the same, but false on the ends themselves.
void jul_between_excl_call();

/// (first, second, reference): 1 if `first` is strictly nearer to `reference`, otherwise 2. A
/// distance to or from a number out of range is farther than any other.
void jul_closer_call();

/// (jul, jul): the date-time number halfway between the two, rounded down to a whole second. NaN
/// if either of them or the result is out of range.
void jul_midpoint_call();

/// (time): its seconds, as a whole number. "08:30:15" gives 30615. It reads up to 9 characters.
void time_text_to_seconds();

/// (time): its minutes, as a whole number. "08:30" gives 510. It reads up to 5 characters.
void hhmm_text_to_minutes();

/// (time): its minutes, as a real number. "08:30:15" gives 510.25. It reads up to 8 characters.
void time_text_to_minutes();

/// (number): a sixtieth of it, as a real number. 90 gives 1.5.
void divide_by_sixty();

}  // namespace mostiva
