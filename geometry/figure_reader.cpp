#include "geometry/figure_reader.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <system_error>

#include "geometry/c_locale.h"
#include "geometry/fp_checks.h"
#include "geometry/words.h"

namespace {

// Ctrl-Z marks the end of the data, whatever follows it in the file.
constexpr char EndOfDataMark = 26;

// The longest run of characters taken as one number; the rest of a longer run
// is the next number.
constexpr std::size_t IntegerRunLimit = 32;
constexpr std::size_t RealRunLimit = 64;

// The bytes held at a time. Far above the longest run, so that keeping the
// start of a number across a refill costs little.
constexpr std::size_t BufferSize = std::size_t{64} << 10;
static_assert(BufferSize > RealRunLimit);

// The magnitude of the most negative 32-bit integer, one beyond the largest.
constexpr std::int64_t Int32Magnitude = std::int64_t{1} << 31;

const char* const InvalidNumericInput = "Invalid numeric input";

// Codes 0 to 32 separate numbers; every other byte, those from 128 up
// included, belongs to a number.
inline bool IsSeparator(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

inline bool IsDigit(char c)
{
    return static_cast<unsigned char>(c - '0') <= 9;
}

inline int HexDigitValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Up to eight significant hexadecimal digits; the top bit of the 32 gives the sign.
bool ParseHexDigits(std::string_view digits, std::int32_t& value)
{
    if (digits.empty())
        return false;
    std::size_t i = 0;
    while (i < digits.size() && digits[i] == '0')
        ++i;
    if (digits.size() - i > 8)
        return false;
    std::uint32_t bits = 0;
    for (; i < digits.size(); ++i) {
        const int digit = HexDigitValue(digits[i]);
        if (digit < 0)
            return false;
        bits = bits << 4 | static_cast<std::uint32_t>(digit);
    }
    value = static_cast<std::int32_t>(bits);
    return true;
}

// Without a sign, a hexadecimal number after "$", "x", "X", "0x" or "0X".
bool ParseHexInteger(std::string_view run, std::int32_t& value)
{
    if (run.starts_with('$') || run.starts_with('x') || run.starts_with('X'))
        return ParseHexDigits(run.substr(1), value);
    if (run.starts_with("0x") || run.starts_with("0X"))
        return ParseHexDigits(run.substr(2), value);
    return false;
}

// The value of a real text beyond the range of a double: an overflow, or zero
// or a denormal for one too small. strtod tells the two apart, as an infinity
// or not. The text is at most RealRunLimit long.
double OutOfRangeReal(std::string_view run)
{
    char text[RealRunLimit + 1];
    std::memcpy(text, run.data(), run.size());
    text[run.size()] = '\0';
    return CheckedResult(CLocaleStrtod(text));
}

// Reads the numbers of a figure file one after the other, taking the bytes
// from the source into a buffer of BufferSize as they are needed. A number is
// converted only once the whole of its run, up to its cut, lies in the buffer,
// so a number or a line skip may straddle two reads of the source. Numbers are
// read by statements: a statement reads its numbers and its line skip, then
// Check raises if one of them did not convert. After a failed number nothing
// more is converted or read, so the error comes as soon as the number is read.
//
// The two readers of numbers are the heart of a large load: they are inlined
// into the statements, and the refill of the buffer is kept out of line.
class FigureReader {
public:
    explicit FigureReader(TByteSource& source)
        : source_(source),
          buffer_(std::make_unique_for_overwrite<char[]>(BufferSize)),
          next_(buffer_.get()),
          end_(buffer_.get())
    {
    }

    [[gnu::always_inline]] std::int32_t ReadInteger()
    {
        if (!MoveToNumber(IntegerRunLimit))
            return 0;
        const char* const start = next_;
        const char* const stop = Stop(IntegerRunLimit);

        // An optional sign and decimal digits within the 32-bit range, converted
        // as they are scanned.
        const char* digit = start;
        const bool negative = *digit == '-';
        if (*digit == '+' || *digit == '-')
            ++digit;
        const char* const firstDigit = digit;
        std::int64_t magnitude = 0;
        while (digit != stop && IsDigit(*digit) && magnitude <= Int32Magnitude) {
            magnitude = magnitude * 10 + (*digit - '0');
            ++digit;
        }
        if (digit != firstDigit && (digit == stop || IsSeparator(*digit)) &&
            magnitude <= Int32Magnitude - (negative ? 0 : 1)) {
            next_ = digit;
            return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
        }

        // Otherwise only a hexadecimal number is left.
        while (next_ != stop && !IsSeparator(*next_))
            ++next_;
        std::int32_t value = 0;
        if (!ParseHexInteger({start, static_cast<std::size_t>(next_ - start)}, value))
            return Fail();
        return value;
    }

    // A real is an optional sign, digits with an optional "." (at least one
    // digit on either side), and an optional exponent "E" or "e" with an
    // optional sign and at least one digit. After the sign, std::from_chars
    // reads exactly that form, and "inf" and "nan" besides, which the check of
    // the first character keeps out; it rounds correctly whatever the locale.
    // An exponent letter without digits is left unread, so the run fails.
    [[gnu::always_inline]] double ReadReal()
    {
        if (!MoveToNumber(RealRunLimit))
            return 0.0;
        const char* const start = next_;
        const char* const stop = Stop(RealRunLimit);
        const char* mantissa = start;
        if (*mantissa == '+' || *mantissa == '-')
            ++mantissa;
        // std::from_chars takes "-" but no "+".
        const char* const from = *start == '+' ? start + 1 : start;
        double value = 0.0;
        if (mantissa == stop || !(IsDigit(*mantissa) || *mantissa == '.'))
            return Fail();
        const auto [end, error] = std::from_chars(from, stop, value);
        // It reads no separator, so the run ends where it stopped only if a
        // separator, the end of the data or the cut follows.
        if (error == std::errc::invalid_argument || (end != stop && !IsSeparator(*end)))
            return Fail();
        next_ = end;
        if (error == std::errc::result_out_of_range) [[unlikely]]
            return OutOfRangeReal({start, static_cast<std::size_t>(end - start)});
        return value;
    }

    // Discards everything up to and including the next line feed; a carriage
    // return alone is an ordinary character. Within a failed statement it
    // reads nothing: the statement's check ends the reading.
    void SkipLine()
    {
        if (failed_)
            return;
        for (;;) {
            if (next_ == end_ && !Fill(1))
                return;
            // Most lines end right after their last number.
            if (*next_ == '\n') {
                ++next_;
                return;
            }
            const void* lineFeed = std::memchr(next_, '\n', static_cast<std::size_t>(end_ - next_));
            if (lineFeed) {
                next_ = static_cast<const char*>(lineFeed) + 1;
                return;
            }
            next_ = end_;
        }
    }

    void Check() const
    {
        if (failed_) [[unlikely]]
            throw InOutError(InvalidNumericInput);
    }

private:
    // Moves to the next number and makes sure that its run, up to the cut at
    // limit, is in the buffer. False once the data has ended, where a number
    // reads as 0, and within a failed statement, where nothing more is converted.
    bool MoveToNumber(std::size_t limit)
    {
        if (failed_)
            return false;
        for (;;) {
            while (next_ != end_ && IsSeparator(*next_))
                ++next_;
            if (next_ != end_)
                break;
            if (!Fill(limit))
                return false;
        }
        if (static_cast<std::size_t>(end_ - next_) < limit && !ended_) [[unlikely]]
            Fill(limit);
        return true;
    }

    // Keeps the unread bytes, moved to the front of the buffer, and reads after
    // them until at least wanted bytes are unread or the data has ended. False
    // when no byte is left at all. Needed once in many numbers.
    [[gnu::noinline, gnu::cold]] bool Fill(std::size_t wanted)
    {
        const std::size_t kept = static_cast<std::size_t>(end_ - next_);
        char* const front = buffer_.get();
        std::memmove(front, next_, kept);
        next_ = front;
        end_ = front + kept;
        while (!ended_ && static_cast<std::size_t>(end_ - next_) < wanted) {
            char* const space = front + (end_ - front);
            const std::size_t got = source_.Read(space, BufferSize - static_cast<std::size_t>(space - front));
            if (got == 0) {
                ended_ = true;
                break;
            }
            // Nothing from a Ctrl-Z on is looked at, nor read from the source.
            if (const void* mark = std::memchr(space, EndOfDataMark, got)) {
                end_ = static_cast<const char*>(mark);
                ended_ = true;
                break;
            }
            end_ = space + got;
        }
        return next_ != end_;
    }

    // Where a number that starts here is cut at the latest.
    const char* Stop(std::size_t limit) const
    {
        return static_cast<std::size_t>(end_ - next_) > limit ? next_ + limit : end_;
    }

    int Fail()
    {
        failed_ = true;
        return 0;
    }

    TByteSource& source_;
    const std::unique_ptr<char[]> buffer_;
    const char* next_;
    const char* end_;
    bool ended_ = false;  // the source has ended, or a Ctrl-Z has been read
    bool failed_ = false;
};

std::string TooLargeMessage(std::int32_t count, const TWord& what, std::int32_t limit)
{
    return Say(Word("Words", "Число %1 в фигуре — %2; загрузить можно не более %3"),
               {Say(what), std::to_string(count), std::to_string(limit)});
}

// The statement of a count, which must be one the model can hold.
std::int32_t ReadCount(FigureReader& reader, const TWord& what, std::int32_t limit)
{
    const std::int32_t count = reader.ReadInteger();
    reader.SkipLine();
    reader.Check();
    if (count > limit)
        throw InOutError(TooLargeMessage(count, what, limit));
    return count;
}

TFigure ReadCheckedFigure(TByteSource& source)
{
    FigureReader reader(source);
    TFigure figure;

    figure.VertexCount = ReadCount(reader, Word("Words", "вершин"), MaxVertices);
    figure.Vertices.resize(static_cast<std::size_t>(UsedCount(figure.VertexCount)));
    for (TVertex& vertex : figure.Vertices) {
        vertex.X = reader.ReadReal();
        vertex.Y = reader.ReadReal();
        reader.SkipLine();
        reader.Check();
        vertex.W = 1.0;
    }

    figure.EdgeCount = ReadCount(reader, Word("Words", "рёбер"), MaxEdges);
    figure.Edges.resize(static_cast<std::size_t>(UsedCount(figure.EdgeCount)));
    for (TEdge& edge : figure.Edges) {
        edge.A = reader.ReadInteger();
        edge.B = reader.ReadInteger();
        reader.SkipLine();
        reader.Check();
    }
    // Nothing after the last edge's line is read.

    // Every vertex number must name a vertex of this figure, so that nothing
    // later reads outside the vertex table. The figure is read in full first:
    // a number that does not convert is reported before a number out of range.
    const std::size_t vertices = UsedEntries(figure.VertexCount, figure.Vertices);
    const std::size_t edges = UsedEntries(figure.EdgeCount, figure.Edges);
    for (std::size_t e = 0; e < edges; ++e) {
        for (const std::int32_t number : {figure.Edges[e].A, figure.Edges[e].B}) {
            if (number < 1 || static_cast<std::size_t>(number) > vertices)
                throw InOutError(Say(Word("Words", "Ребро %1 ссылается на вершину %2, которой нет в фигуре"),
                                     {std::to_string(e + 1), std::to_string(number)}));
        }
    }
    return figure;
}

}  // namespace

TFigure ReadFigure(TByteSource& source)
{
    try {
        return ReadCheckedFigure(source);
    } catch (const std::bad_alloc&) {
        throw InOutError(Say(NotEnoughMemoryMessage));
    }
}

TFigure ReadFigure(std::string_view bytes)
{
    TMemorySource source(bytes);
    return ReadFigure(source);
}
