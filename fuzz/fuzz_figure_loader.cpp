// Any bytes as a figure file: ReadFigure either returns a figure that the model
// can hold safely or refuses with one of its own errors and a message, and
// does so however its source cuts the bytes into reads.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <variant>

#include "finding.h"
#include "geometry/figure_loader.h"
#include "geometry/figure_reader.h"
#include "geometry/fp_checks.h"
#include "geometry/model.h"

namespace {

// What the window relies on before it loops over a loaded figure.
void CheckFigure(const TFigure& figure)
{
    Require(figure.VertexCount <= MaxVertices, "vertex count above the limit");
    Require(figure.EdgeCount <= MaxEdges, "edge count above the limit");
    Require(figure.Vertices.size() == static_cast<std::size_t>(UsedCount(figure.VertexCount)),
            "vertex table does not match the vertex count");
    Require(figure.Edges.size() == static_cast<std::size_t>(UsedCount(figure.EdgeCount)),
            "edge table does not match the edge count");
    for (const TVertex& vertex : figure.Vertices) {
        Require(vertex.W == 1.0, "a loaded vertex has W other than 1");
        Require(std::isfinite(vertex.X) && std::isfinite(vertex.Y), "a loaded coordinate is not finite");
    }
    for (const TEdge& edge : figure.Edges) {
        Require(edge.A >= 1 && edge.A <= figure.VertexCount, "edge start names no vertex");
        Require(edge.B >= 1 && edge.B <= figure.VertexCount, "edge end names no vertex");
    }
}

// A figure, or the message of the refusal.
using Outcome = std::variant<TFigure, std::string>;

// Gives the bytes in reads of random lengths, mostly a few bytes, sometimes
// hundreds. The lengths come from a generator seeded by the bytes themselves,
// so that each input is cut the same way on every run.
class TRandomCutSource final : public TByteSource {
public:
    explicit TRandomCutSource(std::string_view bytes) : rest_(bytes)
    {
        // FNV-1a.
        for (const char c : bytes)
            state_ = (state_ ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    }

    std::size_t Read(char* buffer, std::size_t size) override
    {
        const std::uint64_t draw = Next();
        const std::size_t step = draw % 8 == 0 ? 1 + (draw >> 3) % 512 : 1 + (draw >> 3) % 8;
        const std::size_t count = rest_.copy(buffer, std::min(size, step));
        rest_.remove_prefix(count);
        return count;
    }

private:
    // SplitMix64.
    std::uint64_t Next()
    {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15u;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }

    std::string_view rest_;
    std::uint64_t state_ = 0xcbf29ce484222325u;
};

Outcome Read(TByteSource& source)
{
    try {
        TFigure figure = ReadFigure(source);
        CheckFigure(figure);
        return figure;
    } catch (const InOutError& error) {
        Require(*error.what() != '\0', "InOutError without a message");
        return std::string(error.what());
    } catch (const FloatingPointError& error) {
        Require(*error.what() != '\0', "FloatingPointError without a message");
        return std::string(error.what());
    } catch (const std::exception& error) {
        Finding("ReadFigure threw an exception of another type", error.what());
    } catch (...) {
        Finding("ReadFigure threw something that is not a std::exception");
    }
}

Outcome Read(std::string_view bytes)
{
    TMemorySource source(bytes);
    return Read(source);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Outcome outcome = Read(bytes);

    // Figures with more entries than the input has bytes are mostly the zeros
    // of data that ended early, slow under the sanitizers; they are not read a
    // second time.
    if (const auto* figure = std::get_if<TFigure>(&outcome);
        figure && figure->Vertices.size() + figure->Edges.size() > size)
        return 0;

    // A number or a line end split between two reads reads as if it were whole.
    TRandomCutSource cut(bytes);
    Require(Read(cut) == outcome, "the bytes read in short reads read differently from the whole");

    // A carriage return before a line feed belongs to the line end, and is a
    // separator anywhere else: the same file with CR LF line ends reads the
    // same.
    std::string crlf;
    crlf.reserve(size + size / 8);
    for (const char c : bytes) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    if (crlf.size() != size)
        Require(Read(crlf) == outcome, "CR LF line ends read differently from LF");
    return 0;
}
