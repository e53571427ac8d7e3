#include "geometry/figure_loader.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "geometry/fp_checks.h"

namespace {

// Ctrl-Z marks the end of the data, whatever follows it in the file.
constexpr char EndOfDataMark = 26;

// The longest run of characters taken as one number; the rest of a longer run
// is the next number.
constexpr std::size_t IntegerRunLimit = 32;
constexpr std::size_t RealRunLimit = 64;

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

// The "C" locale for the rare real that std::from_chars reports out of range.
locale_t ClassicLocale()
{
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return classic;
}

// The value of a real text beyond the range of a double: an overflow, or zero
// or a denormal for one too small. strtod tells the two apart, as an infinity
// or not. The text is at most RealRunLimit long.
double OutOfRangeReal(std::string_view run)
{
    char text[RealRunLimit + 1];
    std::memcpy(text, run.data(), run.size());
    text[run.size()] = '\0';
    return CheckedResult(strtod_l(text, nullptr, ClassicLocale()));
}

// Reads the numbers of a figure file one after the other from the bytes in
// memory, never beyond their end. Numbers are read by statements: a statement
// reads its numbers and its line skip, then Check raises if one of them did not
// convert. After a failed number the rest of its statement is not converted.
class FigureReader {
public:
    explicit FigureReader(std::string_view data) : next_(data.data()), end_(data.data() + data.size()) {}

    std::int32_t ReadInteger()
    {
        if (!SkipSeparators())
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
    double ReadReal()
    {
        if (!SkipSeparators())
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
    // return alone is an ordinary character.
    void SkipLine()
    {
        if (next_ == end_)
            return;
        // Most lines end right after their last number.
        if (*next_ == '\n') {
            ++next_;
            return;
        }
        const void* lineFeed = std::memchr(next_, '\n', static_cast<std::size_t>(end_ - next_));
        next_ = lineFeed ? static_cast<const char*>(lineFeed) + 1 : end_;
    }

    void Check() const
    {
        if (failed_) [[unlikely]]
            throw InOutError(InvalidNumericInput);
    }

private:
    // Moves to the next number; false once the data has ended, where a number
    // reads as 0, and within a failed statement, where nothing more is converted.
    bool SkipSeparators()
    {
        if (failed_)
            return false;
        while (next_ != end_ && IsSeparator(*next_))
            ++next_;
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

    const char* next_;
    const char* const end_;
    bool failed_ = false;
};

std::string TooLargeMessage(std::int32_t count, const char* what, std::int32_t limit)
{
    return "The figure has " + std::to_string(count) + " " + what + "; at most " + std::to_string(limit) +
           " can be loaded";
}

// The message for an errno of opening or reading the named file.
std::string FileErrorMessage(int error, const std::string& fileName)
{
    switch (error) {
    case ENOENT: {
        // A missing folder in the path is a bad name rather than a missing file.
        const std::size_t slash = fileName.find_last_of('/');
        if (slash == std::string::npos)
            return "File not found";
        const std::string folder = slash == 0 ? std::string("/") : fileName.substr(0, slash);
        struct stat info {};
        if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            return "Invalid filename";
        return "File not found";
    }
    case ENOTDIR:
    case ENAMETOOLONG:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
    case EISDIR:
        return "File access denied";
    default:
        return "I/O error " + std::to_string(error);
    }
}

// Closes the file on every way out of the reading.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }

    int Get() const { return fd_; }

    // The close that ends a successful read, with its result.
    int Close() { return ::close(std::exchange(fd_, -1)); }

private:
    int fd_;
};

// The bytes of a whole file, in a buffer that is not cleared before the read
// fills it.
struct FileBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;

    std::string_view View() const { return {data.get(), size}; }
};

FileBytes ReadWholeFile(const std::string& fileName)
{
    if (fileName.empty())
        throw InOutError("File not found");
    FileHandle file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0)
        throw InOutError(FileErrorMessage(errno, fileName));

    // One byte beyond the expected size, so that the end is seen without
    // growing; files of unknown size grow as they are read.
    std::size_t capacity = 4096;
    struct stat info {};
    if (::fstat(file.Get(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        capacity = static_cast<std::size_t>(info.st_size) + 1;
    FileBytes bytes{std::make_unique_for_overwrite<char[]>(capacity), 0};
    for (;;) {
        if (bytes.size == capacity) {
            capacity *= 2;
            auto larger = std::make_unique_for_overwrite<char[]>(capacity);
            std::memcpy(larger.get(), bytes.data.get(), bytes.size);
            bytes.data = std::move(larger);
        }
        const ssize_t got = ::read(file.Get(), bytes.data.get() + bytes.size, capacity - bytes.size);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw InOutError(FileErrorMessage(errno, fileName));
        }
        if (got == 0)
            break;
        bytes.size += static_cast<std::size_t>(got);
    }
    if (file.Close() != 0 && errno != EINTR)
        throw InOutError(FileErrorMessage(errno, fileName));
    return bytes;
}

}  // namespace

TFigure ReadFigure(std::string_view bytes)
{
    FigureReader reader(bytes.substr(0, bytes.find(EndOfDataMark)));
    TFigure figure;

    figure.VertexCount = reader.ReadInteger();
    reader.SkipLine();
    reader.Check();
    if (figure.VertexCount > MaxVertices)
        throw InOutError(TooLargeMessage(figure.VertexCount, "vertices", MaxVertices));
    figure.Vertices.resize(static_cast<std::size_t>(UsedCount(figure.VertexCount)));
    for (TVertex& vertex : figure.Vertices) {
        vertex.X = reader.ReadReal();
        vertex.Y = reader.ReadReal();
        reader.SkipLine();
        reader.Check();
        vertex.W = 1.0;
    }

    figure.EdgeCount = reader.ReadInteger();
    reader.SkipLine();
    reader.Check();
    if (figure.EdgeCount > MaxEdges)
        throw InOutError(TooLargeMessage(figure.EdgeCount, "edges", MaxEdges));
    figure.Edges.resize(static_cast<std::size_t>(UsedCount(figure.EdgeCount)));
    for (TEdge& edge : figure.Edges) {
        edge.A = reader.ReadInteger();
        edge.B = reader.ReadInteger();
        reader.SkipLine();
        reader.Check();
    }

    // Every vertex number must name a vertex of this figure, so that nothing
    // later reads outside the vertex table. The file is read in full first:
    // a number that does not convert is reported before a number out of range.
    const std::int32_t vertices = UsedCount(figure.VertexCount);
    for (std::size_t e = 0; e < figure.Edges.size(); ++e) {
        for (const std::int32_t number : {figure.Edges[e].A, figure.Edges[e].B}) {
            if (number < 1 || number > vertices)
                throw InOutError("Edge " + std::to_string(e + 1) + " names vertex " + std::to_string(number) +
                                 ", which is not in the figure");
        }
    }
    return figure;
}

TFigure ReadFigureFile(const std::string& fileName)
{
    return ReadFigure(ReadWholeFile(fileName).View());
}

void LoadFigure(const std::string& fileName)
{
    TFigure figure = ReadFigureFile(fileName);
    ReplaceFigure(figure.VertexCount, std::move(figure.Vertices), figure.EdgeCount, std::move(figure.Edges));
    CurrentMatrix = IdentityMatrix;
    UpdateAll();
}
