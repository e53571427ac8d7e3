#pragma once

#include <string>

// The one text form of every number the window shows: two decimals, at most two
// significant digits, and a scientific form once the rounded magnitude reaches
// 100 (1 gives "1.00", 1.25 gives "1.30", 1234.5 gives "1.2E3", 0.004 gives
// "0.00"). The decimal point is "." whatever the locale. Never fails.
std::string FormatNumber(double v);

// The exact value behind a shown number: the shortest decimal text that reads
// back to the same double ("1.25", "0.9659258262890683", "1e+308"), with "."
// as the separator whatever the locale.
std::string ExactNumberText(double v);
