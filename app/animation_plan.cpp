/*
 * Lays out a span of history states as one flat list of frames, which refer to their captions by
 * index. The easing times are computed once, and each moving step's road is sampled at them before
 * its state's frame.
 */
#include "app/animation_plan.h"

#include <QEasingCurve>

#include "app/picture_motion.h"
#include "history/protocol.h"
#include "history/step_routine.h"

namespace {

// A state's caption: its row's number and words, as the protocol lists them.
QString CaptionOf(const THistory& history, std::size_t state)
{
    const TProtocolRow row = ProtocolRow(history, ProtocolRowOfState(history, state));
    const QString words = QString::fromStdString(row.Words);
    // The words are put in last, so a "%1" within them stays as text.
    return row.Number == 0 ? words : QStringLiteral("%1. %2").arg(row.Number).arg(words);
}

}  // namespace

std::vector<double> MotionFrameTimes()
{
    const QEasingCurve easing(TPictureMotion::Easing);
    std::vector<double> times;
    // Over 500 ms this gives 12 times, for 40 to 480 ms.
    for (int ms = MotionFrameMs; ms < TPictureMotion::DurationMs; ms += MotionFrameMs)
        times.push_back(easing.valueForProgress(static_cast<qreal>(ms) / TPictureMotion::DurationMs));
    return times;
}

TAnimationPlan PlanAnimation(const THistory& history, std::size_t first, std::size_t last)
{
    TAnimationPlan plan;
    const std::vector<double> times = MotionFrameTimes();
    const auto addState = [&](std::size_t state) {
        plan.Captions.push_back(CaptionOf(history, state));
        plan.Frames.push_back({history.State(state).Matrix, plan.Captions.size() - 1, StateFrameMs, true});
    };
    addState(first);
    for (std::size_t state = first + 1; state <= last; ++state) {
        const TMotion road = StepRoad(history, state);
        // Adding the state first creates the caption its motion frames share; its frame is then
        // copied out, since pop_back destroys it, and put back after them.
        addState(state);
        const TAnimationFrame held = plan.Frames.back();
        plan.Frames.pop_back();
        if (road.Moves())
            for (const double t : times)
                plan.Frames.push_back({road.At(t), held.Caption, MotionFrameMs, false});
        plan.Frames.push_back(held);
    }
    return plan;
}
