#pragma once

#include <string>

// The one text form of every number the window shows: two decimals, at most two
// significant digits, and a scientific form once the rounded magnitude reaches
// 100 (1 gives "1.00", 1.25 gives "1.30", 1234.5 gives "1.2E3", 0.004 gives
// "0.00"). The decimal point is "." whatever the locale. Never fails.
std::string FormatNumber(double v);
