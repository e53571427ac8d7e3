#include "tasks/target_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <stdexcept>

namespace {

// Cells are numbered from the corner of the target's box; beyond this many
// along a side they grow instead, so that every number fits in 64 bits. A cell
// of at least 2·t is all the look-up needs.
constexpr double MostCells = 1073741824.0;  // 2^30

// A cell is a little wider than 2·t, so that the side a point is nearer to is
// told right even where its place in the cell carries rounding.
constexpr double CellWidening = 1.0 + 1.0 / 1024.0;

constexpr std::uint32_t NoOne = std::numeric_limits<std::uint32_t>::max();

// ⌊x⌋ of a number of cells (within ±2^62), as std::floor gives it, without
// the call into the library that it costs on every end of every edge.
std::int64_t Floor(double x)
{
    const auto truncated = static_cast<std::int64_t>(x);
    return truncated - (x < static_cast<double>(truncated) ? 1 : 0);
}

}  // namespace

namespace {

// Half the larger side of the box, which a box as wide as the doubles reach
// does not overflow.
double HalfExtent(std::span<const TVertex> vertices)
{
    if (vertices.empty())
        return 0.0;
    double minX = vertices.front().X;
    double maxX = minX;
    double minY = vertices.front().Y;
    double maxY = minY;
    for (const TVertex& v : vertices) {
        minX = std::min(minX, v.X);
        maxX = std::max(maxX, v.X);
        minY = std::min(minY, v.Y);
        maxY = std::max(maxY, v.Y);
    }
    return std::max(maxX / 2 - minX / 2, maxY / 2 - minY / 2);
}

}  // namespace

double FigureExtent(std::span<const TVertex> vertices)
{
    return 2.0 * HalfExtent(vertices);
}

// The helpers a check calls on every edge are inline: their calls cost as much
// as their work (a quarter of a check at 100,000 edges).
inline std::uint64_t TTargetFigure::Key(const TEdgeCells& cells)
{
    // The four numbers multiplied apart, so that the products do not wait for
    // one another, then folded and mixed once; cells are small integers.
    const auto part = [](std::int64_t n, std::uint64_t k) { return static_cast<std::uint64_t>(n) * k; };
    std::uint64_t h =
        part(cells.First.X, 0x9E3779B97F4A7C15ULL) ^ part(cells.First.Y, 0xC2B2AE3D27D4EB4FULL) ^
        part(cells.Second.X, 0x165667B19E3779F9ULL) ^ part(cells.Second.Y, 0xD6E8FEB86659FD93ULL);
    h ^= h >> 32;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 29;
    return h == 0 ? 1 : h;
}

inline const TTargetFigure::TSlot* TTargetFigure::FindFrom(std::uint64_t key, std::uint64_t home) const
{
    for (std::uint64_t i = home;; i = (i + 1) & slotMask_) {
        const TSlot& slot = slots_[i];
        if (slot.Key == key)
            return &slot;
        if (slot.Key == 0)
            return nullptr;
    }
}

TTargetFigure::TSlot& TTargetFigure::Place(std::uint64_t key)
{
    for (std::uint64_t i = key & slotMask_;; i = (i + 1) & slotMask_) {
        TSlot& slot = slots_[i];
        if (slot.Key == 0)
            slot.Key = key;
        if (slot.Key == key)
            return slot;
    }
}

void TTargetFigure::Segments(TFigureTables figure, std::vector<TSegment>& segments)
{
    const std::size_t count = figure.Vertices.size();
    std::vector<bool> onEdge(count, false);
    segments.clear();
    segments.reserve(figure.Edges.size());
    for (const TEdge& edge : figure.Edges) {
        if (edge.A < 1 || edge.B < 1 || static_cast<std::size_t>(edge.A) > count ||
            static_cast<std::size_t>(edge.B) > count)
            throw std::out_of_range("an edge names a vertex that is not in the figure");
        segments.push_back({figure.Vertices[edge.A - 1], figure.Vertices[edge.B - 1]});
        onEdge[edge.A - 1] = true;
        onEdge[edge.B - 1] = true;
    }
    for (std::size_t i = 0; i < count; ++i)
        if (!onEdge[i])
            segments.push_back({figure.Vertices[i], figure.Vertices[i]});
}

inline TTargetFigure::TEdgeCells TTargetFigure::Ordered(TCell a, TCell b)
{
    if (b.X < a.X || (b.X == a.X && b.Y < a.Y))
        std::swap(a, b);
    return {a, b};
}

