#include "geometry/matrix_text.h"

#include "geometry/format_number.h"

namespace {

std::string Rows(const TMatrix& m, const char* cellSeparator, const char* rowEnd, const char* lastRowEnd)
{
    std::string text;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (c > 0)
                text += cellSeparator;
            text += ExactNumberText(m(r, c));
        }
        text += r < 2 ? rowEnd : lastRowEnd;
    }
    return text;
}

}  // namespace

std::string MatrixAsTabSeparatedText(const TMatrix& m)
{
    return Rows(m, "\t", "\n", "\n");
}

std::string MatrixAsLatexText(const TMatrix& m)
{
    return "\\begin{pmatrix}\n" + Rows(m, " & ", " \\\\\n", "\n") + "\\end{pmatrix}\n";
}
