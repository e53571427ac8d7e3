#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// Figures for the benchmarks, written as figure files into a temporary folder
// that lives as long as the program: nothing generated lands in the source tree.

// A closed outline of n vertices on a circle of radius 10 around (3, 2), with
// the n edges 1-2, 2-3, ..., n-1, coordinates with six decimals.
std::string CircleFigureText(std::int32_t n);

// Two vertices, (0, 0) and (1, 1), and the given number of edges between
// them, alternately 1 2 and 2 1: one long line, repeated in both directions.
std::string RepeatedEdgeFigureText(std::int32_t edges);

// A star: vertex 1 at (3, 2), the others on a circle of radius 10 around it,
// and the given number of edges from the centre to them, in shuffled order
// (with more edges than the loader's vertex limit allows spokes, some spokes
// are listed twice).
std::string StarFigureText(std::int32_t edges);

// As many random points in a square of side 20 as edges, and each edge
// between two random points: long lines in every direction and order.
std::string RandomSegmentsFigureText(std::int32_t edges);

// The program's temporary folder, made on first use under $TMPDIR (or /tmp)
// and removed when the program ends.
const std::filesystem::path& BenchTempFolder();

// The circle figure of n vertices as a file in the temporary folder, written
// once per program run.
std::filesystem::path CircleFigureFile(std::int32_t n);

// A figure text as a file in the temporary folder under the given name,
// written once per program run.
std::filesystem::path FigureFile(const std::string& name, std::string (*text)(std::int32_t), std::int32_t n);
