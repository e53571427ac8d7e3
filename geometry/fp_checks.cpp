/*
 * Turns a failed numeric check into a typed exception: the inline checks and the functions here
 * end in RaiseFloatingPointError, whose error takes its text from MessageOf.
 */
#include "geometry/fp_checks.h"

namespace {

const char* MessageOf(FpErrorKind kind)
{
    switch (kind) {
    case FpErrorKind::Overflow:
        return "Floating point overflow";
    case FpErrorKind::DivisionByZero:
        return "Floating point division by zero";
    case FpErrorKind::InvalidOperation:
        // Leaves the switch for the shared return below, so every path yields a text.
        break;
    }
    return "Invalid floating point operation";
}

}  // namespace

FloatingPointError::FloatingPointError(FpErrorKind kind) : std::runtime_error(MessageOf(kind)), kind_(kind) {}

void RaiseFloatingPointError(FpErrorKind kind)
{
    throw FloatingPointError(kind);
}

double CheckedLength(double x, double y)
{
    const long double wideX = x;
    const long double wideY = y;
    const long double wide = std::sqrt(wideX * wideX + wideY * wideY);
    if (std::isnan(wide))
        RaiseFloatingPointError(FpErrorKind::InvalidOperation);
    return CheckedResult(static_cast<double>(wide));
}

std::int64_t RoundHalfEven(double value)
{
    // 2^63 is exact as a double; every double below it in magnitude fits.
    constexpr double limit = 9223372036854775808.0;
    // Negated so that a NaN, for which both comparisons are false, is refused too.
    if (!(value > -limit && value < limit))
        RaiseFloatingPointError(FpErrorKind::InvalidOperation);
    // nearbyint follows the current rounding mode, so halves go to even only under the default
    // one.
    return static_cast<std::int64_t>(std::nearbyint(value));
}
