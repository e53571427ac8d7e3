#pragma once

// strtod in the C locale, whose decimal point is ".", whatever locale the
// application has set for itself. The text must be terminated.
double CLocaleStrtod(const char* text);
