#pragma once

#include <string>

// The one text form of every number the window shows: two decimals, at most two
// significant digits, and a scientific form once the rounded magnitude reaches
// 100 (1 gives "1.00", 1.25 gives "1.30", 1234.5 gives "1.2E3", 0.004 gives
// "0.00"). The decimal point is "." whatever the locale. Never fails.
std::string FormatNumber(double v);

// The exact text of a double: the fewest significant digits that read back to
// the same double (the shortest form of std::to_chars), with "." whatever the
// locale. Plain from 0.0001 up to below 1E16, so that every integer a double
// holds exactly below that reads as itself ("1.25", "0.9659258262890683",
// "100000", "0.0001"); beyond, the digits and a power of ten in FormatNumber's
// style ("1E16", "6.123233995736766E-17", "5E-324"). Zero of either sign is
// "0": a negative zero equals zero in every comparison and product the program
// makes, and FormatNumber shows it without a sign. Every text other than
// "INF", "-INF" and "NAN" reads back through TextToFloat. Never fails.
std::string ExactNumberText(double v);
