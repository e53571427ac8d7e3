#pragma once

#include <string>

// Numbers in the texts that explain a matrix or a press: at most six
// significant digits, trailing zeros dropped, the typographic minus "−", and a
// power of ten in FormatNumber's style once the number is below 0.0001 or
// reaches 1E6 ("1.5E308", "6.12323E−17"). Zero of either sign is "0". They
// take long double, in which the texts do their own arithmetic, so that no
// product or quotient of finite cells overflows on the way.
std::string ProseNumber(long double v);

// The shortest text that reads back to the double nearest v (ExactNumberText),
// with the typographic minus: for the rare number whose six digits would say
// something else than its value ("1.00000001", not "1").
std::string ExactProseNumber(long double v);

// The same with an explicit sign: "+0.2", "−0.2", "0".
std::string SignedProseNumber(long double v);

// "(x, y)".
std::string ProsePoint(long double x, long double y);

// Below this share of its natural scale (the size of the matrix it comes from,
// or 1 for ratios and directions), a number that the texts derive is rounding
// noise: it reads as 0, and two numbers that differ by less are the same. The
// products of one press round at about 1E-16 of the matrix's size; 1E-9 stays
// far above what millions of presses gather, and far below what six
// significant digits show.
inline constexpr long double NoiseShare = 1e-9L;

// v, or 0 when |v| ≤ NoiseShare × scale.
long double WithoutNoise(long double v, long double scale);
