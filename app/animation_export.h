#pragma once

#include <QString>

#include <atomic>
#include <cstddef>
#include <functional>

#include "app/animation_frames.h"
#include "app/animation_plan.h"

class QWidget;
class TAnimationWriter;

// An animation file, GIF or WebP by the name's extension (in any case); a
// name whose last part has none gets ".gif". Any other extension, a name
// taken by anything but a plain file, or a plan of more states than an
// animation holds is refused before anything is written.
enum class TAnimationFormat { Gif, Webp };

// What the frames of a written animation are painted and encoded with, and
// how far they have come; shared by the thread that writes and the window.
struct TAnimationProgress {
    std::atomic<bool> Cancelled{false};
    std::atomic<std::size_t> FramesWritten{0};
};

// Paints the plan's frames and hands them to the writer, then finishes it:
// each frame is painted while the one before it is encoded, the two through
// the task runner, so that at most two frames are held. A frame of a motion
// that the arithmetic cannot place is left out; a state's is an error. Stops
// between frames once cancelled, without finishing. Errors propagate.
void WriteAnimation(const TAnimationPlan& plan, TFramePainter& painter, TAnimationWriter& writer,
                    TAnimationProgress& progress);

// The file's name as an animation is saved under it (".gif" added to a name
// without an extension), and its format; refusals throw std::runtime_error
// with the message of a failed save.
QString AnimationFileName(const QString& chosenName);
TAnimationFormat AnimationFormatOf(const QString& fileName);

// Writes the animation to the file on a thread of its own while the window
// waits, showing a dialog with the frame count and "Отмена" once it takes
// long; the window takes no input meanwhile. The bytes go to a temporary
// file in the same folder that replaces the file at the end, so that a
// cancelled or failed export leaves no trace. Every failure throws
// std::runtime_error naming the file and the reason.
// The plan of that many states is made by makePlan once the name is accepted.
void SaveAnimation(QWidget* parent, const QString& chosenName, std::size_t states,
                   const std::function<TAnimationPlan()>& makePlan, const TFrameLook& look);
