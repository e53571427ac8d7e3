#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// A typed text that is not a number: "'<text>' is not a valid floating point value".
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::string_view text);
};

// The conversion of every number the user types (point P, the matrix fields):
// optional spaces, an optional sign, digits with an optional "." and fraction,
// an optional exponent "E" or "e" with an optional sign and at least one digit,
// optional spaces. The separator is "." whatever the locale. A number beyond
// the range of a double is refused like any other bad text; one too small to
// represent reads as 0.
double TextToFloat(std::string_view text);

// The same conversion without the error: false for a text that is not a number.
bool TryTextToFloat(std::string_view text, double& value);
