#pragma once

#include <string_view>

#include "geometry/byte_source.h"
#include "geometry/in_out_error.h"
#include "geometry/model.h"

// Reads a figure in the figure file format from the source, in one pass
// through a buffer of fixed size, and reads no further than the format does:
// it stops after the line skip of the last edge, at the first number that does
// not convert, or at a Ctrl-Z. So memory follows the figure, never the size of
// what the source holds, and how the source cuts its bytes into reads changes
// nothing. Throws InOutError (a number that does not convert, a figure the
// model cannot hold, memory running out, or the source's own error), or
// FloatingPointError for a real too large for a double.
TFigure ReadFigure(TByteSource& source);

// The same, from bytes in memory.
TFigure ReadFigure(std::string_view bytes);
