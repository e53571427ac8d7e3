// The motion of a step and the protocol played back: with "Показывать
// движение" on, each change of the history moves the red figure along its
// road (transforms/motion.h) while the fields and the table show the new state
// at once; "Воспроизвести" in the protocol window moves the picture through
// the steps up to the current state and changes nothing else.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPainter>
#include <QWindow>

#include "app/controls/spin_field.h"
#include "app/form1_texts.h"
#include "app/paint_box.h"
#include "app/picture_motion.h"
#include "app/protocol_window.h"
#include "app/translated_text.h"
#include "app/unit1.h"
#include "geometry/fp_checks.h"
#include "geometry/model.h"
#include "render/picture_description.h"

namespace {

// Calls back for every event of the application while it is installed.
class TInputWatch : public QObject {
public:
    TInputWatch(std::function<void(QObject*, const QEvent&)> seen, QObject* parent)
        : QObject(parent),
          seen_(std::move(seen))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        seen_(watched, *event);
        return false;  // never blocked, never held back
    }

private:
    std::function<void(QObject*, const QEvent&)> seen_;
};

}  // namespace

void TForm1::CreateMotionActions()
{
    PictureMotion = new TPictureMotion(this);
    connect(PictureMotion, &TPictureMotion::FrameWanted, this, [this] { PaintBox1->RequestPicture(); });
    connect(PictureMotion, &TPictureMotion::Finished, this, [this] {
        PaintBox1->RequestPicture();
        if (playback_)
            Handle([this] { PlayNextState(); });
        else
            WatchInput();
    });

    MotionAction = new QAction(this);
    Retranslated(this, [this] { MotionAction->setText(Tr(Texts::MotionCaption)); });
    MotionAction->setCheckable(true);
    MotionAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    MotionAction->setShortcutVisibleInContextMenu(true);
    // Turned off, the picture is the state's own at once.
    connect(MotionAction, &QAction::toggled, this, [this](bool on) {
        if (!on && !playback_)
            PictureMotion->Finish();
    });
    addAction(MotionAction);

    PlayProtocolAction = WindowAction(Texts::PlayProtocolCaption, {}, &TForm1::PlayProtocolClick);
    StopProtocolAction = WindowAction(Texts::StopProtocolCaption, {}, &TForm1::StopProtocolClick);
    StopProtocolAction->setEnabled(false);
}

void TForm1::ShowMotion(const std::optional<TMotion>& road)
{
    if (!MotionAction->isChecked())
        return;
    if (road && road->Moves()) {
        PictureMotion->Play(*road);
        WatchInput();
    } else {
        // A load, or a change with no road: the new picture at once.
        PictureMotion->Finish();
    }
}

void TForm1::PlayProtocolClick()
{
    if (ProtocolWindow == nullptr)
        return;
    const std::size_t end = History.Cursor();
    const std::optional<std::size_t> chosen = ProtocolWindow->SelectedState();
    const std::size_t first = chosen && *chosen < end ? *chosen : 0;
    if (first >= end)
        return;
    PictureMotion->Finish();
    playback_ = TPlayback{first, end};
    // "Стоп" first, so that the keyboard can go to it from "Воспроизвести".
    StopProtocolAction->setEnabled(true);
    PlayProtocolAction->setEnabled(false);
    ProtocolWindow->MarkPlaying(first);
    AnnounceStateReached(first);
    // The first state is shown for as long as a step moves, then each step.
    const TMatrix& shown = History.State(first).Matrix;
    PictureMotion->Play(TMotion(shown, shown));
    WatchInput();
}

void TForm1::PlayNextState()
{
    if (!playback_)
        return;
    if (playback_->State >= playback_->End) {
        EndPlayback();
        return;
    }
    const std::size_t state = ++playback_->State;
    ProtocolWindow->MarkPlaying(state);
    AnnounceStateReached(state);
    // With the motion off, or for a step with no road, the state is shown
    // for as long as a step would move.
    TMotion road = StepRoad(History, state);
    if (!MotionAction->isChecked() || !road.Moves())
        road = TMotion(History.State(state - 1).Matrix, History.State(state).Matrix);
    PictureMotion->Play(road);
}

void TForm1::StopProtocolClick()
{
    EndPlayback();
}

void TForm1::EndPlayback()
{
    if (!playback_)
        return;
    // Forgotten first, so that the end of the motion plays nothing more.
    playback_.reset();
    PictureMotion->Finish();
    PlayProtocolAction->setEnabled(true);
    StopProtocolAction->setEnabled(false);
    if (ProtocolWindow != nullptr)
        ProtocolWindow->MarkPlaying(std::nullopt);
    WatchInput();
}

void TForm1::WatchInput()
{
    const bool moving = PictureMotion->Running() || playback_.has_value();
    if (moving == (inputWatch_ != nullptr))
        return;
    if (moving) {
        inputWatch_ = new TInputWatch(
            [this](QObject* watched, const QEvent& event) {
                if (!EndsMotion(watched, event))
                    return;
                if (playback_)
                    EndPlayback();
                else
                    PictureMotion->Finish();
            },
            this);
        qApp->installEventFilter(inputWatch_);
    } else {
        qApp->removeEventFilter(inputWatch_);
        // Not deleted here: it may be the filter now calling back.
        inputWatch_->deleteLater();
        inputWatch_ = nullptr;
    }
}

bool TForm1::EndsMotion(QObject* watched, const QEvent& event) const
{
    bool input = false;
    switch (event.type()) {
    case QEvent::ShortcutOverride:  // a key that may be a shortcut, before it runs one
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        input = true;
        break;
    case QEvent::Resize:
        input = watched == this || watched == PaintBox1;
        break;
    default:
        break;
    }
    if (!input || !playback_)
        return input;
    // A playback is the protocol window's: only the main window's input, and
    // "Стоп" or Escape there, stop it.
    if (const auto* widget = qobject_cast<const QWidget*>(watched))
        return widget->window() == this;
    if (const auto* window = qobject_cast<const QWindow*>(watched))
        return window == windowHandle();
    return false;
}

bool TForm1::PaintMotionFrame(QPainter& painter)
{
    const std::optional<TMatrix> frame = PictureMotion->FrameMatrix();
    if (!frame)
        return false;
    try {
        // The red figure of the frame, as ApplyMatrix makes CurrentVertices:
        // a frame of the state's own matrix is CurrentVertices to the bit,
        // and so is its picture.
        if (frameVertices_.size() != CurrentVertices.size() || UsedCount(VertexCount) == 0)
            frameVertices_ = CurrentVertices;
        ApplyMatrix(SourceVertices, *frame, frameVertices_);
        // The overlays follow the frame's matrix, as the red figure does.
        TPictureDescription picture =
            WithOverlays(DescribePicture(PaintBox1->size(), SE1->Value(), SE2->Value(),
                                         std::move(frameVertices_), PictureTarget()),
                         *frame);
        painter_.Paint(painter, picture);
        frameVertices_ = std::move(picture.OwnTransformed);
        return true;
    } catch (const FloatingPointError&) {
        // A frame whose figure the arithmetic cannot hold or place has no
        // picture: the motion ends there, and this paint paints the state's
        // own picture over whatever the frame drew.
        QMetaObject::invokeMethod(PictureMotion, &TPictureMotion::Finish, Qt::QueuedConnection);
        return false;
    }
}
