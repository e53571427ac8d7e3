#include "geometry/c_locale.h"

#include <cstdlib>
#include <locale.h>

double CLocaleStrtod(const char* text)
{
    // Made once, on first use, and kept for the whole run.
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(text, nullptr, classic);
}
