#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>

// Overflow, division by zero and invalid operations in the program's own
// arithmetic are errors, reported with these messages; underflow and inexact
// results are silent. They are found by checking what each operation produces
// (never with signals or the <cfenv> flags, which the optimiser may reorder).
enum class FpErrorKind { Overflow, DivisionByZero, InvalidOperation };

class FloatingPointError : public std::runtime_error {
public:
    explicit FloatingPointError(FpErrorKind kind);
    FpErrorKind Kind() const { return kind_; }

private:
    FpErrorKind kind_;
};

[[noreturn]] void RaiseFloatingPointError(FpErrorKind kind);

// The result of an operation on finite operands: an infinity can only be an
// overflow, a NaN only an invalid operation.
inline double CheckedResult(double result)
{
    if (!std::isfinite(result)) [[unlikely]]
        RaiseFloatingPointError(std::isnan(result) ? FpErrorKind::InvalidOperation : FpErrorKind::Overflow);
    return result;
}

inline double CheckedAdd(double a, double b)
{
    return CheckedResult(a + b);
}
inline double CheckedSub(double a, double b)
{
    return CheckedResult(a - b);
}
inline double CheckedMul(double a, double b)
{
    return CheckedResult(a * b);
}

inline double CheckedDiv(double a, double b)
{
    if (b == 0.0) [[unlikely]]
        RaiseFloatingPointError(a == 0.0 || std::isnan(a) ? FpErrorKind::InvalidOperation
                                                          : FpErrorKind::DivisionByZero);
    return CheckedResult(a / b);
}

// √(x² + y²) formed in the wider long double range, so that neither the squares
// nor their sum overflow or underflow on the way; only the length itself is
// rounded to a double, and only a length beyond the largest double overflows.
double CheckedLength(double x, double y);

// Rounds to the nearest integer, halves to the even one (2.5 gives 2, 3.5 gives 4).
// A value outside the 64-bit integer range cannot be converted: invalid operation.
std::int64_t RoundHalfEven(double value);
