#include "geometry/figure_loader.h"
#include "geometry/figure_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "comma_locale.h"
#include "failing_allocation.h"
#include "figure_builder.h"
#include "geometry/fp_checks.h"
#include "geometry/model.h"

using namespace std::string_literals;

// Readable values in failure messages.
static void PrintTo(const TVertex& v, std::ostream* os)
{
    *os << "(" << v.X << ", " << v.Y << ", " << v.W << ")";
}
static void PrintTo(const TEdge& e, std::ostream* os)
{
    *os << "(" << e.A << ", " << e.B << ")";
}

namespace {

namespace fs = std::filesystem;

struct FigureCase {
    const char* name;
    std::string bytes;  // the file's content; a fixture file is named by name
    std::int32_t vertexCount;
    std::vector<TVertex> vertices;
    std::int32_t edgeCount;
    std::vector<TEdge> edges;
};

void ExpectFigure(const TFigure& figure, const FigureCase& c)
{
    EXPECT_EQ(figure.VertexCount, c.vertexCount);
    EXPECT_EQ(figure.Vertices, c.vertices);
    EXPECT_EQ(figure.EdgeCount, c.edgeCount);
    EXPECT_EQ(figure.Edges, c.edges);
}

// The message of the error that reading the bytes raises; nullopt when it reads.
std::optional<std::string> ErrorOf(const std::string& bytes)
{
    try {
        ReadFigure(bytes);
    } catch (const InOutError& error) {
        return error.what();
    } catch (const FloatingPointError& error) {
        return error.what();
    }
    return std::nullopt;
}

std::string Fixture(const char* name)
{
    return std::string(AFFINELAB_TEST_DATA) + "/" + name;
}

const std::string WorkedExample = "4  vertices\n0 0\n2 0\n2 2\n0 2\n4  edges\n1 2\n2 3\n3 4\n4 1\n";

const std::vector<TVertex> WorkedExampleVertices = Points({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
const std::vector<TEdge> WorkedExampleEdges = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};

// ---------------------------------------------------------------------------
// Reading rules

const std::vector<FigureCase>& ReadingRuleCases()
{
    static const std::vector<FigureCase> cases = {
        {"worked example", WorkedExample, 4, WorkedExampleVertices, 4, WorkedExampleEdges},
        {"a third number on a vertex line is ignored",
         "1 vertex\n1.5 2.5 7\n0 edges\n",
         1,
         Points({{1.5, 2.5}}),
         0,
         {}},
        {"a group split over two lines",
         "2\n1.5\n2.5 x\n3 4\n1\n1 2\n",
         2,
         Points({{1.5, 2.5}, {3, 4}}),
         1,
         {{1, 2}}},
        {"blank lines, tabs and runs of spaces",
         "\n\n  2\t vertices\n\n\t1   \t2\n\n\n  3\n\t4\n\n1\n\n 2  \t 1\n",
         2,
         Points({{1, 2}, {3, 4}}),
         1,
         {{2, 1}}},
        {"NUL and other control codes separate numbers",
         "1\n1\0002\x01\n\x1f"
         "0\n"s,
         1,
         Points({{1, 2}}),
         0,
         {}},
        {"empty file", "", 0, {}, 0, {}},
        {"only separators", " \n\t\r\n  ", 0, {}, 0, {}},
        {"ends after two of three vertices", "3\n1 2\n3 4\n", 3, Points({{1, 2}, {3, 4}, {0, 0}}), 0, {}},
        {"ends inside a group", "2\n1 2\n3", 2, Points({{1, 2}, {3, 0}}), 0, {}},
        {"last line without a line end", "1\n5 6\n1\n1 1", 1, Points({{5, 6}}), 1, {{1, 1}}},
        {"CR LF line ends", "2\r\n1 2\r\n3 4\r\n1\r\n1 2\r\n", 2, Points({{1, 2}, {3, 4}}), 1, {{1, 2}}},
        {"a lone CR inside a line does not end it", "1\n1 2\r3 4\n0\n", 1, Points({{1, 2}}), 0, {}},
        {"Ctrl-Z ends the data",
         "1\n1 2\n\x1a"
         "1\n1 1\n",
         1,
         Points({{1, 2}}),
         0,
         {}},
        {"Ctrl-Z ends a number",
         "1\n1 2\x1a"
         "5\n1\n1 1\n",
         1,
         Points({{1, 2}}),
         0,
         {}},
        {"vertex count zero: the next number is the edge count",
         "0 vertices\n-7 edges\n1 2\n",
         0,
         {},
         -7,
         {}},
        {"negative vertex count is kept", "-3\n0\n", -3, {}, 0, {}},
        {"hexadecimal vertex numbers",
         "2\n0 0\n1 1\n2\n$1 0x2\nX2 x1\n",
         2,
         Points({{0, 0}, {1, 1}}),
         2,
         {{1, 2}, {2, 1}}},
    };
    return cases;
}

TEST(ReadFigure, ReadsFilesByTheReadingRules)
{
    for (const FigureCase& c : ReadingRuleCases()) {
        SCOPED_TRACE(c.name);
        ExpectFigure(ReadFigure(c.bytes), c);
    }
}

TEST(ReadFigure, ReadsFixturesWhoseBytesMatter)
{
    const FigureCase cases[] = {
        // The first skip consumes the rest of the file: every later number is 0.
        {"cr_only_line_ends.txt", "", 3, Points({{0, 0}, {0, 0}, {0, 0}}), 0, {}},
        {"ctrl_z_in_middle.txt", "", 2, Points({{1, 2}, {3, 4}}), 0, {}},
        // Runs cut at 32 characters for an integer and 64 for a real, the
        // remainder read as the next number.
        {"long_runs.txt", "", 2, Points({{1.5, 2.5}, {3, 4}}), 1, {{1, 2}}},
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFigure(ReadFigureFile(Fixture(c.name)), c);
    }

    // The UTF-8 byte-order mark makes the first run "\xEF\xBB\xBF" "3".
    try {
        ReadFigureFile(Fixture("byte_order_mark.txt"));
        ADD_FAILURE() << "a file with a byte-order mark was read";
    } catch (const InOutError& error) {
        EXPECT_STREQ(error.what(), "Invalid numeric input");
    }
}

struct IntegerCase {
    const char* text;
    std::optional<std::int32_t> value;
    const char* message;  // when value is empty
};

// Integers are read as the vertex count, the one place where every 32-bit
// value can be seen: a negative one is kept, a large one is named in the refusal.
TEST(ReadFigure, ReadsIntegers)
{
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    const char* const invalid = "Invalid numeric input";
    const char* const tooLarge = "Число вершин в фигуре — 2147483647; загрузить можно не более 1000000";
    const IntegerCase cases[] = {
        {"7", 7, nullptr},
        {"+7", 7, nullptr},
        {"-7", -7, nullptr},
        {"007", 7, nullptr},
        {"-0", 0, nullptr},
        {"-2147483648", Min, nullptr},
        {"2147483647", std::nullopt, tooLarge},
        {"+2147483647", std::nullopt, tooLarge},
        {"2147483648", std::nullopt, invalid},
        {"-2147483649", std::nullopt, invalid},
        {"99999999999999999999", std::nullopt, invalid},
        {"$FFFFFFFF", -1, nullptr},
        {"xfffffffe", -2, nullptr},
        {"$80000000", Min, nullptr},
        {"0X80000000", Min, nullptr},
        {"$7FFFFFFF", std::nullopt, tooLarge},
        {"0x1F", 31, nullptr},
        {"0X1f", 31, nullptr},
        {"x10", 16, nullptr},
        {"X10", 16, nullptr},
        {"$0", 0, nullptr},
        {"$00000000000000000000000000000A", 10, nullptr},  // leading zeros are not significant
        {"$100000000", std::nullopt, invalid},             // nine significant digits
        {"$", std::nullopt, invalid},
        {"0x", std::nullopt, invalid},
        {"$G", std::nullopt, invalid},
        {"-$1", std::nullopt, invalid},
        {"+0x1", std::nullopt, invalid},
        {"0x-1", std::nullopt, invalid},
        {"4.0", std::nullopt, invalid},
        {"1e3", std::nullopt, invalid},
        {"1,5", std::nullopt, invalid},
        {"12a", std::nullopt, invalid},
        {"+", std::nullopt, invalid},
        {"-", std::nullopt, invalid},
        {"--1", std::nullopt, invalid},
        {"7\xC2\xA0", std::nullopt, invalid},  // a no-break space is not a separator
        {"7\x7f", std::nullopt, invalid},      // nor is DEL
        // 32 characters are one integer; the 33rd starts the next number, which
        // the line skip discards.
        {"00000000000000000000000000000002"
         "9",
         2, nullptr},
        {"0000000000000000000000000000000"
         "5"
         "-1",
         5, nullptr},
    };
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string bytes = std::string(c.text) + " vertices\n";
        if (!c.value) {
            EXPECT_EQ(ErrorOf(bytes), c.message);
            continue;
        }
        const TFigure figure = ReadFigure(bytes);
        EXPECT_EQ(figure.VertexCount, *c.value);
        EXPECT_EQ(figure.Vertices.size(), static_cast<std::size_t>(UsedCount(*c.value)));
        EXPECT_EQ(figure.EdgeCount, 0);
    }
}

struct RealCase {
    const char* text;
    std::optional<double> value;
    const char* message;  // when value is empty
};

// Reals are read as the X of a single vertex; the results are exact.
TEST(ReadFigure, ReadsReals)
{
    const char* const invalid = "Invalid numeric input";
    const char* const overflow = "Floating point overflow";
    const RealCase cases[] = {
        {"+2", 2.0, nullptr},
        {"2.", 2.0, nullptr},
        {".5", 0.5, nullptr},
        {"-1.5e2", -150.0, nullptr},
        {"1E3", 1000.0, nullptr},
        {"1e+2", 100.0, nullptr},
        {"25e-1", 2.5, nullptr},
        {"00012.50", 12.5, nullptr},
        {"0.1", 0.1, nullptr},
        {"-0", -0.0, nullptr},
        {"1.7976931348623157e308", std::numeric_limits<double>::max(), nullptr},
        {"4.9e-324", std::numeric_limits<double>::denorm_min(), nullptr},
        {"1e-400", 0.0, nullptr},
        {"-1e-400", -0.0, nullptr},
        // Correct rounding: 2^53 + 1 lies halfway and goes to the even neighbour,
        // anything beyond the halfway point goes up.
        {"9007199254740993", 9007199254740992.0, nullptr},
        {"9007199254740993.0000000000000000000000000000001", 9007199254740994.0, nullptr},
        {"0.1000000000000000055511151231257827021181583404541015625", 0.1, nullptr},
        {"1e999", std::nullopt, overflow},
        {"-1e999", std::nullopt, overflow},
        {"1.8e308", std::nullopt, overflow},
        {"1e", std::nullopt, invalid},
        {"1e+", std::nullopt, invalid},
        {"-", std::nullopt, invalid},
        {"+", std::nullopt, invalid},
        {".", std::nullopt, invalid},
        {"-.", std::nullopt, invalid},
        {".e1", std::nullopt, invalid},
        {"e5", std::nullopt, invalid},
        {"1,5", std::nullopt, invalid},
        {"1.5.", std::nullopt, invalid},
        {"1e5.0", std::nullopt, invalid},
        {"--1", std::nullopt, invalid},
        {"+-1", std::nullopt, invalid},
        {"-+1", std::nullopt, invalid},
        {"inf", std::nullopt, invalid},
        {"-infinity", std::nullopt, invalid},
        {"nan", std::nullopt, invalid},
        {"0x10", std::nullopt, invalid},
        {"1.5f", std::nullopt, invalid},
        {"1d2", std::nullopt, invalid},
        {"1.5\xC2\xA0", std::nullopt, invalid},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string bytes = "1\n"s + c.text + " 0\n0\n";
        if (!c.value) {
            EXPECT_EQ(ErrorOf(bytes), c.message);
            continue;
        }
        const TFigure figure = ReadFigure(bytes);
        ASSERT_EQ(figure.Vertices.size(), 1u);
        EXPECT_EQ(figure.Vertices[0].X, *c.value);
        EXPECT_EQ(std::signbit(figure.Vertices[0].X), std::signbit(*c.value));
        EXPECT_EQ(figure.Vertices[0].Y, 0.0);
        EXPECT_EQ(figure.Vertices[0].W, 1.0);
    }
}

TEST(ReadFigure, OverflowIsAFloatingPointError)
{
    try {
        ReadFigure("1\n0 1e999\n0\n");
        ADD_FAILURE() << "1e999 was read";
    } catch (const FloatingPointError& error) {
        EXPECT_EQ(error.Kind(), FpErrorKind::Overflow);
        EXPECT_STREQ(error.what(), "Floating point overflow");
    }
}

// The comma locale must change nothing: neither the separator nor the numbers
// that need more than the fast conversion.
TEST(ReadFigure, IgnoresTheLocale)
{
    std::optional<std::string> errors[3];
    std::optional<TFigure> figure;
    {
        const CommaLocale comma;
        ASSERT_TRUE(comma.Ok()) << "the comma locale could not be set";
        errors[0] = ErrorOf("1\n1.5 1e-400\n0\n");
        errors[1] = ErrorOf("1\n1.5e999 0\n0\n");
        errors[2] = ErrorOf("1\n1,5 0\n0\n");
        figure = ReadFigure("1\n1.5 -1e-400\n0\n");
    }
    EXPECT_EQ(errors[0], std::nullopt);
    EXPECT_EQ(errors[1], "Floating point overflow");
    EXPECT_EQ(errors[2], "Invalid numeric input");
    EXPECT_EQ(figure->Vertices, Points({{1.5, 0.0}}));
    EXPECT_TRUE(std::signbit(figure->Vertices[0].Y));
}

// ---------------------------------------------------------------------------
// Refusals of numbers and figures

TEST(ReadFigure, RefusesBadStatementsAndFigures)
{
    const std::pair<const char*, std::string> cases[] = {
        // The first failing number of a statement decides; the rest is not converted.
        {"1\n1,5 1e999\n0\n", "Invalid numeric input"},
        {"1\n1e999 1,5\n0\n", "Floating point overflow"},
        {"4.0 vertices\n", "Invalid numeric input"},
        {"2\n0 0\n1 1\n4.0\n", "Invalid numeric input"},
        {"2\n0 0\n1 1\n2\n1 2\n2 x\n", "Invalid numeric input"},
        // Numbers are checked before the vertex numbers they give.
        {"2\n0 0\n1 1\n2\n1 5\n2 x\n", "Invalid numeric input"},
        // Counts beyond the tables.
        {"1000001 vertices\n", "Число вершин в фигуре — 1000001; загрузить можно не более 1000000"},
        {"0\n1000001 edges\n", "Число рёбер в фигуре — 1000001; загрузить можно не более 1000000"},
        // Vertex numbers that name no vertex of the figure.
        {"2\n0 0\n1 1\n3\n1 2\n2 1\n2 3\n", "Ребро 3 ссылается на вершину 3, которой нет в фигуре"},
        {"2\n0 0\n1 1\n1\n0 1\n", "Ребро 1 ссылается на вершину 0, которой нет в фигуре"},
        {"2\n0 0\n1 1\n1\n1 -1\n", "Ребро 1 ссылается на вершину -1, которой нет в фигуре"},
        {"1\n0 0\n1\n1 $FFFFFFFF\n", "Ребро 1 ссылается на вершину -1, которой нет в фигуре"},
        {"-2\n1\n1 1\n", "Ребро 1 ссылается на вершину 1, которой нет в фигуре"},
        {"2\n0 0\n1 1\n2\n1 2\n", "Ребро 2 ссылается на вершину 0, которой нет в фигуре"},
        {"0\n1000000 edges\n", "Ребро 1 ссылается на вершину 0, которой нет в фигуре"},
    };
    for (const auto& [bytes, message] : cases) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(ErrorOf(bytes), message);
    }
}

