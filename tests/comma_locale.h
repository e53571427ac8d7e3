#pragma once

#include <clocale>
#include <cstdlib>
#include <string>

// Switches the C library to the test suite's comma-separator locale for as long
// as it lives. Ok() is false when that locale could not be set, which a test
// must treat as a failure: otherwise it would prove nothing.
class CommaLocale {
public:
    CommaLocale()
    {
        const char* saved = std::setlocale(LC_ALL, nullptr);
        saved_ = saved ? saved : "C";
        const char* name = std::getenv("AFFINELAB_COMMA_LOCALE");
        ok_ = name && std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point == std::string(",");
    }
    ~CommaLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool Ok() const { return ok_; }

private:
    std::string saved_;
    bool ok_ = false;
};
