#pragma once

// Every press of every command, mode and button, written down as a record: the
// matrices it composes and the matrix it leaves, each cell as the exact bits
// of its double, whether it refreshes, and the words of the last action. The
// records in tests/data/press_records.txt were written by the command code
// before its plans became lists of factors; a press must still give the same
// record, bit for bit and letter for letter.

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

#include "button_press.h"
#include "figure_builder.h"
#include "geometry/matrix.h"
#include "geometry/model.h"
#include "history/matrix_tooltip.h"
#include "transforms/commands.h"
#include "transforms_support.h"

namespace press_records {

// A press and the inputs the window gives it.
struct Case {
    Press press;
    TPoint P;
    std::int32_t vertex;
    std::int32_t edge;
};

// The figure every press acts on, moved by an irregular matrix first so that
// the vertices the commands read are not the file's (a matrix without
// translation, which would round the shortest edge away). Edge 1 is an ordinary
// edge, edge 2 has both ends at one place, edge 3 is shorter than the smallest
// normal double, edge 4 is long and slanted.
inline const std::vector<TVertex>& Figure()
{
    static const std::vector<TVertex> figure =
        Points({{2, 1}, {5, 5}, {1, 5}, {1, 5}, {0, 0}, {1e-320, 1e-320}, {-3.5, 0.25}});
    return figure;
}
inline const std::vector<TEdge>& Edges()
{
    static const std::vector<TEdge> edges{{1, 2}, {3, 4}, {5, 6}, {2, 7}};
    return edges;
}
inline TMatrix Start()
{
    return TMatrix{{{0.7, 0.3, 0.0}, {-1.1, 1.9, 0.0}, {0.0, 0.0, 1.0}}};
}

inline std::string Number(double v)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, v, std::chars_format::hex);
    return std::string(text, result.ptr);
}

inline std::string PointText(TPoint p)
{
    return "(" + Number(p.X) + ", " + Number(p.Y) + ")";
}

inline std::string NameOf(const Case& c)
{
    const Press& p = c.press;
    std::string name = std::string(::NameOf(p.command)) + " mode " + std::to_string(p.mode) +
                       (p.side == TButtonSide::Left ? " left" : " right");
    if (p.command == Command::Rotate)
        name += " " + std::to_string(p.degrees) + "°";
    return name + " P " + PointText(c.P) + " vertex " + std::to_string(c.vertex) + " edge " +
           std::to_string(c.edge);
}

// Each command with each button, each mode (and two outside its group), and for
// the modes that read an input, several of its values.
inline std::vector<Case> AllCases()
{
    const TPoint points[] = {{3, 4}, {0, 0}, {1e-320, 0}, {-2, 0.7}, {1, 2}};
    const TPoint startP{1, 2};
    const TButtonSide sides[] = {TButtonSide::Left, TButtonSide::Right};
    std::vector<Case> cases;
    for (Command c : {Command::Translate, Command::Scale, Command::Shear, Command::Reflect})
        for (TButtonSide side : sides)
            for (int mode : {-1, 0, 1, 2, 3, 4}) {
                if (mode == 2) {
                    for (TPoint P : points)
                        cases.push_back({{c, mode, side, 0}, P, 1, 1});
                } else if (mode == 3) {
                    for (std::int32_t e = 1; e <= 4; ++e)
                        cases.push_back({{c, mode, side, 0}, startP, 1, e});
                } else if (mode == 1 && c == Command::Reflect) {
                    for (std::int32_t k : {1, 2, 6, 7})
                        cases.push_back({{c, mode, side, 0}, startP, k, 1});
                } else {
                    cases.push_back({{c, mode, side, 0}, startP, 1, 1});
                }
            }
    for (std::int32_t degrees : {-95, 0, 15, 90, 120})
        for (TButtonSide side : sides)
            for (int mode : {-1, 0, 1, 2, 3}) {
                if (mode == 1) {
                    for (TPoint P : {TPoint{3, 4}, TPoint{-2, 0.7}, TPoint{0, 0}})
                        cases.push_back({{Command::Rotate, mode, side, degrees}, P, 1, 1});
                } else if (mode == 2) {
                    for (std::int32_t k : {2, 7})
                        cases.push_back({{Command::Rotate, mode, side, degrees}, startP, k, 1});
                } else {
                    cases.push_back({{Command::Rotate, mode, side, degrees}, startP, 1, 1});
                }
            }
    return cases;
}

inline TCommandPlan PlanOf(const Case& c)
{
    const TPoint P = c.P;
    const std::int32_t vertex = c.vertex;
    const std::int32_t edge = c.edge;
    return ::PlanOf(c.press, {[P] { return P; }, [vertex] { return vertex; }, [edge] { return edge; }});
}

inline std::string MatrixText(const TMatrix& m)
{
    std::string text;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            text += (text.empty() ? "" : " ") + Number(m(r, c));
    return text;
}

// The record of one press from the start model; leaves the model moved.
inline std::string Record(const Case& c)
{
    CurrentMatrix = IdentityMatrix;
    ReplaceFigure(FigureOf(Figure(), Edges()));
    CurrentMatrix = Start();
    UpdateAll();
    const TCommandPlan plan = PlanOf(c);
    std::string record = "press " + NameOf(c) + "\n";
    for (const TMatrix& m : MatricesOf(plan.Factors))
        record += "factor " + MatrixText(m) + "\n";
    const bool refresh = ExecutePlan(plan);
    record += "result " + MatrixText(CurrentMatrix) + "\n";
    record += std::string("refresh ") + (refresh ? "yes" : "no") + "\n";
    record += "text " + TLastAction::Command(plan).Text() + "\n";
    return record;
}

}  // namespace press_records