TEST(ReadFigure, ReadsAFigureAtTheVertexLimit)
{
    const TFigure figure = ReadFigure("1000000 vertices\n");
    EXPECT_EQ(figure.VertexCount, MaxVertices);
    ASSERT_EQ(figure.Vertices.size(), static_cast<std::size_t>(MaxVertices));
    EXPECT_EQ(figure.Vertices.back(), (TVertex{0.0, 0.0, 1.0}));
    EXPECT_EQ(figure.EdgeCount, 0);
}

// ---------------------------------------------------------------------------
// Reading through a byte source

// Gives the bytes at most step at a time, as a slow file system might.
class TCutSource final : public TByteSource {
public:
    TCutSource(std::string_view bytes, std::size_t step) : rest_(bytes), step_(step) {}

    std::size_t Read(char* buffer, std::size_t size) override
    {
        const std::size_t count = rest_.copy(buffer, std::min(size, step_));
        rest_.remove_prefix(count);
        return count;
    }

private:
    std::string_view rest_;
    std::size_t step_;
};

// Gives the start and then the filler over and over, without end. A reader
// that goes on for more than Limit bytes would never stop: that is an error.
class TEndlessSource final : public TByteSource {
public:
    static constexpr std::size_t Limit = std::size_t{1} << 20;

