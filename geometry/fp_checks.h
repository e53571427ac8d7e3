#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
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

// The two arithmetics a formula of the program is written over, once, as a
// template: the same operations in the same order either way. Checked, every
// step raises the floating-point error as soon as it leaves the finite
// doubles. Unchecked, the steps give the same bits where the checked ones
// succeed, and where one would fail an infinity or a NaN that sums, products
// and quotients carry to the formula's result. So a pass over many numbers
// runs unchecked and tests its results once (AllFinite), and only a failure
// is computed again checked, to raise the error of its first failing step.
struct TCheckedArithmetic {
    static double Add(double a, double b) { return CheckedAdd(a, b); }
    static double Sub(double a, double b) { return CheckedSub(a, b); }
    static double Mul(double a, double b) { return CheckedMul(a, b); }
    static double Div(double a, double b) { return CheckedDiv(a, b); }
};

struct TUncheckedArithmetic {
    static double Add(double a, double b) { return a + b; }
    static double Sub(double a, double b) { return a - b; }
    static double Mul(double a, double b) { return a * b; }
    // a / 1 is a, to the bit: the common divisor costs no division.
    static double Div(double a, double b) { return b == 1.0 ? a : a / b; }
};

// True when no value is an infinity or a NaN. Without a branch per value, so
// that a loop may fold it into one flag for a whole range.
template <typename... Values>
bool AllFinite(Values... values)
{
    constexpr double largest = std::numeric_limits<double>::max();
    return ((static_cast<unsigned>(std::abs(values) <= largest)) & ...) != 0;
}

// √(x² + y²) formed in the wider long double range, so that neither the squares
// nor their sum overflow or underflow on the way; only the length itself is
// rounded to a double, and only a length beyond the largest double overflows.
double CheckedLength(double x, double y);

// Rounds to the nearest integer, halves to the even one (2.5 gives 2, 3.5 gives 4).
// A value outside the 64-bit integer range cannot be converted: invalid operation.
std::int64_t RoundHalfEven(double value);