TTargetFigure::TTargetFigure(TFigureTables target, double tolerance)
{
    const double half = HalfExtent(target.Vertices);
    closeness_ = half > 0.0 ? 2.0 * (tolerance * half) : tolerance;
    cellSize_ = std::max(2.0 * closeness_, 2.0 * (half / MostCells)) * CellWidening;
    double minX = 0.0;
    double minY = 0.0;
    if (!target.Vertices.empty()) {
        minX = target.Vertices.front().X;
        minY = target.Vertices.front().Y;
        for (const TVertex& v : target.Vertices) {
            minX = std::min(minX, v.X);
            minY = std::min(minY, v.Y);
        }
    }
    originX_ = minX - closeness_;
    originY_ = minY - closeness_;
    reach_ = 2.0 * (half / cellSize_) + 2.0 * (closeness_ / cellSize_) + 1.0;

    std::vector<TSegment> segments;
    Segments(target, segments);
    std::vector<std::pair<std::uint64_t, std::uint32_t>> keyed;
    keyed.reserve(segments.size());
    for (std::uint32_t i = 0; i < segments.size(); ++i) {
        TCell from;
        TCell to;
        CellOf(segments[i].From, from);
        CellOf(segments[i].To, to);
        keyed.emplace_back(Key(Ordered(from, to)), i);
    }
    std::uint64_t capacity = 2;
    while (capacity < 2 * keyed.size())
        capacity *= 2;
    slots_.assign(capacity, TSlot{});
    slotMask_ = capacity - 1;
    for (const auto& [key, index] : keyed)
        ++Place(key).Range.End;
    // Ranges laid end to end, then each segment put in its place.
    std::uint32_t next = 0;
    for (TSlot& slot : slots_)
        if (slot.Key != 0) {
            slot.Range.Begin = next;
            next += slot.Range.End;
            slot.Range.End = slot.Range.Begin;
        }
    segments_.resize(segments.size());
    for (const auto& [key, index] : keyed)
        segments_[Place(key).Range.End++] = segments[index];
    inOrder_ = std::move(segments);
}

inline double TTargetFigure::InCells(double coordinate, double origin) const
{
    // Across a box as wide as the doubles reach the difference overflows; the
    // quotients do not.
    const double difference = coordinate - origin;
    if (std::isinf(difference))
        return coordinate / cellSize_ - origin / cellSize_;
    return difference / cellSize_;
}

inline bool TTargetFigure::CellOf(const TVertex& point, TCell& cell) const
{
    const double x = InCells(point.X, originX_);
    const double y = InCells(point.Y, originY_);
    if (!(x >= -1.0 && x <= reach_ && y >= -1.0 && y <= reach_))
        return false;
    cell = {Floor(x), Floor(y)};
    return true;
}

inline bool TTargetFigure::Close(const TSegment& a, const TSegment& b) const
{
    const auto near = [t = closeness_](const TVertex& p, const TVertex& q) {
        return std::fabs(p.X - q.X) <= t && std::fabs(p.Y - q.Y) <= t;
    };
    return (near(a.From, b.From) && near(a.To, b.To)) || (near(a.From, b.To) && near(a.To, b.From));
}

void TTargetFigure::Candidates(const TSegment& segment, std::vector<std::uint32_t>& out) const
{
    out.clear();
    TCell from;
    TCell to;
    if (!CellOf(segment.From, from) || !CellOf(segment.To, to))
        return;
    // A point within t of another lies in its cell or in the neighbour on the
    // side of the cell it is nearer to, since a cell is at least 2·t wide.
    const auto neighbours = [this](const TVertex& p, TCell c) {
        const double fx = InCells(p.X, originX_) - static_cast<double>(c.X);
        const double fy = InCells(p.Y, originY_) - static_cast<double>(c.Y);
        const std::int64_t sx = fx < 0.5 ? -1 : 1;
        const std::int64_t sy = fy < 0.5 ? -1 : 1;
        return std::array<TCell, 4>{c, TCell{c.X + sx, c.Y}, TCell{c.X, c.Y + sy}, TCell{c.X + sx, c.Y + sy}};
    };
    const auto fromCells = neighbours(segment.From, from);
    const auto toCells = neighbours(segment.To, to);
    std::array<std::uint64_t, 16> keys{};
    std::size_t keyCount = 0;
    for (const TCell& a : fromCells)
        for (const TCell& b : toCells) {
            const std::uint64_t key = Key(Ordered(a, b));
            if (std::find(keys.begin(), keys.begin() + keyCount, key) == keys.begin() + keyCount)
                keys[keyCount++] = key;
        }
    for (std::size_t i = 0; i < keyCount; ++i) {
        const TSlot* found = FindFrom(keys[i], keys[i] & slotMask_);
        if (found == nullptr)
            continue;
        for (std::uint32_t k = found->Range.Begin; k < found->Range.End; ++k)
            if (Close(segment, segments_[k]))
                out.push_back(k);
    }
}