    TEndlessSource(std::string start, std::string filler)
        : start_(std::move(start)),
          filler_(std::move(filler))
    {
    }

    std::size_t Read(char* buffer, std::size_t size) override
    {
        if (given_ >= Limit)
            throw std::logic_error("the reader went on past " + std::to_string(Limit) + " bytes");
        for (std::size_t i = 0; i < size; ++i, ++given_)
            buffer[i] =
                given_ < start_.size() ? start_[given_] : filler_[(given_ - start_.size()) % filler_.size()];
        return size;
    }

private:
    std::string start_;
    std::string filler_;
    std::size_t given_ = 0;
};

// What a reading gives: the figure, or the message of the refusal.
struct Outcome {
    std::optional<TFigure> figure;
    std::string message;

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

void PrintTo(const Outcome& outcome, std::ostream* os)
{
    if (!outcome.figure) {
        *os << "refused: " << outcome.message;
        return;
    }
    const TFigure& figure = *outcome.figure;
    *os << figure.VertexCount << " vertices, " << figure.EdgeCount << " edges";
    if (!figure.Vertices.empty())
        *os << ", the last vertex " << ::testing::PrintToString(figure.Vertices.back());
    if (!figure.Edges.empty())
        *os << ", the last edge " << ::testing::PrintToString(figure.Edges.back());
}

Outcome OutcomeOf(TByteSource& source)
{
    try {
        return {ReadFigure(source), ""};
    } catch (const InOutError& error) {
        return {std::nullopt, error.what()};
    } catch (const FloatingPointError& error) {
        return {std::nullopt, error.what()};
    }
}

Outcome OutcomeOf(std::string_view bytes)
{
    TMemorySource source(bytes);
    return OutcomeOf(source);
}

std::string FileBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// However the source cuts the bytes into reads, a number or a line end split
// between two reads included, the outcome is that of the bytes read whole.
TEST(ReadFigure, ReadsTheSameHoweverTheBytesAreCut)
{
    std::vector<std::pair<std::string, std::string>> inputs;  // name, bytes
    for (const FigureCase& c : ReadingRuleCases())
        inputs.emplace_back(c.name, c.bytes);
    for (const char* folder : {AFFINELAB_TEST_DATA, AFFINELAB_SAMPLE_DATA}) {
        // The files only: the sample folder holds the built-in tasks' folder too.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file())
                inputs.emplace_back(entry.path().filename().string(), FileBytes(entry.path()));
    }
    for (const char* refused : {"1\n1,5 1e999\n0\n", "1\n1e999 1,5\n0\n", "2\n0 0\n1 1\n2\n1 2\n2 x\n",
                                "2\n0 0\n1 1\n1\n1 3\n", "0000000000000000000000000000000001x\n"})
        inputs.emplace_back(refused, refused);

    for (const auto& [name, bytes] : inputs) {
        SCOPED_TRACE(name);
        const Outcome whole = OutcomeOf(bytes);
        for (const std::size_t step : {1, 2, 3, 7, 31, 32, 33, 64, 65}) {
            SCOPED_TRACE("reads of " + std::to_string(step));
            TCutSource source(bytes, step);
            EXPECT_EQ(OutcomeOf(source), whole);
        }
    }
}

std::string Joined(std::initializer_list<std::string_view> parts)
{
    std::string joined;
    for (const std::string_view part : parts)
        joined += part;
    return joined;
}

// A figure larger than the reader's buffer, written in every way the reading
// rules allow; the text after its first line, which the test makes longer
// and longer so that each way of writing a group meets the end of the buffer.
std::pair<std::string, TFigure> LargeFigure()
{
    constexpr std::int32_t Count = 4000;
    const auto text = [](auto number) {
        char digits[32];
        return std::string(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
    };
    TFigure figure{Count, {}, Count, {}};
    std::string bytes;
    for (std::int32_t i = 0; i < Count; ++i) {
        const double x = i + 0.5;
        const double y = -0.25 * i;
        figure.Vertices.push_back({x, y, 1.0});
        const std::string xs = text(x);
        const std::string ys = text(y);
        const std::string zeros(64 - xs.size(), '0');
        const std::string lines[] = {
            Joined({xs, " ", ys, "\n"}),
            Joined({xs, " ", ys, "\r\n"}),
            Joined({xs, "\n", ys, " and the rest of the line\n"}),
            Joined({zeros, xs, ys, "\n"}),           // cut at 64: the rest is Y
            Joined({"\t", xs, "\r", ys, " 7 8\n"}),  // a lone CR separates
            Joined({"\n\n  ", xs, "  \t", ys, "\n"}),
        };
        bytes += lines[i % std::size(lines)];
    }
    bytes += std::to_string(Count) + " edges\r\n";
    for (std::int32_t i = 0; i < Count; ++i) {
        const std::int32_t a = i + 1;
        const std::int32_t b = a % Count + 1;
        figure.Edges.push_back({a, b});
        const std::string as = text(a);
        const std::string bs = text(b);
        const std::string zeros(32 - as.size(), '0');
        char hex[32];
        std::snprintf(hex, sizeof hex, "$%X x%x\n", static_cast<unsigned>(a), static_cast<unsigned>(b));
        const std::string lines[] = {
            Joined({as, " ", bs, "\n"}),
            Joined({as, " ", bs, "\r\n"}),
            Joined({zeros, as, bs, "\n"}),  // cut at 32: the rest is B
            hex,
            Joined({as, "\n", bs, "\n"}),
        };
        bytes += lines[i % std::size(lines)];
    }
    return {bytes, figure};
}

TEST(ReadFigure, ReadsNumbersAndLineEndsAcrossTheEndOfItsBuffer)
{
    const auto [rest, figure] = LargeFigure();
    ASSERT_GT(rest.size(), std::size_t{2} << 16) << "the figure must fill the buffer more than twice";
    const Outcome expected{figure, ""};
    // Wider than the bytes of one round of the ways of writing a group.
    for (std::size_t shift = 0; shift < 256; ++shift) {
        SCOPED_TRACE("first line longer by " + std::to_string(shift));
        const std::string bytes =
            Joined({std::to_string(figure.VertexCount), " vertices ", std::string(shift, '.'), "\n", rest});
        EXPECT_EQ(OutcomeOf(bytes), expected);
        if (shift % 64 == 0) {
            TCutSource odd(bytes, 4093);
            EXPECT_EQ(OutcomeOf(odd), expected);
        }
        if (shift == 0) {
            TCutSource single(bytes, 1);
            EXPECT_EQ(OutcomeOf(single), expected);
        }
    }
}

// The reading stops where the reading rules stop; what follows is never read,
// so it may be endless. Each outcome is that of the start alone.
TEST(ReadFigure, ReadsNoFurtherThanTheFormat)
{
    const struct {
        const char* name;
        std::string start;
        std::string filler;
        const char* message;  // nullptr: a figure
    } cases[] = {
        {"a figure, then more lines", WorkedExample, "1 2\n", nullptr},
        {"a figure, then no line end", WorkedExample, "1 2 ", nullptr},
        {"a bad first number, then zeros", "x", "\0"s, "Invalid numeric input"},
        {"a bad first number, then no line end", "x", " no line end", "Invalid numeric input"},
        {"a bad coordinate", "2\n1 2\n1,5", " 0 ", "Invalid numeric input"},
        {"a bad vertex number", "2\n1 2\n3 4\n1\n1 ?", " ", "Invalid numeric input"},
        {"a real too large", "1\n1e999", " ", "Floating point overflow"},
        {"Ctrl-Z", "1\n1 2\n\x1a", "1\n", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TEndlessSource endless(c.start, c.filler);
        const Outcome outcome = OutcomeOf(endless);
        EXPECT_EQ(outcome.message, c.message ? c.message : "");
        EXPECT_EQ(outcome, OutcomeOf(c.start));
    }
}

// ---------------------------------------------------------------------------
// Files

class FigureFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetModelToProgramStart();
        static int serial = 0;
        folder_ = fs::temp_directory_path() /
                  ("affinelab_loader_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        fs::create_directories(folder_);
    }

    void TearDown() override
    {
        std::error_code ignored;
        fs::permissions(folder_ / "locked.txt", fs::perms::owner_all, ignored);
        fs::remove_all(folder_, ignored);
        ResetModelToProgramStart();
    }

    std::string Write(const std::string& name, const std::string& bytes)
    {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    static std::string MessageOfReading(const std::string& fileName)
    {
        try {
            ReadFigureFile(fileName);
        } catch (const InOutError& error) {
            return error.what();
        }
        return "(read without error)";
    }

    fs::path folder_;
};

TEST_F(FigureFiles, ReportsFilesThatCannotBeRead)
{
    Write("plain.txt", WorkedExample);
    fs::create_symlink("loop", folder_ / "loop");
    const std::string base = folder_.string();
    const struct {
        const char* name;
        std::string fileName;
        std::string message;
    } files[] = {
        {"missing file", base + "/absent.txt", "File not found"},
        {"missing file, relative name", "affinelab-absent-figure.txt", "File not found"},
        {"empty name", "", "File not found"},
        {"missing folder", base + "/no_folder/figure.txt", "Invalid filename"},
        {"missing folders", base + "/no/folder/figure.txt", "Invalid filename"},
        {"a file named as a folder", base + "/plain.txt/figure.txt", "Invalid filename"},
        {"name too long", base + "/" + std::string(300, 'n') + ".txt", "Invalid filename"},
        {"a folder named as the file", base, "File access denied"},
        {"symbolic link loop", base + "/loop", "I/O error " + std::to_string(ELOOP)},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(MessageOfReading(f.fileName), f.message);
    }
    ExpectFigure(ReadFigureFile(base + "/plain.txt"),
                 {"plain", "", 4, WorkedExampleVertices, 4, WorkedExampleEdges});
}

// Runs the work in a child process and gives the text it returns, or the
// message of what it threw; the test's own process is left as it was.
std::string InChild(const std::function<std::string()>& work)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return "(no pipe)";
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return "(no child)";
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string text;
        try {
            text = work();
        } catch (const std::exception& error) {
            text = error.what();
        }
        const ssize_t written = ::write(pipeEnds[1], text.data(), text.size());
        ::_exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return text;
}

// The message of reading a file as an ordinary user. Root reads files whatever
// their permissions, so there the reading runs in a child that has become the
// unprivileged user "nobody" (65534).
std::string MessageOfReadingAsAUser(const std::string& fileName)
{
    if (::geteuid() != 0) {
        try {
            ReadFigureFile(fileName);
        } catch (const InOutError& error) {
            return error.what();
        }
        return "(read without error)";
    }
    return InChild([&] {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            return std::string("(could not become an ordinary user)");
        ReadFigureFile(fileName);
        return std::string("(read without error)");
    });
}

TEST_F(FigureFiles, ReportsAFileWithoutReadPermission)
{
    const std::string locked = Write("locked.txt", WorkedExample);
    // The folder may be entered by anyone; only the file itself is locked.
    fs::permissions(fs::path(locked).parent_path(), fs::perms::owner_all | fs::perms::others_exec);
    fs::permissions(locked, fs::perms::none);
    EXPECT_EQ(MessageOfReadingAsAUser(locked), "File access denied");
    // The same file readable by all: the refusal above was the file's own.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::others_read);
    EXPECT_EQ(MessageOfReadingAsAUser(locked), "(read without error)");
}

TEST_F(FigureFiles, ReportsTooManyOpenFiles)
{
    const std::string name = Write("figure.txt", WorkedExample);
    // With the limit at the lowest free descriptor, the next open must fail.
    const int lowest = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(lowest, 0);
    ::close(lowest);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit lowered = saved;
    lowered.rlim_cur = static_cast<rlim_t>(lowest);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    // Only the reading runs at the limit; the error is looked at once the limit
    // is lifted, since the sanitizers' checks of it need descriptors of their own.
    std::exception_ptr failure;
    try {
        ReadFigureFile(name);
    } catch (...) {
        failure = std::current_exception();
    }
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    ASSERT_TRUE(failure) << "the file was read with no descriptor free";
    try {
        std::rethrow_exception(failure);
    } catch (const InOutError& error) {
        EXPECT_STREQ(error.what(), "Too many open files");
    }
}

// Neither opening nor reading may wait: a file that would make them wait ends
// the test's process by the alarm instead of hanging it.
class AlarmGuard {
public:
    explicit AlarmGuard(unsigned seconds) { ::alarm(seconds); }
    AlarmGuard(const AlarmGuard&) = delete;
    AlarmGuard& operator=(const AlarmGuard&) = delete;
    ~AlarmGuard() { ::alarm(0); }
};

TEST_F(FigureFiles, RefusesWhatIsNotAPlainFileAtOnce)
{
    const std::string base = folder_.string();
    const std::string pipe = base + "/pipe.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string socketName = base + "/socket.txt";
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketName.size(), sizeof address.sun_path);
    socketName.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The start-up figure's name, typed in the dialog or left as a link.
    const std::string link = base + "/House.txt";
    fs::create_symlink("/dev/zero", link);

    const struct {
        const char* name;
        std::string fileName;
        std::string message;
    } files[] = {
        {"endless zeros", "/dev/zero", "«/dev/zero» — устройство, а не файл фигуры"},
        {"endless random bytes", "/dev/urandom", "«/dev/urandom» — устройство, а не файл фигуры"},
        {"an empty device", "/dev/null", "«/dev/null» — устройство, а не файл фигуры"},
        {"a link to a device", link, "«" + link + "» — устройство, а не файл фигуры"},
        {"a named pipe without a writer", pipe, "«" + pipe + "» — именованный канал, а не файл фигуры"},
        {"a socket", socketName, "«" + socketName + "» — сокет, а не файл фигуры"},
        {"a folder", base, "File access denied"},
    };
    {
        const AlarmGuard alarm(30);
        for (const auto& f : files) {
            SCOPED_TRACE(f.name);
            EXPECT_EQ(MessageOfReading(f.fileName), f.message);
        }
    }
    ::close(listening);
}

// A number from a line "<key>: <number> ..." of a file under /proc/self; -1
// where there is none.
long long ProcNumber(const char* file, const std::string& key)
{
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(key + ":"))
            return std::stoll(line.substr(key.size() + 1));
    }
    return -1;
}

