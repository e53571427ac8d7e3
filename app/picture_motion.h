#pragma once

#include <QEasingCurve>
#include <QObject>

#include <optional>

#include "geometry/matrix.h"
#include "transforms/motion.h"

class QVariantAnimation;

// The picture moving along a road from one state to another (a TMotion): a
// Qt animation of the time from 0 to 1 over half a second, eased in and out,
// whose every tick (Qt's animation timer ticks every 16 ms) asks for a frame.
// The frame is whatever the picture is at the time of the paint that follows,
// so frames the painting cannot keep up with are dropped and the motion still
// ends on time. It changes nothing of the model: the window's state is the
// road's end from the start, and only the picture follows the road.
class TPictureMotion : public QObject {
    Q_OBJECT
public:
    static constexpr int DurationMs = 500;
    static constexpr QEasingCurve::Type Easing = QEasingCurve::InOutSine;

    explicit TPictureMotion(QObject* parent = nullptr);

    // Starts the road from its beginning; a road that is running gives way
    // to it (without Finished).
    void Play(const TMotion& motion);

    // Ends the road at once at its end: the picture is the state's own again.
    // Nothing when no road is running.
    void Finish();

    bool Running() const { return motion_.has_value(); }

    // The matrix the picture shows now; none when no road is running.
    std::optional<TMatrix> FrameMatrix() const;

    // The animation, for the tests to set its time.
    QVariantAnimation* Animation() const { return animation_; }

signals:
    // The time has moved on: the picture wants the frame of FrameMatrix.
    void FrameWanted();
    // The road has ended, on time or cut short by Finish: the picture wants
    // the state's own.
    void Finished();

private:
    QVariantAnimation* animation_ = nullptr;
    std::optional<TMotion> motion_;
    double time_ = 0.0;
};
