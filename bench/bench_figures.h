#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// Figures for the benchmarks, written as figure files into a temporary folder
// that lives as long as the program: nothing generated lands in the source tree.

// A closed outline of n vertices on a circle of radius 10 around (3, 2), with
// the n edges 1-2, 2-3, ..., n-1, coordinates with six decimals.
std::string CircleFigureText(std::int32_t n);

// The program's temporary folder, made on first use under $TMPDIR (or /tmp)
// and removed when the program ends.
const std::filesystem::path& BenchTempFolder();

// The circle figure of n vertices as a file in the temporary folder, written
// once per program run.
std::filesystem::path CircleFigureFile(std::int32_t n);
