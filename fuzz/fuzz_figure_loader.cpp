// Any bytes as a figure file: ReadFigure either returns a figure that the model
// can hold safely or refuses with one of its own errors and a message.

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

Outcome Read(std::string_view bytes)
{
    try {
        TFigure figure = ReadFigure(bytes);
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

bool Same(const Outcome& a, const Outcome& b)
{
    if (a.index() != b.index())
        return false;
    if (const auto* message = std::get_if<std::string>(&a))
        return *message == std::get<std::string>(b);
    const TFigure& x = std::get<TFigure>(a);
    const TFigure& y = std::get<TFigure>(b);
    return x.VertexCount == y.VertexCount && x.EdgeCount == y.EdgeCount && x.Vertices == y.Vertices &&
           x.Edges == y.Edges;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Outcome outcome = Read(bytes);

    // A carriage return before a line feed belongs to the line end, and is a
    // separator anywhere else: the same file with CR LF line ends reads the
    // same. Figures with more entries than the input has bytes are mostly the
    // zeros of data that ended early, slow under the sanitizers; they are not
    // read a second time.
    if (const auto* figure = std::get_if<TFigure>(&outcome);
        figure && figure->Vertices.size() + figure->Edges.size() > size)
        return 0;
    std::string crlf;
    crlf.reserve(size + size / 8);
    for (const char c : bytes) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    if (crlf.size() != size)
        Require(Same(outcome, Read(crlf)), "CR LF line ends read differently from LF");
    return 0;
}
