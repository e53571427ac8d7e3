/*
 * Parses a named file into a local figure, then installs it in the model.
 */
#include "geometry/figure_loader.h"

#include <new>
#include <utility>

#include "geometry/figure_reader.h"
#include "geometry/file_source.h"

TFigure ReadFigureFile(const std::string& fileName)
{
    TFileSource file(fileName);
    TFigure figure = ReadFigure(file);
    // The destructor would ignore a failed close; this call can throw.
    file.Close();
    return figure;
}

void LoadFigure(const std::string& fileName)
{
    TFigure figure = ReadFigureFile(fileName);
    // ReadFigure translates only its own bad_alloc, not one from here.
    try {
        ReplaceFigure(std::move(figure));
    } catch (const std::bad_alloc&) {
        throw InOutError(Say(NotEnoughMemoryMessage));
    }
    CurrentMatrix = IdentityMatrix;
    UpdateAll();
}
