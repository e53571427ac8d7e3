#include "app/animation_export.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSaveFile>
#include <QTimer>

#include <array>
#include <atomic>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <thread>

#include "app/controls/error_report.h"
#include "app/form1_texts.h"
#include "app/save_dialog.h"
#include "app/saved_file.h"
#include "app/translated_text.h"
#include "encoders/gif_writer.h"
#include "encoders/webp_writer.h"
#include "geometry/fp_checks.h"
#include "geometry/task_runner.h"

namespace {

// How long an export runs before its dialog shows.
constexpr int ProgressAfterMs = 500;
// How often the dialog shows how far the export has come.
constexpr int ProgressTickMs = 50;

// The colours a GIF frame keeps exactly whatever its palette: the figures'
// (black, red, purple), the axes' blue, the vertex mark's green, the white
// background, and the target's brown.
const std::vector<QRgb> FigureColours = {qRgb(0, 0, 0),    qRgb(255, 0, 0), qRgb(128, 0, 128),
                                         qRgb(0, 0, 255),  qRgb(0, 128, 0), qRgb(255, 255, 255),
                                         qRgb(204, 102, 0)};

// Joins its thread when it goes, cancelling the work first if it goes early.
class TJoinedThread {
public:
    TJoinedThread(std::thread thread, TAnimationProgress& progress)
        : thread_(std::move(thread)),
          progress_(progress)
    {
    }
    ~TJoinedThread()
    {
        if (std::uncaught_exceptions() > 0)
            progress_.Cancelled.store(true);
        thread_.join();
    }
    TJoinedThread(const TJoinedThread&) = delete;
    TJoinedThread& operator=(const TJoinedThread&) = delete;

private:
    std::thread thread_;
    TAnimationProgress& progress_;
};

std::unique_ptr<TAnimationWriter> WriterFor(TAnimationFormat format, TByteSink sink)
{
    if (format == TAnimationFormat::Webp)
        return std::make_unique<TWebpWriter>(std::move(sink));
    return std::make_unique<TGifWriter>(std::move(sink), FigureColours);
}

}  // namespace

void WriteAnimation(const TAnimationPlan& plan, TFramePainter& painter, TAnimationWriter& writer,
                    TAnimationProgress& progress)
{
    // Two frames at most: the one painted and the one before it, encoded.
    std::array<std::optional<QImage>, 2> frames;
    std::array<int, 2> delays{};
    const std::size_t count = plan.Frames.size();
    for (std::size_t k = 0; k <= count; ++k) {
        if (progress.Cancelled.load())
            return;
        std::exception_ptr painted;
        std::exception_ptr encoded;
        RunTasks(2, [&](std::size_t task) {
            if (task == 0 && k < count) {
                const TAnimationFrame& frame = plan.Frames[k];
                try {
                    frames[k % 2] = painter.Paint(frame, plan.Captions[frame.Caption]);
                    delays[k % 2] = frame.DelayMs;
                } catch (const FloatingPointError&) {
                    // A frame of a motion the arithmetic cannot hold is left
                    // out, as the window's motion ends there.
                    if (frame.State)
                        painted = std::current_exception();
                } catch (...) {
                    painted = std::current_exception();
                }
            } else if (task == 1 && k > 0) {
                std::optional<QImage>& frame = frames[(k - 1) % 2];
                try {
                    if (frame)
                        writer.AddFrame(*frame, delays[(k - 1) % 2]);
                } catch (...) {
                    encoded = std::current_exception();
                }
                frame.reset();
                progress.FramesWritten.fetch_add(1);
            }
        });
        if (encoded)
            std::rethrow_exception(encoded);
        if (painted)
            std::rethrow_exception(painted);
    }
    if (!progress.Cancelled.load())
        writer.Finish();
}

QString AnimationFileName(const QString& chosenName)
{
    const QFileInfo file(chosenName);
    if (file.fileName().isEmpty() || file.fileName().contains(u'.') || file.isDir())
        return chosenName;
    return chosenName + QStringLiteral(".gif");
}

