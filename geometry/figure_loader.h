#pragma once

#include <string>

#include "geometry/in_out_error.h"
#include "geometry/model.h"

// Reads the named figure file (TFileSource) and its figure (ReadFigure). A
// relative name is taken relative to the current working directory. Throws as
// ReadFigure, and InOutError for a file that cannot be opened or read or that
// is not a plain file.
TFigure ReadFigureFile(const std::string& fileName);

// Reads the whole figure first; only when all of it succeeded does it replace
// the model's figure, reset CurrentMatrix to the identity and call UpdateAll.
// A failed load, running out of memory included, leaves the figure, the counts
// and the matrix exactly as they were.
void LoadFigure(const std::string& fileName);