bool TTargetFigure::IsReachedBy(TFigureTables figure) const
{
    if (CountSegments(figure) != segments_.size())
        return false;
    return SameInOrder(figure) || MatchAll(figure);
}

std::size_t TTargetFigure::CountSegments(TFigureTables figure) const
{
    const std::size_t count = figure.Vertices.size();
    std::vector<bool> onEdge(count, false);
    for (const TEdge& edge : figure.Edges) {
        if (edge.A < 1 || edge.B < 1 || static_cast<std::size_t>(edge.A) > count ||
            static_cast<std::size_t>(edge.B) > count)
            throw std::out_of_range("an edge names a vertex that is not in the figure");
        onEdge[edge.A - 1] = true;
        onEdge[edge.B - 1] = true;
    }
    std::vector<std::uint32_t>& lonely = scratch_.Lonely;
    lonely.clear();
    for (std::size_t i = 0; i < count; ++i)
        if (!onEdge[i])
            lonely.push_back(static_cast<std::uint32_t>(i));
    return figure.Edges.size() + lonely.size();
}

inline TTargetFigure::TSegment TTargetFigure::SegmentAt(TFigureTables figure, std::size_t i) const
{
    if (i < figure.Edges.size()) {
        const TEdge& edge = figure.Edges[i];
        return {figure.Vertices[edge.A - 1], figure.Vertices[edge.B - 1]};
    }
    const TVertex& lonely = figure.Vertices[scratch_.Lonely[i - figure.Edges.size()]];
    return {lonely, lonely};
}

bool TTargetFigure::SameInOrder(TFigureTables figure) const
{
    for (std::size_t i = 0; i < inOrder_.size(); ++i)
        if (!Close(SegmentAt(figure, i), inOrder_[i]))
            return false;
    return true;
}

inline bool TTargetFigure::OwnKey(TFigureTables figure, std::size_t i, std::uint64_t& key) const
{
    const TSegment segment = SegmentAt(figure, i);
    TCell from;
    TCell to;
    if (!CellOf(segment.From, from) || !CellOf(segment.To, to))
        return false;
    key = Key(Ordered(from, to));
    return true;
}

inline bool TTargetFigure::TakeInOwnCells(TFigureTables figure, std::uint32_t s, std::uint64_t key) const
{
    const TSlot* found = FindFrom(key, key & slotMask_);
    if (found == nullptr)
        return false;
    const TRange range = found->Range;
    std::vector<std::uint32_t>& firstFree = scratch_.FirstFree;
    std::vector<std::uint32_t>& segmentOf = scratch_.SegmentOf;
    // A repeated edge takes its copies in turn: the taken ones at the front are
    // passed once, not at every copy.
    std::uint32_t k = firstFree[range.Begin];
    while (k < range.End && segmentOf[k] != NoOne)
        ++k;
    firstFree[range.Begin] = k;
    const TSegment segment = SegmentAt(figure, s);
    for (; k < range.End; ++k)
        if (segmentOf[k] == NoOne && Close(segment, segments_[k])) {
            segmentOf[k] = s;
            scratch_.TargetOf[s] = k;
            return true;
        }
    return false;
}

