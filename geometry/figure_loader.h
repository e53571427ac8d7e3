#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/model.h"

// A failure to read a figure file, with the message the window shows:
// "File not found", "Invalid filename", "Too many open files",
// "File access denied", "Invalid numeric input", "I/O error <n>", or a
// message about a figure the model cannot hold.
class InOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A complete figure as read from a file, checked: counts as read (a count of
// zero or less is an empty table), exactly UsedCount(count) vertices with W = 1
// and edges whose vertex numbers all lie between 1 and the vertex count.
struct TFigure {
    std::int32_t VertexCount = 0;
    std::int32_t EdgeCount = 0;
    std::vector<TVertex> Vertices;
    std::vector<TEdge> Edges;
};

// Reads a figure from the bytes of a figure file. Throws InOutError, or
// FloatingPointError for a real too large for a double.
TFigure ReadFigure(std::string_view bytes);

// Reads the named file and then its figure. A relative name is taken relative
// to the current working directory. Throws as ReadFigure, and InOutError for
// a file that cannot be opened or read.
TFigure ReadFigureFile(const std::string& fileName);

// Reads the whole file first; only when all of it succeeded does it replace the
// model's figure, reset CurrentMatrix to the identity and call UpdateAll. A
// failed load leaves the figure, the counts and the matrix exactly as they were.
void LoadFigure(const std::string& fileName);
