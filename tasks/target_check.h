#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "geometry/matrix.h"
#include "geometry/model.h"

// How a task is judged reached. Both ways are fair where a vertex-by-vertex
// comparison is not: the figure's numbering, its symmetries and the road taken
// do not matter, and "equal" allows for the rounding of the steps.

// A figure as its two tables: vertices (X, Y, W with W = 1 after the model's
// normalisation) and edges between vertex numbers counted from 1.
struct TFigureTables {
    std::span<const TVertex> Vertices;
    std::span<const TEdge> Edges;
};

// The larger side of the box around the vertices; 0 for none or one point, and
// infinite for a box wider than the doubles reach.
double FigureExtent(std::span<const TVertex> vertices);

// The target figure, indexed once when the task opens, so that each check after
// a step costs a look-up an edge.
//
// A figure reaches it when the two coincide as sets: their edges are matched one
// to one, each pair with the same two ends in either order, a repeated edge
// counted as often as it occurs (a vertex on no edge counts as an edge from it
// to itself). Two ends are equal when |dx| ≤ t and |dy| ≤ t, where
// t = tolerance × the target's extent (× 1 when the extent is 0).
class TTargetFigure {
public:
    // tolerance > 0. The tables are copied.
    TTargetFigure(TFigureTables target, double tolerance);

    double Closeness() const { return closeness_; }  // t

    // Not to be called for one target from two threads at once (see TScratch).
    bool IsReachedBy(TFigureTables figure) const;

private:
    struct TCell {
        std::int64_t X = 0;
        std::int64_t Y = 0;
        friend bool operator==(const TCell&, const TCell&) = default;
    };
    // An edge's two cells, the smaller first, so that both senses meet.
    struct TEdgeCells {
        TCell First;
        TCell Second;
        friend bool operator==(const TEdgeCells&, const TEdgeCells&) = default;
    };
    static std::uint64_t Hash(const TEdgeCells& cells);
    struct TSegment {
        TVertex From;
        TVertex To;
    };
    struct TRange {
        std::uint32_t Begin = 0;
        std::uint32_t End = 0;
    };
    // One slot of the table from an edge's cells to its target segments, open
    // addressed in one array: a look-up touches one or two cache lines.
    struct TSlot {
        TEdgeCells Cells;
        TRange Range;
        bool Used = false;
    };
    const TSlot* Find(const TEdgeCells& cells) const;
    // The same, the look-up starting at the cells' home slot already known.
    const TSlot* FindFrom(const TEdgeCells& cells, std::uint64_t home) const;
    TSlot& Place(const TEdgeCells& cells);

    // A coordinate's distance from the box's corner, in cells.
    double InCells(double coordinate, double origin) const;
    // Whether the point lies within reach of the target's box, and then its cell.
    bool CellOf(const TVertex& point, TCell& cell) const;
    bool Close(const TSegment& a, const TSegment& b) const;
    // The figure's edges as segments, then its vertices on no edge.
    static void Segments(TFigureTables figure, std::vector<TSegment>& segments);
    static TEdgeCells Ordered(TCell a, TCell b);

    // The target segments that a figure's segment may be matched with, by
    // their cells: each end's cell and the one beside it on the nearer side.
    void Candidates(const TSegment& segment, std::vector<std::uint32_t>& out) const;
    // A figure's segment with its number, as the first pass takes them.
    struct TNumberedSegment {
        TSegment Segment;
        TEdgeCells Cells;  // its own cells
        std::uint32_t Number = 0;
        std::uint32_t Slot = 0;  // where their look-up starts
    };
    // The first free target segment close to this one among those of its own
    // two cells, taken for it.
    bool TakeInOwnCells(const TNumberedSegment& numbered, std::vector<std::uint32_t>& firstFree,
                        std::vector<std::uint32_t>& targetOf, std::vector<std::uint32_t>& segmentOf) const;
    // The figure's segments in the order of the slots of their own cells, by
    // blocks of slots, so that the first pass reads the table and the target's
    // segments front to back whatever the figure's numbering; false when an
    // end lies beyond reach, which no target segment can match.
    bool InSlotOrder(TFigureTables figure, std::vector<TNumberedSegment>& ordered) const;
    bool MatchAll(TFigureTables figure) const;
    // Each segment close to the target's segment of the same number: the
    // common case of a target reached along the road it was made by.
    bool SameInOrder(TFigureTables figure) const;
    // The number of the figure's segments, its edges and its vertices on no
    // edge, which it notes; an edge that names no vertex of the figure throws.
    std::size_t CountSegments(TFigureTables figure) const;
    // The figure's segment i, as Segments lists them, once they are counted.
    TSegment SegmentAt(TFigureTables figure, std::size_t i) const;

    double closeness_ = 0.0;
    double cellSize_ = 0.0;
    double originX_ = 0.0;
    double originY_ = 0.0;
    double reach_ = 0.0;              // the box's extent plus t, in cells beyond which nothing matches
    std::vector<TSegment> inOrder_;   // as the target's tables list them
    std::vector<TSegment> segments_;  // grouped by their cells
    std::vector<TSlot> slots_;        // a power of two of them, at most half used
    std::uint64_t slotMask_ = 0;

    // The tables a check works in, kept from one check to the next, so that a
    // check after each step does not ask the system for fresh memory (at
    // 100,000 edges that costs more than the match itself). So one target is
    // never checked from two threads at once.
    struct TScratch {
        std::vector<std::uint32_t> Lonely;  // the figure's vertices on no edge
        std::vector<TNumberedSegment> Ordered;
        std::vector<std::uint32_t> SlotOf;
        std::vector<TEdgeCells> CellsOf;
        std::vector<std::uint32_t> Start;
        std::vector<std::uint32_t> TargetOf;
        std::vector<std::uint32_t> SegmentOf;
        std::vector<std::uint32_t> FirstFree;
    };
    mutable TScratch scratch_;
};

// Whether a matrix equals the target up to one non-zero factor (a projective
// matrix and its multiples are the same map): k = (A·B)/(B·B) over the nine
// cells, k ≠ 0, and every |Aij − k·Bij| ≤ tolerance × max |Aij|.
bool MatrixReachesTarget(const TMatrix& reached, const TMatrix& target, double tolerance);