bool TTargetFigure::MatchAll(TFigureTables figure) const
{
    const std::size_t n = inOrder_.size();
    std::vector<std::uint32_t>& targetOf = scratch_.TargetOf;    // the figure's segment → the target's
    std::vector<std::uint32_t>& segmentOf = scratch_.SegmentOf;  // the target's segment → the figure's
    targetOf.assign(n, NoOne);
    segmentOf.assign(n, NoOne);
    std::vector<std::uint32_t>& candidates = scratch_.Candidates;
    std::vector<std::uint32_t> unmatched;

    // Each segment takes the first free target segment close to it in its own
    // cells. When the figure coincides with the target this matches everything
    // at once; only segments near others within t, or near a cell's side, can
    // need the searches below.
    // A figure that misses the target mostly misses it all over: a few of its
    // segments, spread over it, are asked first whether any target segment
    // is close to them at all, so that such a miss is told before the whole
    // figure is looked up.
    constexpr std::size_t Probes = 64;
    for (std::size_t s = 0; s < n; s += std::max<std::size_t>(1, n / Probes)) {
        Candidates(SegmentAt(figure, s), candidates);
        if (candidates.empty())
            return false;
    }
    std::vector<std::uint32_t>& firstFree =
        scratch_.FirstFree;  // by a range's first segment: none free before it
    firstFree.resize(n);
    for (std::uint32_t k = 0; k < n; ++k)
        firstFree[k] = k;
    // In the figure's own order, the look-ups pipelined: a segment's slot is
    // asked for Ahead segments before it is taken, and the target segments
    // that slot leads to half as far ahead, so that the reads of the table
    // and of the target's segments, wherever the figure's numbering sends
    // them, wait for memory side by side instead of one by one.
    constexpr std::size_t Ahead = 16;
    std::array<std::uint64_t, Ahead> keys{};  // the segments ahead's, by their number modulo Ahead
    const std::size_t lead = std::min(Ahead, n);
    for (std::size_t i = 0; i < lead; ++i) {
        if (!OwnKey(figure, i, keys[i]))
            return false;
        __builtin_prefetch(&slots_[keys[i] & slotMask_]);
    }
    for (std::size_t i = 0; i < n; ++i) {
        // The ends of an edge twice as far on, wherever its numbers send them
        // (the edges were all checked when they were counted).
        if (i + 2 * Ahead < figure.Edges.size()) {
            const TEdge& edge = figure.Edges[i + 2 * Ahead];
            __builtin_prefetch(&figure.Vertices[edge.A - 1]);
            __builtin_prefetch(&figure.Vertices[edge.B - 1]);
        }
        const std::uint64_t key = keys[i % Ahead];
        if (i + Ahead / 2 < n)
            __builtin_prefetch(&segments_[slots_[keys[(i + Ahead / 2) % Ahead] & slotMask_].Range.Begin]);
        TakeInOwnCells(figure, static_cast<std::uint32_t>(i), key);
        if (i + Ahead < n) {
            if (!OwnKey(figure, i + Ahead, keys[i % Ahead]))
                return false;
            __builtin_prefetch(&slots_[keys[i % Ahead] & slotMask_]);
        }
    }
    // The rest take the first free one among all that are close.
    for (std::uint32_t s = 0; s < n; ++s) {
        if (targetOf[s] != NoOne)
            continue;
        Candidates(SegmentAt(figure, s), candidates);
        if (candidates.empty())
            return false;
        for (std::uint32_t k : candidates)
            if (segmentOf[k] == NoOne) {
                segmentOf[k] = s;
                targetOf[s] = k;
                break;
            }
        if (targetOf[s] == NoOne)
            unmatched.push_back(s);
    }

    // The rest by augmenting paths, so that the match is one to one whenever
    // one exists, not only when the first choices happen to allow it.
    if (unmatched.empty())
        return true;
    std::vector<std::uint32_t> parentSegment(n, NoOne);  // by target segment, on this search
    std::vector<std::uint32_t> stamp(n, 0);
    std::uint32_t search = 0;
    for (std::uint32_t start : unmatched) {
        ++search;
        std::deque<std::uint32_t> queue{start};
        std::uint32_t freeTarget = NoOne;
        while (!queue.empty() && freeTarget == NoOne) {
            const std::uint32_t s = queue.front();
            queue.pop_front();
            Candidates(SegmentAt(figure, s), candidates);
            for (std::uint32_t k : candidates) {
                if (stamp[k] == search)
                    continue;
                stamp[k] = search;
                parentSegment[k] = s;
                if (segmentOf[k] == NoOne) {
                    freeTarget = k;
                    break;
                }
                queue.push_back(segmentOf[k]);
            }
        }
        if (freeTarget == NoOne)
            return false;
        // Flip the path: each segment on it takes the target segment it reached.
        for (std::uint32_t k = freeTarget; k != NoOne;) {
            const std::uint32_t s = parentSegment[k];
            const std::uint32_t previous = targetOf[s];
            targetOf[s] = k;
            segmentOf[k] = s;
            k = previous;
        }
    }
    return true;
}

bool MatrixReachesTarget(const TMatrix& reached, const TMatrix& target, double tolerance)
{
    // In long double, so that the sums of squares of large cells do not overflow.
    long double ab = 0.0L;
    long double bb = 0.0L;
    long double largest = 0.0L;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const long double a = reached(r, c);
            const long double b = target(r, c);
            ab += a * b;
            bb += b * b;
            largest = std::max(largest, std::fabs(a));
        }
    if (bb == 0.0L)
        return false;
    const long double k = ab / bb;
    if (k == 0.0L || !std::isfinite(k))
        return false;
    const long double allowed = static_cast<long double>(tolerance) * largest;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (!(std::fabs(reached(r, c) - k * target(r, c)) <= allowed))
                return false;
    return true;
}