// A 4 GiB file, all of it a hole after its first bytes: the load reads only
// the bytes the figure needs, and the memory it takes is the figure's.
TEST_F(FigureFiles, ReadsOfAHugeFileOnlyWhatTheFigureNeeds)
{
    constexpr off_t HugeSize = off_t{4} << 30;
    constexpr long long ReadLimit = 1 << 20;      // bytes
    constexpr long long MemoryLimit = 200 << 10;  // KiB
    const struct {
        const char* name;
        std::string start;
        std::string outcome;
    } cases[] = {
        {"a small figure", WorkedExample, "4 vertices, 4 edges"},
        {"a bad first number", "x", "Invalid numeric input"},
        {"a bad coordinate", "3\n1 2\n1,5 0\n", "Invalid numeric input"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = Write("huge.txt", c.start);
        ASSERT_EQ(::truncate(name.c_str(), HugeSize), 0);
        // In a child, whose peak of resident memory starts at what it has at
        // the fork; the bytes read are those that read(2) gave.
        const std::string report = InChild([&] {
            const long long resident = ProcNumber("/proc/self/status", "VmRSS");
            const long long readBefore = ProcNumber("/proc/self/io", "rchar");
            std::string outcome;
            try {
                LoadFigure(name);
                outcome = std::to_string(VertexCount) + " vertices, " + std::to_string(EdgeCount) + " edges";
            } catch (const InOutError& error) {
                outcome = error.what();
            }
            const long long peak = ProcNumber("/proc/self/status", "VmHWM");
            const long long readAfter = ProcNumber("/proc/self/io", "rchar");
            if (resident < 0 || peak < 0 || readBefore < 0 || readAfter < 0)
                return std::string("(no figures of memory and input in /proc/self)");
            return outcome + "\n" + std::to_string(readAfter - readBefore) + "\n" +
                   std::to_string(peak - resident);
        });
        std::istringstream lines(report);
        std::string outcome;
        long long bytesRead = -1;
        long long memoryGrowth = -1;
        std::getline(lines, outcome);
        lines >> bytesRead >> memoryGrowth;
        EXPECT_EQ(outcome, c.outcome) << report;
        EXPECT_GE(bytesRead, 0) << report;
        EXPECT_LT(bytesRead, ReadLimit) << "bytes read";
        EXPECT_GE(memoryGrowth, 0) << report;
        EXPECT_LT(memoryGrowth, MemoryLimit) << "KiB of resident memory taken by the load";
    }
}

// Every large allocation of a load fails in its turn, as on a machine out of
// memory: the figure's tables as they are read, then the model's tables.
TEST_F(FigureFiles, RunningOutOfMemoryIsReportedAndKeepsTheFigure)
{
    LoadFigure(Write("square.txt", WorkedExample));
    const TFigure shown{VertexCount, SourceVertices, EdgeCount, Edges};
    const std::vector<TVertex> current = CurrentVertices;
    const TMatrix matrix = {{{0, 1, 0}, {-1, 0, 0}, {3, 4, 1}}};
    CurrentMatrix = matrix;
    int refreshes = 0;
    SetDisplaySteps([&] { ++refreshes; }, [&] { ++refreshes; });

    // Each table of this figure needs a large allocation.
    constexpr std::int32_t Vertices = 50'000;
    constexpr std::int32_t EdgeTotal = 150'000;
    static_assert(Vertices * sizeof(TVertex) >= LargeAllocation &&
                  EdgeTotal * sizeof(TEdge) >= LargeAllocation);
    std::string bytes = std::to_string(Vertices) + "\n";
    for (std::int32_t i = 0; i < Vertices; ++i)
        bytes += "1 2\n";
    bytes += std::to_string(EdgeTotal) + "\n";
    for (std::int32_t i = 0; i < EdgeTotal; ++i)
        bytes += "1 1\n";
    const std::string large = Write("large.txt", bytes);

    for (int failing = 1;; ++failing) {
        SCOPED_TRACE("large allocation " + std::to_string(failing) + " fails");
        ASSERT_LT(failing, 100) << "the allocations never ran out";
        std::string message = "(loaded)";
        LargeAllocationsBeforeFailure = failing;
        try {
            LoadFigure(large);
        } catch (const std::exception& error) {
            message = error.what();
        }
        const bool failed = LargeAllocationsBeforeFailure == 0;
        LargeAllocationsBeforeFailure = 0;
        if (!failed) {
            // Every large allocation has failed once; now all of them succeed.
            EXPECT_GT(failing, 1) << "no allocation could be made to fail";
            EXPECT_EQ(message, "(loaded)");
            EXPECT_EQ(VertexCount, Vertices);
            EXPECT_EQ(EdgeCount, EdgeTotal);
            EXPECT_EQ(CurrentMatrix, IdentityMatrix);
            break;
        }
        EXPECT_EQ(message, "Не хватает памяти, чтобы загрузить фигуру");
        EXPECT_EQ((TFigure{VertexCount, SourceVertices, EdgeCount, Edges}), shown);
        EXPECT_EQ(CurrentVertices, current);
        EXPECT_EQ(CurrentMatrix, matrix);
        EXPECT_EQ(refreshes, 0);
    }
}

TEST_F(FigureFiles, LoadReplacesTheFigureResetsTheMatrixAndRefreshes)
{
    const FigureCase cases[] = {
        {"worked example", WorkedExample, 4, WorkedExampleVertices, 4, WorkedExampleEdges},
        {"empty file", "", 0, {}, 0, {}},
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = Write("figure.txt", c.bytes);
        CurrentMatrix = TMatrix{{{2, 0, 0}, {0, 2, 0}, {5, 5, 1}}};
        std::vector<std::string> steps;
        std::vector<TVertex> drawn;
        SetDisplaySteps(
            [&] {
                steps.push_back("draw");
                drawn.assign(CurrentVertices.begin(), CurrentVertices.begin() + UsedCount(VertexCount));
            },
            [&] { steps.push_back("show"); });

        LoadFigure(name);

        EXPECT_EQ(CurrentMatrix, IdentityMatrix);
        EXPECT_EQ(VertexCount, c.vertexCount);
        EXPECT_EQ(SourceVertices, c.vertices);
        EXPECT_EQ(EdgeCount, c.edgeCount);
        EXPECT_EQ(Edges, c.edges);
        EXPECT_GE(CurrentVertices.size(), std::max<std::size_t>(c.vertices.size(), 1));
        EXPECT_GE(ScreenVertices.size(), std::max<std::size_t>(c.vertices.size(), 1));
        EXPECT_EQ(steps, (std::vector<std::string>{"draw", "show"}));
        // The view was drawn from the loaded figure under the identity.
        EXPECT_EQ(drawn, c.vertices);
    }
}

TEST_F(FigureFiles, AFailedLoadLeavesTheModelAsItWas)
{
    LoadFigure(Write("square.txt", WorkedExample));
    CurrentMatrix = TMatrix{{{0, 1, 0}, {-1, 0, 0}, {3, 4, 1}}};
    UpdateAll();
    const std::int32_t vertexCount = VertexCount;
    const std::int32_t edgeCount = EdgeCount;
    const std::vector<TVertex> source = SourceVertices;
    const std::vector<TVertex> current = CurrentVertices;
    const std::vector<TEdge> edges = Edges;
    const TMatrix matrix = CurrentMatrix;
    int refreshes = 0;
    SetDisplaySteps([&] { ++refreshes; }, [&] { ++refreshes; });

    const struct {
        const char* name;
        std::string bytes;
    } failures[] = {
        {"bad vertex count", "4.0\n"},
        {"bad third vertex", "3\n9 9\n8 8\n1,5 0\n0\n"},
        {"bad edge count", "2\n9 9\n8 8\nx\n"},
        {"bad second edge", "2\n9 9\n8 8\n2\n1 2\n2 ?\n"},
        {"overflow in second vertex", "2\n9 9\n1e999 0\n0\n"},
        {"vertex count above the limit", "1000001\n"},
        {"edge count above the limit", "1\n9 9\n1000001\n"},
        {"edge naming a missing vertex", "2\n9 9\n8 8\n1\n1 3\n"},
        {"file ending inside the edges", "2\n9 9\n8 8\n2\n1 2\n"},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        EXPECT_THROW(LoadFigure(Write("bad.txt", f.bytes)), std::runtime_error);
        EXPECT_EQ(VertexCount, vertexCount);
        EXPECT_EQ(EdgeCount, edgeCount);
        EXPECT_EQ(SourceVertices, source);
        EXPECT_EQ(CurrentVertices, current);
        EXPECT_EQ(Edges, edges);
        EXPECT_EQ(CurrentMatrix, matrix);
        EXPECT_EQ(refreshes, 0);
    }
    EXPECT_THROW(LoadFigure((folder_ / "absent.txt").string()), InOutError);
    EXPECT_EQ(VertexCount, vertexCount);
    EXPECT_EQ(SourceVertices, source);
    EXPECT_EQ(CurrentMatrix, matrix);
    EXPECT_EQ(refreshes, 0);
}

// Every bundled figure loads, and draws every vertex it has: each one is the
// end of some edge.
TEST_F(FigureFiles, EveryBundledFigureLoads)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(AFFINELAB_SAMPLE_DATA)) {
        // A lesson beside the figures is no figure file (tests/tst_form1_lessons.cpp opens it).
        if (!entry.is_regular_file() || entry.path().extension() == ".affinelab")
            continue;
        const std::string name = entry.path().filename().string();
        names.insert(name);
        SCOPED_TRACE(name);
        ASSERT_NO_THROW(LoadFigure(entry.path().string()));
        EXPECT_GT(VertexCount, 0);
        EXPECT_GT(EdgeCount, 0);
        std::set<std::int32_t> ends;
        for (const TEdge& edge : Edges) {
            ends.insert(edge.A);
            ends.insert(edge.B);
            EXPECT_NE(edge.A, edge.B);
        }
        EXPECT_EQ(ends.size(), static_cast<std::size_t>(VertexCount));
        if (name == "House.txt") {
            EXPECT_GE(VertexCount, 5);
            EXPECT_LE(VertexCount, 8);
        }
        if (name == "Square.txt") {
            EXPECT_EQ(SourceVertices, Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
        }
    }
    for (const char* expected : {"House.txt", "Square.txt", "Triangle.txt", "LetterF.txt"})
        EXPECT_EQ(names.count(expected), 1u) << expected;
}

}  // namespace
