/*
 * Builds both text forms of a matrix with one shared walk over its cells, to which each form
 * passes its own cell converter, separator and row endings.
 */
#include "geometry/matrix_text.h"

#include "geometry/format_number.h"

std::string NumberAsLatexText(double v)
{
    std::string text = ExactNumberText(v);
    const std::size_t e = text.find('E');
    if (e == std::string::npos)
        return text;
    // The exponent is copied as it stands, sign included, so a negative one needs no separate
    // case.
    return text.substr(0, e) + " \\cdot 10^{" + text.substr(e + 1) + "}";
}

namespace {

std::string Rows(const TMatrix& m, std::string (*cellText)(double), const char* cellSeparator,
                 const char* rowEnd, const char* lastRowEnd)
{
    std::string text;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (c > 0)
                text += cellSeparator;
            text += cellText(m(r, c));
        }
        text += r < 2 ? rowEnd : lastRowEnd;
    }
    return text;
}

}  // namespace

std::string MatrixAsTabSeparatedText(const TMatrix& m)
{
    return Rows(m, ExactNumberText, "\t", "\n", "\n");
}

std::string MatrixAsLatexText(const TMatrix& m)
{
    return "\\begin{pmatrix}\n" + Rows(m, NumberAsLatexText, " & ", " \\\\\n", "\n") + "\\end{pmatrix}\n";
}