TAnimationFormat AnimationFormatOf(const QString& fileName)
{
    const QString extension = QFileInfo(fileName).suffix();
    if (extension.compare(QStringLiteral("gif"), Qt::CaseInsensitive) == 0)
        return TAnimationFormat::Gif;
    if (extension.compare(QStringLiteral("webp"), Qt::CaseInsensitive) == 0)
        return TAnimationFormat::Webp;
    FailToSave(fileName, Tr(Texts::AnimationFormatUnknown), Texts::SaveAnimationFailed);
}

void SaveAnimation(QWidget* parent, const QString& chosenName, std::size_t states,
                   const std::function<TAnimationPlan()>& makePlan, const TFrameLook& look)
{
    const QString fileName = AnimationFileName(chosenName);
    RefuseAllButPlainFiles(fileName, Texts::SaveAnimationFailed);
    const TAnimationFormat format = AnimationFormatOf(fileName);
    if (states > MostAnimatedStates)
        FailToSave(fileName, Tr(Texts::AnimationTooLong).arg(states), Texts::SaveAnimationFailed);
    const TAnimationPlan plan = makePlan();

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        FailToSave(fileName, file.errorString(), Texts::SaveAnimationFailed);
    const auto sink = [&file](const char* data, std::size_t size) {
        if (file.write(data, static_cast<qint64>(size)) != static_cast<qint64>(size))
            throw std::runtime_error(file.errorString().toStdString());
    };
    const std::unique_ptr<TAnimationWriter> writer = WriterFor(format, sink);
    TFramePainter painter(look);
    TAnimationProgress progress;
    std::exception_ptr failure;
    const int frames = static_cast<int>(plan.Frames.size());
    const auto label = [&] {
        return Tr(Texts::AnimationProgress)
            .arg(static_cast<qulonglong>(progress.FramesWritten.load()))
            .arg(frames);
    };
    QProgressDialog dialog(label(), Tr(Texts::AnimationCancel), 0, frames, parent);
    dialog.setWindowTitle(Tr(Texts::SaveAnimationTitle));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(ProgressAfterMs);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] { progress.Cancelled.store(true); });
    QTimer tick;
    tick.setInterval(ProgressTickMs);
    QObject::connect(&tick, &QTimer::timeout, &dialog, [&] {
        dialog.setLabelText(label());
        dialog.setValue(static_cast<int>(progress.FramesWritten.load()));
    });
    std::atomic<bool> finished{false};
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    {
        // A thread of its own, not one of the pool's: the painting and the
        // encoding it hands to the task runner need every thread of the
        // pool. The join makes all it wrote visible here.
        const auto write = [&] {
            try {
                WriteAnimation(plan, painter, *writer, progress);
            } catch (...) {
                failure = std::current_exception();
            }
            // Released for the loop below, which it wakes.
            finished.store(true, std::memory_order_release);
            dispatcher->wakeUp();
        };
        const TJoinedThread thread(std::thread(write), progress);
        tick.start();
        dialog.setValue(0);
        // The window takes no input until the dialog, modal, shows: what the
        // user does meanwhile waits for the export's end, so that nothing
        // changes the figure the frames are painted from.
        while (!finished.load(std::memory_order_acquire))
            QCoreApplication::processEvents(dialog.isVisible() ? QEventLoop::WaitForMoreEvents
                                                               : QEventLoop::WaitForMoreEvents |
                                                                     QEventLoop::ExcludeUserInputEvents);
    }
    tick.stop();
    dialog.hide();

    if (progress.Cancelled.load())
        return;  // the temporary file goes with file
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::bad_alloc&) {
            FailToSave(fileName, Tr(Texts::AnimationOutOfMemory), Texts::SaveAnimationFailed);
        } catch (const std::exception& error) {
            FailToSave(fileName, QString::fromUtf8(error.what()), Texts::SaveAnimationFailed);
        } catch (...) {
            FailToSave(fileName, Tr(UnknownErrorMessage), Texts::SaveAnimationFailed);
        }
    }
    if (!file.commit())
        FailToSave(fileName, file.errorString(), Texts::SaveAnimationFailed);
    RememberSavedFile(fileName);
}
