#pragma once

#include <clocale>
#include <cstdlib>
#include <string>

// Switches the C library to the test suite's comma-separator locale, built
// into the build tree, for as long as it lives. Ok() is false when that locale
// could not be set, which a test must treat as a failure: otherwise it would
// prove nothing.
class CommaLocale {
public:
    CommaLocale()
    {
        const char* saved = std::setlocale(LC_ALL, nullptr);
        saved_ = saved ? saved : "C";
        setenv("LOCPATH", AFFINELAB_COMMA_LOCALE_DIR, 1);
        ok_ = std::setlocale(LC_ALL, AFFINELAB_COMMA_LOCALE) &&
              std::localeconv()->decimal_point == std::string(",");
    }
    ~CommaLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool Ok() const { return ok_; }

private:
    std::string saved_;
    bool ok_ = false;
};
