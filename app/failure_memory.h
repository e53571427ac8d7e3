#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "geometry/matrix.h"

// The model state a failure was met in: the matrix and which load of a figure.
struct TModelState {
    TMatrix Matrix;
    std::uint64_t FigureLoad = 0;

    friend bool operator==(const TModelState&, const TModelState&) = default;
};

// Remembers the last failure that was shown and the model state it was met
// in. A figure that cannot be drawn fails at every repaint; its message is
// shown once per model state, whether a click's refresh or a paint met it
// first. A successful paint forgets it, so the same failure met again later
// is shown again.
class TFailureMemory {
public:
    // Remembers a failure that has been shown.
    void Remember(const QString& message, const TModelState& state) { last_ = Failure{message, state}; }

    // True when this failure in this state has not been shown yet; it is then
    // remembered as shown.
    bool ShowOnce(const QString& message, const TModelState& state)
    {
        const Failure failure{message, state};
        if (last_ == failure)
            return false;
        last_ = failure;
        return true;
    }

    void Forget() { last_.reset(); }

private:
    struct Failure {
        QString Message;
        TModelState State;

        friend bool operator==(const Failure&, const Failure&) = default;
    };
    std::optional<Failure> last_;
};
